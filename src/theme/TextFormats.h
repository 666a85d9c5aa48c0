/*
 * Describes the theme's text formats as compile-time data: a row per format says which font, size,
 * colour, alignment and spacing it takes, and at which stage it is built. A row either names a
 * font itself or, in the Derived set, names an earlier format to copy and the values to change. A
 * format's enumeration value is also its position in the table, one ahead of the array index,
 * which is what formatRow() relies on. Static assertions tie the enumeration to the table, so a
 * format added, removed or moved in one of them alone stops the build.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/scene/BitmapFont.h"
#include "theme/ThemeConstants.h"

namespace qx::theme {

// Every text format of the theme, under the theme's field names. The order of the
// rows below is the order they are built in.
enum class Format : std::uint8_t {
    // Zero, so the real formats start at 1. It has no row; FormatRow::base uses it to say that
    // nothing is copied.
    None,
    // Built by initialize(): vector, no asset needed.
    PreloaderStatusTextFormat,
    PreloaderProgressTextFormat,
    PreloaderButton,
    // Built by initializeControls(), through getBitmapFontTextFormat.
    SmallBitmapFontTextFormat,
    SmallCenteredBitmapFontTextFormat,
    SmallYellowBitmapFontTextFormat,
    SmallGoldenBitmapFontTextFormat,
    // This format and the next two have no theme size in their rows, so they follow the font's own
    // size and not the 7 units (14 x 0.5) of the plain small format.
    SmallBlueBitmapFontTextFormat,
    SmallGrayBitmapFontTextFormat,
    SmallBlackBitmapFontTextFormat,
    // More than SmallGray centred: its row takes the font's own size less 3, so a font made at 20
    // would give 17.
    SmallGrayCenteredBitmapFontTextFormat,
    SemiSmallBitmapFontTextFormat,
    SemiSmallCenteredBitmapFontTextFormat,
    SemiSmallGoldenBitmapFontTextFormat,
    SemiSmallSilverBitmapFontTextFormat,
    // RateUsCheckLabel is copied from this format, so a new font or size here reaches that label
    // too.
    MiddleBitmapFontTextFormat,
    MiddleCenteredBitmapFontTextFormat,
    MiddleYellowBitmapFontTextFormat,
    // Has a yellow of its own, 0xFFEC4C, so a change to YELLOW_LABEL_TEXT_COLOR reaches
    // MiddleYellow but not this one.
    MiddleYellowCenteredBitmapFontTextFormat,
    MiddleGreenBitmapFontTextFormat,
    MiddleRedBitmapFontTextFormat,
    MiddleBlueBitmapFontTextFormat,
    MiddleBlueCenteredBitmapFontTextFormat,
    // At 0xC0C1C2 this grey is lighter than the 0x999999 of MiddleLightGray, whatever the names
    // suggest.
    MiddleGrayCenteredBitmapFontTextFormat,
    MiddleLightGrayBitmapFontTextFormat,
    MiddleGoldenBitmapFontTextFormat,
    MiddleSilverBitmapFontTextFormat,
    SemiLargeBitmapFontTextFormat,
    // The base of SemiLargeCenteredDarkGreenLabel, which keeps everything but the colour.
    SemiLargeCenteredBitmapFontTextFormat,
    SemiLargeCenteredRedBitmapFontTextFormat,
    SemiLargeCenteredDarkRedBitmapFontTextFormat,
    SemiLargeCenteredGreenBitmapFontTextFormat,
    SemiLargeBlueBitmapFontTextFormat,
    SemiLargeLightGrayBitmapFontTextFormat,
    SemiLargeGoldenBitmapFontTextFormat,
    SemiLargeSilverBitmapFontTextFormat,
    DefaultLargeBitmapFontTextFormat,
    LargeCenteredBitmapFontTextFormat,
    DefaultLargeGrayBitmapFontTextFormat,
    LargeBlueBitmapFontTextFormat,
    LargeBlueCenteredBitmapFontTextFormat,
    // Pure 0xFF0000, while the middle and semi-large reds share RED_LABEL_TEXT_COLOR, 0xBB0000.
    LargeRedBitmapFontTextFormat,
    LargeBlackBitmapFontTextFormat,
    LargeGoldenBitmapFontTextFormat,
    LargeSilverBitmapFontTextFormat,
    // The base of LargeWhileShadowNoKerningLabel and GoodLuckGreenLabel: font and colour carry
    // over to both, the size only to the first.
    LargeWhileShadowBitmapFontTextFormat,
    LargeYelowShadowBitmapFontTextFormat,
    GiantBitmapFontTextFormat,
    GiantBoldBitmapFontTextFormat,
    GiantBoldBitmapFontTextFormatGreen,
    GiantBoldCenteredBitmapFontTextFormat,
    GiantBoldSilverTextFormat,
    GiantBoldCenteredSilverTextFormat,
    GiantGoldCenteredTextFormat,
    SuperGiantBoldBitmapFontTextFormat,
    SuperGiantGoldBitmapFontTextFormat,
    // 80 units in size (160 x 0.5), and the only row on the kSuperGiantNumbers font.
    ExtremelyGiantBoldBitmapFontTextFormat,
    DecoreIntensiveMiddleSilverFontTextFormat,
    DecoreIntensiveMiddleGoldFontTextFormat,
    DecoreIntensiveLargeFontTextFormat,
    GiantGreyTextFormat,
    // Vector formats of initializeControls().
    GroupLabelTextFormat,
    NickNameLabelTextFormat,
    NickNameLabelRedTextFormat,
    NickNameLabelGoldTextFormat,
    // Differs from NickNameLabelGold in family as well as size: semibold at 11 units, not regular
    // at 9.
    NickNameLabelGoldSemiLargeTextFormat,
    BlackListLabelTextFormat,
    // Made from the font name directly, at the font's own size.
    MyriadProBoldNumbersYellowBitmapFontStyles,
    // Formats of single styles that change one value of a shared format: made once
    // from it, so the shared one keeps its values.
    SemiLargeCenteredDarkGreenLabel,
    LargeWhileShadowNoKerningLabel,
    LargeYelowShadowNoKerningLabel,
    RateUsCheckLabel,
    // Changes two values of its base, the size and the alignment. Its size of 10 is final and is
    // not multiplied by the theme scale.
    SmallNumbersYellowCentered,
    // Only the size differs from the base, 18 units against 14. Its row sets no derived colour, so
    // the base's white stays.
    GoodLuckGreenLabel,
    // Stands after the copies, but its row is in the Main set and names a vector family itself, so
    // it has no base.
    CrossLineVectorDefault,
    // Built by initializeLobby() and initializeMiniGames(), each time anew.
    GiantestGoldShadowBitmapFontTextFormat,
    // This format and the next share font, size (20 x 0.5 = 10), right alignment and letter
    // spacing, and differ only in colour. Keep the rest equal, so that a text keeps its width when
    // one replaces the other.
    AutomateLargeBitmapFontTextFormatDarkGreen,
    AutomateLargeBitmapFontTextFormatWhite,
    // The same holds for this pair, at 15.5 units (31 x 0.5) and with the narrower spacing.
    AutomateGiantBitmapFontTextFormatDarkGrey,
    AutomateGiantBitmapFontTextFormatYellow,
    // 81 with the present list: None and 80 formats. A new format goes above it, with its row at
    // the matching place in kFormatRows.
    Count,
};

// When a format is built, and from what.
enum class FormatSet : std::uint8_t {
    Preloader,   // initialize()
    Main,        // initializeControls(), through getBitmapFontTextFormat (bitmap) or directly (vector)
    // Used by a single row, whose font kConvexGold is not among kMainFontLookups.
    MainDirect,  // initializeControls(), from the font name, failing with the toolkit's own error
    // Rows are built in table order, so a base must stand before its copies. No derived format
    // here is the base of another.
    Derived,     // initializeControls(), a copy of another format with one value changed
    Lobby,       // initializeLobby()
    MiniGames,   // initializeMiniGames()
};

inline constexpr double kOwnSize = NAN;

// Rows outside the Derived set are filled by position, so a field inserted in the middle would
// shift the values after it; add new ones at the end. Derived rows use designated initializers,
// which must follow the declaration order too.
struct FormatRow {
    Format id;
    FormatSet set;
    // A bitmap font name, or a vector family when vector is true.
    std::string_view font;
    // Has to match the kind of name in font: "MyriadPro-Regular" is a vector family,
    // "myriad_pro_semibold" a bitmap font.
    bool vector = false;
    // The size: a theme size, or the font's own size (plus ownSizeOffset) when absent.
    Size size = Size::Count;
    // Counts only while size is Size::Count. That value is one past the last entry of ThemeSizes,
    // so test for it before looking a size up there.
    double ownSizeOffset = 0;
    // The rows on gold and silver fonts leave it white, the value the theme also uses for a
    // picture in its own colours (NO_TINT).
    std::uint32_t color = 0xFFFFFF;
    scene::HAlign align = scene::HAlign::Left;
    // Set only by the MiniGames rows.
    double letterSpacing = 0;
    // Derived formats: the format copied, and what changes.
    Format base = Format::None;
    // NaN means that the base's size is kept. NaN is unequal even to itself, so test it with
    // std::isnan, not with ==.
    double derivedSize = NAN;
    // Needed because color holds white even when a row gives none. Without the flag,
    // LargeYelowShadowNoKerningLabel would seem to ask for white in place of its base's 0xFFFF00.
    bool derivedColor = false;
    bool kerning = true;
    // Tells an alignment given on purpose from the default Left, as derivedColor does for the
    // colour.
    bool derivedAlign = false;
};

using scene::HAlign;
inline constexpr const char* kSemibold = "myriad_pro_semibold";
inline constexpr const char* kBold = "myriad_pro_bold";
inline constexpr const char* kGold = "myriad_pro_semibold_gold";
inline constexpr const char* kSilver = "myriad_pro_semibold_silver";
inline constexpr const char* kShadow = "myriad_pro_bold_condense_shadow";
inline constexpr const char* kGothamSilver = "gotham_bold_italic_silver";
inline constexpr const char* kGothamGold = "gotham_bold_italic_gold";
inline constexpr const char* kSuperGiantNumbers = "superGiantNumbers";
// This font and the two below are not in kMainFontLookups: the rows naming them belong to the
// MainDirect, Lobby and MiniGames sets.
inline constexpr const char* kConvexGold = "myriad_pro_convex_gold";
inline constexpr const char* kGoldShadow = "myriad_pro_semibold_gold_shadow";
inline constexpr const char* kDigitaw = "digitawExtended";

// The eight fonts initializeControls() looks up first, in this order.
inline constexpr std::array<std::string_view, 8> kMainFontLookups{
    kSemibold, kBold, kGothamSilver, kGothamGold, kGold, kSilver, kSuperGiantNumbers, kShadow};

// The letter spacing of the two top automat formats: the theme scale plus the asset
// scale coefficient; of the two bottom ones: the theme scale times 1.5.
inline constexpr double kTopAutomateSpacing = THEME_SCALE + ASSET_SCALE_COEFFICIENT;
// With the scale at 0.5 this is 0.75, half the top formats' 0.5 + 1 = 1.5, although the bottom
// digits are the larger ones.
inline constexpr double kBottomAutomateSpacing = THEME_SCALE * 1.5;

// clang-format off
inline constexpr FormatRow kFormatRows[] = {
    {Format::PreloaderStatusTextFormat, FormatSet::Preloader, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::LargeFont, 0, PRELOADER_STATUS_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::PreloaderProgressTextFormat, FormatSet::Preloader, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::MiddleFont, 0, PRELOADER_PROGRESS_LABEL_TEXT_COLOR},
    {Format::PreloaderButton, FormatSet::Preloader, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::SemiLargeFont},

    // small
    {Format::SmallBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SmallFont},
    {Format::SmallCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SmallFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::SmallYellowBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SmallFont, 0, YELLOW_LABEL_TEXT_COLOR},
    {Format::SmallGoldenBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::SmallFont},
    {Format::SmallBlueBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::Count, 0, 0x007AFF},
    {Format::SmallGrayBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::Count, 0, 0x7D7D7D},
    {Format::SmallBlackBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::Count, 0, 0x000000},
    {Format::SmallGrayCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::Count, -3, 0x7D7D7D, HAlign::Center},
    // semi-small
    {Format::SemiSmallBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiSmallFont},
    {Format::SemiSmallCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiSmallFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::SemiSmallGoldenBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::SemiSmallFont},
    {Format::SemiSmallSilverBitmapFontTextFormat, FormatSet::Main, kSilver, false, Size::SemiSmallFont},
    // middle
    {Format::MiddleBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont},
    {Format::MiddleCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::MiddleYellowBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, YELLOW_LABEL_TEXT_COLOR},
    {Format::MiddleYellowCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, 0xFFEC4C, HAlign::Center},
    {Format::MiddleGreenBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, GREEN_LABEL_TEXT_COLOR},
    {Format::MiddleRedBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, RED_LABEL_TEXT_COLOR},
    {Format::MiddleBlueBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, BLUE_LABEL_TEXT_COLOR},
    {Format::MiddleBlueCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, BLUE_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::MiddleGrayCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, 0xC0C1C2, HAlign::Center},
    {Format::MiddleLightGrayBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::MiddleFont, 0, LIGHT_GRAY_LABEL_TEXT_COLOR},
    {Format::MiddleGoldenBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::MiddleFont},
    {Format::MiddleSilverBitmapFontTextFormat, FormatSet::Main, kSilver, false, Size::MiddleFont},
    // semi-large
    {Format::SemiLargeBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont},
    {Format::SemiLargeCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::SemiLargeCenteredRedBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, RED_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::SemiLargeCenteredDarkRedBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, DARK_RED_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::SemiLargeCenteredGreenBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, GREEN_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::SemiLargeBlueBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, BLUE_LABEL_TEXT_COLOR},
    {Format::SemiLargeLightGrayBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::SemiLargeFont, 0, LIGHT_GRAY_LABEL_TEXT_COLOR},
    {Format::SemiLargeGoldenBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::SemiLargeFont},
    {Format::SemiLargeSilverBitmapFontTextFormat, FormatSet::Main, kSilver, false, Size::SemiLargeFont},
    // large
    {Format::DefaultLargeBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont},
    {Format::LargeCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::DefaultLargeGrayBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, 0x808080},
    {Format::LargeBlueBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, BLUE_LABEL_TEXT_COLOR},
    {Format::LargeBlueCenteredBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, BLUE_LABEL_TEXT_COLOR, HAlign::Center},
    {Format::LargeRedBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, 0xFF0000},
    {Format::LargeBlackBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::LargeFont, 0, 0x000000},
    {Format::LargeGoldenBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::LargeFont},
    {Format::LargeSilverBitmapFontTextFormat, FormatSet::Main, kSilver, false, Size::LargeFont},
    {Format::LargeWhileShadowBitmapFontTextFormat, FormatSet::Main, kShadow, false, Size::LargeFont},
    {Format::LargeYelowShadowBitmapFontTextFormat, FormatSet::Main, kShadow, false, Size::LargeFont, 0, 0xFFFF00},
    // giant
    {Format::GiantBitmapFontTextFormat, FormatSet::Main, kSemibold, false, Size::GiantFont},
    {Format::GiantBoldBitmapFontTextFormat, FormatSet::Main, kBold, false, Size::GiantFont},
    {Format::GiantBoldBitmapFontTextFormatGreen, FormatSet::Main, kBold, false, Size::GiantFont, 0, 0x008000},
    {Format::GiantBoldCenteredBitmapFontTextFormat, FormatSet::Main, kBold, false, Size::GiantFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::GiantBoldSilverTextFormat, FormatSet::Main, kSilver, false, Size::GiantFont},
    {Format::GiantBoldCenteredSilverTextFormat, FormatSet::Main, kSilver, false, Size::GiantFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::GiantGoldCenteredTextFormat, FormatSet::Main, kGold, false, Size::GiantFont, 0, 0xFFFFFF, HAlign::Center},
    // super giant
    {Format::SuperGiantBoldBitmapFontTextFormat, FormatSet::Main, kBold, false, Size::SuperGiantFont},
    {Format::SuperGiantGoldBitmapFontTextFormat, FormatSet::Main, kGold, false, Size::SuperGiantFont},
    // extremely giant
    {Format::ExtremelyGiantBoldBitmapFontTextFormat, FormatSet::Main, kSuperGiantNumbers, false, Size::ExtremelyGiantFont},
    // decorative
    {Format::DecoreIntensiveMiddleSilverFontTextFormat, FormatSet::Main, kGothamSilver, false, Size::DecoreIntensiveMiddleFont},
    {Format::DecoreIntensiveMiddleGoldFontTextFormat, FormatSet::Main, kGothamGold, false, Size::DecoreIntensiveMiddleFont},
    {Format::DecoreIntensiveLargeFontTextFormat, FormatSet::Main, kGothamSilver, false, Size::DecoreIntensiveLargeFont},
    // giant grey
    {Format::GiantGreyTextFormat, FormatSet::Main, kSemibold, false, Size::GiantFont, 0, GREY_LABEL_TEXT_COLOR, HAlign::Center},

    {Format::GroupLabelTextFormat, FormatSet::Main, MYRIAD_PRO_SEMI_BOLD_FONT_NAME, true, Size::SemiLargeFont},
    {Format::NickNameLabelTextFormat, FormatSet::Main, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::MiddleFont},
    {Format::NickNameLabelRedTextFormat, FormatSet::Main, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::MiddleFont, 0, 0xFF0000},
    {Format::NickNameLabelGoldTextFormat, FormatSet::Main, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::MiddleFont, 0, DARK_YELLOW_LABEL_TEXT_COLOR},
    {Format::NickNameLabelGoldSemiLargeTextFormat, FormatSet::Main, MYRIAD_PRO_SEMI_BOLD_FONT_NAME, true, Size::SemiLargeFont, 0, DARK_YELLOW_LABEL_TEXT_COLOR},
    {Format::BlackListLabelTextFormat, FormatSet::Main, MYRIAD_PRO_SEMI_BOLD_FONT_NAME, true, Size::SemiLargeFont, 0, 0xFFFFFF, HAlign::Center},

    {Format::MyriadProBoldNumbersYellowBitmapFontStyles, FormatSet::MainDirect, kConvexGold, false, Size::Count},

    {.id = Format::SemiLargeCenteredDarkGreenLabel, .set = FormatSet::Derived, .color = 0x323232, .base = Format::SemiLargeCenteredBitmapFontTextFormat, .derivedColor = true},
    {.id = Format::LargeWhileShadowNoKerningLabel, .set = FormatSet::Derived, .base = Format::LargeWhileShadowBitmapFontTextFormat, .kerning = false},
    {.id = Format::LargeYelowShadowNoKerningLabel, .set = FormatSet::Derived, .base = Format::LargeYelowShadowBitmapFontTextFormat, .kerning = false},
    {.id = Format::RateUsCheckLabel, .set = FormatSet::Derived, .color = 0xBABABA, .base = Format::MiddleBitmapFontTextFormat, .derivedColor = true},
    {.id = Format::SmallNumbersYellowCentered, .set = FormatSet::Derived, .align = HAlign::Center, .base = Format::MyriadProBoldNumbersYellowBitmapFontStyles, .derivedSize = 10, .derivedAlign = true},
    // 36 x the theme scale.
    {.id = Format::GoodLuckGreenLabel, .set = FormatSet::Derived, .base = Format::LargeWhileShadowBitmapFontTextFormat, .derivedSize = 36 * THEME_SCALE},
    {Format::CrossLineVectorDefault, FormatSet::Main, MYRIAD_PRO_REGULAR_FONT_NAME, true, Size::MiddleFont},

    {Format::GiantestGoldShadowBitmapFontTextFormat, FormatSet::Lobby, kGoldShadow, false, Size::GiantestFont, 0, 0xFFFFFF, HAlign::Center},
    {Format::AutomateLargeBitmapFontTextFormatDarkGreen, FormatSet::MiniGames, kDigitaw, false, Size::TopAutomateFont, 0, 0x365238, HAlign::Right, kTopAutomateSpacing},
    {Format::AutomateLargeBitmapFontTextFormatWhite, FormatSet::MiniGames, kDigitaw, false, Size::TopAutomateFont, 0, 0xFFFFFF, HAlign::Right, kTopAutomateSpacing},
    {Format::AutomateGiantBitmapFontTextFormatDarkGrey, FormatSet::MiniGames, kDigitaw, false, Size::BottomAutomateFont, 0, 0x515052, HAlign::Right, kBottomAutomateSpacing},
    {Format::AutomateGiantBitmapFontTextFormatYellow, FormatSet::MiniGames, kDigitaw, false, Size::BottomAutomateFont, 0, 0xFFDA4D, HAlign::Right, kBottomAutomateSpacing},
};
// clang-format on

inline constexpr std::size_t kFormatCount = std::size_t(Format::Count);
// Count includes None, which has no row, hence the minus one. This check alone would miss two
// swapped rows, or one listed twice in place of another; the order check below catches both.
static_assert(std::size(kFormatRows) == kFormatCount - 1, "one row per format");
// Rows stand in the enumeration's order, so a format's row is found by its value.
constexpr bool formatRowsInOrder() {
    for (std::size_t i = 0; i < std::size(kFormatRows); ++i) {
        // Index 0 must hold the format of value 1. If the rows at 3 and 4 were swapped, the loop
        // would stop at i = 3, where Format(4) is expected.
        if (kFormatRows[i].id != Format(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(formatRowsInOrder(), "format rows in the order of Format");
// Takes a real format only: None would wrap 0 - 1 round to the largest std::size_t, and Count
// would index one past the last row. SmallBitmapFontTextFormat, for example, has value 4 and gives
// index 3. The reference points into a constant table, so it stays valid for the whole run.
inline constexpr const FormatRow& formatRow(Format f) {
    return kFormatRows[std::size_t(f) - 1];
}

}  // namespace qx::theme
