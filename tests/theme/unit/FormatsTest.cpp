// Text formats: the ones at a font's own size, the automat spacings on every scale set,
// and the styles that change one value of a shared format without changing it for others.
#include <gtest/gtest.h>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::theme {
namespace {

using testing::ThemeFixture;

// The packed fonts' native sizes in stage units: their descriptor size over the scale.
constexpr double kSemiboldOwnSize = 14, kConvexGoldOwnSize = 12;

// Sizes are given in stage units, so one expected number per format serves all three scale sets. A
// theme that forgot to divide a font's size by the scale would pass at set 1 and fail at sets 2
// and 3.
TEST(ThemeFormats, OwnSizesAndAutomatSpacingsHoldOnEveryScaleSet) {
    testing::ensureGuiApplication();
    struct Case {
        Format format;
        double size;
        double letterSpacing;
    };
    // The expected numbers are written out, not read back from the theme, so a changed format
    // fails here. The centred grey one sits 3 units below the font's own size: 14 - 3 = 11.
    const Case cases[] = {
        {Format::SmallBlueBitmapFontTextFormat, kSemiboldOwnSize, 0},
        {Format::SmallGrayBitmapFontTextFormat, kSemiboldOwnSize, 0},
        {Format::SmallBlackBitmapFontTextFormat, kSemiboldOwnSize, 0},
        {Format::SmallGrayCenteredBitmapFontTextFormat, kSemiboldOwnSize - 3, 0},
        {Format::SmallBitmapFontTextFormat, 7, 0},
        {Format::AutomateLargeBitmapFontTextFormatDarkGreen, 10, 1.5},
        {Format::AutomateLargeBitmapFontTextFormatWhite, 10, 1.5},
        {Format::AutomateGiantBitmapFontTextFormatDarkGrey, 15.5, 0.75},
        {Format::AutomateGiantBitmapFontTextFormatYellow, 15.5, 0.75},
    };
    // A new world is built for each scale and destroyed at the end of the pass, so no format made
    // for one set can reach the next.
    for (int scale = 1; scale <= 3; ++scale) {
        themegallery::ThemeWorld world(scale);
        for (const Case& c : cases) {
            const auto f = world.theme.format(c.format);
            // A null format must stop the test here, because the lines below dereference it. The
            // formats and sets after it then go unchecked.
            ASSERT_TRUE(f) << int(c.format);
            EXPECT_DOUBLE_EQ(f->effectiveSize(), c.size) << "format " << int(c.format) << " at set " << scale;
            EXPECT_DOUBLE_EQ(f->letterSpacing, c.letterSpacing)
                << "format " << int(c.format) << " at set " << scale;
        }
        const auto numbers = world.theme.format(Format::MyriadProBoldNumbersYellowBitmapFontStyles);
        // A NaN size means that none was set, and effectiveSize() then falls back to the font's
        // own 12. NaN equals nothing, itself included, so it needs isnan.
        EXPECT_TRUE(std::isnan(numbers->size)) << "drawn at the font's own size";
        EXPECT_DOUBLE_EQ(numbers->effectiveSize(), kConvexGoldOwnSize) << "at set " << scale;
    }
}

// A style that needs another value of a shared format shows it; every other control
// that uses the shared format keeps the value it was built with.
TEST_F(ThemeFixture, StylesThatChangeAValueLeaveTheSharedFormatAsBuilt) {
    // The styles have to be registered before styled() looks their names up.
    initializeAll();
    auto& darkGreen = styled<ui::Label>({"theme_style_name_label_semilarge_centered_dark_green"});
    auto& action = styled<ui::Button>({"theme_style_name_button_action"});
    EXPECT_EQ(darkGreen.textFormat()->color, scene::Color::rgb(0x323232));
    EXPECT_EQ(darkGreen.textFormat()->align, scene::HAlign::Center);
    // This compares pointers: the button holds the shared format object itself, not an equal copy.
    // A style that recoloured that object would therefore recolour this button too.
    EXPECT_EQ(action.labelFormat(), format(Format::SemiLargeCenteredBitmapFontTextFormat));
    EXPECT_EQ(action.labelFormat()->color, scene::Color::white());

    auto& green = styled(std::make_unique<GoodLuckButton>(sets().main()),
                         {"style_name_mini_games_goodluck_button_green"});
    auto& banner = styled<ui::Label>({"theme_style_name_label_large_while_shadow"});
    // The button keeps the shared format's font but shows it at 18, while the shared size stays
    // 14.
    EXPECT_EQ(green.labelFormat()->size, 18);
    EXPECT_EQ(green.labelFormat()->font, format(Format::LargeWhileShadowBitmapFontTextFormat)->font);
    EXPECT_EQ(banner.textFormat()->size, 14);
    EXPECT_FALSE(banner.textFormat()->kerning);
    // The shared format is read after both styles have run. Had either written to it directly,
    // kerning would be off or the size would be 18 here.
    EXPECT_TRUE(format(Format::LargeWhileShadowBitmapFontTextFormat)->kerning);
    EXPECT_EQ(format(Format::LargeWhileShadowBitmapFontTextFormat)->size, 14);

    auto& rateUs = styled<ui::Check>({"theme_style_name_check_rate_us"});
    auto& middle = styled<ui::Label>({"theme_style_name_label_middle"});
    EXPECT_EQ(rateUs.labelFormat()->color, scene::Color::rgb(0xBABABA));
    // The check is styled before the label, so a grey written into a format they share would show
    // up here instead of white.
    EXPECT_EQ(middle.textFormat()->color, scene::Color::white());

    auto& numbers =
        styled<miniGames::CurrencyContainer>({"style_name_mini_games_small_numbers_yellow_container"});
    numbers.setText("100");
    numbers.validate();
    // The renderer's format is read after setText() and validate(), so these are the values the
    // text is drawn with.
    const auto& shown = *numbers.textRenderer()->textFormat();
    EXPECT_EQ(shown.size, 10);
    EXPECT_EQ(shown.align, scene::HAlign::Center);
    const auto shared = format(Format::MyriadProBoldNumbersYellowBitmapFontStyles);
    EXPECT_EQ(shown.font, shared->font);
    EXPECT_EQ(shared->align, scene::HAlign::Left);
}

}  // namespace
}  // namespace qx::theme
