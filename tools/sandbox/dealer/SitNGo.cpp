/*
 * Fills a tourney registration on a timetable, deals its play table and ranks the players as they
 * run out of chips. A registration queues timed steps in pending_, and advance runs those that are
 * due, up to the start. After that wantsTable turns true, playTable makes the dealer's
 * configuration and follow compares that dealer's seats with the stacks it recorded before.
 * Results are not sent from here: pushes, notes, the prize and the buy-in change pile up until the
 * caller takes them. The order is parse, register, advance to the start, playTable, then follow
 * after the table's steps.
 */
#include "dealer/SitNGo.h"

#include <algorithm>
#include <cmath>
#include <sstream>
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
constexpr std::int64_t kPlayersCount = 5, kPlayerFinished = 7, kKnockout = 8, kSitNGoStatus = 16;
constexpr double kFeePercent = 10, kKnockoutFeePercent = 20;

// Leaves the value as it was when the key is absent, so whatever was assigned earlier acts as the
// default. A value of the wrong type throws the JSON library's exception, which parseSitNGoConfig
// turns into a std::runtime_error.
template <typename T>
void readKey(const nlohmann::json& json, const char* key, T& into) {
    if (json.contains(key)) {
        into = json.at(key).get<T>();
    }
}

// A missing or non-numeric id gives -1, which matches no table of a parsed configuration because
// parsing demands ids above 0.
int tableIdOf(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("gameTableId") || !body.at("gameTableId").is_number()) {
        return -1;
    }
    return body.at("gameTableId").get<int>();
}

std::string playTopic(int tableId) {
    return "GameTable_" + std::to_string(tableId);
}

// "50,30,20" as the table record carries it.
std::vector<double> prizeSplit(const std::string& text) {
    std::vector<double> out;
    std::stringstream items(text);
    std::string item;
    // An empty text gives no items and so no paid places. An empty item between commas, as in
    // "50,,20", makes std::stod throw and the whole text is refused.
    while (std::getline(items, item, ',')) {
        try {
            std::size_t used = 0;
            const double value = std::stod(item, &used);
            // std::stod stops at the first character it cannot read, so "30%" would pass as 30
            // without the length check: 2 characters used out of 3. It also accepts "inf" and
            // "nan", hence the finiteness check.
            if (used != item.size() || !std::isfinite(value) || value < 0) {
                throw std::invalid_argument(item);
            }
            out.push_back(value);
        } catch (const std::exception&) {
            throw std::runtime_error("sitNGo: prizes are percentages apart by commas, not \"" + text + "\"");
        }
    }
    return out;
}

}  // namespace

