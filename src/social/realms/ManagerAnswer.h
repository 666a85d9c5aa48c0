#pragma once

#include <array>
#include <cstddef>

namespace qx::social {

// The answers of a network's manager to init, login and logout; each realm's event
// class names them with its own types.
enum class ManagerAnswer {
    InitSuccess,
    InitError,
    LoginSuccess,
    LoginError,
    LoginCanceled,
    LogoutSuccess,
    LogoutError
};

// A realm's event types, one for each answer in the answers' order.
using AnswerTypes = std::array<const char*, 7>;

// The type the realm gives the answer; a value outside the answers is an init error.
constexpr const char* answerType(ManagerAnswer answer, const AnswerTypes& types) {
    const auto index = static_cast<std::size_t>(answer);
    return index < types.size() ? types[index] : types[static_cast<std::size_t>(ManagerAnswer::InitError)];
}

}  // namespace qx::social
