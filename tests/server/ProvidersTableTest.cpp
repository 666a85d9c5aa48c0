// Every operation, push and topic of the seven providers, checked against a
// table written from the protocol's description of them (not from the code).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/BillingProvider.h"
#include "server/providers/ChatProvider.h"
#include "server/providers/GameProvider.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/providers/UserProvider.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {
namespace {

using nlohmann::json;
using testing::FakeProviderClient;

// Gives a test one complete set of the seven providers, wired to a fake client that records what
// they send. Tests build a new one for each table row, so the recorded requests and registered
// listeners start empty and nothing carries over from the row before. The order of the members
// matters: C++ builds them top to bottom and destroys them bottom to top.
struct Providers {
    // Must stay the first member. The initializers below pass it to each provider's constructor,
    // so it has to be built before them, and being destroyed last it is still there while the
    // providers are torn down.
    runtime::ManualRuntime runtime;
    // Collects what the providers hand over: requests in sent, topic operations in subscribed and
    // unsubscribed. Its shared member holds the headers common to the requests. Standing above the
    // providers, it is destroyed after them.
    FakeProviderClient client;
    AuthProvider auth{runtime};
    UserProvider user{runtime};
    BillingProvider billing{runtime};
    MediaProvider media{runtime};
    GameProvider game{runtime};
    PokerUserProvider pokerUser{runtime};
    ChatProvider chat{runtime};

