/*
 * Answers a client's requests from a scripted scenario and from simulated tables, a sit-and-go, a
 * wallet and lists, over a message broker and a few HTTP paths. run() is one loop: it keeps the
 * broker connection, takes one message for onRequest, runs due actions, lets tables and tourney
 * advance, and sends pushes posted over HTTP. The tables, sit-and-go and wallet collect notes and
 * pushes, which the flush methods log and send. HTTP handlers run on other threads: inbox_ and
 * defines_ are shared under inboxMutex_, lookupPeer_ and the scenario's scripted answers under
 * lookupMutex_, while peer_ and scheduled_ belong to the loop.
 */
#include "Sandbox.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <thread>

namespace sandbox {

std::atomic<bool> Sandbox::stopping_{false};

namespace {

// Queue names come from outside input; only a plain alphabet gets through.
std::string sanitize(const std::string& text) {
    // onLookup joins such parts with dots, so a dot inside one becomes an underscore too: "a.b/c"
    // gives "a_b_c". Text beyond 100 bytes is cut off. The cast is needed because isalnum is
    // undefined for negative values.
    std::string out;
    for (const char c : text.substr(0, 100)) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(std::isalnum(u) || c == '-' || c == '_' ? c : '_');
    }
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The names the client masks in its own log (letter case ignored).
bool isSecretKey(const std::string& key) {
    // Whole names are compared, not parts: "Token" matches, "tokenCount" does not. The key is
    // lowered before the comparison and the list is not, so new entries must be in lower case.
    static const char* kSecrets[] = {
        "authkey",          "accesstoken",        "access_token",  "token",      "sessionkey",
        "sessionsecretkey", "session_secret_key", "sessionid",     "session_id", "magic_prop",
        "password",         "passcode",           "purchasetoken", "receipt",    "receiptid",
        "signedrequest",    "purchaseid",         "orderid",       "tokenmobile"};
    const std::string k = lower(key);
    return std::any_of(std::begin(kSecrets), std::end(kSecrets), [&](const char* s) { return k == s; });
}

nlohmann::json headerJson(const HeaderValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n;
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return nullptr;
}

// Strings and integers keep their type; any other JSON value becomes a header without a value. A
// name already present is overwritten, and the callers set the standard headers first, so scripted
// ones win.
void addHeaders(Message& message, const nlohmann::json& headers) {
    for (const auto& [name, value] : headers.items()) {
        if (value.is_string()) {
            message.headers[name] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            message.headers[name] = value.get<std::int64_t>();
        } else {
            message.headers[name] = std::monostate{};
        }
    }
}

}  // namespace

// A null dealer, sitNGo or wallet section leaves that model out, and later code tests for it. The
// order matters: the lists exist before the sit-and-go, which takes its table record from them,
// and the first dealer before the wallet, which sets that dealer's chips. A runId given in the
// options is kept, as emplace does not overwrite.
Sandbox::Sandbox(Options options, Scenario scenario)
    : options_(std::move(options)), scenario_(std::move(scenario)), defines_(options_.defines) {
    // A name of this run's own, for what must not meet another run's on a shared server
    // (the own camera's stream name on the tests' one media server).
    defines_.emplace("runId", std::to_string(::getpid()));
    if (!scenario_.dealer.is_null()) {
        auto table = std::make_unique<dealer::Dealer>(dealer::parseDealerConfig(scenario_.dealer));
        dealerBase_ = table->config();
        // dealers_ owns the table; this plain pointer marks the scenario's own one and must be
        // moved along when that entry is replaced, as playSitNGo does.
        scenarioDealer_ = table.get();
        dealers_.emplace(dealerBase_.tableId, std::move(table));
    }
    lists_ = dealer::parseLists(scenario_.tables, scenario_.users);
    if (!scenario_.sitNGo.is_null()) {
        const int registeredAt = scenario_.sitNGo.is_object() ? scenario_.sitNGo.value("tableId", 0) : 0;
        sitNGo_ = std::make_unique<dealer::SitNGo>(
            dealer::parseSitNGoConfig(scenario_.sitNGo, lists_.table(registeredAt)));
    }
    if (!scenario_.wallet.is_null()) {
        wallet_ = std::make_unique<dealer::Wallet>(
            dealer::parseWalletConfig(scenario_.wallet),
            [this](const std::string& provider, const std::string& operation) {
                return catalogAnswer(provider, operation);
            });
        dealerBase_.user = wallet_->config().user.empty() ? dealerBase_.user : wallet_->config().user;
        for (auto& [id, table] : dealers_) {
            table->setUserChips(static_cast<dealer::Chips>(wallet_->balance(dealer::Wallet::kChips)));
        }
    }
    if (!options_.logPath.empty()) {
        logFile_.open(options_.logPath, std::ios::app);
        if (!logFile_) {
            throw std::runtime_error("cannot write the log " + options_.logPath);
        }
    }
}

Sandbox::~Sandbox() = default;

std::int64_t Sandbox::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

// Returns a copy in which a secret key's whole value, even an object, becomes "***"; null stays
// null, so the log still shows that nothing was sent. {"token":"x","a":[{"password":null}]} turns
// into {"token":"***","a":[{"password":null}]}.
nlohmann::json Sandbox::masked(const nlohmann::json& value) const {
    if (options_.logSecrets) {
        return value;
    }
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) {
            out[key] = isSecretKey(key) && !item.is_null() ? nlohmann::json("***") : masked(item);
        }
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) {
            out.push_back(masked(item));
        }
        return out;
    }
    return value;
}

