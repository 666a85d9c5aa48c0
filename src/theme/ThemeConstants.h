#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/scene/Stage.h"

namespace qx::theme {

// The theme's scale: every base size below is multiplied by it.
inline constexpr double THEME_SCALE = 0.5;
// AssetUtil's scale coefficient: 1 on every scale set.
inline constexpr double ASSET_SCALE_COEFFICIENT = 1;

// Heights in percent of the stage height (SHP).
inline constexpr double DEFAULT_BUTTON_HEIGHT_SHP = 8;
inline constexpr double THIN_BUTTON_HEIGHT_SHP = 5;
inline constexpr double LARGE_BUTTON_HEIGHT_SHP = 12;
inline constexpr double PROFILE_BUTTON_WIDTH_SHP = 10.5;
inline constexpr double PROFILE_BUTTON_HEIGHT_SHP = 10.5;
inline constexpr double DEFAULT_SLIDER_THUMB_SIZE_SHP = 8;
inline constexpr double DEFAULT_TOGGLE_SWITCH_THUMB_SIZE_SHP = 6;
inline constexpr double DISABLED_BUTTON_ICON_ALPHA = 0.4;
inline constexpr double BUTTON_SCALE_WHEN_DOWN_DEFAULT = 0.95;

inline constexpr const char* MYRIAD_PRO_REGULAR_FONT_NAME = "MyriadPro-Regular";
inline constexpr const char* MYRIAD_PRO_SEMI_BOLD_FONT_NAME = "MyriadPro-Semibold";
// The text editors' family; the application draws it with the regular vector font.
inline constexpr const char* HELVETICA_FONT_NAME = "Helvetica";

// Palette (0xRRGGBB).
inline constexpr std::uint32_t PRELOADER_STATUS_LABEL_TEXT_COLOR = 0xFFFFFF;
inline constexpr std::uint32_t PRELOADER_PROGRESS_LABEL_TEXT_COLOR = 0x95DCF7;
inline constexpr std::uint32_t YELLOW_LABEL_TEXT_COLOR = 0xDAD871;
inline constexpr std::uint32_t GREEN_LABEL_TEXT_COLOR = 0x3AFB5A;
inline constexpr std::uint32_t RED_LABEL_TEXT_COLOR = 0xBB0000;
inline constexpr std::uint32_t DARK_RED_LABEL_TEXT_COLOR = 0x381C00;
inline constexpr std::uint32_t BLUE_LABEL_TEXT_COLOR = 0x6BD1FF;
inline constexpr std::uint32_t GREY_LABEL_TEXT_COLOR = 0x666666;
inline constexpr std::uint32_t LIGHT_GRAY_LABEL_TEXT_COLOR = 0x999999;
inline constexpr std::uint32_t DARK_YELLOW_LABEL_TEXT_COLOR = 0xCC9900;
// Tints of the skins and icons.
inline constexpr std::uint32_t DISABLED_TINT = 0x555555;
inline constexpr std::uint32_t SELECTED_PARTITION_TINT = 0xFFD47B;
inline constexpr std::uint32_t ONLINE_USER_TINT = 0x66CC00;
// A message a moderator deleted.
inline constexpr std::uint32_t DELETED_MESSAGE_COLOR = 0xCC0000;
// A clear white (0xAARRGGBB): a layer that only catches the touches beside a menu.
inline constexpr std::uint32_t CLEAR_WHITE_ARGB = 0x00FFFFFF;
// The daily bonus's days: one still to come, and the day reached.
inline constexpr std::uint32_t LATER_DAY_TINT = 0xFF0000;
inline constexpr std::uint32_t REACHED_DAY_TINT = 0x008000;
// The rows of a drop-down of preset texts, and the chosen row.
inline constexpr std::uint32_t SLATE_ROW_COLOR = 0x2B3A4A;
inline constexpr std::uint32_t CHOSEN_ROW_COLOR = 0x2F6DB5;
// White: a picture or a plate in its own colours.
inline constexpr std::uint32_t NO_TINT = 0xFFFFFF;
// The market cards' captions, the special offer's border and a locked card's picture.
inline constexpr std::uint32_t MARKET_HIT_CAPTION_COLOR = 0xFFA303;
inline constexpr std::uint32_t MARKET_DOUBLE_CAPTION_COLOR = 0x9E2400;
inline constexpr std::uint32_t MARKET_BENEFIT_CAPTION_COLOR = 0x189200;
inline constexpr std::uint32_t MARKET_BENEFIT_BORDER_COLOR = 0x25E200;
inline constexpr std::uint32_t MARKET_OFFER_WALL_CAPTION_COLOR = 0x1B4484;
inline constexpr std::uint32_t MARKET_LOCKED_TINT = 0x757575;
// The plate under a mini-game's message.
inline constexpr std::uint32_t MINI_GAMES_MESSAGE_PLATE_COLOR = 0x140C1C;
// A red suit's glyph on a mini-game's card.
inline constexpr std::uint32_t MINI_GAMES_RED_SUIT_COLOR = 0xFF0000;
// The enter arrow of a table or a sit-and-go that takes no one now.
inline constexpr std::uint32_t CLOSED_ENTRY_TINT = 0x808080;
// The lobby: a help card outside the combination it shows, the webcam wall's handle
// and a tile's ground under the video, the realm badges of the account page, and the
// rows of the language picker.
inline constexpr std::uint32_t HELP_CARD_OUT_OF_COMBO_TINT = 0x999999;
inline constexpr std::uint32_t WEB_CAM_BUTTON_FILL_COLOR = 0x16222E;
inline constexpr std::uint32_t WEB_CAM_BUTTON_EDGE_COLOR = 0x6FA8D8;
inline constexpr std::uint32_t WEB_CAM_TILE_GROUND_COLOR = 0x0B0F14;
inline constexpr std::uint32_t VK_FB_REALM_TINT = 0x192C60;
inline constexpr std::uint32_t GOOGLE_PLAY_REALM_TINT = 0x00CC00;
inline constexpr std::uint32_t OK_REALM_TINT = 0xE48947;
inline constexpr std::uint32_t OTHER_REALM_TINT = 0x00ABE3;
inline constexpr std::uint32_t LANGUAGE_ROW_COLOR = 0x233333;
inline constexpr std::uint32_t CHOSEN_LANGUAGE_ROW_COLOR = 0x233999;

// p percent of the logical stage height (320 units on every screen).
constexpr double shp(double percent) {
    return scene::Stage::kLogicalHeight / 100.0 * percent;
}

// The theme's sizes, from their bases and the theme scale: font sizes in stage units,
// control sizes rounded to whole units (halves up).
enum class Size : std::uint8_t {
    SmallFont,
    SemiSmallFont,
    MiddleFont,
    SemiLargeFont,
    LargeFont,
    GiantFont,
    GiantestFont,
    SuperGiantFont,
    ExtremelyGiantFont,
    DecoreIntensiveMiddleFont,
    DecoreIntensiveLargeFont,
    TopAutomateFont,
    BottomAutomateFont,
    MiddleControl,
    SmallGutter,
    Count,
};

struct SizeRow {
    Size size;
    double base;
    bool wholeUnits;
};

inline constexpr std::array<SizeRow, std::size_t(Size::Count)> kSizeRows{{
    {Size::SmallFont, 14, false},
    {Size::SemiSmallFont, 16, false},
    {Size::MiddleFont, 18, false},
    {Size::SemiLargeFont, 22, false},
    {Size::LargeFont, 28, false},
    {Size::GiantFont, 34, false},
    {Size::GiantestFont, 33, false},  // below the giant size
    {Size::SuperGiantFont, 44, false},
    {Size::ExtremelyGiantFont, 160, false},
    {Size::DecoreIntensiveMiddleFont, 30, false},
    {Size::DecoreIntensiveLargeFont, 36, false},
    {Size::TopAutomateFont, 20, false},
    {Size::BottomAutomateFont, 31, false},
    {Size::MiddleControl, 34, true},
    {Size::SmallGutter, 5, true},
}};

class ThemeSizes {
public:
    static ThemeSizes compute() {
        ThemeSizes s;
        for (const SizeRow& row : kSizeRows) {
            const double v = row.base * THEME_SCALE;
            s.values_[std::size_t(row.size)] = row.wholeUnits ? std::floor(v + 0.5) : v;
        }
        return s;
    }
    double operator[](Size size) const { return values_[std::size_t(size)]; }

private:
    std::array<double, std::size_t(Size::Count)> values_{};
};

}  // namespace qx::theme
