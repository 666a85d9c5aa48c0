#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::sdk {

struct NetworkInterfaceInfo {
    std::string name;
    bool active = false;  // up and running
    bool loopback = false;
    std::string hardwareAddress;  // "" when the interface has none
};

// The platform's network information: the machine's interfaces, the platform's
// own reachability, and a notice whenever either changes while watched.
class INetworkInformation {
public:
    virtual ~INetworkInformation() = default;

    virtual std::vector<NetworkInterfaceInfo> interfaces() const = 0;
    virtual bool reachable() const = 0;
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;

    sigc::signal<void()>& networkChange() { return networkChange_; }

protected:
    sigc::signal<void()> networkChange_;
};

// Reads the interfaces through Qt; watching polls them on the runtime's timers
// (Qt's reachability back-ends are missing on many desktops).
class QtNetworkInformation final : public INetworkInformation {
public:
    explicit QtNetworkInformation(runtime::IRuntime& runtime, std::int64_t pollMs = 2000);
    ~QtNetworkInformation() override;

    std::vector<NetworkInterfaceInfo> interfaces() const override;
    bool reachable() const override;
    void startWatching() override;
    void stopWatching() override;

private:
    void poll();

    runtime::IRuntime& runtime_;
    std::int64_t pollMs_;
    runtime::ScopedTimer timer_;
    std::string lastSummary_;
};

// Scripted interfaces and reachability for tests.
class FakeNetworkInformation final : public INetworkInformation {
public:
    std::vector<NetworkInterfaceInfo> interfaces() const override { return interfaces_; }
    bool reachable() const override { return reachable_; }
    void startWatching() override { watching_ = true; }
    void stopWatching() override { watching_ = false; }

    bool watching() const { return watching_; }
    // Changes the answers; sends the notice while watched.
    void set(std::vector<NetworkInterfaceInfo> interfaces, bool reachable);

private:
    std::vector<NetworkInterfaceInfo> interfaces_;
    bool reachable_ = false;
    bool watching_ = false;
};

}  // namespace qx::sdk