void Sandbox::log(nlohmann::json line) {
    // The loop and the HTTP threads both log. Taking the time under the lock keeps the lines in
    // time order, and the flush after each lets a reader follow the file while the process runs.
    const std::lock_guard<std::mutex> lock(logMutex_);
    line["timeMs"] = nowMs();
    const std::string text = line.dump();
    if (logFile_) {
        logFile_ << text << '\n';
        logFile_.flush();
    }
    std::cout << text << std::endl;
}

// Queues an action under its due time on the nowMs scale; a negative delay counts as 0. Nothing
// runs here: the action waits for runDue even without a delay. There is no lock, so HTTP handlers
// must go through inbox_ instead.
void Sandbox::schedule(std::int64_t delayMs, std::function<void()> action) {
    scheduled_.emplace(nowMs() + std::max<std::int64_t>(delayMs, 0), std::move(action));
}

// Takes the earliest due time among the scheduled actions, the tables and the sit-and-go. With now
// at 1180, a due time of 1200 gives 20, one of 1100 gives 1 and one of 5000 gives 50; the upper
// bound makes the loop look at inbox_ and stopping_ in time.
int Sandbox::msUntilNext() const {
    constexpr int kIdleWaitMs = 50;
    std::optional<std::int64_t> next;
    if (!scheduled_.empty()) {
        next = scheduled_.begin()->first;
    }
    for (const auto& [id, table] : dealers_) {
        if (const auto due = table->nextDueMs()) {
            next = std::min(next.value_or(*due), *due);
        }
    }
    if (const auto due = sitNGo_ ? sitNGo_->nextDueMs() : std::nullopt) {
        next = std::min(next.value_or(*due), *due);
    }
    if (!next) {
        return kIdleWaitMs;
    }
    return static_cast<int>(std::clamp<std::int64_t>(*next - nowMs(), 1, kIdleWaitMs));
}

// Finds the dealer of a table or deals the table on first use; null when the lists give no
// configuration for it. The pointer stays valid while other tables are added, since the map holds
// unique_ptrs, but not once playSitNGo replaces this entry.
dealer::Dealer* Sandbox::tableDealer(int tableId) {
    if (const auto it = dealers_.find(tableId); it != dealers_.end()) {
        return it->second.get();
    }
    // The sit-and-go's play table is dealt as its cash tables are, from its listed record.
    auto config = lists_.dealerFor(tableId, dealerBase_, sitNGo_ && sitNGo_->config().playTableId == tableId);
    if (!config) {
        return nullptr;
    }
    auto table = std::make_unique<dealer::Dealer>(std::move(*config));
    if (wallet_) {
        table->setUserChips(static_cast<dealer::Chips>(wallet_->balance(dealer::Wallet::kChips)));
    }
    log({{"kind", "dealer"},
         {"event", "table-dealt"},
         {"tableId", tableId},
         {"players", table->config().players.size()}});
    return dealers_.emplace(tableId, std::move(table)).first->second.get();
}

// Tries three tables in turn: the one the body names, then one where the user has a seat, then the
// scenario's own. The first step can create a table as a side effect, so onRequest calls this
// before it hands the balance to all tables.
dealer::Dealer* Sandbox::dealerFor(const std::string& provider, const std::string& operation,
                                   const nlohmann::json& body) {
    if (provider != "game_provider") {
        return nullptr;
    }
    // Only a table's own operations bring its dealer in; a look-up of it deals nothing.
    if (dealer::Dealer::isTableOperation(operation) && body.is_object() && body.contains("gameTableId") &&
        body.at("gameTableId").is_number()) {
        dealer::Dealer* table = tableDealer(body.at("gameTableId").get<int>());
        if (table && table->answers(provider, operation, body)) {
            return table;
        }
    }
    // The player's own operations name no table: the one the user sits at answers them.
    for (const auto& [id, table] : dealers_) {
        if (table->answers(provider, operation, nlohmann::json::object()) &&
            std::any_of(table->seats().begin(), table->seats().end(),
                        [&](const dealer::Seat& seat) { return seat.guid == table->config().user; })) {
            return table.get();
        }
    }
    return scenarioDealer_ && scenarioDealer_->answers(provider, operation, body) ? scenarioDealer_ : nullptr;
}

void Sandbox::flushDealer(dealer::Dealer& table) {
    for (nlohmann::json& line : table.takeNotes()) {
        log(std::move(line));
    }
    for (const dealer::Push& push : table.takePushes()) {
        Message message;
        message.headers["providerName"] = std::string("GameProvider");
        message.headers["method_name"] = push.methodName;
        message.body = push.body.dump();
        if (!publish(kExchange, push.topic, message)) {
            continue;
        }
        log({{"kind", "push"},
             {"providerName", "GameProvider"},
             {"methodName", push.methodName},
             {"topic", push.topic},
             {"body", push.body}});
    }
}

