#pragma once

#include <sigc++/connection.h>

namespace qx::inject {

// Disconnects its signal connection when it goes (the installed libsigc++ has no
// scoped_connection of its own).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(sigc::connection connection)
        : connection_(std::move(connection)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::move(other.connection_)) {
        other.connection_ = sigc::connection();
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.disconnect();
            connection_ = std::move(other.connection_);
            other.connection_ = sigc::connection();
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.disconnect(); }

    void disconnect() { connection_.disconnect(); }
    bool connected() const { return connection_.connected(); }

private:
    sigc::connection connection_;
};

}  // namespace qx::inject