// Values are layered: the struct's defaults first, then the table record, then the scenario's own
// keys, each overwriting the one before. The range checks come last, so they cover values from
// either source.
SitNGoConfig parseSitNGoConfig(const nlohmann::json& json, const nlohmann::json* tableRecord) {
    if (!json.is_object()) {
        throw std::runtime_error("sitNGo: an object is expected");
    }
    SitNGoConfig c;
    std::string prizes;
    bool knockout = false;
    try {
        c.tableId = json.at("tableId").get<int>();
        // Set before the keys are read, so that a scenario without "playTableId" plays at the
        // registration table.
        c.playTableId = c.tableId;
        if (tableRecord && tableRecord->is_object()) {
            c.minDeposit = tableRecord->value("minDeposit", 0.0);
            prizes = tableRecord->value("prizes", std::string());
            knockout = tableRecord->value("sngType", std::string()) == "KNOCKOUT";
            if (tableRecord->value("fast", false)) {
                // Halves the default, 300000 ms to 150000 ms. A "blindsEveryMs" in the scenario
                // replaces the result and is not halved.
                c.blindsEveryMs /= 2;
            }
            // An average below 1 would be cut to a stack of 0 and fail the check further down; the
            // default stack stays instead.
            if (const double average = tableRecord->value("averageStack", 0.0); average >= 1) {
                c.stack = static_cast<Chips>(average);
            }
        }
        readKey(json, "playTableId", c.playTableId);
        readKey(json, "places", c.places);
        readKey(json, "registered", c.registered);
        readKey(json, "countEveryMs", c.countEveryMs);
        readKey(json, "startInMs", c.startInMs);
        readKey(json, "smallBlind", c.smallBlind);
        readKey(json, "blindsEveryMs", c.blindsEveryMs);
        readKey(json, "stack", c.stack);
        readKey(json, "prizes", prizes);
        readKey(json, "minDeposit", c.minDeposit);
        // Must stand after "minDeposit" is read, because the fees derive from its final value, and
        // before "buyIn", which may replace the sum. A deposit of 1000 gives 1100, or 1300 for a
        // knockout.
        c.buyIn = c.minDeposit + c.minDeposit / 100 * (kFeePercent + (knockout ? kKnockoutFeePercent : 0));
        readKey(json, "buyIn", c.buyIn);
        readKey(json, "knockoutBonus", c.knockoutBonus);
        readKey(json, "serverClockMs", c.serverClockMs);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("sitNGo: ") + e.what());
    }
    c.prizes = prizeSplit(prizes);
    if (c.tableId <= 0 || c.playTableId <= 0) {
        throw std::runtime_error("sitNGo: table ids above 0 are expected");
    }
    // Fewer registered than places leaves room for the client. The upper limit of 9 is also the
    // largest table playTable sets up, so everyone finds a seat.
    if (c.places < 2 || c.places > 9 || c.registered < 0 || c.registered >= c.places) {
        throw std::runtime_error("sitNGo: 2 to 9 places, and fewer registered than places");
    }
    if (c.serverClockMs < 0 || c.countEveryMs < 0 || c.startInMs < 0 || c.blindsEveryMs < 0) {
        throw std::runtime_error("sitNGo: times must not be negative");
    }
    if (c.smallBlind <= 0 || c.stack <= 0) {
        throw std::runtime_error("sitNGo: a small blind and a stack above 0 are expected");
    }
    if (c.minDeposit < 0 || c.buyIn < 0) {
        throw std::runtime_error("sitNGo: a deposit and a buy-in must not be negative");
    }
    return c;
}

// Checks nothing itself: the ranges the methods rely on, such as at least 2 places, are enforced
// by parseSitNGoConfig.
SitNGo::SitNGo(SitNGoConfig config) : config_(std::move(config)) {}

// Judges by the state the last advance left and does not run steps itself; request does that
// before it answers.
bool SitNGo::answers(const std::string& provider, const std::string& operation,
                     const nlohmann::json& body) const {
    if (provider != "game_provider") {
        return false;
    }
    const int id = tableIdOf(body);
    // Once play has begun the client names the play table, as the start told it.
    if (operation == "registerSitNGo" || operation == "deregisterSitNGo" || operation == "takePlaceSitNGo") {
        return id == config_.tableId || (started_ && id == config_.playTableId);
    }
    if (operation == "getTimeStartTourney" || operation == "getTourneyBlindes") {
        return started_ && (id == config_.playTableId || id == config_.tableId);
    }
    // Waits for dealt_ rather than started_, because the list of players is empty until playTable
    // fills it.
    if (operation == "getTourneyPlayers") {
        return dealt_ && (id == config_.playTableId || id == config_.tableId);
    }
    // The table where the client sits, while it plays in the tourney.
    if (operation == "getTableByGUID") {
        return userSeated_ && !userOut_ && playRecord_.is_object() && body.is_object() &&
               body.value("guid", std::string()) == user_;
    }
    // Whether the client is still registered, asked after a reconnect.
    return operation == "validateRegistrationSitNGo" && registered() && !userOut_;
}

