#pragma once

// The application properties the test harnesses start from, as key = value text for
// ApplicationProperties::prepareConfigs.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qx::testing {

// assets/properties/test.properties of the source tree, as a desktop test run reads it.
// A harness never runs on empty properties: a file that cannot be read throws.
inline std::string testPropertiesText() {
    const std::string path = std::string(QX_SOURCE_DIR) + "/assets/properties/test.properties";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a session with the game server reads: the broker's address and account, the
// reply-queue lookup and the session's time-outs.
struct SessionProperties {
    std::string host;
    std::uint16_t port = 0;
    std::string login;
    std::string password;
    std::string virtualHost;
    std::string lookupUrl;
    int connectionTimeOutSeconds = 5;
    int keepAliveTimeOutSeconds = 15;
    int keepAliveDelaySeconds = 10;
    std::string magicProp = "K7QX2M9RB4TZ8WN3P";

    std::string text() const {
        return "serverPath = " + host + "\nserverPort = " + std::to_string(port) + "\nlogin = " + login +
               "\npassCode = " + password + "\nvirtualHost = " + virtualHost +
               "\nremoteService = " + lookupUrl +
               "\nconnectionTimeOutSeconds = " + std::to_string(connectionTimeOutSeconds) +
               "\nkeepAliveTimeOutSeconds = " + std::to_string(keepAliveTimeOutSeconds) +
               "\nkeepAliveDelaySeconds = " + std::to_string(keepAliveDelaySeconds) +
               "\nmagicProp = " + magicProp + "\n";
    }
};

}  // namespace qx::testing