    // The body runs once the members are all built, so the addresses from all() point at finished
    // providers. After it, any provider in the struct can send without further setup by the test.
    Providers() {
        // This is where the message type 2 expected of ordinary requests comes from. Changing it
        // breaks the fallback value in the request test and the checks at the end of the header
        // test.
        client.shared.messageType(2);
        // Goes through the base class pointer, so one loop wires up providers of seven different
        // types to the same client.
        for (Provider* p : all()) {
            client.attach(*p);
        }
    }
    // Lists the members by address, so the pointers are good only while this object lives. A
    // provider added to the struct must be added here too; otherwise the constructor does not
    // attach it to the client and its requests are not recorded.
    std::vector<Provider*> all() { return {&auth, &user, &billing, &media, &game, &pokerUser, &chat}; }
};

// One request case: how to make the call, and what the request must look like once it has been
// sent. The fields are filled by position, so a row has to keep this order: label, call,
// destination, method name, body.
struct RequestRow {
    // A label for failure messages, not compared with anything. That is why it may carry a remark
    // such as "(ok)", and why it may differ from the method name, as with getProductsConfig, which
    // goes out as getAllGoods.
    const char* operation;
    // Returns the builder without executing it; the test calls execute() itself. The providers
    // come in as an argument and are not captured, because the table is built once while each row
    // runs against a new set.
    std::function<RequestBuilder(Providers&)> call;
    const char* destination;
    // The expected text of the method_name header. Being a plain C string, it has to be turned
    // into a std::string before it is compared with a literal using ==, since two char pointers
    // would compare by address.
    const char* method;
    // The expected body, compared as dumped text. nlohmann::json keeps object keys sorted, so the
    // order of keys in a row is free, but the kind of number is not: 100 and 100.0 dump
    // differently. An operation without arguments needs json::object(), since an empty pair of
    // braces would make null.
    json body;
};

// clang-format off
const std::vector<RequestRow>& requestTable() {
    // Built on the first call and then kept, so the lambdas and JSON values are made once. A
    // braced list becomes an object when each of its elements is a pair starting with a string,
    // and an array otherwise: {{"tables", {5, 6}}} gives {"tables":[5,6]}, and {"1", "2"} stays a
    // list of two strings.
    static const std::vector<RequestRow> rows = {
        // Auth provider.
        {"authUser", [](Providers& p) -> RequestBuilder {
             // The last field, the session key, is empty here. The expected body then has no
             // sessionKey entry at all, which is different from sending it as null.
             return p.auth.authUser(AuthData{"GUEST", "dev-1", "key", true, std::nullopt}); },
         "auth_provider", "authUser", {{"realm", "GUEST"}, {"socialId", "dev-1"}, {"authKey", "key"}, {"isMobile", true}}},
        {"authUser (ok)", [](Providers& p) -> RequestBuilder {
             // The same operation with a session key present: the body gains "sessionKey":"sk" and
             // is otherwise built as in the row above. Together the two rows pin down both states
             // of the optional field.
             return p.auth.authUser(AuthData{"OK_MOBILE", "7", "k", true, std::string("sk")}); },
         "auth_provider", "authUser",
         {{"realm", "OK_MOBILE"}, {"socialId", "7"}, {"authKey", "k"}, {"isMobile", true}, {"sessionKey", "sk"}}},
        {"logout", [](Providers& p) -> RequestBuilder { return p.auth.logout(); }, "auth_provider", "logout", json::object()},
        {"register", [](Providers& p) -> RequestBuilder { return p.auth.registerUser("g1", std::string("ref")); },
         "auth_provider", "register", json::object()},
        {"keepAlive", [](Providers& p) -> RequestBuilder { return p.auth.keepAlive("g1"); }, "auth_provider", "keepAlive", json::object()},
        {"isUserOnline", [](Providers& p) -> RequestBuilder { return p.auth.isUserOnline("g2"); },
         "auth_provider", "isUserOnline", {{"friendGlobalId", "g2"}}},
        {"getUsersOnlineList", [](Providers& p) -> RequestBuilder { return p.auth.getUsersOnlineList("a,b"); },
         "auth_provider", "getUsersOnlineList", {{"globalUserIds", "a,b"}}},
        // User provider.
        {"createUser", [](Providers& p) -> RequestBuilder { return p.user.createUser({{"name", "Ann"}}, true); },
         "user_provider", "createUser", {{"user", {{"name", "Ann"}}}, {"anonymous", true}}},
        {"getFriendUserInfo", [](Providers& p) -> RequestBuilder { return p.user.getFriendUserInfo("g3"); },
         "user_provider", "getFriendUserInfo", {{"friendGlobalId", "g3"}}},
        // Billing provider.
        {"getProductsConfig", [](Providers& p) -> RequestBuilder { return p.billing.getProductsConfig("GUEST"); },
         "billing_provider", "getAllGoods", {{"socialNetType", "GUEST"}}},
        {"getSaleProductsConfig", [](Providers& p) -> RequestBuilder { return p.billing.getSaleProductsConfig("GUEST"); },
         "billing_provider", "getSaleGoodsNew", {{"socialNetType", "GUEST"}}},
        {"getOldSaleProductsConfig", [](Providers& p) -> RequestBuilder { return p.billing.getOldSaleProductsConfig("VK_MOBILE"); },
         "billing_provider", "getSaleGoods", {{"socialNetType", "VK_MOBILE"}}},
        {"getCurrentActions", [](Providers& p) -> RequestBuilder { return p.billing.getCurrentActions(); },
         "billing_provider", "getCurrentAction", json::object()},
        {"verifyGooglePayment", [](Providers& p) -> RequestBuilder { return p.billing.verifyGooglePayment("pk", "chips_1", "tok", "o-1"); },
         "billing_provider", "verifyGooglePayment", {{"packageName", "pk"}, {"productId", "chips_1"}, {"token", "tok"}, {"orderId", "o-1"}}},
        {"verifyIosPayment", [](Providers& p) -> RequestBuilder { return p.billing.verifyIosPayment("rcpt"); },
         "billing_provider", "verifyIosPayment", {{"receipt", "rcpt"}}},
        {"verifyAmazonPayment", [](Providers& p) -> RequestBuilder { return p.billing.verifyAmazonPayment("r1", "u1"); },
         "billing_provider", "verifyAmazonPayment", {{"receiptId", "r1"}, {"userId", "u1"}}},
        {"verifySamsungPayment", [](Providers& p) -> RequestBuilder { return p.billing.verifySamsungPayment("s1"); },
         "billing_provider", "verifySamsungPayment", {{"purchaseID", "s1"}}},
        {"verifyPayment", [](Providers& p) -> RequestBuilder { return p.billing.verifyPayment("sig"); },
         "billing_provider", "verifyPayment", {{"signedRequest", "sig"}}},
        // Media provider.
        {"getStreamByPlayerIndex", [](Providers& p) -> RequestBuilder { return p.media.getStreamByPlayerIndex(3, 77); },
         "media_provider", "getStreamByPlayerIndex", {{"index", 3}, {"gameTableId", 77}}},
        {"getStreamByTableId", [](Providers& p) -> RequestBuilder { return p.media.getStreamByTableId(77); },
         "media_provider", "getStreamByTableId", {{"gameTableId", 77}}},
        {"getAllActiveStreams", [](Providers& p) -> RequestBuilder { return p.media.getAllActiveStreams(); },
         "media_provider", "getAllActiveStreams", json::object()},
        {"getRandomStreamsByTables", [](Providers& p) -> RequestBuilder { return p.media.getRandomStreamsByTables({5, 6}); },
         "media_provider", "getRandomStreamsByTables", {{"tables", {5, 6}}}},
        {"getRandomStreamsByGameType", [](Providers& p) -> RequestBuilder { return p.media.getRandomStreamsByGameType("TEXAS", "CASH"); },
         "media_provider", "getRandomStreamsByGameType", {{"pokerType", "TEXAS"}, {"gameType", "CASH"}}},
        {"announceVideoStream", [](Providers& p) -> RequestBuilder { return p.media.announceVideoStream({{"streamName", "s"}}); },
         "media_provider", "announceVideoStream", {{"stream", {{"streamName", "s"}}}}},
        {"claimVideoUser", [](Providers& p) -> RequestBuilder { return p.media.claimVideoUser("bad", 9, "nudity", "iVBOR"); },
         "media_provider", "claimVideoUser", {{"accusedId", "bad"}, {"boardId", 9}, {"reason", "nudity"}, {"screenshot", "iVBOR"}}},
        {"smallBanUserAtVideoBoards", [](Providers& p) -> RequestBuilder { return p.media.smallBanUserAtVideoBoards("g4"); },
         "media_provider", "smallBanUserAtVideoBoards", {{"targetUserId", "g4"}}},
        {"forcingPlaceLeaveWithWarning", [](Providers& p) -> RequestBuilder { return p.media.forcingPlaceLeaveWithWarning("g4"); },
         "media_provider", "forcingPlaceLeaveWithWarning", {{"targetUserId", "g4"}}},
        // Game provider: catalogue.
        {"getTableBlinds", [](Providers& p) -> RequestBuilder { return p.game.getTableBlinds(); }, "game_provider", "getTableBlindes", json::object()},
        {"getTableTypes", [](Providers& p) -> RequestBuilder { return p.game.getTableTypes(); }, "game_provider", "getTableTypes", json::object()},
        {"getTables", [](Providers& p) -> RequestBuilder { return p.game.getTables("TEXAS", "CASH", "LOW"); },
         "game_provider", "getTables", {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"roomType", "LOW"}, {"tableCount", 0}}},
        {"getTablesByVideo", [](Providers& p) -> RequestBuilder { return p.game.getTablesByVideo("OMAHA", "CASH", "HIGH", true); },
         "game_provider", "getTablesByVideo",
         {{"pokerType", "OMAHA"}, {"gameType", "CASH"}, {"roomType", "HIGH"}, {"isVideo", true}, {"tableCount", 0}}},
        {"getTableByTableId", [](Providers& p) -> RequestBuilder { return p.game.getTableByTableId(12); },
         "game_provider", "getTableByTableId", {{"gameTableId", 12}}},
        {"getTableByGUID", [](Providers& p) -> RequestBuilder { return p.game.getTableByGUID("g5"); },
         "game_provider", "getTableByGUID", {{"guid", "g5"}}},
        {"getTablesByListGUID", [](Providers& p) -> RequestBuilder { return p.game.getTablesByListGUID("a,b"); },
         "game_provider", "getTablesByListGUID", {{"globalUserIds", "a,b"}}},
        {"getTableByCriteria", [](Providers& p) -> RequestBuilder { return p.game.getTableByCriteria("TEXAS", 1 + 4 + 16, 250.5); },
         "game_provider", "getTableByCriteria", {{"pokerType", "TEXAS"}, {"tableType", 21}, {"amount", 250.5}}},
        {"getTablesByCriteria (both video flags)", [](Providers& p) -> RequestBuilder {
             // The first two flags choose between tables with and without video. With both set
             // they cancel out, so the expected body has neither isVideo nor notVideo and holds
             // just the poker type, the game type and the amount.
             return p.game.getTablesByCriteria("TEXAS", "CASH", true, true, false, false, false, false, 100); },
         "game_provider", "getTablesByCriteria", {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"amount", 100}}},
        {"getTablesByCriteria (five places alone)", [](Providers& p) -> RequestBuilder {
             // Only the third flag is set, and only fivePlaces appears. Flags that are false are
             // left out of the body and not sent as false; with neither video flag set, no video
             // key appears either.
             return p.game.getTablesByCriteria("TEXAS", "CASH", false, false, true, false, false, false, 100); },
         "game_provider", "getTablesByCriteria", {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"amount", 100}, {"fivePlaces", true}}},
        {"getTablesByCriteria (standard alone)", [](Providers& p) -> RequestBuilder {
             // Three flags are set: the second gives notVideo, and the fourth and fifth together
             // give ninePlaces and standartTable. The key is spelled standartTable for this
             // operation but standardTable for takeActiveTablePlayer below. Names are compared
             // letter by letter, so the two spellings must not be merged.
             return p.game.getTablesByCriteria("TEXAS", "CASH", false, true, false, true, true, false, 100); },
         "game_provider", "getTablesByCriteria",
         {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"amount", 100}, {"notVideo", true}, {"ninePlaces", true}, {"standartTable", true}}},
        {"getTablesByCriteria (all false)", [](Providers& p) -> RequestBuilder {
             // With no flag set, no flag key goes out, yet the amount does: zero is a real value
             // here and does not count as missing. The expected text is
             // {"amount":0,"gameType":"SNG","pokerType":"OMAHA"}.
             return p.game.getTablesByCriteria("OMAHA", "SNG", false, false, false, false, false, false, 0); },
         "game_provider", "getTablesByCriteria", {{"pokerType", "OMAHA"}, {"gameType", "SNG"}, {"amount", 0}}},
        {"getBudgetTables", [](Providers& p) -> RequestBuilder { return p.game.getBudgetTables("TEXAS", "CASH", true, false, 500, 10); },
         "game_provider", "getBudgetTables",
         {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"isVideo", true}, {"notVideo", false}, {"amount", 500}, {"tableCount", 10}}},
        {"takeActiveTablePlayer", [](Providers& p) -> RequestBuilder {
             // Unlike getTablesByCriteria, this operation sends its flags even when they are
             // false, so ten arguments give ten keys. The five flags in the middle are isVideo,
             // fivePlaces, ninePlaces, standardTable and fastTable, in that order. The table id of
             // -1 must pass through unchanged and not be dropped for being negative.
             return p.game.takeActiveTablePlayer("TEXAS", "CASH", -1, false, true, false, true, false, 200, true); },
         "game_provider", "takeActiveTablePlayer",
         {{"pokerType", "TEXAS"}, {"gameType", "CASH"}, {"gameTableId", -1}, {"isVideo", false}, {"fivePlaces", true},
          {"ninePlaces", false}, {"standardTable", true}, {"fastTable", false}, {"amount", 200}, {"fastSit", true}}},
        {"takeLookLikeTable", [](Providers& p) -> RequestBuilder { return p.game.takeLookLikeTable("TEXAS", 5, 9, 10, 20, true); },
         "game_provider", "takeLookLikeTable",
         {{"pokerType", "TEXAS"}, {"gameTableId", 5}, {"minAmount", 10}, {"maxAmount", 20}, {"placeCount", 9}, {"isVideo", true}}},
        {"takeLookLikeTables", [](Providers& p) -> RequestBuilder { return p.game.takeLookLikeTables("TEXAS", 5, false, 8, 1.5, 2.5); },
         "game_provider", "takeLookLikeTables",
         {{"pokerType", "TEXAS"}, {"placeCount", 5}, {"isVideo", false}, {"gameTableId", 8}, {"minAmount", 1.5}, {"maxAmount", 2.5}}},
        // Game provider: seats and play.
        {"reservePlayer", [](Providers& p) -> RequestBuilder { return p.game.reservePlayer(2, 7); },
         "game_provider", "reservePlayer", {{"index", 2}, {"gameTableId", 7}}},
        {"takePlayer", [](Providers& p) -> RequestBuilder { return p.game.takePlayer(7, 1000); },
         "game_provider", "takePlayer", {{"gameTableId", 7}, {"amount", 1000}}},
        {"freePlayer", [](Providers& p) -> RequestBuilder { return p.game.freePlayer(7); },
         "game_provider", "validateFreePlayer", {{"gameTableId", 7}}},
        {"movePlayerAway", [](Providers& p) -> RequestBuilder { return p.game.movePlayerAway(7); },
         "game_provider", "movePlayerAway", {{"gameTableId", 7}}},
        {"makePlayerActive", [](Providers& p) -> RequestBuilder { return p.game.makePlayerActive(7); },
         "game_provider", "makePlayerActive", {{"gameTableId", 7}}},
        {"doPlayerAction", [](Providers& p) -> RequestBuilder { return p.game.doPlayerAction(7, -1); },
         "game_provider", "doPlayerAction", {{"gameTableId", 7}, {"amount", -1}}},
        {"increasePlayerBalance", [](Providers& p) -> RequestBuilder { return p.game.increasePlayerBalance(7, 300); },
         "game_provider", "increasePlayerBalance", {{"gameTableId", 7}, {"amount", 300}}},
        {"showCards", [](Providers& p) -> RequestBuilder { return p.game.showCards(true); }, "game_provider", "showCards", {{"show", true}}},
        {"giveTipCroupier", [](Providers& p) -> RequestBuilder { return p.game.giveTipCroupier(7, "wish3"); },
         "game_provider", "giveTipCroupier", {{"gameTableId", 7}, {"tagMessage", "wish3"}}},
        {"definePlayersPlaces", [](Providers& p) -> RequestBuilder { return p.game.definePlayersPlaces(7); },
         "game_provider", "definePlayersPlaces", {{"gameTableId", 7}}},
        {"definePlayersPlaces by name", [](Providers& p) -> RequestBuilder {
             // Sends the same operation by its name and a hand-made body, without the typed
             // method. The expected request equals that of the row above, so both ways of calling
             // must lead to the same destination, header and body.
             return p.game.send("definePlayersPlaces", {{"gameTableId", 7}}); },
         "game_provider", "definePlayersPlaces", {{"gameTableId", 7}}},
        // Game provider: a table's game.
        {"getCurrentGame", [](Providers& p) -> RequestBuilder { return p.game.getCurrentGame(7); },
         "game_provider", "getCurrentGame", {{"gameTableId", 7}}},
        {"getGamePots", [](Providers& p) -> RequestBuilder { return p.game.getGamePots(7); },
         "game_provider", "getGamePots", {{"gameTableId", 7}}},
        {"getTablePlayers", [](Providers& p) -> RequestBuilder { return p.game.getTablePlayers(7); },
         "game_provider", "getTablePlayers", {{"gameTableId", 7}}},
        {"getPlayerByGuid", [](Providers& p) -> RequestBuilder { return p.game.getPlayerByGuid("g6"); },
         "game_provider", "getPlayerByGuid", {{"guid", "g6"}}},
        {"getPlayerCards", [](Providers& p) -> RequestBuilder { return p.game.getPlayerCards("g6"); },
         "game_provider", "getPlayerCards", {{"targetUserId", "g6"}}},
        // Game provider: tourneys.
        {"registerSitNGo", [](Providers& p) -> RequestBuilder { return p.game.registerSitNGo(40); },
         "game_provider", "registerSitNGo", {{"gameTableId", 40}}},
        {"deregisterSitNGo", [](Providers& p) -> RequestBuilder { return p.game.deregisterSitNGo(40); },
         "game_provider", "deregisterSitNGo", {{"gameTableId", 40}}},
        {"validateRegistrationSitNGo", [](Providers& p) -> RequestBuilder { return p.game.validateRegistrationSitNGo("g7"); },
         "game_provider", "validateRegistrationSitNGo", {{"targetUserId", "g7"}}},
        {"takePlaceSitNGo", [](Providers& p) -> RequestBuilder { return p.game.takePlaceSitNGo(4000000000u); },
         "game_provider", "takePlaceSitNGo", {{"gameTableId", 4000000000u}}},
        {"getTourneyPlayers", [](Providers& p) -> RequestBuilder { return p.game.getTourneyPlayers(40); },
         "game_provider", "getTourneyPlayers", {{"gameTableId", 40}}},
        {"getTourneyTables", [](Providers& p) -> RequestBuilder { return p.game.getTourneyTables(40); },
         "game_provider", "getTourneyTables", {{"gameTableId", 40}}},
        {"getTimeStartTourney", [](Providers& p) -> RequestBuilder { return p.game.getTimeStartTourney(40); },
         "game_provider", "getTimeStartTourney", {{"gameTableId", 40}}},
        {"getTourneyBlinds", [](Providers& p) -> RequestBuilder { return p.game.getTourneyBlinds(40); },
         "game_provider", "getTourneyBlindes", {{"gameTableId", 40}}},
        // Game provider: mini-games.
        {"getColorOfCard", [](Providers& p) -> RequestBuilder { return p.game.getColorOfCard(50, 3, 1); },
         "game_provider", "getColorOfCard", {{"bet", 50}, {"currencyId", 3}, {"color", 1}}},
        {"getCombination", [](Providers& p) -> RequestBuilder { return p.game.getCombination(10, 0, true); },
         "game_provider", "getCombination", {{"bet", 10}, {"currencyId", 0}, {"vip", true}}},
        {"getWheelCombination", [](Providers& p) -> RequestBuilder { return p.game.getWheelCombination(5, 3); },
         "game_provider", "getWheelCombination", {{"bet", 5}, {"currencyId", 3}}},
        {"addCurrencyTemp", [](Providers& p) -> RequestBuilder { return p.game.addCurrencyTemp("chips", 99); },
         "game_provider", "addCurrencyTemp", {{"currency", "chips"}, {"amount", 99}}},
        // Poker user provider: own user, profiles, ratings.
        {"getMyUserInfo (plain)", [](Providers& p) -> RequestBuilder { return p.pokerUser.getMyUserInfo("GUEST", true, "PC", 0); },
         "poker_user_provider", "getMyUserInfo", {{"socialNetType", "GUEST"}, {"isMobile", true}, {"mobileOS", "PC"}, {"email", nullptr}}},
        {"getMyUserInfo (blank referrer)", [](Providers& p) -> RequestBuilder {
             // A referrer made only of spaces counts as none: referSocialId is missing, just as in
             // the plain row above that passes no referrer. The version 0 is left out as well,
             // while email is sent as null when it isn't given. The optional values of this one
             // operation therefore follow different rules.
             return p.pokerUser.getMyUserInfo("GUEST", true, "PC", 0, std::string("  ")); },
         "poker_user_provider", "getMyUserInfo", {{"socialNetType", "GUEST"}, {"isMobile", true}, {"mobileOS", "PC"}, {"email", nullptr}}},
        {"getMyUserInfo (all)", [](Providers& p) -> RequestBuilder {
             // With the optional values all filled in, version and referSocialId appear and email
             // holds text in place of null. The referrer comes before the email in the argument
             // list, so swapping the two strings in the call would show up as swapped values in
             // the body.
             return p.pokerUser.getMyUserInfo("VK_MOBILE", true, "ANDROID", 3, std::string("r9"), std::string("a@b.c")); },
         "poker_user_provider", "getMyUserInfo",
         {{"socialNetType", "VK_MOBILE"}, {"isMobile", true}, {"mobileOS", "ANDROID"}, {"email", "a@b.c"}, {"version", 3}, {"referSocialId", "r9"}}},
        {"updateSocialProfile", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateSocialProfile({{"firstName", "Иван"}}); },
         "poker_user_provider", "updateSocialProfile", {{"user", {{"firstName", "Иван"}}}}},
        {"getUserProfile", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserProfile("u"); },
         "poker_user_provider", "getStrangeUserInfo", {{"strangeUserID", "u"}}},
        {"getUserStatistics", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserStatistics(); },
         "poker_user_provider", "getUserStatistics", json::object()},
        {"getUserAvatar", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserAvatar("u"); },
         "poker_user_provider", "getUserAvatar", {{"strangeUserID", "u"}, {"isSecure", true}}},
        {"getUsersAvatarList", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUsersAvatarList("a,b"); },
         "poker_user_provider", "getUsersAvatarList", {{"globalUserIds", "a,b"}}},
        {"getTopUserInfo", [](Providers& p) -> RequestBuilder { return p.pokerUser.getTopUserInfo("u"); },
         "poker_user_provider", "getTopUserInfo", {{"strangeUserID", "u"}}},
        {"unlockUserSocial", [](Providers& p) -> RequestBuilder { return p.pokerUser.unlockUserSocial("u"); },
         "poker_user_provider", "openUserProfile", {{"strangeUserID", "u"}}},
        {"changeNickname", [](Providers& p) -> RequestBuilder { return p.pokerUser.changeNickname("Ace"); },
         "poker_user_provider", "changeNickname", {{"nickName", "Ace"}}},
        {"changeAnonymity", [](Providers& p) -> RequestBuilder { return p.pokerUser.changeAnonymity(false); },
         "poker_user_provider", "changeAnonymity", {{"anonymous", false}}},
        {"getTop", [](Providers& p) -> RequestBuilder { return p.pokerUser.getTop(2); }, "poker_user_provider", "getTop", {{"topId", 2}}},
        {"joinSocialGroup", [](Providers& p) -> RequestBuilder { return p.pokerUser.joinSocialGroup(); },
         "poker_user_provider", "joinSocialGroup", json::object()},
        {"getTutorialGUIDs", [](Providers& p) -> RequestBuilder { return p.pokerUser.getTutorialGUIDs(4); },
         "poker_user_provider", "getTutorialGUIDs", {{"count", 4}}},
        {"updateTutorialStep", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateTutorialStep(6); },
         "poker_user_provider", "updateTutorialStep", {{"tutorialStep", 6}}},
        // Friends.
        {"updateSocialFriends (none)", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateSocialFriends({}); },
         "poker_user_provider", "updateSocialFriends", {{"friendsSocialIds", json::array()}}},
        {"updateSocialFriends", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateSocialFriends({"1", "2"}); },
         "poker_user_provider", "updateSocialFriends", {{"friendsSocialIds", {"1", "2"}}}},
        {"getSocialFriendsGlobalIds", [](Providers& p) -> RequestBuilder { return p.pokerUser.getSocialFriendsGlobalIds(); },
         "poker_user_provider", "getSocialFriendsGlobalIds", json::object()},
        {"getPokerFriendsGlobalIds", [](Providers& p) -> RequestBuilder { return p.pokerUser.getPokerFriendsGlobalIds(); },
         "poker_user_provider", "getPokerFriendsGlobalIds", json::object()},
        {"askForFriendship", [](Providers& p) -> RequestBuilder { return p.pokerUser.askForFriendship("f"); },
         "poker_user_provider", "askForFriendship", {{"strangeUserID", "f"}}},
        {"acceptFriendship", [](Providers& p) -> RequestBuilder { return p.pokerUser.acceptFriendship("f"); },
         "poker_user_provider", "acceptFriendship", {{"strangeUserID", "f"}}},
        {"declineFriendship", [](Providers& p) -> RequestBuilder { return p.pokerUser.declineFriendship("f"); },
         "poker_user_provider", "declineFriendship", {{"strangeUserID", "f"}}},
        {"cancelFriendship", [](Providers& p) -> RequestBuilder { return p.pokerUser.cancelFriendship("f"); },
         "poker_user_provider", "cancelFriendship", {{"strangeUserID", "f"}}},
        {"saveInvitedSocialFriend", [](Providers& p) -> RequestBuilder { return p.pokerUser.saveInvitedSocialFriend("s1,s2", "FB_MOBILE"); },
         "poker_user_provider", "saveInvitedSocialFriend", {{"invitedFriendSocialId", "s1,s2"}, {"socialNetType", "FB_MOBILE"}}},
        {"sendFriendInvitation", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendFriendInvitation(2, "u", "hi"); },
         "poker_user_provider", "sendFriendInvitation", {{"version", 2}, {"userId", "u"}, {"message", "hi"}}},
        // Gifts.
        {"getPresentsConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getPresentsConfig(); },
         "poker_user_provider", "getPresentsConfig", json::object()},
        {"getUserPresents", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserPresents("u"); },
         "poker_user_provider", "getUserPresents", {{"targetUserId", "u"}}},
        {"sendPresent", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendPresent("u", 12, "for you", 1); },
         "poker_user_provider", "sendPresent", {{"targetUserId", "u"}, {"presentId", 12}, {"description", "for you"}, {"visibilityType", 1}}},
        {"sendSeveralPresent", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendSeveralPresent(7, 12, "all", 2); },
         "poker_user_provider", "sendSeveralPresent", {{"gameTableId", 7}, {"presentId", 12}, {"description", "all"}, {"visibilityType", 2}}},
        {"deletePresent", [](Providers& p) -> RequestBuilder { return p.pokerUser.deletePresent({3, 4}); },
         "poker_user_provider", "deletePresent", {{"userPresentIds", {3, 4}}}},
        // Respects.
        {"getRespectStarConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getRespectStarConfig(); },
         "poker_user_provider", "getRespectStarConfig", json::object()},
        {"getUserRespects", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserRespects("me", "you"); },
         "poker_user_provider", "getUserRespects", {{"globalUserId", "me"}, {"targetUserId", "you"}}},
        {"getAvailableRespects", [](Providers& p) -> RequestBuilder { return p.pokerUser.getAvailableRespects("me"); },
         "poker_user_provider", "getAvailableRespects", {{"globalUserId", "me"}}},
        {"sendRespect", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendRespect("me", "you"); },
         "poker_user_provider", "sendRespect", {{"globalUserId", "me"}, {"receiverId", "you"}}},
        {"buyRespects", [](Providers& p) -> RequestBuilder { return p.pokerUser.buyRespects(5, "me"); },
         "poker_user_provider", "buyRespects", {{"amount", 5}, {"globalUserId", "me"}}},
        // Achievements, collections, levels.
        {"getAchievementsConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getAchievementsConfig(); },
         "poker_user_provider", "getAchievementsConfig", json::object()},
        {"getUserAchievements", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserAchievements("u"); },
         "poker_user_provider", "getUserAchievements", {{"targetUserId", "u"}}},
        {"getCollectionsConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getCollectionsConfig(); },
         "poker_user_provider", "getCollectionsConfig", json::object()},
        {"getUserCollections", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserCollections("u"); },
         "poker_user_provider", "getUserCollections", {{"targetUserId", "u"}}},
        {"exchangeCollectionToCurrency", [](Providers& p) -> RequestBuilder { return p.pokerUser.exchangeCollectionToCurrency(8); },
         "poker_user_provider", "exchangeCollectionToCurrency", {{"collectionId", 8}}},
        {"getLevelsConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getLevelsConfig(); },
         "poker_user_provider", "getLevelsConfig", json::object()},
        // Bonuses and awards.
        {"getBonusConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getBonusConfig("daily"); },
         "poker_user_provider", "getBonusConfig", {{"bonusName", "daily"}}},
        {"collectBonus", [](Providers& p) -> RequestBuilder { return p.pokerUser.collectBonus("daily"); },
         "poker_user_provider", "collectBonus", {{"bonusName", "daily"}}},
        {"getWheelOfFortunePrizes", [](Providers& p) -> RequestBuilder { return p.pokerUser.getWheelOfFortunePrizes("BIG"); },
         "poker_user_provider", "getWheelOfFortunePrizes", {{"type", "BIG"}}},
        {"wheelSpin", [](Providers& p) -> RequestBuilder { return p.pokerUser.wheelSpin("BIG"); },
         "poker_user_provider", "wheelSpin", {{"type", "BIG"}}},
        {"getAwardInfo", [](Providers& p) -> RequestBuilder { return p.pokerUser.getAwardInfo(); },
         "poker_user_provider", "getAwardInfo", json::object()},
        {"awardUserForReview", [](Providers& p) -> RequestBuilder { return p.pokerUser.awardUserForReview("me"); },
         "poker_user_provider", "awardUserForReview", {{"globalUserId", "me"}}},
        {"getWallPostConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getWallPostConfig(); },
         "poker_user_provider", "getWallPostConfig", json::object()},
        {"obtainWallPostAward", [](Providers& p) -> RequestBuilder { return p.pokerUser.obtainWallPostAward("post"); },
         "poker_user_provider", "obtainWallPostAward", {{"type", "post"}}},
        // Currencies and VIP.
        {"getUserCurrencies", [](Providers& p) -> RequestBuilder { return p.pokerUser.getUserCurrencies("u"); },
         "poker_user_provider", "getUserCurrencies", {{"targetUserId", "u"}}},
        {"exchangeCurrency", [](Providers& p) -> RequestBuilder { return p.pokerUser.exchangeCurrency(20, 0); },
         "poker_user_provider", "exchangeCurrency", {{"amount", 20}, {"currencyId", 0}}},
        {"sendUserCurrency", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendUserCurrency("u", 6); },
         "poker_user_provider", "sendUserCurrency", {{"targetUserId", "u"}, {"currencyId", 6}}},
        {"getVIPOffersList", [](Providers& p) -> RequestBuilder { return p.pokerUser.getVIPOffersList(); },
         "poker_user_provider", "getVIPOffersList", json::object()},
        {"becomeVIP", [](Providers& p) -> RequestBuilder { return p.pokerUser.becomeVIP(2, 3); },
         "poker_user_provider", "becomeVIP", {{"offerId", 2}, {"currencyId", 3}}},
        // Warnings, notifications, token.
        {"sendUserWarning", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendUserWarning("u"); },
         "poker_user_provider", "sendUserWarning", {{"targetUserId", "u"}}},
        {"sendUserNoFaceWarning", [](Providers& p) -> RequestBuilder { return p.pokerUser.sendUserNoFaceWarning("u"); },
         "poker_user_provider", "sendUserNoFaceWarning", {{"targetUserId", "u"}}},
        {"getMissedNotifications", [](Providers& p) -> RequestBuilder { return p.pokerUser.getMissedNotifications(); },
         "poker_user_provider", "getMissedNotifications", json::object()},
        {"deleteNotification", [](Providers& p) -> RequestBuilder { return p.pokerUser.deleteNotification(31); },
         "poker_user_provider", "deleteNotification", {{"id", 31}}},
        {"updateToken", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateToken("GOOGLE_PLAY", "tk", "ANDROID"); },
         "poker_user_provider", "updateToken", {{"socialNetType", "GOOGLE_PLAY"}, {"isMobile", true}, {"tokenMobile", "tk"}, {"mobileOS", "ANDROID"}}},
        // Application and reports.
        {"getMobileVersion", [](Providers& p) -> RequestBuilder { return p.pokerUser.getMobileVersion(); },
         "poker_user_provider", "getMobileVersion", json::object()},
        {"getConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getConfig(); }, "poker_user_provider", "getConfig", json::object()},
        {"getServerTime", [](Providers& p) -> RequestBuilder { return p.pokerUser.getServerTime(); },
         "poker_user_provider", "getServerTime", json::object()},
        {"getMobileAssetsConfig", [](Providers& p) -> RequestBuilder { return p.pokerUser.getMobileAssetsConfig("x2"); },
         "poker_user_provider", "getMobileAssetsConfig", {{"subDirectory", "x2"}}},
        {"getMobileAsset", [](Providers& p) -> RequestBuilder { return p.pokerUser.getMobileAsset("x2", "a.png"); },
         "poker_user_provider", "getMobileAsset", {{"subDirectory", "x2"}, {"filePath", "a.png"}}},
        {"recordLog", [](Providers& p) -> RequestBuilder { return p.pokerUser.recordLog("me", "text"); },
         "poker_user_provider", "recordLog", {{"globalUserId", "me"}, {"log", "text"}}},
        {"updateUserResults", [](Providers& p) -> RequestBuilder { return p.pokerUser.updateUserResults(3, "ru"); },
         "poker_user_provider", "updateUserResults", {{"results", 3}, {"locale", "ru"}}},
        {"differentReview", [](Providers& p) -> RequestBuilder { return p.pokerUser.differentReview("open", "DE", "1.2.3.4"); },
         "poker_user_provider", "differentReview", {{"event", "open"}, {"country", "DE"}, {"ipAddress", "1.2.3.4"}}},
        {"differentReview unknown place", [](Providers& p) -> RequestBuilder { return p.pokerUser.differentReview("binomo", std::nullopt, std::nullopt); },
         "poker_user_provider", "differentReview", {{"event", "binomo"}, {"country", nullptr}, {"ipAddress", nullptr}}},
        // Chat provider.
        {"getRoomLastMessages", [](Providers& p) -> RequestBuilder { return p.chat.getRoomLastMessages(1000); },
         "chat_provider", "getRoomLastMessages", {{"roomId", 1000}, {"lastMessageId", 0}}},
        {"getBoardLastMessages", [](Providers& p) -> RequestBuilder { return p.chat.getBoardLastMessages(7); },
         "chat_provider", "getBoardLastMessages", {{"boardId", 7}, {"lastMessageId", 0}}},
        {"sendBoardMessage", [](Providers& p) -> RequestBuilder { return p.chat.sendBoardMessage("gl hf", "r", 7); },
         "chat_provider", "sendBoardMessage", {{"receiverGlobalId", "r"}, {"message", "gl hf"}, {"boardId", 7}}},
        {"leaveBoard", [](Providers& p) -> RequestBuilder { return p.chat.leaveBoard(7); }, "chat_provider", "leaveBoard", {{"boardId", 7}}},
        {"getBoardUsers", [](Providers& p) -> RequestBuilder { return p.chat.getBoardUsers(7); },
         "chat_provider", "getBoardUsers", {{"boardId", 7}}},
        {"claimMessage", [](Providers& p) -> RequestBuilder { return p.chat.claimMessage("m1", "spam"); },
         "chat_provider", "claimMessage", {{"messageId", "m1"}, {"reason", "spam"}}},
        {"getChatUser", [](Providers& p) -> RequestBuilder { return p.chat.getChatUser(); }, "chat_provider", "getChatUser", json::object()},
        {"getUserBlackList", [](Providers& p) -> RequestBuilder { return p.chat.getUserBlackList(); },
         "chat_provider", "getUserBlackList", json::object()},
        {"addUserToBlackList", [](Providers& p) -> RequestBuilder { return p.chat.addUserToBlackList("u"); },
         "chat_provider", "addUserToBlackList", {{"targetUserId", "u"}}},
        {"removeUserFromBlackList", [](Providers& p) -> RequestBuilder { return p.chat.removeUserFromBlackList("u"); },
         "chat_provider", "removeUserFromBlackList", {{"targetUserId", "u"}}},
        {"getBanReasons", [](Providers& p) -> RequestBuilder { return p.chat.getBanReasons(); }, "chat_provider", "getBanReasons", json::object()},
        {"getIdsBanReasons", [](Providers& p) -> RequestBuilder { return p.chat.getIdsBanReasons(); },
         "chat_provider", "getIdsBanReasons", json::object()},
        {"sendPrivateMessage", [](Providers& p) -> RequestBuilder { return p.chat.sendPrivateMessage("hello", "r"); },
         "chat_provider", "sendPrivateMessage", {{"message", "hello"}, {"receiverGlobalId", "r"}}},
        {"getPrivateUsers", [](Providers& p) -> RequestBuilder { return p.chat.getPrivateUsers(); },
         "chat_provider", "getPrivateUsers", json::object()},
        {"getPrivateMessageHistory", [](Providers& p) -> RequestBuilder { return p.chat.getPrivateMessageHistory("r"); },
         "chat_provider", "getPrivateMessageHistory", {{"receiverGlobalId", "r"}}},
        {"sendChatProviderMessage (none)", [](Providers& p) -> RequestBuilder { return p.chat.sendChatProviderMessage(nullptr, "ping"); },
         "chat_provider", "ping", json::object()},
        {"sendChatProviderMessage", [](Providers& p) -> RequestBuilder { return p.chat.sendChatProviderMessage({{"a", [] { return 1; }()}}, "custom"); },
         "chat_provider", "custom", {{"a", 1}}},
    };
    // Hands out a reference to the static table, which lives until the program ends, so the caller
    // can loop over it without copying the rows.
    return rows;
}
// clang-format on

