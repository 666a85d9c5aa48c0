#pragma once

#include <any>
#include <string>

#include "notifications/model/Notification.h"

namespace qx::notifications {

class NotificationService;

// The kinds' names, as the feeders add them.
struct NotificationKind {
    static constexpr const char* PRIVATE_MESSAGE = "NotificationPrivateMessage";
    static constexpr const char* ASK_OUR_FRIENDSHIP = "NotificationAskOurFriendship";
    static constexpr const char* APPLICATION_CONFIRMED = "NotificationApplicationConfirmed";
    static constexpr const char* OUR_SOCIAL_PROFILE_UNLOCKED = "NotificationOurSocialProfileUnlocked";
    static constexpr const char* ON_OPEN_USER_SOCIAL = "NotificationOnOpenUserSocial";
    static constexpr const char* RESPECT_RECEIVED = "NotificationRespectReceived";
    static constexpr const char* VISIT_BONUS = "NotificationVisitBonus";
    static constexpr const char* MOBILE_INSTALL = "NotificationMobileInstall";
    static constexpr const char* OBTAIN_CURRENCY = "NotificationObtainCurrency";
    static constexpr const char* BUY_VIP = "NotificationBuyVIP";
    static constexpr const char* VIP_BONUS = "NotificationVIPBonus";
    static constexpr const char* GIFT_RECEIVED = "NotificationGiftReceived";
    static constexpr const char* NEW_ACHIEVEMENT = "NotificationNewAchievement";
    static constexpr const char* NEW_LEVEL = "NotificationNewLevel";
    static constexpr const char* ON_COLLECTION_ITEM = "NotificationOnCollectionItem";
    static constexpr const char* ON_COLLECTION_FULL = "NotificationOnCollectionFull";
    static constexpr const char* SOCIAL_AUTH_GUEST = "NotificationSocialAuthGuest";
    static constexpr const char* ON_GAME_TOURNEY = "NotificationOnGameTourney";
    static constexpr const char* KNOCK_OUT_PLAYER = "NotificationKnockOutPlayer";
};

// The data getNotification compares a player kind with.
struct UserIdData {
    std::string globalUserId;
};

// The data getNotification compares a tourney invitation with.
struct TourneyTableIdData {
    int tableId = 0;
};

// The value at that position as a T; std::bad_any_cast when missing or of another type.
template <class T>
const T& valueAt(const NotificationValues& values, std::size_t index) {
    if (index >= values.size()) {
        throw std::bad_any_cast();
    }
    return std::any_cast<const T&>(values[index]);
}

// The six kinds about other players.
void registerPlayerKinds(NotificationService& queue);
// The eleven kinds of rewards, bonuses and notices.
void registerRewardKinds(NotificationService& queue);
// A tourney invitation's prize pool: the shares of prizes ("50,30,20", percent) of
// minDeposit; NaN when a share is no number.
double tourneyPrizePool(const std::string& prizes, double minDeposit);
// The chips a registration takes: minDeposit and 30 % more for "KNOCKOUT", 10 % else.
double tourneyEntryPrice(const std::string& sngType, double minDeposit);
// The two kinds of the sit-and-go tourneys.
void registerTourneyKinds(NotificationService& queue);

}  // namespace qx::notifications