Answer SitNGo::request(std::int64_t nowMs, std::int64_t epochMs, const std::string& operation,
                       const nlohmann::json& /*body*/) {
    // Steps already due run first, so the answer reflects them: a registration that arrives after
    // the start was due is told the tourney has started.
    advance(nowMs, epochMs);
    Answer answer;
    if (operation == "registerSitNGo") {
        // Tested before registered(), so a client that registered earlier also gets this status
        // once play has begun.
        if (started_) {
            answer.body = {{"status", "TOURNEY_STARTED"}};
        } else if (registered()) {
            answer.body = {{"status", "ALREADY_REGISTER"}};
        } else {
            registeredAt_ = nowMs;
            count_ = config_.registered + 1;
            // Negative because the chips leave the client. Registering and deregistering before
            // takeBuyInChange is called adds up to 0.
            buyInChange_ -= config_.buyIn;
            answer.body = {{"status", "OK"}};
            note({{"event", "registered"},
                  {"tableId", config_.tableId},
                  {"playersCount", count_},
                  {"buyIn", config_.buyIn}});
            push(kPokerUser, kUsers, {{"tableId", config_.tableId}, {"playersCount", count_}});
            // One step for each place still free after the client. With 9 places, 5 registered,
            // 500 ms per step and a registration at 1000, the count is 6 and further players come
            // at 1500, 2000 and 2500.
            for (int k = 1; count_ + k <= config_.places; ++k) {
                pending_.push_back({nowMs + k * config_.countEveryMs, Step::Count});
            }
            const std::int64_t closed = nowMs + (config_.places - count_) * config_.countEveryMs;
            // Falls due together with the last count, at 2500 in that example, and the start
            // follows at 7500 with the default 5000 ms. It has to be queued after the counts,
            // since equal times run in the order they were queued.
            pending_.push_back({closed, Step::Close});
            pending_.push_back({closed + config_.startInMs, Step::Start});
        }
    } else if (operation == "deregisterSitNGo") {
        // Once it plays the seat is taken; before, the place goes back.
        if (registered() && !started_) {
            buyInChange_ += config_.buyIn;
            registeredAt_.reset();
            // Drops the remaining counts, the closing and the start together; left in place, they
            // would start the tourney without the client. A later registration queues a fresh
            // timetable.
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
        // Uses the same small blind, start time and interval that playTable gives the dealer, so
        // both work from one schedule.
        answer.body = {
            {"smallBlinde", blindAt(config_.smallBlind, startedAtMs_, config_.blindsEveryMs, nowMs)}};
    } else if (operation == "getTourneyPlayers") {
        nlohmann::json players = nlohmann::json::array();
        for (const Player& player : players_) {
            // The stacks are those follow last recorded, and a player with a place shows 0. The
            // client is missing from the list until follow has seated it.
            players.push_back({{"guid", player.guid},
                               {"nickName", player.nickName},
                               {"tourneyBalance", player.place == 0 ? player.stack : 0},
                               {"tourneyPlace", player.place}});
        }
        answer.body = {{"players", players}};
    } else if (operation == "getTableByGUID") {
        // A copy, so the live count and status do not alter the stored record.
        nlohmann::json table = playRecord_;
        table["usersCount"] = playersIn();
        table["tourneyStatus"] = "TOURNEY_STARTED";
        answer.body = {{"table", table}};
    }
    return answer;
}

void SitNGo::advance(std::int64_t nowMs, std::int64_t epochMs) {
    // A stable sort keeps steps with the same due time in queue order, which puts the closing
    // after the count that fills the last place, even when the intervals are 0.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    while (!pending_.empty() && pending_.front().due <= nowMs) {
        const Pending due = pending_.front();
        pending_.erase(pending_.begin());
        if (due.step == Step::Start) {
            // The due time, not nowMs, so a late call does not shift the blinds. If the start was
            // due at 7500 and advance is called at 7600, play counts from 7500 and the wall-clock
            // time passed on is 100 ms earlier than epochMs.
            startedAtMs_ = due.due;
        }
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
        // With startInMs at 5000 the date lies 115 seconds before the closing, which leaves 5 of
        // the client's 120 seconds to count down.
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
    }
}

