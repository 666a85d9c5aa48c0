/*
 * Splits start-up failures into three DataError families, for the server, the social network and
 * the assets. Each family numbers its ids from 1 on its own, so an id has a meaning only together
 * with its class: 1 is SERVER_CONNECT, USER_AUTH or PREPARE_ASSETS_DIR. Code that handles one has
 * to look at the type first and the id second.
 */
#pragma once

#include <string>
#include <utility>

#include "core/errors/DataError.h"

namespace qx {

// The start-up errors: their class and id choose the error hook of a failed start-up.
// Steps raise them with the id alone (no data, empty message).

class ServerError : public DataError {
public:
    static constexpr int SERVER_CONNECT = 1;
    static constexpr int TECHNICAL_WORK = 2;
    static constexpr int USER_GAME_BANNED = 3;
    static constexpr int INVALID_SESSION_ID = 4;
    static constexpr int REGISTER = 5;
    static constexpr int KEEP_ALIVE = 6;
    static constexpr int TIME_SHIFT = 7;
    static constexpr int VERSION_OUTDATED = 8;
    static constexpr int GET_MY_USER_INFO = 9;
    static constexpr int GET_CONFIG = 10;

    // The default id 0 equals none of the constants above.
    explicit ServerError(int id = 0) : DataError(id) {}
    // Passes the payload on with its value category kept, so a temporary reaches DataError as an
    // rvalue.
    template <class T>
    ServerError(int id, T&& data, const std::string& message = {})
        : DataError(id, std::forward<T>(data), message) {}
};

class SocialError : public DataError {
public:
    static constexpr int USER_AUTH = 1;
    static constexpr int GET_MY_USER_SOCIAL = 2;

    explicit SocialError(int id = 0) : DataError(id) {}
    template <class T>
    SocialError(int id, T&& data, const std::string& message = {})
        : DataError(id, std::forward<T>(data), message) {}
};

class AssetsError : public DataError {
public:
    static constexpr int PREPARE_ASSETS_DIR = 1;
    static constexpr int CHECK_SPACE_AVAILABLE = 2;
    static constexpr int ASSETS_LOAD_ERROR = 3;

    explicit AssetsError(int id = 0) : DataError(id) {}
    template <class T>
    AssetsError(int id, T&& data, const std::string& message = {})
        : DataError(id, std::forward<T>(data), message) {}
};

}  // namespace qx
