/*
 * Answers lobby and profile requests from two JSON lists, table records and user records, and
 * derives a dealer's configuration from a table record. parseLists checks the fields that the
 * lookups depend on, and flag, number and text read the rest leniently, with a fallback for a
 * missing or mistyped key. answer picks its branch by operation name and returns nothing where the
 * lists hold no data for the request, leaving the reply to its caller.
 */
#include "dealer/Lists.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace sandbox::dealer {

namespace {

// Only a JSON true counts; a missing key, a 1 or the text "true" reads as false.
bool flag(const nlohmann::json& body, const char* key) {
    return body.is_object() && body.contains(key) && body.at(key).is_boolean() && body.at(key).get<bool>();
}

// Integers come back as double too, so callers cast where they need a whole number.
double number(const nlohmann::json& body, const char* key, double otherwise) {
    return body.is_object() && body.contains(key) && body.at(key).is_number() ? body.at(key).get<double>()
                                                                              : otherwise;
}

// The empty string stands for missing, mistyped and empty alike. The callers use that to reject
// records and to treat an absent filter as no filter.
std::string text(const nlohmann::json& body, const char* key) {
    return body.is_object() && body.contains(key) && body.at(key).is_string()
               ? body.at(key).get<std::string>()
               : std::string();
}

// A cash table's most chips of a player: 400 small blinds, as the clients count it.
double maxDeposit(const nlohmann::json& table) {
    return number(table, "minBlind", 0) * 400;
}

// The profile record as the avatar operations give it: without what only a profile holds.
nlohmann::json avatarOf(const nlohmann::json& user) {
    // Works on a copy, so the stored record keeps "social" and "online" for the operations that
    // need them. Erasing a key that is not there does nothing.
    nlohmann::json avatar = user;
    avatar.erase("social");
    avatar.erase("online");
    return avatar;
}

}  // namespace

Lists parseLists(const nlohmann::json& tables, const nlohmann::json& users) {
    Lists lists;
    // Null means that no list was given and is accepted; anything else must be an array whose
    // records all pass before it is stored.
    if (!tables.is_null()) {
        if (!tables.is_array()) {
            throw std::runtime_error("\"tables\" must be a list of table records");
        }
        for (const nlohmann::json& table : tables) {
            // table() reads "id" with at() and no check of its own, so this test is what keeps it
            // from throwing.
            if (!table.is_object() || !table.contains("id") || !table.at("id").is_number_integer() ||
                text(table, "pokerType").empty() || text(table, "gameType").empty()) {
                throw std::runtime_error("a table needs an id, a pokerType and a gameType: " + table.dump());
            }
        }
        lists.tables = tables;
    }
    if (!users.is_null()) {
        if (!users.is_array()) {
            throw std::runtime_error("\"users\" must be a list of profile records");
        }
        for (const nlohmann::json& user : users) {
            // text also gives the empty string for an entry that is not an object, so such entries
            // are refused here as well.
            if (text(user, "globalUserId").empty()) {
                throw std::runtime_error("a user needs a globalUserId: " + user.dump());
            }
        }
        lists.users = users;
    }
    return lists;
}

// Returns the first record with the id, or null. The pointer leads into the tables list and holds
// only while that list is unchanged.
const nlohmann::json* Lists::table(int id) const {
    for (const nlohmann::json& record : tables) {
        if (record.at("id").get<int>() == id) {
            return &record;
        }
    }
    return nullptr;
}

// Starts from a copy of base, so pauses, clocks and the user carry over, and replaces what the
// table record decides. A table whose gameType is not "REGULAR" gets a dealer only when playTable
// is set. The values are forced into range here because the result does not pass through
// parseDealerConfig's checks.
std::optional<DealerConfig> Lists::dealerFor(int tableId, const DealerConfig& base, bool playTable) const {
    const nlohmann::json* record = table(tableId);
    if (!record || (text(*record, "gameType") != "REGULAR" && !playTable)) {
        return std::nullopt;
    }
    DealerConfig config = base;
    config.tableId = tableId;
    const int places = static_cast<int>(number(*record, "placesCount", 9));
    // A table for 6 becomes one for 9, since a dealer's table has 2, 5 or 9 seats.
    config.seats = places == 2 || places == 5 ? places : 9;
    config.smallBlind = std::max<Chips>(1, static_cast<Chips>(number(*record, "minBlind", 1)));
    config.bigBlind = 2 * config.smallBlind;
    // Tables made from one base get different seeds, while the same table gets the same seed each
    // time.
    config.seed = base.seed + static_cast<std::uint64_t>(tableId);
    config.players.clear();
    const Chips most = config.smallBlind * 400;
    // A tourney's stacks are its own chips, not a deposit.
    const Chips least = playTable ? 1 : std::min(most, static_cast<Chips>(number(*record, "minDeposit", 0)));
    const double average = number(*record, "averageStack", 0);
    // With minBlind 5 the most is 2000. If minDeposit is 200, an average of 150 gives 200, one of
    // 3000 gives 2000, and no average gives the full 2000.
    const Chips stack =
        std::clamp(average > 0 ? static_cast<Chips>(average) : most, std::max<Chips>(least, 1), most);
    // Holding the count to the seats also keeps the seat formula below from giving one seat twice.
    const int sitting = std::clamp(static_cast<int>(number(*record, "usersCount", 0)), 0, config.seats);
    std::size_t next = 0;
    for (int k = 0; k < sitting; ++k) {
        // The client's own user must not be seated as a scripted player, so its record is passed
        // over.
        while (next < users.size() && text(users[next], "globalUserId") == base.user) {
            ++next;
        }
        if (next == users.size()) {
            // With too few users the table simply starts with fewer players.
            break;
        }
        ScriptedPlayer player;
        player.guid = text(users[next++], "globalUserId");
        // Spread round the table, so the free seats lie between the players.
        player.seat = k * config.seats / sitting;
        player.stack = stack;
        config.players.push_back(std::move(player));
    }
    return config;
}

