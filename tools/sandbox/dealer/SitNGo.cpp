#include "dealer/SitNGo.h"

#include <algorithm>
#include <stdexcept>

#include "dealer/IsoTime.h"

namespace sandbox::dealer {

namespace {

// The client counts down from the closing date plus this waiting period.
constexpr std::int64_t kWaitingPeriodMs = 2 * 60 * 1000;
constexpr const char* kPokerUser = "PokerUserProvider";
constexpr const char* kGame = "GameProvider";
// Push keys: the poker-user provider's on the client's queue, the game provider's on
// the play table's topic unless said otherwise.
constexpr std::int64_t kFinishTourney = 28, kKnockoutByUs = 33, kStatus = 34, kUsers = 35;
constexpr std::int64_t kTableUpdate = 2, kPlayersCount = 5, kNotification = 6, kPlayerFinished = 7,
                       kKnockout = 8, kSitNGoStatus = 16;

template <typename T>
void readKey(const nlohmann::json& json, const char* key, T& into) {
    if (json.contains(key)) {
        into = json.at(key).get<T>();
    }
}

int tableIdOf(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("gameTableId") || !body.at("gameTableId").is_number()) {
        return -1;
    }
    return body.at("gameTableId").get<int>();
}

std::string playTopic(int tableId) {
    return "GameTable_" + std::to_string(tableId);
}

}  // namespace

SitNGoConfig parseSitNGoConfig(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::runtime_error("sitNGo: an object is expected");
    }
    SitNGoConfig c;
    try {
        c.tableId = json.at("tableId").get<int>();
        c.playTableId = c.tableId;
        readKey(json, "playTableId", c.playTableId);
        readKey(json, "places", c.places);
        readKey(json, "registered", c.registered);
        readKey(json, "countEveryMs", c.countEveryMs);
        readKey(json, "startInMs", c.startInMs);
        readKey(json, "knockoutAfterMs", c.knockoutAfterMs);
        readKey(json, "finishAfterMs", c.finishAfterMs);
        readKey(json, "smallBlind", c.smallBlind);
        readKey(json, "position", c.position);
        readKey(json, "prize", c.prize);
        readKey(json, "loser", c.loser);
        readKey(json, "knockoutBonus", c.knockoutBonus);
        readKey(json, "serverClockMs", c.serverClockMs);
        if (json.contains("announce")) {
            c.announce = json.at("announce");
        }
        if (json.contains("announceTable")) {
            c.announceTable = json.at("announceTable");
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("sitNGo: ") + e.what());
    }
    if (c.tableId <= 0 || c.playTableId <= 0) {
        throw std::runtime_error("sitNGo: table ids above 0 are expected");
    }
    if (c.places < 2 || c.registered < 0 || c.registered >= c.places) {
        throw std::runtime_error("sitNGo: 2 places or more, and fewer registered than places");
    }
    if (c.serverClockMs < 0 || c.countEveryMs < 0 || c.startInMs < 0 || c.knockoutAfterMs < 0 ||
        c.finishAfterMs < c.knockoutAfterMs) {
        throw std::runtime_error("sitNGo: times must not be negative, the finish after the knockout");
    }
    if (!c.announce.is_null() && !(c.announce.is_object() && c.announce.contains("tableId"))) {
        throw std::runtime_error("sitNGo: announce is a tourney record with its tableId");
    }
    if (!c.announceTable.is_null() && !(c.announceTable.is_object() && c.announceTable.contains("id"))) {
        throw std::runtime_error("sitNGo: announceTable is a table record with its id");
    }
    return c;
}

SitNGo::SitNGo(SitNGoConfig config) : config_(std::move(config)) {}

bool SitNGo::answers(const std::string& provider, const std::string& operation,
                     const nlohmann::json& body) const {
    if (provider != "game_provider") {
        return false;
    }
    const int id = tableIdOf(body);
    if (operation == "registerSitNGo" || operation == "deregisterSitNGo" || operation == "takePlaceSitNGo") {
        return id == config_.tableId;
    }
    if (operation == "getTimeStartTourney" || operation == "getTourneyBlindes") {
        return started_ && (id == config_.playTableId || id == config_.tableId);
    }
    // Whether the client is still registered, asked after a reconnect.
    return operation == "validateRegistrationSitNGo" && registered() && !finished_;
}

