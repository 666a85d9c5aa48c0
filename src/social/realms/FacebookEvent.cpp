#include "social/realms/FacebookEvent.h"

namespace qx::social {

std::string FacebookEvent::toString() const {
    // The common text form, under the name the event has always been logged by.
    std::string text = detail::describeEvent(*this, data());
    const std::size_t nameEnd = text.find(' ');
    return "[" + std::string(TEXT_NAME) + (nameEnd == std::string::npos ? "]" : text.substr(nameEnd));
}

const char* FacebookEvent::typeOf(ManagerAnswer answer) {
    switch (answer) {
        case ManagerAnswer::InitSuccess:
            return INIT_SUCCESS;
        case ManagerAnswer::InitError:
            return INIT_ERROR;
        case ManagerAnswer::LoginSuccess:
            return LOGIN_SUCCESS;
        case ManagerAnswer::LoginError:
            return LOGIN_ERROR;
        case ManagerAnswer::LoginCanceled:
            return LOGIN_CANCELED;
        case ManagerAnswer::LogoutSuccess:
            return LOGOUT_SUCCESS;
        case ManagerAnswer::LogoutError:
            return LOGOUT_ERROR;
    }
    return INIT_ERROR;
}

}  // namespace qx::social