// "someString_userId_" and one to four lower-case hex digits.
bool hasIdForm(const std::string& id) {
    // The text must match exactly, including case. It is 18 characters long, and the check below
    // for what follows starts at that position.
    const std::string prefix = "someString_userId_";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test that does not scan the rest of the id. An id shorter than the prefix finds
    // nothing and is rejected here too.
    if (id.rfind(prefix, 0) != 0) {
        return false;
    }
    // Cannot run past the end, because the prefix has just been found at the start. An id that is
    // nothing but the prefix gives an empty string, which the next condition turns down.
    const std::string digits = id.substr(prefix.size());
    // Asks for one to four characters, none outside the lower-case hex set. For example
    // "someString_userId_3f" leaves "3f" and passes; "3F" fails for its capital letter and "12345"
    // for its length.
    return !digits.empty() && digits.size() <= 4 &&
           digits.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Walks through the request table. For each row it makes a new set of providers, executes the call
// and compares the single recorded request with the row: destination, headers, body text, time-out
// and correlation id. To cover a new operation it is enough to add a row, unless it has a message
// type of its own, which must also be added to the choice near the end of the loop.
TEST(ProviderOperations, SendTheirMethodBodyAndDestinationWithTheDefaultTimeOut) {
    for (const RequestRow& row : requestTable()) {
        // Adds the row's label to any failure reported until the end of this pass of the loop.
        // Without it a failure would show the line of the check but not which row it came from.
        SCOPED_TRACE(row.operation);
        // Made inside the loop on purpose. With one set shared by the rows, sent would keep
        // growing, and both the count of one and the use of index 0 would be wrong from the second
        // row on.
        Providers p;
        // The request is expected in sent as soon as execute() returns: the test does not advance
        // the manual runtime in between, and no reply is needed.
        row.call(p).execute();
        // An ASSERT and not an EXPECT, because the next line reads element 0. When it fails it
        // leaves the whole test function, so the remaining rows are not run; a failed EXPECT lets
        // the loop go on.
        ASSERT_EQ(p.client.sent.size(), 1u);
        const IRequest& sent = *p.client.sent[0];
        EXPECT_EQ(sent.destination(), row.destination);
        // Headers come as a pointer and are used in the lines below, so a request without any has
        // to stop the test here.
        ASSERT_NE(sent.headers(), nullptr);
        EXPECT_EQ(sent.headers()->getText("method_name"), row.method);
        // As text, as it goes on the wire, so 100 and 100.0 differ.
        EXPECT_EQ(JSONSerializer::serialize(sent.message()), row.body.dump());
        // No row sets a time-out, so this is the value a request gets when the caller says
        // nothing.
        EXPECT_EQ(sent.timeOutSeconds(), 30);
        // The ending of the id is not fixed by the table, so only its shape is checked. The id is
        // printed on failure, since the bare result would say no more than false.
        EXPECT_TRUE(hasIdForm(sent.correlationID())) << sent.correlationID();
        // The id is carried twice, on the request and among its headers, and the two must be the
        // same.
        EXPECT_EQ(sent.headers()->getText("correlation_id"), sent.correlationID());
        // getHeader gives a pointer to the JSON value, which lets the test tell a header that is
        // absent from one that is present. The value is read only after the null check.
        const nlohmann::json* type = sent.headers()->getHeader("message_type_prop");
        ASSERT_NE(type, nullptr);
        // Two operations replace the shared message type: register uses 1 and keepAlive uses 4.
        // The rest, logout for example, fall through to the 2 set in the Providers constructor.
        // The choice looks at the method name and not at the row's label, and wraps it in
        // std::string so that == compares text and not addresses.
        const int expectedType = row.method == std::string("register")    ? 1
                                 : row.method == std::string("keepAlive") ? 4
                                                                          : 2;
        EXPECT_EQ(*type, expectedType);
    }
}

// Checks that headers belonging to one request stay with that request. All three calls use the
// same providers and client, which is the point: register and keepAlive go first with headers of
// their own, and logout after them shows whether anything was left behind.
TEST(ProviderOperations, RegisterAndKeepAliveCarryTheirOwnHeadersOnly) {
    Providers p;
    // Called without a referrer, unlike the table row, which passes one. The user id is looked for
    // in the headers below; the table expects the body of this operation to be empty.
    p.auth.registerUser("g1").execute();
    p.auth.keepAlive("g1").execute();
    // Has to come after the other two. An ordinary request sent first could not show that their
    // message type or user id had leaked into the shared headers.
    p.auth.logout().execute();
    // Guards the three indexes used below. The requests are recorded in the order they were
    // executed: 0 is register, 1 is keepAlive, 2 is logout.
    ASSERT_EQ(p.client.sent.size(), 3u);
    const SendHeaders& reg = *p.client.sent[0]->headers();
    EXPECT_EQ(reg.getText("global_user_id_prop"), "g1");
    // The header must exist even though it holds nothing, so presence is checked first and the
    // null value after it. Leaving the header out would not be the same thing and fails here.
    ASSERT_NE(reg.getHeader("request_key"), nullptr);
    EXPECT_TRUE(reg.getHeader("request_key")->is_null()) << "no referrer goes out as a void field";
    EXPECT_EQ(p.client.sent[1]->headers()->getText("global_user_id_prop"), "g1");
    // Back to the shared value after requests that went out with types 1 and 4, so those two were
    // set for their own request alone.
    EXPECT_EQ(*p.client.sent[2]->headers()->getHeader("message_type_prop"), 2);
    // A user id left over from the calls before would be found here, since logout does not put one
    // in.
    EXPECT_FALSE(p.client.sent[2]->headers()->has("global_user_id_prop"));
    // Looks at the shared headers object itself. The check on logout covers what was sent; this
    // one covers the source that later requests draw on.
    EXPECT_EQ(*p.client.shared.getHeader("message_type_prop"), 2) << "the shared headers stay as they were";
}

// One listener case: how to create the listener, which provider it belongs to, and the key and
// topic that select its pushes. The key and topic also make up the id under which the listener is
// registered.
struct ListenerRow {
    const char* operation;
    // Returns the builder before it is executed, so the test can add its result handler first and
    // then register the listener.
    std::function<ListenerBuilder(Providers&)> call;
    // Finds the owning provider in whatever set the row is run against. The table is static and
    // the providers are made anew for each row, so an address could not be stored here; a function
    // that picks the member can.
    Provider* (*provider)(Providers&);
    // Keys are separate for each provider: 1 is used by billing, media, game and pokerUser for
    // four different listeners. A key therefore means something only together with the provider in
    // the same row.
    std::int32_t key;
    const char* topic;  // "" for none
};

// This and the four functions below it are the values for the provider column of the listener
// table. They return the base class pointer so that they share one function type. Auth and user
// have no such function because the table holds no listeners for them.
Provider* game(Providers& p) {
    return &p.game;
}
Provider* pokerUser(Providers& p) {
    return &p.pokerUser;
}
Provider* chat(Providers& p) {
    return &p.chat;
}
Provider* media(Providers& p) {
    return &p.media;
}
Provider* billing(Providers& p) {
    return &p.billing;
}

// clang-format off
const std::vector<ListenerRow>& listenerTable() {
    // Several listeners may share a key and differ by topic: key 2 of the game provider is heard
    // without a topic by globalTablesUpdateListener and with TEXAS_CASH_LOW by
    // roomTablesUpdateListener. Numbers passed to a call end up in the topic, so 7 gives
    // GameTable_7 and 5 gives chat_board_5, except in addProviderListener, where the argument is
    // the key itself. The keys have gaps and must not be renumbered.
    static const std::vector<ListenerRow> rows = {
        {"currencyObtainListener", [](Providers& p) -> ListenerBuilder { return p.billing.currencyObtainListener(); }, billing, 1, ""},
        {"videoStreamCreatedListener", [](Providers& p) -> ListenerBuilder { return p.media.videoStreamCreatedListener(); }, media, 1, ""},
        {"onPlayerVideoBanned", [](Providers& p) -> ListenerBuilder { return p.media.onPlayerVideoBanned(); }, media, 2, ""},
        {"bannedForVideoBoard", [](Providers& p) -> ListenerBuilder { return p.media.bannedForVideoBoard(); }, media, 3, ""},
        {"cancelVideoBan", [](Providers& p) -> ListenerBuilder { return p.media.cancelVideoBan(); }, media, 4, ""},
        {"leaveGameVideoListener", [](Providers& p) -> ListenerBuilder { return p.media.leaveGameVideoListener(); }, media, 5, ""},
        {"gamePlayerUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.gamePlayerUpdateListener(7); }, game, 1, "GameTable_7"},
        {"globalTablesUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.globalTablesUpdateListener(); }, game, 2, ""},
        {"roomTablesUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.roomTablesUpdateListener("TEXAS", "CASH", "LOW"); },
         game, 2, "TEXAS_CASH_LOW"},
        {"gameUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.gameUpdateListener(7); }, game, 3, "GameTable_7"},
        {"gamePlayerCardsUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.gamePlayerCardsUpdateListener(); }, game, 4, ""},
        {"sngTourneyGamePlayersUpdateListener", [](Providers& p) -> ListenerBuilder { return p.game.sngTourneyGamePlayersUpdateListener(40); },
         game, 5, "GameTable_40"},
        {"gameNotificationListener", [](Providers& p) -> ListenerBuilder { return p.game.gameNotificationListener(); }, game, 6, ""},
        {"sngPlayerFinishedTourneyListener", [](Providers& p) -> ListenerBuilder { return p.game.sngPlayerFinishedTourneyListener(40); },
         game, 7, "GameTable_40"},
        {"sngKnockoutUserListener", [](Providers& p) -> ListenerBuilder { return p.game.sngKnockoutUserListener(40); }, game, 8, "GameTable_40"},
        {"mobileURLListener", [](Providers& p) -> ListenerBuilder { return p.game.mobileURLListener(); }, game, 9, ""},
        {"sngStatusListener", [](Providers& p) -> ListenerBuilder { return p.game.sngStatusListener(); }, game, 16, ""},
        {"chipsTipListener", [](Providers& p) -> ListenerBuilder { return p.game.chipsTipListener(); }, game, 17, ""},
        {"acceptGiftListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.acceptGiftListener(); }, pokerUser, 1, ""},
        {"currencyUpdateListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.currencyUpdateListener(); }, pokerUser, 2, ""},
        {"userBannedListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.userBannedListener(); }, pokerUser, 3, ""},
        {"getCollectionItemListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.getCollectionItemListener(); }, pokerUser, 6, ""},
        {"comingFriendListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.comingFriendListener(); }, pokerUser, 7, ""},
        {"invitingFriendListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.invitingFriendListener(); }, pokerUser, 8, ""},
        {"canceledFriendListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.canceledFriendListener(); }, pokerUser, 9, ""},
        {"ourSocialProfileUnlockedListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.ourSocialProfileUnlockedListener(); },
         pokerUser, 11, ""},
        {"friendsInstallAppListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.friendsInstallAppListener(); }, pokerUser, 12, ""},
        {"achievementProgressListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.achievementProgressListener(); },
         pokerUser, 14, ""},
        {"levelProgressListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.levelProgressListener(); }, pokerUser, 15, ""},
        {"friendOnlineChangeListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.friendOnlineChangeListener(); },
         pokerUser, 17, ""},
        {"VIPModelUpdateListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.VIPModelUpdateListener(); }, pokerUser, 18, ""},
        {"onNotificationBonusListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.onNotificationBonusListener(); },
         pokerUser, 19, ""},
        {"friendBoardChangeListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.friendBoardChangeListener(); }, pokerUser, 20, ""},
        {"availableRespectsUpdateListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.availableRespectsUpdateListener(); },
         pokerUser, 21, ""},
        {"respectsUpdateListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.respectsUpdateListener(); }, pokerUser, 22, ""},
        {"notificationVIPBonusListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.notificationVIPBonusListener(); },
         pokerUser, 23, ""},
        {"getCollectionFullListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.getCollectionFullListener(); }, pokerUser, 26, ""},
        {"sngUserFinishTourneyListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.sngUserFinishTourneyListener(); },
         pokerUser, 28, ""},
        {"invalidSessionListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.invalidSessionListener(); }, pokerUser, 29, ""},
        {"onlineUsersListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.onlineUsersListener(); }, pokerUser, 30, ""},
        {"technicalWorksListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.technicalWorksListener(); }, pokerUser, 31, ""},
        {"topPlaceReceivedListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.topPlaceReceivedListener(); }, pokerUser, 32, ""},
        {"sngKnockoutPlayerByUsListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.sngKnockoutPlayerByUsListener(); },
         pokerUser, 33, ""},
        {"sngRegistrationUpdateStatusListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.sngRegistrationUpdateStatusListener(); },
         pokerUser, 34, ""},
        {"sngRegistrationUpdateUsersListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.sngRegistrationUpdateUsersListener(); },
         pokerUser, 35, ""},
        {"warningVideoBanUserListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.warningVideoBanUserListener(); },
         pokerUser, 36, ""},
        {"newPrivateMessageListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.newPrivateMessageListener(); }, pokerUser, 37, ""},
        {"mobileInstallAward", [](Providers& p) -> ListenerBuilder { return p.pokerUser.mobileInstallAward(); }, pokerUser, 38, ""},
        {"lobbyTablesListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.lobbyTablesListener(); }, pokerUser, 39, ""},
        {"slotProgressListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.slotProgressListener(); }, pokerUser, 40, ""},
        {"offerWallAwardListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.offerWallAwardListener(); }, pokerUser, 41, ""},
        {"warningNoFaceVideoListener", [](Providers& p) -> ListenerBuilder { return p.pokerUser.warningNoFaceVideoListener(); },
         pokerUser, 42, ""},
        {"newBoardMessageListener", [](Providers& p) -> ListenerBuilder { return p.chat.newBoardMessageListener(5); }, chat, 2, "chat_board_5"},
        {"chatViolationsUserListener", [](Providers& p) -> ListenerBuilder { return p.chat.chatViolationsUserListener(); }, chat, 3, ""},
        {"userUnbannedListener", [](Providers& p) -> ListenerBuilder { return p.chat.userUnbannedListener(); }, chat, 4, ""},
        {"userRoomActivityListener", [](Providers& p) -> ListenerBuilder { return p.chat.userRoomActivityListener(); }, chat, 5, ""},
        {"userBoardActivityListener", [](Providers& p) -> ListenerBuilder { return p.chat.userBoardActivityListener(); }, chat, 6, ""},
        {"deleteBoardMessageListener", [](Providers& p) -> ListenerBuilder { return p.chat.deleteBoardMessageListener(); }, chat, 9, ""},
        {"deletePrivateMessageListener", [](Providers& p) -> ListenerBuilder { return p.chat.deletePrivateMessageListener(); }, chat, 14, ""},
        {"userPrivateActivityListener", [](Providers& p) -> ListenerBuilder { return p.chat.userPrivateActivityListener(); }, chat, 16, ""},
        {"addProviderListener", [](Providers& p) -> ListenerBuilder { return p.chat.addProviderListener(44); }, chat, 44, ""},
    };
    return rows;
}
// clang-format on

TEST(ProviderListeners, HearThePushesOfTheirKeyAndTopic) {
    for (const ListenerRow& row : listenerTable()) {
        SCOPED_TRACE(row.operation);
        // A new set for each row keeps listeners apart. Rows that share a provider and key would
        // otherwise still be registered while a later row is tested.
        Providers p;
        std::vector<json> heard;
        // The handler is attached before execute(), so it is in place when the listener is
        // registered. It holds a reference to heard, which lives for one pass of the loop, so the
        // pushes have to be delivered within that pass.
        row.call(p).addResultHandler([&](const Result& r) { heard.push_back(r.as<json>()); }).execute();
        // Taken from the same set the listener was registered on. Pushes go directly into this
        // provider's onMessage, without passing through the fake client.
        Provider& provider = *row.provider(p);
        // Copied into a std::string so that it can be tested for emptiness, joined to other text
        // and wrapped in an optional below.
        const std::string topic = row.topic;
        // Rebuilds the id the provider is expected to use: gameUpdateListener gives
        // "listener.3.GameTable_7", and currencyObtainListener, which has no topic, gives just
        // "listener.1". The brackets around the choice are needed because + binds more tightly
        // than ?:.
        const std::string id = "listener." + std::to_string(row.key) + (topic.empty() ? "" : "." + topic);
        // Checked before any push, so a wrong id is reported by itself and is not mistaken for a
        // push that failed to arrive.
        EXPECT_NE(provider.pending().getListenerById(id), nullptr) << id;

        // Straight to the reply queue: heard only without a topic.
        provider.onMessage(testing::push(row.key), R"({"n":1})", std::nullopt);
        // Through its topic (or another one): heard by both kinds.
        provider.onMessage(testing::push(row.key), R"({"n":2})",
                           topic.empty() ? std::string("other") : topic);
        // Another key is not heard.
        provider.onMessage(testing::push(row.key + 1000), R"({"n":3})",
                           topic.empty() ? std::nullopt : std::optional(topic));
        // Works out what should have been heard. The third push never belongs in it: its key is
        // 1000 higher, far above the largest key in the table, which is 44, and apart from the key
        // it is sent in a way this listener would hear, so the key alone must keep it out.
        std::vector<json> expected;
        // The first push had no topic, so it counts only for listeners that have none. A listener
        // on GameTable_7 must not react to it even though the key matches.
        if (topic.empty()) {
            expected.push_back({{"n", 1}});
        }
        // Heard in both cases. A listener with a topic gets the push under that very topic, while
        // one without gets it under "other", which shows that it does not care about the topic.
        expected.push_back({{"n", 2}});
        // Comparing the whole lists checks the number and the order of the pushes as well as their
        // content, so a push delivered twice fails too.
        EXPECT_EQ(heard, expected);
        // Looks the listener up again after the pushes, so it must still be registered after
        // hearing them: one delivery does not use it up. It must also not be marked as coming from
        // the cache.
        EXPECT_FALSE(provider.pending().getListenerById(id)->fromCache());
    }
}

// One topic case: an operation that binds or unbinds, the topic it must name, and which of the two
// it is.
struct TopicRow {
    const char* operation;
    // Returns nothing and calls execute() inside the lambda, unlike the calls in the other two
    // tables. Running it is all the test has to do, and a new row that forgets execute() would
    // leave the client's lists empty.
    std::function<void(Providers&)> call;
    const char* topic;
    // Selects the list of the fake client to look in: subscribed when true, unsubscribed when
    // false.
    bool subscribe;
};

// clang-format off
const std::vector<TopicRow>& topicTable() {
    // The topics built from arguments have the same form as in the listener table: GameTable_7,
    // TEXAS_CASH_LOW and chat_board_5 occur in both. They have to agree, because a listener with a
    // topic hears only pushes that arrive under exactly that name. The two destination operations
    // at the end pass the caller's topic on unchanged.
    static const std::vector<TopicRow> rows = {
        {"subscribeOnVideoTopic", [](Providers& p) { p.media.subscribeOnVideoTopic().execute(); }, "video", true},
        {"unSubscribeOnVideoTopic", [](Providers& p) { p.media.unSubscribeOnVideoTopic().execute(); }, "video", false},
        {"subscribeOnGameTableTopic", [](Providers& p) { p.game.subscribeOnGameTableTopic(7).execute(); }, "GameTable_7", true},
        {"unSubscribeOnGameTopic", [](Providers& p) { p.game.unSubscribeOnGameTopic(7).execute(); }, "GameTable_7", false},
        {"subscribeOnRoomUpdate", [](Providers& p) { p.game.subscribeOnRoomUpdate("TEXAS", "CASH", "LOW").execute(); }, "TEXAS_CASH_LOW", true},
        {"unSubscribeOnRoomUpdate", [](Providers& p) { p.game.unSubscribeOnRoomUpdate("TEXAS", "CASH", "LOW").execute(); }, "TEXAS_CASH_LOW", false},
        {"subscribeOnTourneyStatusTopic", [](Providers& p) { p.game.subscribeOnTourneyStatusTopic().execute(); }, "tourneys", true},
        {"unSubscribeOnTourneyStatusTopic", [](Providers& p) { p.game.unSubscribeOnTourneyStatusTopic().execute(); }, "tourneys", false},
        {"subscribeRoomUpdate", [](Providers& p) { p.pokerUser.subscribeRoomUpdate().execute(); }, "rooms", true},
        {"subscribeLobbyTables", [](Providers& p) { p.pokerUser.subscribeLobbyTables().execute(); }, "LobbyTables", true},
        {"unSubscribeLobbyTables", [](Providers& p) { p.pokerUser.unSubscribeLobbyTables().execute(); }, "LobbyTables", false},
        {"subscribeMainChat", [](Providers& p) { p.chat.subscribeMainChat().execute(); }, "chat_room_1000", true},
        {"subscribeToBoard", [](Providers& p) { p.chat.subscribeToBoard(5).execute(); }, "chat_board_5", true},
        {"unSubscribeFromBoard", [](Providers& p) { p.chat.unSubscribeFromBoard(5).execute(); }, "chat_board_5", false},
        {"subscribePrivateTopic", [](Providers& p) { p.chat.subscribePrivateTopic().execute(); }, "chat_private", true},
        {"unSubscribePrivateTopic", [](Providers& p) { p.chat.unSubscribePrivateTopic().execute(); }, "chat_private", false},
        {"subscribeToDestination", [](Providers& p) { p.chat.subscribeToDestination("any.topic").execute(); }, "any.topic", true},
        {"unSubscribeFromDestination", [](Providers& p) { p.chat.unSubscribeFromDestination("any.topic").execute(); }, "any.topic", false},
    };
    return rows;
}
// clang-format on

TEST(ProviderTopics, BindAndUnbindTheirTopic) {
    for (const TopicRow& row : topicTable()) {
        SCOPED_TRACE(row.operation);
        Providers p;
        row.call(p);
        if (row.subscribe) {
            // The count must hold before element 0 is read, hence the ASSERT. It also catches an
            // operation that subscribes twice, or one that landed in the other list.
            ASSERT_EQ(p.client.subscribed.size(), 1u);
            EXPECT_EQ(p.client.subscribed[0]->destination(), row.topic);
        } else {
            // The same check for unbinding. The unsubscribe is run without a subscribe before it,
            // so it must reach the client even when this provider has not bound the topic.
            ASSERT_EQ(p.client.unsubscribed.size(), 1u);
            EXPECT_EQ(p.client.unsubscribed[0]->destination(), row.topic);
        }
    }
}

// Checks the two fixed names of all seven providers without sending anything. The second, the
// destination, is the same text the request table expects on each request, so a wrong one here
// would also show up as failures throughout that table.
TEST(ProviderNames, MatchTheHeaderTheServerRoutesBy) {
    Providers p;
    // Pairs each provider with its expected name and destination, in that order. The pointers lead
    // into p, so the list must not outlive it.
    const std::vector<std::pair<Provider*, std::pair<const char*, const char*>>> names = {
        {&p.auth, {"AuthProvider", "auth_provider"}},
        {&p.billing, {"BillingProvider", "billing_provider"}},
        {&p.chat, {"ChatProvider", "chat_provider"}},
        {&p.game, {"GameProvider", "game_provider"}},
        {&p.media, {"MediaProvider", "media_provider"}},
        {&p.pokerUser, {"PokerUserProvider", "poker_user_provider"}},
        {&p.user, {"UserProvider", "user_provider"}}};
    // Binds by reference, so no pair is copied: provider is the pointer, and expected holds the
    // name first and the destination second. There is no trace label here, but the expected text
    // printed on a failure tells which provider it was.
    for (const auto& [provider, expected] : names) {
        EXPECT_EQ(provider->name(), expected.first);
        EXPECT_EQ(provider->destination(), expected.second);
    }
}

}  // namespace
}  // namespace qx::server
