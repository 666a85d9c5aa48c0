#pragma once

#include <string_view>

// The words of the sit-and-go feature: the texts travel on the wire as they stand and
// are compared as they stand.
namespace qx::tourney {

namespace TourneyStatus {
inline constexpr const char* REGISTRATION = "REGISTRATION";
inline constexpr const char* REGISTRATION_FINISH = "REGISTRATION_FINISH";
inline constexpr const char* TOURNEY_STARTED = "TOURNEY_STARTED";

inline bool isValid(std::string_view value) {
    return value == REGISTRATION || value == REGISTRATION_FINISH || value == TOURNEY_STARTED;
}
}  // namespace TourneyStatus

// The server's answer to a registration request; anything but "OK" is a refusal.
namespace TourneyRegisterStatus {
inline constexpr const char* OK_STATUS = "OK";
inline constexpr const char* ERROR_TOURNEY_STARTED = "TOURNEY_STARTED";
inline constexpr const char* ERROR_REGISTRATION_FINISH = "REGISTRATION_FINISH";
inline constexpr const char* ERROR_ALREADY_REGISTER = "ALREADY_REGISTER";
}  // namespace TourneyRegisterStatus

namespace TourneyType {
inline constexpr const char* HEADS_UP = "HEADS_UP";
inline constexpr const char* KNOCKOUT = "KNOCKOUT";
inline constexpr const char* CLASSIC = "CLASSIC";
inline constexpr const char* TIME_LIMIT = "TIME_LIMIT";
inline constexpr const char* DOUBLE = "DOUBLE";

inline bool isValid(std::string_view value) {
    return value == HEADS_UP || value == KNOCKOUT || value == CLASSIC || value == TIME_LIMIT ||
           value == DOUBLE;
}
}  // namespace TourneyType

// The locale keys of registration refusals: the prefix followed by the status.
namespace RegisterErrorText {
inline constexpr const char* PREFIX = "popups.tourneyInfo.registerError.";
inline constexpr const char* SAME_ERROR = "popups.tourneyInfo.registerError.sameError";
}  // namespace RegisterErrorText

}  // namespace qx::tourney