std::int64_t Sandbox::wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// With a configured server clock the time starts there and runs on: 1000000 set and 2500 ms after
// the start give 1002500. Otherwise it is the system clock.
std::int64_t Sandbox::sitNGoClockMs() const {
    if (sitNGo_ && sitNGo_->config().serverClockMs > 0) {
        return sitNGo_->config().serverClockMs + nowMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Sandbox::playSitNGo() {
    const int id = sitNGo_->config().playTableId;
    if (sitNGo_->wantsTable()) {
        // The tourney's table is dealt anew for its own players, whoever sat there before.
        std::vector<dealer::SitNGo::Entrant> others;
        for (const nlohmann::json& user : lists_.users) {
            others.push_back(
                {user.value("globalUserId", std::string()), user.value("nickName", std::string())});
        }
        auto table =
            std::make_unique<dealer::Dealer>(sitNGo_->playTable(dealerBase_, others, lists_.table(id)));
        if (wallet_) {
            table->setUserChips(static_cast<dealer::Chips>(wallet_->balance(dealer::Wallet::kChips)));
        }
        // The assignment below destroys the old dealer, so scenarioDealer_ is pointed at the new
        // one first; otherwise it would dangle.
        if (const auto it = dealers_.find(id); it != dealers_.end() && it->second.get() == scenarioDealer_) {
            scenarioDealer_ = table.get();
        }
        dealers_[id] = std::move(table);
    }
    if (const auto it = dealers_.find(id); it != dealers_.end()) {
        sitNGo_->follow(*it->second, nowMs());
    }
}

void Sandbox::flushSitNGo() {
    playSitNGo();
    for (nlohmann::json& line : sitNGo_->takeNotes()) {
        log(std::move(line));
    }
    // The buy-in comes out of the player's one balance, a deregistration gives it back and
    // a prize place is paid into it.
    const double change = sitNGo_->takeBuyInChange() + sitNGo_->takePrize().value_or(0.0);
    if (change != 0 && wallet_) {
        wallet_->setBalance(dealer::Wallet::kChips, wallet_->balance(dealer::Wallet::kChips) + change);
        flushWallet(sitNGoQueue_, 0);
    }
    for (const dealer::SitNGo::Push& push : sitNGo_->takePushes()) {
        Message message;
        message.headers["providerName"] = push.providerName;
        message.headers["method_name"] = push.methodName;
        message.body = push.body.dump();
        // A push without a topic goes straight to the queue that the last registerSitNGo named for
        // its replies.
        const bool sent =
            push.topic.empty() ? publish("", sitNGoQueue_, message) : publish(kExchange, push.topic, message);
        if (!sent) {
            continue;
        }
        log({{"kind", "push"},
             {"providerName", push.providerName},
             {"methodName", push.methodName},
             {"topic", push.topic.empty() ? nlohmann::json(nullptr) : nlohmann::json(push.topic)},
             {"body", push.body}});
    }
    // The play table's own pushes after: a player out is told before the seat is freed.
    if (const auto it = dealers_.find(sitNGo_->config().playTableId); it != dealers_.end()) {
        flushDealer(*it->second);
    }
}

// Returns the body of the first scripted reply for the operation that has no match condition and
// an ok status, a missing status counting as ok. It reads the list itself and does not go through
// takeReply. No such reply, or a body that is not JSON, gives null.
nlohmann::json Sandbox::catalogAnswer(const std::string& provider, const std::string& operation) const {
    for (const Reply& reply : scenario_.replies) {
        if (reply.provider == provider && reply.operation == operation && reply.match.empty() &&
            reply.status.value_or("ok") == "ok") {
            const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
            return body.is_discarded() ? nlohmann::json() : body;
        }
    }
    return nullptr;
}

// The pushes are scheduled with the delay of the answer they belong to. onRequest sends or
// schedules that answer first, so a balance push is queued after it.
void Sandbox::flushWallet(const std::string& replyQueue, std::int64_t delayMs) {
    for (nlohmann::json& line : wallet_->takeNotes()) {
        log(std::move(line));
    }
    for (const dealer::Wallet::Push& push : wallet_->takePushes()) {
        Push out;
        out.providerName = "PokerUserProvider";
        out.methodName = push.methodName;
        out.body = push.body.dump();
        schedule(delayMs, [this, out, replyQueue] { sendPush(out, replyQueue); });
    }
}

void Sandbox::runDue() {
    while (!scheduled_.empty() && scheduled_.begin()->first <= nowMs()) {
        // The action is moved out and erased before it runs, because it may schedule others and so
        // change the container, as a timer does when it sets its next turn.
        auto action = std::move(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
        action();
    }
}

// Handles one request from start to end: log it, choose a reply, send it, then flush what the
// models caused and start scripted pushes. The routing key is the provider and the method_name
// header the operation; a numeric one is turned into text, 2 into "2".
void Sandbox::onRequest(const Message& request) {
    const std::string& provider = request.routingKey;
    std::string operation;
    if (const auto it = request.headers.find("method_name"); it != request.headers.end()) {
        const nlohmann::json value = headerJson(it->second);
        operation = value.is_string() ? value.get<std::string>() : value.dump();
    }
    if (!request.replyTo.empty()) {
        // Kept for pushes that come with no queue of their own, such as those posted over HTTP or
        // repeated by a timer.
        lastReplyQueue_ = request.replyTo;
    }

    nlohmann::json headers = nlohmann::json::object();
    nlohmann::json types = nlohmann::json::object();
    for (const auto& [name, value] : request.headers) {
        headers[name] = headerJson(value);
        types[name] = std::string(1, request.headerTypes.at(name));
    }
    nlohmann::json line{{"kind", "request"},
                        {"seq", ++sequence_},
                        {"provider", provider},
                        {"exchange", request.exchange},
                        {"operation", operation},
                        {"correlationId", request.correlationId},
                        {"replyTo", request.replyTo},
                        {"contentType", request.contentType},
                        {"deliveryMode", request.deliveryMode},
                        {"priority", request.priority},
                        {"headers", masked(headers)},
                        {"headerTypes", types}};
    line["bodySize"] = request.body.size();
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        // Text that is not JSON cannot be searched for secrets, so it is withheld.
        line["bodyText"] = options_.logSecrets ? request.body : std::string("***");
    } else {
        line["body"] = masked(body);
    }
    log(std::move(line));

    // reply will point at refused, dealt, fallback or an entry of the scenario, and the locals
    // live to the end of the method. Further down, reply == &dealt tells that a model or the lists
    // made the answer and not a script.
    const Reply* reply = nullptr;
    Reply dealt;
    // The wallet's chips before the request are the baseline: every table is set to them, and what
    // the table changes is added to the wallet further down.
    const dealer::Chips offTable =
        wallet_ ? static_cast<dealer::Chips>(wallet_->balance(dealer::Wallet::kChips)) : 0;
    dealer::Dealer* table = dealerFor(provider, operation, body);
    for (auto& [id, each] : dealers_) {
        if (wallet_) {
            // The chips off the table are the wallet's, whatever paid or cost them since.
            each->setUserChips(offTable);
        }
    }
    Reply refused;
    if (operation == "keepAlive" && !knowsSession(request)) {
        // A session this process never opened (it started after the client signed in):
        // the server's answer is the error status, which ends the client's session.
        refused.provider = provider;
        refused.operation = operation;
        refused.status = "error";
        refused.body = nlohmann::json{{"error", "invalid session"}}.dump();
        reply = &refused;
        log({{"kind", "session-refused"}, {"operation", operation}, {"replyTo", request.replyTo}});
    } else if (table && table->answers(provider, operation, body)) {
        const dealer::Answer answer = table->request(nowMs(), operation, body);
        dealt.provider = provider;
        dealt.operation = operation;
        dealt.status = answer.ok ? "ok" : "error";
        dealt.body = answer.body.dump();
        reply = &dealt;
    } else if (sitNGo_ && sitNGo_->answers(provider, operation, body)) {
        if (operation == "registerSitNGo" && !request.replyTo.empty()) {
            sitNGoQueue_ = request.replyTo;
        }
        const dealer::Answer answer = sitNGo_->request(nowMs(), sitNGoClockMs(), operation, body);
        dealt.provider = provider;
        dealt.operation = operation;
        dealt.status = answer.ok ? "ok" : "error";
        dealt.body = answer.body.dump();
        reply = &dealt;
    } else if (wallet_ && wallet_->answers(provider, operation, body)) {
        const dealer::Answer answer = wallet_->request(wallClockMs(), operation, body);
        dealt.provider = provider;
        dealt.operation = operation;
        dealt.status = answer.ok ? "ok" : "error";
        dealt.body = answer.body.dump();
        reply = &dealt;
    } else {
        // onLookup draws from the same scenario on an HTTP thread, hence the lock.
        const std::lock_guard<std::mutex> lock(lookupMutex_);
        reply = scenario_.takeReply(provider, operation, body);
    }
    if (reply == nullptr) {
        // The lists are asked after the scenario, so a scripted reply overrides them. No status is
        // set; the code below reads that as ok.
        if (const auto found = lists_.answer(operation, body)) {
            dealt.provider = provider;
            dealt.operation = operation;
            dealt.body = found->body.dump();
            reply = &dealt;
        }
    }
    if (reply && operation == "takeActiveTablePlayer" && body.is_object() && body.value("fastSit", false) &&
        reply->status.value_or("ok") == "ok") {
        // The scenario picks the table; when a dealer deals it, the dealer picks the seat.
        const auto picked = nlohmann::json::parse(reply->body, nullptr, false);
        // A body of {"table":{"id":7}} leads to table 7; without a numeric id there is no table to
        // seat the user at, and the scripted reply goes out as it is.
        const auto record = picked.is_object() ? picked.value("table", nlohmann::json()) : nlohmann::json();
        const auto id = record.is_object() && record.contains("id") && record.at("id").is_number()
                            ? std::optional<int>(record.at("id").get<int>())
                            : std::nullopt;
        table = id ? tableDealer(*id) : nullptr;
        if (table && table->config().seatOnFastSit) {
            if (wallet_) {
                table->setUserChips(offTable);
            }
            const dealer::Answer seated = table->fastSit(nowMs(), body);
            if (!seated.ok) {
                log({{"kind", "dealer"},
                     {"event", "refused"},
                     {"operation", operation},
                     {"reason", seated.error}});
            }
        }
    }
    Reply fallback;
    if (reply == nullptr) {
        fallback.provider = provider;
        fallback.operation = operation;
        fallback.status = "error";
        fallback.body = nlohmann::json{{"error", "the scenario has no reply for " + operation}}.dump();
        reply = &fallback;
    }
    if (operation == "authUser" && reply->status.value_or("ok") == "ok") {
        // The client sees the body after substitution, so the session id is read from that text;
        // knowsSession later compares against it.
        const auto signedIn = nlohmann::json::parse(substituted(reply->body), nullptr, false);
        if (signedIn.is_object() && signedIn.contains("sessionID") && signedIn["sessionID"].is_string()) {
            sessions_.insert(signedIn["sessionID"].get<std::string>());
        }
    }
    if (!reply->noReply && !request.replyTo.empty()) {
        Message answer;
        answer.correlationId = request.correlationId;
        answer.headers["providerName"] = reply->providerName.value_or(providerNameOf(provider));
        if (reply->status) {
            answer.headers["status"] = *reply->status;
        }
        addHeaders(answer, reply->headers);
        answer.body = substituted(reply->body);
        const std::string queue = request.replyTo;
        // Any other reply is scheduled even with a delay of 0 and leaves in runDue, after the
        // table pushes flushed below.
        if (reply == &dealt) {
            // The answer goes out before the pushes it caused.
            publish("", queue, answer);
        } else {
            schedule(reply->delayMs, [this, queue, answer] { publish("", queue, answer); });
        }
    }
    answerBoardChat(provider, operation, body, *reply);
    for (auto& [id, each] : dealers_) {
        flushDealer(*each);
    }
    if (sitNGo_) {
        flushSitNGo();
    }
    if (wallet_) {
        // With 5000 chips before and 4800 at the table after, the wallet goes down by 200. The
        // difference is added and the balance not overwritten, because the wallet's own answer or
        // the sit-and-go may have changed it in the meantime.
        if (table && table->userChips() != offTable) {
            // What the table took or gave back, beside the answer's own effect.
            wallet_->setBalance(dealer::Wallet::kChips,
                                wallet_->balance(dealer::Wallet::kChips) +
                                    static_cast<double>(table->userChips() - offTable));
        }
        if (reply != &dealt && !reply->noReply) {
            const nlohmann::json answered = nlohmann::json::parse(substituted(reply->body), nullptr, false);
            wallet_->settle(wallClockMs(), operation, body, reply->status.value_or("ok") == "ok", answered);
        }
        flushWallet(request.replyTo, reply == &dealt ? 0 : reply->delayMs);
    }
    // A push follows a request when provider, operation and match condition all fit. The loop
    // works on the scenario's own entries, not copies, because timerStarted must be remembered
    // between requests.
    for (Push& push : scenario_.pushes) {
        if (push.afterProvider != provider || push.afterOperation != operation ||
            !matches(push.afterMatch, body)) {
            continue;
        }
        if (wallet_ && push.providerName == "PokerUserProvider" &&
            push.methodName == dealer::Wallet::kBalancePush) {
            // The wallet pushes the balances it keeps; a scripted amount would contradict them.
            log({{"kind", "push-skipped"},
                 {"methodName", push.methodName},
                 {"reason", "the wallet keeps the balances"}});
            continue;
        }
        const std::string queue = request.replyTo;
        if (push.everyMs == 0) {
            schedule(push.delayMs, [this, push, queue] { sendPush(push, queue); });
        } else if (!push.timerStarted) {
            push.timerStarted = true;
            schedule(push.delayMs, [this, push, queue] {
                sendPush(push, queue);
                // count includes this first sending: 3 leaves two for scheduleTimer, 1 leaves
                // none, and 0 means without end.
                if (push.count != 1) {
                    scheduleTimer(push, push.count == 0 ? 0 : push.count - 1);
                }
            });
        }
    }
}

// Passes every ok answer to boardChat_, then, for a sent board message, schedules the line that
// sent() returns, if any. A reply that is withheld or failed ends here, as the client got no
// confirmation.
void Sandbox::answerBoardChat(const std::string& provider, const std::string& operation,
                              const nlohmann::json& body, const Reply& reply) {
    if (reply.noReply || reply.status.value_or("ok") != "ok") {
        return;
    }
    boardChat_.answered(provider, operation, nlohmann::json::parse(substituted(reply.body), nullptr, false));
    if (provider != "chat_provider" || operation != "sendBoardMessage") {
        return;
    }
    auto line = boardChat_.sent(body, wallClockMs());
    if (!line) {
        return;
    }
    // After the answer, as the server sends the line once it has taken it.
    schedule(reply.delayMs, [this, line = std::move(*line)] {
        Message message;
        message.headers["providerName"] = std::string("ChatProvider");
        message.headers["method_name"] = std::int64_t{2};
        message.body = line.body.dump();
        publish(kExchange, line.topic, message);
        log({{"kind", "push"},
             {"providerName", "ChatProvider"},
             {"methodName", 2},
             {"topic", line.topic},
             {"body", line.body}});
    });
}

// Requests without a session header, or with one that is not a string, pass; a string has to be an
// id that a successful authUser gave out in this process.
bool Sandbox::knowsSession(const Message& request) const {
    const auto it = request.headers.find("session_id");
    if (it == request.headers.end()) {
        return true;
    }
    const auto* id = std::get_if<std::string>(&it->second);
    return id == nullptr || sessions_.count(*id) != 0;
}

// A push with a topic goes to the exchange. Otherwise the queue is the push's own, then the one
// passed in, then the last one seen in a request; with none of them the push is skipped and
// logged.
void Sandbox::sendPush(const Push& push, const std::string& replyQueue) {
    Message message;
    message.headers["providerName"] = push.providerName;
    message.headers["method_name"] = push.methodName;
    addHeaders(message, push.headers);
    // Marks are replaced at sending time, so a value defined after the push was scheduled is used.
    message.body = substituted(push.body);
    if (push.topic) {
        if (!publish(kExchange, *push.topic, message)) {
            return;
        }
    } else {
        const std::string queue = push.replyQueue.value_or(replyQueue.empty() ? lastReplyQueue_ : replyQueue);
        if (queue.empty()) {
            log({{"kind", "push-skipped"},
                 {"methodName", push.methodName},
                 {"reason", "no reply queue known yet"}});
            return;
        }
        if (!publish("", queue, message)) {
            return;
        }
    }
    log({{"kind", "push"},
         {"providerName", push.providerName},
         {"methodName", push.methodName},
         {"topic", push.topic ? nlohmann::json(*push.topic) : nlohmann::json(nullptr)}});
}

// The first sending comes everyMs after the call. A remaining of 2 sends twice and stops, 0 goes
// on without end. The next turn is set when the previous one has run, so a late turn moves those
// after it.
void Sandbox::scheduleTimer(const Push& push, std::int64_t remaining) {
    schedule(push.everyMs, [this, push, remaining] {
        sendPush(push, "");
        if (remaining != 1) {
            scheduleTimer(push, remaining == 0 ? 0 : remaining - 1);
        }
    });
}

void Sandbox::onLookup(const httplib::Request& req, httplib::Response& res) {
    const std::string realm = req.get_param_value("realm");
    const std::string socialId = req.get_param_value("socialId");
    if (realm.empty() || socialId.empty()) {
        res.status = 400;
        res.set_content("realm and socialId are required", "text/plain");
        return;
    }
    const std::string queue = "reply." + sanitize(realm) + "." + sanitize(socialId);
    std::optional<LookupAnswer> scripted;
    {
        const std::lock_guard<std::mutex> lock(lookupMutex_);
        // Copied under the lock, because the entry belongs to the scenario; the delay below then
        // runs without the lock and does not hold up the loop.
        if (const LookupAnswer* answer = scenario_.takeLookup()) {
            scripted = *answer;
        }
    }
    nlohmann::json line{
        {"kind", "lookup"},
        {"realm", realm},
        {"socialId", socialId},
        {"authKey", options_.logSecrets ? req.get_param_value("authKey") : std::string("***")},
        {"sessionKey", options_.logSecrets ? req.get_param_value("sessionKey") : std::string("***")},
        {"hasSessionKey", req.has_param("sessionKey")},
        {"sessionKeyIsNull", req.get_param_value("sessionKey") == "null"}};
    if (scripted) {
        if (scripted->delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(scripted->delayMs));
        }
        line["status"] = scripted->status;
        // A scripted body is the whole answer and no queue is declared. Without one, the script
        // sets the delay and the status, and the queue name is still returned.
        if (scripted->body) {
            line["scripted"] = true;
            log(std::move(line));
            res.status = scripted->status;
            res.set_content(*scripted->body, "text/plain");
            return;
        }
    }
    // The queue is only of use once the loop's connection has the exchange again.
    if (!brokerUp_) {
        log({{"kind", "lookup-refused"}, {"realm", realm}, {"reason", "the broker is not reachable"}});
        res.status = 503;
        res.set_content("the broker is not reachable", "text/plain");
        return;
    }
    try {
        const std::lock_guard<std::mutex> lock(lookupMutex_);
        // Lookups use a connection of their own, since the loop may be blocked in peer_ and a
        // rabbitmq-c connection must not be used from two threads at once. The old peer is dropped
        // first, so a failed login leaves null and the next lookup tries again.
        if (!lookupPeer_ || !lookupPeer_->healthy()) {
            lookupPeer_.reset();
            lookupPeer_ = std::make_unique<AmqpPeer>(options_.account);
        }
        // 30 * 60 * 1000 is 1800000 ms: the broker deletes the queue after half an hour without
        // use. A repeated lookup declares it with the same arguments, which the broker accepts.
        lookupPeer_->declareQueue(queue, 30 * 60 * 1000);
    } catch (const std::exception& e) {
        res.status = 500;
        res.set_content(e.what(), "text/plain");
        return;
    }
    line["queue"] = queue;
    log(std::move(line));
    res.status = scripted ? scripted->status : 200;
    res.set_content(queue, "text/plain");
}

void Sandbox::onGeoIp(const httplib::Request& req, httplib::Response& res) {
    const std::string ip = req.matches[1];
    log({{"kind", "geoip"}, {"ip", ip}});
    res.set_content(
        nlohmann::json{{"status", "success"}, {"countryCode", scenario_.countryCode}, {"query", ip}}.dump(),
        "application/json");
}

void Sandbox::onPicture(const httplib::Request& req, httplib::Response& res) {
    const std::string folder = req.matches[1];
    const std::string name = req.matches[2];
    std::ifstream file(std::filesystem::path(options_.picturesDir) / folder /
                           (name + "_" + std::string(req.matches[3]) + ".png"),
                       std::ios::binary);
    // The scenario's list holds folder and name without the third part, so one entry hides each
    // variant of the picture.
    const bool missing = scenario_.missingPictures.count(folder + "/" + name) != 0 || !file;
    log({{"kind", "picture"}, {"path", req.path}, {"status", missing ? 404 : 200}});
    if (missing) {
        res.status = 404;
        return;
    }
    res.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
}

// The push is parsed here, so a bad body gets 400 at once, but sending is left to the loop, which
// owns peer_. 202 therefore means taken, not sent.
void Sandbox::onPushRequest(const httplib::Request& req, httplib::Response& res) {
    try {
        Push push = parsePush(nlohmann::json::parse(req.body));
        const std::lock_guard<std::mutex> lock(inboxMutex_);
        inbox_.push_back(std::move(push));
        res.status = 202;
    } catch (const std::exception& e) {
        res.status = 400;
        res.set_content(e.what(), "text/plain");
    }
}

// Replaces each {{name}} in a copy of the text. It takes inboxMutex_, which is not recursive, so
// it must not be called with that lock held.
std::string Sandbox::substituted(std::string body) {
    const std::lock_guard<std::mutex> lock(inboxMutex_);
    for (const auto& [name, text] : defines_) {
        // Marks stand inside JSON texts, so the value goes in escaped.
        const std::string quoted = nlohmann::json(text).dump();
        // Cutting the quotes off the dumped string leaves its escapes: a"b goes in as a\"b.
        const std::string value = quoted.substr(1, quoted.size() - 2);
        const std::string mark = "{{" + name + "}}";
        // The search goes on after the inserted value, so a value that contains its own mark does
        // not loop for ever.
        for (auto at = body.find(mark); at != std::string::npos; at = body.find(mark, at + value.size())) {
            body.replace(at, mark.size(), value);
        }
    }
    return body;
}

void Sandbox::onDefineRequest(const httplib::Request& req, httplib::Response& res) {
    const nlohmann::json values = nlohmann::json::parse(req.body, nullptr, false);
    if (!values.is_object()) {
        res.status = 400;
        res.set_content("a JSON object of names and texts is expected", "text/plain");
        return;
    }
    // All values are checked before defines_ is touched, so a bad request changes nothing.
    std::map<std::string, std::string> parsed;
    for (const auto& [name, value] : values.items()) {
        if (!value.is_string() || name.empty()) {
            res.status = 400;
            res.set_content("\"" + name + "\" must be a named text", "text/plain");
            return;
        }
        parsed[name] = value.get<std::string>();
    }
    {
        const std::lock_guard<std::mutex> lock(inboxMutex_);
        for (auto& [name, value] : parsed) {
            defines_[name] = std::move(value);
        }
    }
    log({{"kind", "define"}, {"names", values}});
    res.status = 204;
}

void Sandbox::writeReadyFile(int port) {
    if (options_.readyFile.empty()) {
        return;
    }
    // The text is written to a second file, closed by the end of the block and then renamed; on
    // POSIX systems the rename replaces the target in one step, so a watcher does not see half a
    // file.
    const std::string tmp = options_.readyFile + ".tmp";
    {
        std::ofstream out(tmp);
        out << nlohmann::json{{"httpPort", port}, {"pid", ::getpid()}}.dump() << '\n';
    }
    std::rename(tmp.c_str(), options_.readyFile.c_str());
}

// Returns false when the message was dropped; nothing is kept for a later try, and an AmqpError
// does not leave this method. After a failure the peer is no longer healthy, so further calls in
// the same pass drop at once.
bool Sandbox::publish(const std::string& exchange, const std::string& routingKey, const Message& message) {
    if (peer_ && peer_->healthy()) {
        try {
            peer_->publish(exchange, routingKey, message);
            return true;
        } catch (const AmqpError& e) {
            // The loop sees the broken peer and connects again.
            log({{"kind", "broker"}, {"event", "lost"}, {"message", e.what()}});
        }
    }
    log({{"kind", "push-dropped"}, {"exchange", exchange}, {"routingKey", routingKey}});
    return false;
}

void Sandbox::connectBroker() {
    // Both peers are built as locals and stored at the end, so an exception on the way leaves the
    // members as they were.
    auto peer = std::make_unique<AmqpPeer>(options_.account);
    // A topic exchange routes the literal keys of the server's providers and topics as a
    // direct one does, and lets the broker limit the keys a client may publish to and
    // bind (its topic permissions apply to topic exchanges only).
    peer->declareExchange(kExchange, "topic");
    for (const std::string& destination : kDestinations) {
        peer->declareQueue(destination, 0);
        peer->bind(destination, kExchange, destination);
        peer->consume(destination);
    }
    auto lookupPeer = std::make_unique<AmqpPeer>(options_.account);
    {
        const std::lock_guard<std::mutex> lock(lookupMutex_);
        lookupPeer_ = std::move(lookupPeer);
    }
    peer_ = std::move(peer);
    // Raised last: onLookup hands out queues once it is true, and by then the exchange exists.
    brokerUp_ = true;
}

void Sandbox::dropBroker() {
    brokerUp_ = false;
    peer_.reset();
    const std::lock_guard<std::mutex> lock(lookupMutex_);
    lookupPeer_.reset();
}

// The first try after a loss is immediate, the following ones wait 500 ms each: lost at 10000 and
// failed at 10020, it tries again at 10520. After a failure peer_ is null, so the time is not
// reset by the branch for a lost peer.
void Sandbox::keepBroker() {
    constexpr std::int64_t kRetryMs = 500;
    if (peer_ && peer_->healthy()) {
        return;
    }
    if (peer_) {
        dropBroker();
        nextBrokerTryMs_ = nowMs();
    }
    if (nowMs() < nextBrokerTryMs_) {
        return;
    }
    try {
        connectBroker();
        log({{"kind", "broker"}, {"event", "back"}});
    } catch (const AmqpError& e) {
        dropBroker();
        nextBrokerTryMs_ = nowMs() + kRetryMs;
        log({{"kind", "broker"}, {"event", "retry"}, {"message", e.what()}});
    }
}

int Sandbox::run() {
    // An error of this first connection leaves run() at once; retries begin with the loop.
    connectBroker();

    http_.Get(kLookupPath,
              [this](const httplib::Request& req, httplib::Response& res) { onLookup(req, res); });
    http_.Get(kPublicIpPath, [this](const httplib::Request&, httplib::Response& res) {
        log({{"kind", "publicip"}});
        res.set_content("127.0.0.1", "text/plain");
    });
    http_.Get(kGeoIpPattern,
              [this](const httplib::Request& req, httplib::Response& res) { onGeoIp(req, res); });
    http_.Get(kPicturePattern,
              [this](const httplib::Request& req, httplib::Response& res) { onPicture(req, res); });
    http_.Post("/push",
               [this](const httplib::Request& req, httplib::Response& res) { onPushRequest(req, res); });
    http_.Post("/define",
               [this](const httplib::Request& req, httplib::Response& res) { onDefineRequest(req, res); });
    // Port 0 in the options takes a free one. Binding before the thread starts makes the number
    // known here, and a failure can still be thrown to the caller.
    const int port = options_.httpPort == 0
                         ? http_.bind_to_any_port("127.0.0.1")
                         : (http_.bind_to_port("127.0.0.1", options_.httpPort) ? options_.httpPort : -1);
    if (port <= 0) {
        throw std::runtime_error("cannot listen for HTTP on 127.0.0.1");
    }
    std::thread httpThread([this] { http_.listen_after_bind(); });

    for (const Push& push : scenario_.pushes) {
        if (push.everyMs > 0 && !push.afterOperation) {
            scheduleTimer(push, push.count);
        }
    }
    writeReadyFile(port);
    log({{"kind", "ready"}, {"httpPort", port}});

    int code = 0;
    try {
        while (!stopping_) {
            // A lost broker is connected to again; the tables and sessions live on here,
            // and what they push meanwhile is dropped, as the broker would have.
            keepBroker();
            Message message;
            if (!peer_) {
                // Without a broker there is no message to wait for; the sleep keeps the loop from
                // spinning while timers stay on time.
                std::this_thread::sleep_for(std::chrono::milliseconds(msUntilNext()));
            } else {
                try {
                    if (peer_->next(message, msUntilNext())) {
                        onRequest(message);
                    }
                } catch (const AmqpError& e) {
                    // fail() has marked the peer broken, so keepBroker makes a new one in the next
                    // pass.
                    log({{"kind", "broker"}, {"event", "lost"}, {"message", e.what()}});
                }
            }
            runDue();
            for (auto& [id, each] : dealers_) {
                each->advance(nowMs());
                flushDealer(*each);
            }
            if (sitNGo_) {
                sitNGo_->advance(nowMs(), sitNGoClockMs());
                flushSitNGo();
            }
            std::deque<Push> inbox;
            {
                const std::lock_guard<std::mutex> lock(inboxMutex_);
                // sendPush takes inboxMutex_ again through substituted, so the pushes are swapped
                // out and sent after the lock is released.
                inbox.swap(inbox_);
            }
            for (const Push& push : inbox) {
                sendPush(push, "");
            }
        }
    } catch (const std::exception& e) {
        // Any other exception ends the loop with code 1, but the HTTP thread is still stopped and
        // joined, as destroying a joinable thread would end the process.
        log({{"kind", "error"}, {"message", e.what()}});
        code = 1;
    }
    http_.stop();
    httpThread.join();
    return code;
}

}  // namespace sandbox
