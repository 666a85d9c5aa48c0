#pragma once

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

}  // namespace qx::social
