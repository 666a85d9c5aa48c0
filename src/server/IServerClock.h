#pragma once

namespace qx::server {

// Now on the server clock, epoch milliseconds (getServerDateTime).
class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual double serverNow() const = 0;
};

}  // namespace qx::server