// To be called after the start, since the blinds run from startedAtMs_. Setting dealt_ makes
// wantsTable false, so the table is asked for once, and lets follow begin its work.
DealerConfig SitNGo::playTable(DealerConfig base, const std::vector<Entrant>& others,
                               const nlohmann::json* record) {
    dealt_ = true;
    user_ = base.user;
    if (record && record->is_object()) {
        playRecord_ = *record;
    }
    base.tableId = config_.playTableId;
    base.tourney = true;
    // The table never has fewer seats than places, so the spread below gives each player a
    // different seat. With 6 places at 9 seats, the five others get 0, 1, 3, 4 and 6.
    base.seats = config_.places <= 2 ? 2 : config_.places <= 5 ? 5 : 9;
    base.smallBlind = config_.smallBlind;
    base.bigBlind = 2 * config_.smallBlind;
    base.blindsEveryMs = config_.blindsEveryMs;
    base.blindsFromMs = startedAtMs_;
    base.seed += static_cast<std::uint64_t>(config_.playTableId);
    base.players.clear();
    players_.clear();
    std::size_t next = 0;
    // One fewer than the places: the client is not dealt in here but seated by follow.
    for (int k = 0; k + 1 < config_.places; ++k) {
        // The client may be among the listed users; without this skip it would sit at the table
        // twice.
        while (next < others.size() && others[next].guid == base.user) {
            ++next;
        }
        Player player;
        if (next < others.size()) {
            player.guid = others[next].guid;
            player.nickName = others[next].nickName.empty() ? player.guid : others[next].nickName;
            ++next;
        } else {
            player.guid = "sng-player-" + std::to_string(k + 1);
            player.nickName = "Player " + std::to_string(k + 1);
        }
        // Spread round the table; the client takes the seat left free.
        player.seat = k * base.seats / config_.places;
        // The same stack goes into the dealer's configuration and into players_, where it is the
        // baseline for the first comparison in follow.
        player.stack = config_.stack;
        base.players.push_back({player.guid, player.seat, config_.stack, 0});
        players_.push_back(std::move(player));
    }
    note({{"event", "tourney-table"}, {"tableId", config_.playTableId}, {"players", config_.places}});
    return base;
}

// Also yields the next place to hand out: with 4 still in, the next player to go out finishes
// fourth.
int SitNGo::playersIn() const {
    return static_cast<int>(
        std::count_if(players_.begin(), players_.end(), [](const Player& p) { return p.place == 0; }));
}

double SitNGo::prizeOf(int place) const {
    if (place < 1 || place > static_cast<int>(config_.prizes.size())) {
        return 0;
    }
    // A share of the minimum deposit, not of the buy-in or of all deposits, rounded down: 30
    // percent of 1000 is 300, and 33 percent of 50 is 16.
    return std::floor(config_.prizes[static_cast<std::size_t>(place - 1)] * config_.minDeposit / 100);
}

void SitNGo::finish(Player& player, int place) {
    // From here on playersIn no longer counts this player, so callers work out the place before
    // calling.
    player.place = place;
    const double prize = prizeOf(place);
    push(kGame, kPlayerFinished,
         {{"guid", player.guid},
          {"gameType", "SIT_N_GO"},
          {"tourneyPosition", place},
          {"tourneyPrize", prize}},
         playTopic(config_.playTableId));
    if (player.guid != user_) {
        return;
    }
    // Ends the answers to getTableByGUID and validateRegistrationSitNGo, which hold only while the
    // client is in the tourney.
    userOut_ = true;
    note({{"event", "tourney-finished"}, {"guid", player.guid}, {"position", place}, {"prize", prize}});
    push(kPokerUser, kFinishTourney,
         {{"guid", player.guid},
          {"gameType", "SIT_N_GO"},
          {"tourneyPosition", place},
          {"tourneyPrize", prize}});
    if (prize > 0) {
        prize_ = prize;
    }
}

