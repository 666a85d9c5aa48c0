/*
 * Describes the data the server sends about users as plain structs, each with a fields() list that
 * pairs a key with the member that holds it. The record code uses these lists, so a member without
 * an entry there has no key of its own. Optional members and NaN defaults let the models tell a
 * value that did not come from a real empty or zero one. Records that extend another join the
 * parent's list to their own.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

// The records of user data that the game server sends. A kind that extends
// another carries the other's fields first.
namespace qx {

namespace user_records_detail {
// Starting value for numbers where 0 would be a real answer; test it with std::isnan, since NaN
// equals nothing.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

struct UserBasicContract {
    // Optional, and setBasicModel throws when it is missing, so a record without an id is not
    // applied to a model.
    std::optional<std::string> globalUserId;
    std::string nickName;
    static constexpr auto fields() {
        using R = UserBasicContract;
        // Key and member are paired by hand: renaming the member leaves the key alone, while
        // changing the string changes what is exchanged with the server. mayBeAbsent marks a key
        // that a record may lack.
        return std::tuple{server::records::field("globalUserId", &R::globalUserId),
                          server::records::field("nickName", &R::nickName).mayBeAbsent()};
    }
};

struct UserAvatarContract : UserBasicContract {
    // Absent keeps the photo already known.
    std::optional<std::string> photoBig;
    // Optional for the same reason as photoBig; each photo is kept or replaced by itself.
    std::optional<std::string> photoSmall;
    // A model that has no level yet treats NaN as no change and sends no signal.
    double pokerLevel = user_records_detail::NaN;
    bool anonymous = false;
    bool vip = false;
    // Carried in the record but not copied by UserProfileModel::setAvatarModel.
    bool isMobile = false;
    static constexpr auto fields() {
        using R = UserAvatarContract;
        // This fields() hides the one of the parent, so the parent's list has to be joined
        // explicitly; without it the id and nickname would be lost. The result is 2 parent fields
        // followed by 6 own ones.
        return std::tuple_cat(UserBasicContract::fields(),
                              std::tuple{server::records::field("photoBig", &R::photoBig),
                                         server::records::field("photoSmall", &R::photoSmall),
                                         server::records::field("pokerLevel", &R::pokerLevel).mayBeAbsent(),
                                         server::records::field("anonymous", &R::anonymous).mayBeAbsent(),
                                         server::records::field("vip", &R::vip).mayBeAbsent(),
                                         server::records::field("isMobile", &R::isMobile).mayBeAbsent()});
    }
};

// The VIP record.
struct UserVIPContract {
    // Kept as text; UserVIPModel::setVipModel parses it as an ISO 8601 date and compares it with
    // the server clock.
    std::string endDate;
    std::uint32_t rotateCount = 0;
    // Any value above 0 makes UserVIPModel::availableProfileOpen() true; 0 makes it false.
    std::uint32_t availableProfileCount = 0;
    static constexpr auto fields() {
        using R = UserVIPContract;
        return std::tuple{
            server::records::field("endDate", &R::endDate),
            server::records::field("rotateCount", &R::rotateCount).mayBeAbsent(),
            server::records::field("availableProfileCount", &R::availableProfileCount).mayBeAbsent()};
    }
};

struct UserProfileContract : UserAvatarContract {
    // The statistics here start as NaN, so a profile that lacks one hands the model "unknown", not
    // 0.
    double experience = user_records_detail::NaN;
    // A missing combo leaves the one the model already has.
    std::optional<std::string> bestCombo;
    double gamesPlayed = user_records_detail::NaN;
    double gamesWon = user_records_detail::NaN;
    double maxWin = user_records_detail::NaN;
    // Global user id to nickname. setProfileModel assigns the whole map, so it replaces the
    // earlier entries and does not merge with them.
    std::map<std::string, std::string> openedUsers;
    // Must be 0 or more when applied: setReputation throws for NaN and for negative values, which
    // stops the rest of setProfileModel.
    double reputation = user_records_detail::NaN;
    double tourneysPlayed = user_records_detail::NaN;
    double tourneysWon = user_records_detail::NaN;
    std::map<std::string, std::string> viewers;
    // A NaN left here becomes 1 in setProfileModel, with a fatal log entry.
    double visitsInARowCounter = user_records_detail::NaN;
    // Not read by UserProfileModel; setProfileModel also leaves aside the tutorial, ads, spent
    // money and nickname-change fields below.
    std::optional<UserVIPContract> userVIPModel;
    std::int32_t tutorialStepsPassed = 0;
    bool groupMember = false;
    std::optional<std::string> lastAdsView;
    double adsViews = 0;
    double spentMoney = 0;
    bool isNickWasChanged = false;
    static constexpr auto fields() {
        using R = UserProfileContract;
        namespace r = server::records;
        // The list grows along the chain: 2 basic, 6 avatar and 18 own fields make 26. A new
        // member needs an entry here as well as its declaration.
        return std::tuple_cat(
            UserAvatarContract::fields(),
            std::tuple{
                r::field("experience", &R::experience).mayBeAbsent(), r::field("bestCombo", &R::bestCombo),
                r::field("gamesPlayed", &R::gamesPlayed).mayBeAbsent(),
                r::field("gamesWon", &R::gamesWon).mayBeAbsent(),
                r::field("maxWin", &R::maxWin).mayBeAbsent(),
                r::field("openedUsers", &R::openedUsers).mayBeAbsent(),
                r::field("reputation", &R::reputation).mayBeAbsent(),
                r::field("tourneysPlayed", &R::tourneysPlayed).mayBeAbsent(),
                r::field("tourneysWon", &R::tourneysWon).mayBeAbsent(),
                r::field("viewers", &R::viewers).mayBeAbsent(),
                r::field("visitsInARowCounter", &R::visitsInARowCounter).mayBeAbsent(),
                r::field("userVIPModel", &R::userVIPModel),
                r::field("tutorialStepsPassed", &R::tutorialStepsPassed).mayBeAbsent(),
                r::field("groupMember", &R::groupMember).mayBeAbsent(),
                r::field("lastAdsView", &R::lastAdsView), r::field("adsViews", &R::adsViews).mayBeAbsent(),
                r::field("spentMoney", &R::spentMoney).mayBeAbsent(),
                r::field("isNickWasChanged", &R::isNickWasChanged).mayBeAbsent()});
    }
};

// A user's identity on a social network.
struct SocialAttributesContract {
    // The id and type must both be valid text, and the type neither "GUEST" nor "LOCAL", or
    // setSocialAttributes refuses the record.
    std::string socialId;
    std::string socialType;
    // Passed to the social service to compose the final link, or used as it is when there is no
    // such service.
    std::optional<std::string> link;
    static constexpr auto fields() {
        using R = SocialAttributesContract;
        return std::tuple{server::records::field("socialId", &R::socialId),
                          server::records::field("socialType", &R::socialType),
                          server::records::field("link", &R::link)};
    }
};

// The reply of "getStrangeUserInfo".
struct UserProfileContractWrapper {
    // Both parts are optional and separate, so a reply can hold a profile without social
    // attributes; test each before use.
    std::optional<UserProfileContract> profile;
    std::optional<SocialAttributesContract> social;
    static constexpr auto fields() {
        using R = UserProfileContractWrapper;
        return std::tuple{server::records::field("profile", &R::profile),
                          server::records::field("social", &R::social)};
    }
};

// The reply of "getMyUserInfo".
struct GetMyUserInfoContract {
    std::optional<UserProfileContract> profile;
    // Milliseconds as a double, which holds whole numbers exactly up to 2^53, far above
    // present-day epoch times.
    double serverTimeMilliseconds = user_records_detail::NaN;
    // Optional text, so the absence of an end date differs from an empty one.
    std::optional<std::string> videoBanEndDate;
    std::optional<std::string> videoBanReasonTag;
    bool isPaid = false;
    static constexpr auto fields() {
        using R = GetMyUserInfoContract;
        namespace r = server::records;
        return std::tuple{r::field("profile", &R::profile),
                          r::field("serverTimeMilliseconds", &R::serverTimeMilliseconds),
                          r::field("videoBanEndDate", &R::videoBanEndDate),
                          r::field("videoBanReasonTag", &R::videoBanReasonTag),
                          r::field("isPaid", &R::isPaid).mayBeAbsent()};
    }
};

// The reply of "getUserStatistics".
struct UserStatisticsContract {
    // Counts start at 0 here, not NaN as in the profile record. Applied to a model with no
    // statistics, a 0 replaces NaN and so signals a change in games played.
    std::uint32_t gamesPlayed = 0;
    std::uint32_t gamesWon = 0;
    // When it is missing, onGetUserStatisticsModelResult keeps the stored combo.
    std::optional<std::string> bestCombo;
    std::uint32_t tourneysWon = 0;
    // The one figure here that can be unknown; the model stores the NaN and signals if it had a
    // number before.
    double maxWin = user_records_detail::NaN;
    static constexpr auto fields() {
        using R = UserStatisticsContract;
        namespace r = server::records;
        return std::tuple{r::field("gamesPlayed", &R::gamesPlayed), r::field("gamesWon", &R::gamesWon),
                          r::field("bestCombo", &R::bestCombo), r::field("tourneysWon", &R::tourneysWon),
                          r::field("maxWin", &R::maxWin)};
    }
};

// The reply of "openUserProfile".
struct UnlockSocialContract {
    // Optional, so a reply without attributes has to be handled; onUnlockSocialComplete takes a
    // null pointer for that case and answers with an error event.
    std::optional<SocialAttributesContract> social;
    static constexpr auto fields() {
        using R = UnlockSocialContract;
        return std::tuple{server::records::field("social", &R::social)};
    }
};

// Push 11: another player opened the own social profile. The nickname key is
// spelled with a lower-case n, unlike the other records.
struct OurSocialProfileUnlockContract {
    std::optional<std::string> globalUserId;
    // A separate struct and not a UserBasicContract, because that one looks for the key "nickName"
    // and keys are matched by their exact text here.
    std::optional<std::string> nickname;
    static constexpr auto fields() {
        using R = OurSocialProfileUnlockContract;
        return std::tuple{server::records::field("globalUserId", &R::globalUserId),
                          server::records::field("nickname", &R::nickname)};
    }
};

// The reply of "getUsersAvatarList".
struct UsersAvatarListContract {
    // Optional around the vector keeps a missing list apart from an empty one; check it before
    // looping.
    std::optional<std::vector<UserAvatarContract>> users;
    static constexpr auto fields() {
        using R = UsersAvatarListContract;
        return std::tuple{server::records::field("users", &R::users)};
    }
};

// The reply of "getUsersOnlineList": the online ids joined by commas.
struct UsersListOnlineWrapperContract {
    // One string such as "5,8" for two users, so the reader has to split it; an empty string names
    // no user.
    std::string usersListOnline;
    static constexpr auto fields() {
        using R = UsersListOnlineWrapperContract;
        return std::tuple{server::records::field("usersListOnline", &R::usersListOnline)};
    }
};

// Pushes 19 and 38.
struct NotificationVisitBonusContract {
    std::int32_t currencyId = 0;
    // NaN until an amount is read, so adding it unchecked would turn a balance into NaN.
    double amount = user_records_detail::NaN;
    // Set when the bonus comes with a VIP record, which has the same form as the one UserVIPModel
    // takes.
    std::optional<UserVIPContract> vipModel;
    static constexpr auto fields() {
        using R = NotificationVisitBonusContract;
        return std::tuple{server::records::field("currencyId", &R::currencyId),
                          server::records::field("amount", &R::amount),
                          server::records::field("vipModel", &R::vipModel)};
    }
};

// Push 41.
struct OfferWallAwardContract {
    // The same currency id and amount pair as in the visit bonus, without a VIP part.
    std::int32_t currencyId = 0;
    double amount = user_records_detail::NaN;
    static constexpr auto fields() {
        using R = OfferWallAwardContract;
        return std::tuple{server::records::field("currencyId", &R::currencyId),
                          server::records::field("amount", &R::amount)};
    }
};

// The reply of "getUserCurrencies": currency id (as text) to amount.
struct GetUserCurrencyContract {
    // The ids are text here but integers in CurrencyContract, so "3" must be converted before it
    // is matched with 3. The map gives at most one amount for an id.
    std::optional<std::map<std::string, double>> userCurrency;
    static constexpr auto fields() {
        using R = GetUserCurrencyContract;
        return std::tuple{server::records::field("userCurrency", &R::userCurrency)};
    }
};

// Push 2: one balance of the signed-in player.
struct CurrencyContract {
    // Selects which balance the amount belongs to; one record covers one currency.
    std::int32_t currencyId = 0;
    double amount = user_records_detail::NaN;
    static constexpr auto fields() {
        using R = CurrencyContract;
        return std::tuple{server::records::field("currencyId", &R::currencyId),
                          server::records::field("amount", &R::amount)};
    }
};

}  // namespace qx

namespace qx {

// The reply of "isUserOnline" and the body of the friend online push.
struct UserOnlineChangeContract {
    // Optional, so test that an id is present before using it to look up a user.
    std::optional<std::string> globalUserId;
    // False unless a value is read, so a default record means offline.
    bool isOnline = false;
    static constexpr auto fields() {
        using R = UserOnlineChangeContract;
        return std::tuple{server::records::field("globalUserId", &R::globalUserId),
                          server::records::field("isOnline", &R::isOnline)};
    }
};

// The replies of the respects loads.
struct UserRespectsContract {
    // NaN marks a count that has not been read; 0 is a real count of no respects.
    double amount = user_records_detail::NaN;
    static constexpr auto fields() {
        using R = UserRespectsContract;
        return std::tuple{server::records::field("amount", &R::amount)};
    }
};

}  // namespace qx

namespace qx {

// A friend's current table: the friend-table push and the items of "getTablesByListGUID".
struct UserTableModel {
    // Tells whose table this is, which matters in a list, where the items cover several users; it
    // may be unset.
    std::optional<std::string> globalUserId;
    std::string gameType;
    std::int32_t tableId = 0;
    std::string tableName;
    std::int32_t minBlind = 0;
    static constexpr auto fields() {
        using R = UserTableModel;
        namespace r = server::records;
        return std::tuple{r::field("globalUserId", &R::globalUserId), r::field("gameType", &R::gameType),
                          r::field("tableId", &R::tableId), r::field("tableName", &R::tableName),
                          r::field("minBlind", &R::minBlind)};
    }
};

// The reply of "getTablesByListGUID": the current table of each asked user the server reports.
struct UsersListTableWrapperContract {
    // A user may have no item in this list, so match the items by globalUserId and not by their
    // position in the request.
    std::optional<std::vector<UserTableModel>> friendsTables;
    static constexpr auto fields() {
        using R = UsersListTableWrapperContract;
        return std::tuple{server::records::field("friendsTables", &R::friendsTables)};
    }
};

// The reply of "getSocialFriendsGlobalIds".
struct SocialFriendsGlobalIdsContract {
    // A plain vector, so a missing list cannot be told from an empty one; both leave nothing to
    // loop over.
    std::vector<std::string> friendsGlobalIds;
    static constexpr auto fields() {
        using R = SocialFriendsGlobalIdsContract;
        return std::tuple{server::records::field("friendsGlobalIds", &R::friendsGlobalIds).mayBeAbsent()};
    }
};

// The reply of "getPokerFriendsGlobalIds".
struct PokerFriendsGlobalIdsContract {
    // Confirmed and unconfirmed friends come as two lists, each of which may be absent without the
    // other.
    std::vector<std::string> confirmedFriendsGlobalIds;
    std::vector<std::string> unconfirmedFriendsGlobalIds;
    static constexpr auto fields() {
        using R = PokerFriendsGlobalIdsContract;
        return std::tuple{
            server::records::field("confirmedFriendsGlobalIds", &R::confirmedFriendsGlobalIds).mayBeAbsent(),
            server::records::field("unconfirmedFriendsGlobalIds", &R::unconfirmedFriendsGlobalIds)
                .mayBeAbsent()};
    }
};

}  // namespace qx
