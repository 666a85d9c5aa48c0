#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qx::socialfake {

// VK's sign-in page ("/authorize") and web API ("/method/<name>"), and Facebook's
// dialog ("/v2.8/dialog/oauth") and Graph API ("/me", "/me/friends", pages of at
// most 100 by "limit"), on 127.0.0.1, answering from a scenario:
//   {"vk": {"redirectUri": "...", "consent": "allow" | "deny" | "error" | "page" | "silent"
//           | "wrongState" | "lookalike" | "otherPort",
//           "token": "...", "userId": "77", "expiresIn": 86400,
//           "users": [{...}], "friends": [1, 2], "groups": {"<group>": ["77"]},
//           "expiredTokens": ["..."]},
//    "fb": {"redirectUri", "consent", "token", "expiresIn", "expiredTokens" as for VK,
//           "me": {...}, "friends": ["id", ...]},
//    "ok": {"redirectUri", "consent", "token", "expiresIn", "expiredTokens" as for VK,
//           "secret": "<session secret key>", "withoutExpiresIn": true, "publicKey": "...",
//           "user": {...}, "friends": ["uid", ...], "groups": {"<group>": {"<uid>": "ACTIVE"}}}}
// Odnoklassniki's page is "/oauth/authorize" and its REST API "/fb.do", which checks the
// signature of every call (an expired token: error 102, a bad signature: 104).
// The redirect goes only to the exact redirect URI the scenario names, with the
// client's state echoed. Every request is logged with its secrets masked.
class SocialFake {
public:
    explicit SocialFake(nlohmann::json scenario);
    ~SocialFake();
    SocialFake(const SocialFake&) = delete;
    SocialFake& operator=(const SocialFake&) = delete;

    // Listens on a free loopback port (or the given one); returns the port.
    int start(int port = 0);
    void stop();
    int port() const { return port_; }

    // Replaces the scenario (a test learns the port before it names the redirect).
    void setScenario(nlohmann::json scenario);
    nlohmann::json scenario() const;

    // One JSON object per request: path and parameters, secrets as "***".
    std::vector<nlohmann::json> log() const;

private:
    void authorize(const std::string& network, const httplib::Request& request, httplib::Response& response);
    void graph(const std::string& path, const httplib::Request& request, httplib::Response& response);
    void method(const std::string& name, const httplib::Request& request, httplib::Response& response);
    void rest(const httplib::Request& request, httplib::Response& response);
    void record(const httplib::Request& request);

    nlohmann::json scenario_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> log_;
};

}  // namespace qx::socialfake
