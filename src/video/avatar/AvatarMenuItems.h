#pragma once

#include <vector>

#include "video/avatar/AvatarMenu.h"

namespace qx::video {

// The items the avatar menu's callers list, in their order; none sets isEnabled, so
// which buttons exist is the whole rule.
struct AvatarMenuItems {
    static constexpr const char* SHOW_PROFILE = "showProfile";
    static constexpr const char* OPEN_MARKET = "openMarket";
    static constexpr const char* OPEN_REBUY = "openRebuy";
    static constexpr const char* SEND_GIFT = "sendGift";
    static constexpr const char* SEND_RESPECT = "sendRespect";
    static constexpr const char* CLAIM_VIDEO = "claimVideo";
    static constexpr const char* PRIVATE_MESSAGE = "privateMessage";
    static constexpr double BUTTON_SIZE = 30;

    // A seat's: the profile, then the market and the rebuy at the own seat, or the
    // gift, the respect, the video complaint (video tables only) and the private chat.
    static std::vector<AvatarMenuItem> forSeat(bool ownSeat, bool videoTable);
    // A tile of the lobby's webcam wall.
    static std::vector<AvatarMenuItem> forWebcamWall();
};

}  // namespace qx::video
