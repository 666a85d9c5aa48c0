#include "social/realms/OKEvent.h"

namespace qx::social {

const char* OKEvent::typeOf(ManagerAnswer answer) {
    switch (answer) {
        case ManagerAnswer::InitSuccess:
            return INIT_SUCCESS;
        case ManagerAnswer::InitError:
            return INIT_ERROR;
        case ManagerAnswer::LoginSuccess:
            return ON_LOGIN_SUCCESS;
        case ManagerAnswer::LoginError:
            return ON_LOGIN_ERROR;
        case ManagerAnswer::LoginCanceled:
            return ON_LOGIN_CANCELED;
        case ManagerAnswer::LogoutSuccess:
            return LOGOUT_SUCCESS;
        case ManagerAnswer::LogoutError:
            return LOGOUT_ERROR;
    }
    return INIT_ERROR;
}

}  // namespace qx::social
