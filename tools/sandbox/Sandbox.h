#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "AmqpPeer.h"
#include "Scenario.h"
#include "dealer/BoardChat.h"
#include "dealer/Dealer.h"
#include "dealer/Lists.h"
#include "dealer/SitNGo.h"
#include "dealer/Wallet.h"

namespace sandbox {

struct Options {
    BrokerAccount account;
    std::string logPath;
    std::string readyFile;
    int httpPort = 0;
    bool logSecrets = false;
    // "{{name}}" in reply and push bodies becomes the value (addresses known only at
    // start, such as the media server's).
    std::map<std::string, std::string> defines;
    // The gift, achievement and collection pictures served at the asset address.
    std::string picturesDir;
};

// The game server's stand-in: it consumes the provider queues, answers from the
// scenario, sends pushes, answers the reply-queue lookup over HTTP and logs every
// request as one JSON line. A scenario with a dealer has a table that plays on: the
// dealer answers that table's operations before the scripted replies do.
class Sandbox {
public:
    static constexpr const char* kExchange = "qxv";
    static constexpr const char* kLookupPath = "/pelvano_app/HttpHandler/get_user_gueue_by_social_id";
    // The public-IP service (the address as plain text) and the geo-IP service.
    static constexpr const char* kPublicIpPath = "/ip";
    static constexpr const char* kGeoIpPattern = R"(/json/([0-9a-fA-F.:]{1,45}))";
    // The asset address's pictures; the pattern admits no path of its own.
    static constexpr const char* kPicturePattern =
        R"(/graphics/(gifts|achievements|collections)/([A-Za-z0-9_-]{1,64})_([0-9]{1,4})\.png)";

    Sandbox(Options options, Scenario scenario);
    ~Sandbox();
    // Runs until stop() (safe from a signal handler).
    int run();
    static void stop() { stopping_ = true; }

private:
    using Clock = std::chrono::steady_clock;

    // Declares the exchange and the provider queues and consumes them; throws AmqpError.
    void connectBroker();
    void dropBroker();
    // Connects again, every half second, once the broker was lost.
    void keepBroker();
    // False (and logged) when the broker is not there: the message is lost.
    bool publish(const std::string& exchange, const std::string& routingKey, const Message& message);
    void onRequest(const Message& request);
    // Whether the request's "session_id", when it has one, is one this process handed
    // out at a sign-in.
    bool knowsSession(const Message& request) const;
    void flushDealer(dealer::Dealer& table);
    // The dealer of a table: the scenario's own, or one dealt from the lists the first
    // time a player comes to a table they list; none for a table nobody deals.
    dealer::Dealer* tableDealer(int tableId);
    // The dealer that answers this request, made when it is the first at a listed table.
    dealer::Dealer* dealerFor(const std::string& provider, const std::string& operation,
                              const nlohmann::json& body);
    // Deals the sit-and-go's play table once it starts, and follows its hands.
    void playSitNGo();
    void flushSitNGo();
    // The table chat's part of an answered request: what it learns, and a line's echo.
    void answerBoardChat(const std::string& provider, const std::string& operation,
                         const nlohmann::json& body, const Reply& reply);
    // The wallet's pushes go to the client's queue delayMs from now, after the answer.
    void flushWallet(const std::string& replyQueue, std::int64_t delayMs);
    nlohmann::json catalogAnswer(const std::string& provider, const std::string& operation) const;
    // The wall-clock time the sit-and-go's records carry: its scenario's server clock
    // from the start, else the machine's.
    std::int64_t sitNGoClockMs() const;
    static std::int64_t wallClockMs();
    void sendPush(const Push& push, const std::string& replyQueue);
    void schedule(std::int64_t delayMs, std::function<void()> action);
    void scheduleTimer(const Push& push, std::int64_t remaining);
    void runDue();
    std::int64_t nowMs() const;
    int msUntilNext() const;

    void onLookup(const httplib::Request& req, httplib::Response& res);
    void onGeoIp(const httplib::Request& req, httplib::Response& res);
    void onPicture(const httplib::Request& req, httplib::Response& res);
    void onPushRequest(const httplib::Request& req, httplib::Response& res);
    void onDefineRequest(const httplib::Request& req, httplib::Response& res);
    std::string substituted(std::string body);
    void log(nlohmann::json line);
    nlohmann::json masked(const nlohmann::json& value) const;
    void writeReadyFile(int port);

    Options options_;
    Scenario scenario_;
    std::map<int, std::unique_ptr<dealer::Dealer>> dealers_;  // by table; on the loop's thread only
    dealer::Dealer* scenarioDealer_ = nullptr;                // the scenario's own table
    dealer::DealerConfig dealerBase_;                         // what a listed table's dealer starts from
    std::unique_ptr<dealer::SitNGo> sitNGo_;                  // on the loop's thread only
    std::string sitNGoQueue_;                                 // the registered client's reply queue
    dealer::BoardChat boardChat_;                             // on the loop's thread only
    std::unique_ptr<dealer::Wallet> wallet_;                  // on the loop's thread only
    dealer::Lists lists_;
    std::unique_ptr<AmqpPeer> peer_;        // the loop's connection
    std::unique_ptr<AmqpPeer> lookupPeer_;  // the HTTP thread's, for queue declares
    std::mutex lookupMutex_;
    std::atomic<bool> brokerUp_{false};
    std::int64_t nextBrokerTryMs_ = 0;
    httplib::Server http_;

    Clock::time_point start_ = Clock::now();
    std::multimap<std::int64_t, std::function<void()>> scheduled_;
    std::string lastReplyQueue_;
    std::set<std::string> sessions_;  // the session ids of this process's sign-ins
    std::uint64_t sequence_ = 0;

    std::mutex inboxMutex_;
    std::deque<Push> inbox_;                      // pushes asked for over HTTP
    std::map<std::string, std::string> defines_;  // under inboxMutex_: also set over HTTP

    std::mutex logMutex_;
    std::ofstream logFile_;
    static std::atomic<bool> stopping_;
};

}  // namespace sandbox
