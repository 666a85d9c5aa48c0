/*
 * Puts together the fixed item lists, giving each item just a name and a button style and leaving
 * callbacks and the other options unset.
 */
#include "video/avatar/AvatarMenuItems.h"

namespace qx::video {

namespace {

AvatarMenuItem item(const char* name, const char* style) {
    AvatarMenuItem made;
    made.name = name;
    made.styleName = style;
    return made;
}

}  // namespace

std::vector<AvatarMenuItem> AvatarMenuItems::forSeat(bool ownSeat, bool videoTable) {
    std::vector<AvatarMenuItem> items{item(SHOW_PROFILE, "theme_style_name_button_avatar_profile")};
    if (ownSeat) {
        items.push_back(item(OPEN_MARKET, "theme_style_name_button_avatar_market"));
        items.push_back(item(OPEN_REBUY, "theme_style_name_button_avatar_rebuy"));
        // The own seat ends here with three items, whatever videoTable says.
        return items;
    }
    items.push_back(item(SEND_GIFT, "theme_style_name_button_avatar_gift"));
    items.push_back(item(SEND_RESPECT, "theme_style_name_button_avatar_respect"));
    if (videoTable) {
        items.push_back(item(CLAIM_VIDEO, "theme_style_name_button_avatar_claim"));
    }
    items.push_back(item(PRIVATE_MESSAGE, "theme_style_name_button_avatar_message"));
    return items;
}

std::vector<AvatarMenuItem> AvatarMenuItems::forWebcamWall() {
    auto items = forSeat(false, true);
    // Relies on forSeat adding the private message last; a new item after it would be dropped
    // instead. Here five items become four, with the video complaint kept.
    items.pop_back();  // no private chat from the wall
    return items;
}

}  // namespace qx::video