Answer SitNGo::request(std::int64_t nowMs, std::int64_t epochMs, const std::string& operation,
                       const nlohmann::json& /*body*/) {
    advance(nowMs, epochMs);
    Answer answer;
    if (operation == "registerSitNGo") {
        if (started_) {
            answer.body = {{"status", "TOURNEY_STARTED"}};
        } else if (registered()) {
            answer.body = {{"status", "ALREADY_REGISTER"}};
        } else {
            registeredAt_ = nowMs;
            count_ = config_.registered + 1;
            answer.body = {{"status", "OK"}};
            note({{"event", "registered"}, {"tableId", config_.tableId}, {"playersCount", count_}});
            push(kPokerUser, kUsers, {{"tableId", config_.tableId}, {"playersCount", count_}});
            for (int k = 1; count_ + k <= config_.places; ++k) {
                pending_.push_back({nowMs + k * config_.countEveryMs, Step::Count});
            }
            const std::int64_t closed = nowMs + (config_.places - count_) * config_.countEveryMs;
            pending_.push_back({closed, Step::Close});
            pending_.push_back({closed + config_.startInMs, Step::Start});
            pending_.push_back({closed + config_.startInMs + config_.knockoutAfterMs, Step::Knockout});
            pending_.push_back({closed + config_.startInMs + config_.finishAfterMs, Step::Finish});
        }
    } else if (operation == "deregisterSitNGo") {
        // Once it plays the seat is taken; before, the place goes back.
        if (registered() && !started_) {
            registeredAt_.reset();
            pending_.clear();
            count_ = 0;
            closedCreateDate_.reset();
            note({{"event", "deregistered"}, {"tableId", config_.tableId}});
        }
    } else if (operation == "validateRegistrationSitNGo") {
        answer.body = {{"guid", "sng"},
                       {"gameTableId", started_ ? config_.playTableId : config_.tableId},
                       {"status", started_                   ? "TOURNEY_STARTED"
                                  : count_ >= config_.places ? "REGISTRATION_FINISH"
                                                             : "REGISTRATION"}};
        // A client back while the registration closes counts down from the same date.
        if (closedCreateDate_ && !started_) {
            answer.body["createDate"] = *closedCreateDate_;
        }
    } else if (operation == "getTimeStartTourney") {
        answer.body = {{"startDate", isoTime(startEpochMs_)}};
    } else if (operation == "getTourneyBlindes") {
        answer.body = {{"smallBlinde", config_.smallBlind}};
    }
    return answer;
}

void SitNGo::advance(std::int64_t nowMs, std::int64_t epochMs) {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    while (!pending_.empty() && pending_.front().due <= nowMs) {
        const Pending due = pending_.front();
        pending_.erase(pending_.begin());
        // The records carry the wall-clock time the step was due at.
        run(due.step, epochMs - (nowMs - due.due));
    }
}

void SitNGo::run(Step step, std::int64_t epochMs) {
    switch (step) {
        case Step::Count:
            ++count_;
            push(kPokerUser, kUsers, {{"tableId", config_.tableId}, {"playersCount", count_}});
            break;
        case Step::Close:
            // The waiting period runs from the closing date: the start is startInMs away.
            closedCreateDate_ = epochMs + config_.startInMs - kWaitingPeriodMs;
            push(kPokerUser, kStatus, {{"tableId", -1}, {"createDate", *closedCreateDate_}});
            break;
        case Step::Start:
            started_ = true;
            startEpochMs_ = epochMs;
            note({{"event", "tourney-started"}, {"tableId", config_.playTableId}});
            push(kPokerUser, kStatus, {{"tableId", config_.playTableId}});
            push(kGame, kSitNGoStatus,
                 {{"tableId", config_.playTableId}, {"tourneyStatus", "TOURNEY_STARTED"}}, "tourneys");
            push(kGame, kPlayersCount, {{"playersCount", config_.places}}, playTopic(config_.playTableId));
            break;
        case Step::Knockout: {
            const nlohmann::json knockout{{"nickNameWinner", ""},
                                          {"guidLoser", config_.loser},
                                          {"knockoutBonus", config_.knockoutBonus},
                                          {"nickName", config_.loser}};
            push(kGame, kKnockout, knockout, playTopic(config_.playTableId));
            // The knocked-out player's place, last of all.
            push(kGame, kPlayerFinished,
                 {{"guid", config_.loser},
                  {"gameType", "SIT_N_GO"},
                  {"tourneyPosition", config_.places},
                  {"tourneyPrize", 0}},
                 playTopic(config_.playTableId));
            push(kGame, kPlayersCount, {{"playersCount", config_.places - 1}},
                 playTopic(config_.playTableId));
            push(kPokerUser, kKnockoutByUs, knockout);
            // A client listens for announcements while it sits at a table.
            if (!config_.announce.is_null()) {
                push(kGame, kNotification, config_.announce);
            }
            break;
        }
        case Step::Finish: {
            finished_ = true;
            const nlohmann::json finish{{"guid", ""},
                                        {"gameType", "SIT_N_GO"},
                                        {"tourneyPosition", config_.position},
                                        {"tourneyPrize", config_.prize}};
            if (!config_.announceTable.is_null()) {
                push(kGame, kTableUpdate, {{"table", config_.announceTable}});
            }
            note({{"event", "tourney-finished"}, {"position", config_.position}, {"prize", config_.prize}});
            push(kPokerUser, kFinishTourney, finish);
            if (config_.prize > 0) {
                prize_ = config_.prize;
            }
            break;
        }
    }
}

std::optional<std::int64_t> SitNGo::nextDueMs() const {
    if (pending_.empty()) {
        return std::nullopt;
    }
    return std::min_element(pending_.begin(), pending_.end(),
                            [](const Pending& a, const Pending& b) { return a.due < b.due; })
        ->due;
}

void SitNGo::push(const char* provider, std::int64_t method, nlohmann::json body, std::string topic) {
    pushes_.push_back({provider, method, std::move(body), std::move(topic)});
}

void SitNGo::note(nlohmann::json line) {
    line["kind"] = "dealer";
    notes_.push_back(std::move(line));
}

std::vector<SitNGo::Push> SitNGo::takePushes() {
    return std::exchange(pushes_, {});
}

std::vector<nlohmann::json> SitNGo::takeNotes() {
    return std::exchange(notes_, {});
}

}  // namespace sandbox::dealer
