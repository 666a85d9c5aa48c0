#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "fixtures/TestServers.h"

namespace qx::app::testing {

// The property overrides that point the desktop client at a private broker and sandbox,
// with short time-outs.
inline std::string serverOverrides(const qx::testing::BrokerAccount& account,
                                   const qx::testing::PrivateSandbox& sandbox) {
    const std::string http = "http://127.0.0.1:" + std::to_string(sandbox.httpPort());
    return "stage_version=dev\nserverPath = " + account.host +
           "\nserverPort = " + std::to_string(account.port) + "\nlogin = " + account.login +
           "\npassCode = " + account.password + "\nvirtualHost = " + account.virtualHost +
           "\nremoteService = " + sandbox.lookupUrl() +
           "\nconnectionTimeOutSeconds = 5\nkeepAliveTimeOutSeconds = 5\nkeepAliveDelaySeconds = 60\n" +
           "ipApiUrl = " + http + "/ip\ngeolocationApiUrl = " + http + "\n";
}

inline std::string serverOverrides(const qx::testing::PrivateBroker& broker,
                                   const qx::testing::PrivateSandbox& sandbox) {
    return serverOverrides(broker.account(), sandbox);
}

// A first launch: the resource folder and the device store (no sign-in record) in a
// folder of the run's own under the build tree.
inline void firstLaunchDataHome(const std::string& name) {
    const std::filesystem::path data = std::filesystem::path(QX_BINARY_DIR) / "test-data" / name;
    std::filesystem::remove_all(data);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
}

}  // namespace qx::app::testing