void SitNGo::follow(Dealer& table, std::int64_t nowMs) {
    if (!dealt_ || over_ || table.config().tableId != config_.playTableId) {
        return;
    }
    // The flag is set before the attempt, so seating is tried once and a refusal is noted once.
    // The seat is then looked up by guid, because the dealer picks it.
    if (!userSeated_) {
        userSeated_ = true;
        const Answer seated = table.seatUser(nowMs, config_.stack);
        const auto& seats = table.seats();
        const auto mine = std::find_if(seats.begin(), seats.end(), [&](const Seat& seat) {
            return !user_.empty() && seat.guid == user_;
        });
        if (!seated.ok || mine == seats.end()) {
            note(
                {{"event", "refused"}, {"operation", "seat the tourney's player"}, {"reason", seated.error}});
        } else {
            players_.push_back({user_, user_, static_cast<int>(mine - seats.begin()), config_.stack, 0});
        }
    }
    const HandState* hand = table.hand();
    // A balance of 0 alone does not put a player out: someone all in has no chips left at the seat
    // while the hand still runs. Only a seat with no stake in a hand, or one that has left it,
    // counts as not playing.
    const auto playing = [&](int seat) {
        if (!hand) {
            return false;
        }
        for (std::size_t p = 0; p < hand->stakes.size(); ++p) {
            if (hand->stakes[p].seat == seat && !hand->left[p]) {
                return true;
            }
        }
        return false;
    };
    // Who has no chips left once a hand is over is out; the shorter stack before it
    // places worse.
    std::vector<std::size_t> out;
    // An index past the end means that nobody gained, in which case the knockout names no winner.
    std::size_t gainer = players_.size();
    Chips most = 0;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        const Seat& seat = table.seats()[static_cast<std::size_t>(player.seat)];
        if (player.place != 0 || seat.guid != player.guid) {
            continue;
        }
        if (seat.balance == 0 && !playing(player.seat)) {
            out.push_back(i);
        } else if (seat.balance - player.stack > most) {
            // Credits the knockouts to the seat whose balance rose most since the previous call:
            // 3000 against a recorded 1500 is a gain of 1500. On equal gains the earlier player in
            // the list is kept.
            most = seat.balance - player.stack;
            gainer = i;
        }
    }
    // Places are given from the worst up. With 4 players in and two going out with recorded stacks
    // of 200 and 700, the 200 finishes fourth and the 700 third; equal stacks keep their list
    // order.
    std::stable_sort(out.begin(), out.end(),
                     [&](std::size_t a, std::size_t b) { return players_[a].stack < players_[b].stack; });
    const std::string topic = playTopic(config_.playTableId);
    for (const std::size_t i : out) {
        Player& loser = players_[i];
        const Player* winner = gainer < players_.size() ? &players_[gainer] : nullptr;
        const nlohmann::json knockout{{"nickNameWinner", winner ? winner->nickName : std::string()},
                                      {"guidLoser", loser.guid},
                                      {"knockoutBonus", config_.knockoutBonus},
                                      {"nickName", loser.nickName}};
        note({{"event", "knockout"},
              {"guid", loser.guid},
              {"by", winner ? winner->guid : std::string()},
              {"place", playersIn()}});
        push(kGame, kKnockout, knockout, topic);
        if (winner && winner->guid == user_) {
            push(kPokerUser, kKnockoutByUs, knockout);
        }
        // playersIn is evaluated before finish sets the place, so the loser is still counted and
        // gets the same place as in the note above.
        finish(loser, playersIn());
        table.standUp(loser.seat);
    }
    // Runs after the ranking and the search for the winner, which need the old stacks, and before
    // the early return, so the baseline is renewed even when nobody goes out.
    for (Player& player : players_) {
        if (player.place == 0) {
            player.stack = table.seats()[static_cast<std::size_t>(player.seat)].balance;
        }
    }
    if (out.empty()) {
        return;
    }
    push(kGame, kPlayersCount, {{"playersCount", playersIn()}}, topic);
    if (playersIn() == 1) {
        // One player holds all chips: the tourney is won.
        over_ = true;
        // Exactly one player is without a place here, so the search finds one. over_ makes later
        // calls of follow return at once.
        Player& first =
            *std::find_if(players_.begin(), players_.end(), [](const Player& p) { return p.place == 0; });
        note({{"event", "tourney-won"}, {"guid", first.guid}});
        finish(first, 1);
    }
}

std::optional<std::int64_t> SitNGo::nextDueMs() const {
    if (pending_.empty()) {
        return std::nullopt;
    }
    // Searches for the minimum instead of taking the front, because request appends steps and only
    // advance sorts them.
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
    // Leaves the queue empty, so each push is handed out once and in the order it was made.
    return std::exchange(pushes_, {});
}

std::vector<nlohmann::json> SitNGo::takeNotes() {
    return std::exchange(notes_, {});
}

}  // namespace sandbox::dealer
