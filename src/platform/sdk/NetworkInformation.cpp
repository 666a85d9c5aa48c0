/*
 * Answers from a fresh enumeration of the machine's interfaces on each call, and detects changes
 * by comparing text summaries. Starting the watch stores a baseline summary, then a repeating
 * timer rebuilds it and signals when it differs. The runtime is held by reference, so it must
 * outlive this object.
 */
#include "platform/sdk/NetworkInformation.h"

#include <QNetworkInterface>

namespace qx::sdk {

QtNetworkInformation::QtNetworkInformation(runtime::IRuntime& runtime, std::int64_t pollMs)
    : runtime_(runtime), pollMs_(pollMs) {}

QtNetworkInformation::~QtNetworkInformation() = default;

std::vector<NetworkInterfaceInfo> QtNetworkInformation::interfaces() const {
    std::vector<NetworkInterfaceInfo> out;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceInfo info;
        info.name = i.name().toStdString();
        const auto flags = i.flags();
        info.active = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        info.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        info.hardwareAddress = i.hardwareAddress().toStdString();
        out.push_back(std::move(info));
    }
    return out;
}

bool QtNetworkInformation::reachable() const {
    // One active interface beyond loopback is enough; no remote host is contacted.
    for (const auto& i : interfaces()) {
        if (i.active && !i.loopback) {
            return true;
        }
    }
    return false;
}

void QtNetworkInformation::startWatching() {
    if (timer_.active()) {
        return;
    }
    // The baseline is rebuilt on each start, so changes made while unwatched raise no signal. An
    // active eth0 with address AA:BB adds "eth0+AA:BB;".
    lastSummary_.clear();
    for (const auto& i : interfaces()) {
        lastSummary_ += i.name + (i.active ? "+" : "-") + i.hardwareAddress + ";";
    }
    timer_ = runtime::ScopedTimer(runtime_, runtime_.setInterval(pollMs_, [this] { poll(); }));
}

void QtNetworkInformation::stopWatching() {
    timer_.clear();
}

void QtNetworkInformation::poll() {
    std::string summary;
    for (const auto& i : interfaces()) {
        summary += i.name + (i.active ? "+" : "-") + i.hardwareAddress + ";";
    }
    if (summary != lastSummary_) {
        // Stored before emitting, so one change is signalled once.
        lastSummary_ = std::move(summary);
        networkChange_.emit();
    }
}

void FakeNetworkInformation::set(std::vector<NetworkInterfaceInfo> interfaces, bool reachable) {
    interfaces_ = std::move(interfaces);
    reachable_ = reachable;
    // Emits even when the new values equal the old ones.
    if (watching_) {
        networkChange_.emit();
    }
}

}  // namespace qx::sdk