std::optional<Answer> Lists::answer(const std::string& operation, const nlohmann::json& body) const {
    const auto userOf = [this](const std::string& id) -> const nlohmann::json* {
        for (const nlohmann::json& user : users) {
            // An empty id matches nobody, so a request without its id key, or an empty piece of a
            // comma list, finds no user.
            if (!id.empty() && text(user, "globalUserId") == id) {
                return &user;
            }
        }
        return nullptr;
    };
    Answer answer;
    if (operation == "getBudgetTables" || operation == "takeLookLikeTables") {
        // No loaded tables means no answer at all, whereas loaded tables of which none fits give
        // an empty list.
        if (tables.empty()) {
            return std::nullopt;
        }
        const bool budget = operation == "getBudgetTables";
        const std::string pokerType = text(body, "pokerType");
        // Similar tables are sought among "REGULAR" ones only, whatever the request says; a budget
        // search without a gameType takes every type.
        const std::string gameType = budget ? text(body, "gameType") : std::string("REGULAR");
        const double count = budget ? number(body, "tableCount", 100) : 100;
        nlohmann::json found = nlohmann::json::array();
        for (const nlohmann::json& table : tables) {
            const bool video = flag(table, "video");
            bool fits = (pokerType.empty() || text(table, "pokerType") == pokerType) &&
                        (gameType.empty() || text(table, "gameType") == gameType);
            if (budget) {
                // Both flags false: either kind.
                fits = fits && !(flag(body, "isVideo") && !video) && !(flag(body, "notVideo") && video);
            } else {
                // Tables like the one the player is at: the same kind and seats, in the
                // given deposit range, the table itself left out.
                const double places = number(body, "placeCount", 0);
                const double least = number(body, "minAmount", 0);
                const double most = number(body, "maxAmount", 0);
                // The fallbacks -1 and -2 differ so that two missing ids would not count as the
                // same table. A placeCount or maxAmount of 0 sets no limit. The whole deposit
                // range must lie inside the asked one: for 100 to 2000, a table with minDeposit
                // 200 and minBlind 5 fits, but minBlind 10 reaches 4000 and does not.
                fits = fits && video == flag(body, "isVideo") &&
                       number(table, "id", -1) != number(body, "gameTableId", -2) &&
                       (places <= 0 || number(table, "placesCount", 0) == places) &&
                       number(table, "minDeposit", 0) >= least && (most <= 0 || maxDeposit(table) <= most);
            }
            // The count is a limit on the matches kept, in list order; 0 keeps none.
            if (fits && static_cast<double>(found.size()) < count) {
                found.push_back(table);
            }
        }
        answer.body = {{"tables", found}};
        return answer;
    }
    if (operation == "getTableByTableId") {
        const nlohmann::json* found = table(static_cast<int>(number(body, "gameTableId", -1)));
        if (!found) {
            return std::nullopt;
        }
        answer.body = {{"table", *found}};
        return answer;
    }
    if (operation == "getUserAvatar" || operation == "getStrangeUserInfo") {
        const nlohmann::json* user = userOf(text(body, "strangeUserID"));
        if (!user) {
            return std::nullopt;
        }
        if (operation == "getUserAvatar") {
            answer.body = avatarOf(*user);
        } else {
            // Here the avatar is wrapped in "profile" with "social" beside it. It is read from the
            // stored record because avatarOf has dropped it from the copy.
            answer.body = {{"profile", avatarOf(*user)}};
            if (user->contains("social")) {
                answer.body["social"] = user->at("social");
            }
        }
        return answer;
    }
    if (operation == "getUsersAvatarList") {
        if (users.empty()) {
            return std::nullopt;
        }
        nlohmann::json found = nlohmann::json::array();
        std::istringstream ids(text(body, "globalUserIds"));
        // The result follows the order of the asked ids; unknown ones are left out without an
        // error, and an id asked twice appears twice.
        for (std::string id; std::getline(ids, id, ',');) {
            if (const nlohmann::json* user = userOf(id)) {
                found.push_back(avatarOf(*user));
            }
        }
        answer.body = {{"users", found}};
        return answer;
    }
    if (operation == "getUsersOnlineList") {
        if (users.empty()) {
            return std::nullopt;
        }
        // The asked users that are online, in the asked order; the empty text when none is.
        std::string online;
        std::istringstream ids(text(body, "globalUserIds"));
        for (std::string id; std::getline(ids, id, ',');) {
            const nlohmann::json* user = userOf(id);
            if (user && flag(*user, "online")) {
                // The comma goes before each id but the first: asking for a,b,c with b offline
                // gives "a,c".
                online += (online.empty() ? "" : ",") + id;
            }
        }
        answer.body = {{"usersListOnline", online}};
        return answer;
    }
    if (operation == "isUserOnline") {
        const nlohmann::json* user = userOf(text(body, "friendGlobalId"));
        if (!user) {
            return std::nullopt;
        }
        // A user whose record has no "online" flag is reported as offline, while an unknown user
        // gets no answer.
        answer.body = {{"globalUserId", user->at("globalUserId")}, {"isOnline", flag(*user, "online")}};
        return answer;
    }
    return std::nullopt;
}

}  // namespace sandbox::dealer
