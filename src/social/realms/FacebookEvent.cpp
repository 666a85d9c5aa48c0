#include "social/realms/FacebookEvent.h"

namespace qx::social {

std::string FacebookEvent::toString() const {
    // The common text form, under the name the event has always been logged by.
    std::string text = detail::describeEvent(*this, data());
    const std::size_t nameEnd = text.find(' ');
    return "[" + std::string(TEXT_NAME) + (nameEnd == std::string::npos ? "]" : text.substr(nameEnd));
}

const char* FacebookEvent::typeOf(ManagerAnswer answer) {
    return answerType(answer, {INIT_SUCCESS, INIT_ERROR, LOGIN_SUCCESS, LOGIN_ERROR, LOGIN_CANCELED,
                               LOGOUT_SUCCESS, LOGOUT_ERROR});
}

}  // namespace qx::social
