// The theme object: its sizes, when names come to answer, its failures, its editors,
// its fonts and how the application model makes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Model.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "platform/scene/FontFamilies.h"
#include "platform/scene/VectorText.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/text/VectorTextRenderer.h"
#include "theme/common/ThemeFixture.h"

namespace qx::theme {
namespace {

using testing::ThemeFixture;

// Font sizes may keep a fraction, as 16.5 and 15.5 do here, while the two control sizes land on
// whole units: the gutter's base of 5 gives 2.5 and is stored as 3.
TEST(ThemeSizes, AreTheBasesTimesOneHalfAndControlSizesAreWholeUnits) {
    struct Case {
        Size size;
        double value;
    };
    const Case cases[] = {
        {Size::SmallFont, 7},
        {Size::SemiSmallFont, 8},
        {Size::MiddleFont, 9},
        {Size::SemiLargeFont, 11},
        {Size::LargeFont, 14},
        {Size::GiantFont, 17},
        {Size::GiantestFont, 16.5},  // smaller than giant
        {Size::SuperGiantFont, 22},
        {Size::ExtremelyGiantFont, 80},
        {Size::DecoreIntensiveMiddleFont, 15},
        {Size::DecoreIntensiveLargeFont, 18},
        {Size::TopAutomateFont, 10},
        {Size::BottomAutomateFont, 15.5},
        {Size::MiddleControl, 17},
        {Size::SmallGutter, 3},  // 2.5 rounds up
    };
    // The table compares exactly, which works because halves and whole numbers have exact double
    // values. Adding a size whose half is not exact in binary would need a tolerant comparison.
    const ThemeSizes sizes = ThemeSizes::compute();
    for (const Case& c : cases) {
        EXPECT_EQ(sizes[c.size], c.value) << "size " << int(c.size);
    }
    // 25.6 has no exact binary form, so this check allows the last few bits to differ. It also
    // shows that shp itself does not round to whole units.
    EXPECT_DOUBLE_EQ(shp(DEFAULT_BUTTON_HEIGHT_SHP), 25.6);
}

// The names each moment registers, and none before it.
TEST_F(ThemeFixture, NamesAnswerOnlyFromTheMomentThatRegistersThem) {
    // A name counts as registered when its control has a registry and that registry holds it.
    // findRegistry may return null for a control without a registry, so the pointer is tested
    // before has() is called, and hasRegistry must agree with it.
    const auto registered = [&](const StyleRow& row) {
        const ui::StyleRegistry* r = theme().findRegistry(slotOf(row.control));
        return r && r->has(row.name) && theme().hasRegistry(slotOf(row.control));
    };
    // The check runs both ways: a row sharing a bit with the mask must answer, and a row sharing
    // none must not. A name registered too early therefore fails just as one registered too late
    // does.
    const auto expectRegistered = [&](std::uint8_t moments, const char* when) {
        for (const StyleRow& row : styleRows()) {
            EXPECT_EQ(registered(row), (row.moments & moments) != 0) << when << ": \"" << row.name << "\"";
        }
    };
    expectRegistered(AtInitialize, "built");
    // Built: only labels and buttons have a registry, and no default is there yet.
    EXPECT_TRUE(theme().hasRegistry(ui::Label::classStyleSlot()));
    EXPECT_TRUE(theme().hasRegistry(ui::Button::classStyleSlot()));
    EXPECT_FALSE(theme().hasRegistry(ui::ToggleButton::classStyleSlot()));
    EXPECT_FALSE(theme().findRegistry(ui::Label::classStyleSlot())->hasDefault());

    // From here on each mask is the union of all moments reached so far, because a later step must
    // not take away names an earlier one registered.
    world->initializeControls();
    expectRegistered(AtInitialize | AtControls, "controls ready");
    for (const StyleRow& row : defaultStyleRows()) {
        EXPECT_TRUE(theme().findRegistry(slotOf(row.control))->hasDefault()) << controlClassName(row.control);
    }
    world->initializeLobby();
    expectRegistered(AtInitialize | AtControls | AtLobby, "lobby ready");
    world->initializeMiniGames();
    expectRegistered(AtInitialize | AtControls | AtLobby | AtMiniGames, "mini-games ready");
}

TEST_F(ThemeFixture, BeforeTheControlsOnlyThePreloaderStylesLookLikeAnything) {
    auto& status = styled<ui::Label>({"label_preloader_status_style"});
    // The cast gives null for any other kind of renderer, so the assertion pins the renderer's
    // type as well as its presence.
    auto* renderer = dynamic_cast<ui::VectorTextRenderer*>(status.textRenderer());
    ASSERT_NE(renderer, nullptr);
    const auto& f = *status.textFormat();
    EXPECT_EQ(f.kind, ui::TextFormat::Kind::Vector);
    EXPECT_EQ(f.fontFamily, "MyriadPro-Regular");
    EXPECT_EQ(f.size, 14);
    EXPECT_EQ(f.color, scene::Color::white());
    EXPECT_EQ(f.align, scene::HAlign::Center);
    EXPECT_FALSE(status.touchable());

    // This style has no look yet. The label keeps a null format and stays touchable, unlike the
    // preloader label above, so no fallback look is applied.
    auto& middle = styled<ui::Label>({"theme_style_name_label_middle"});
    EXPECT_EQ(middle.textFormat(), nullptr);
    EXPECT_TRUE(middle.touchable());
    auto& action = styled<ui::Button>({"theme_style_name_button_action"});
    EXPECT_EQ(action.defaultSkin(), nullptr);
    EXPECT_EQ(action.labelFormat(), nullptr);
}

TEST_F(ThemeFixture, AMissingFontFailsItsFormatWithTheFontSizeAndTheLogTail) {
    // More log than the clip holds: the clip is its last 25,000 characters.
    for (int i = 0; i < 3000; ++i) {
        logs.addLogLine("line " + std::to_string(i) + " of the start-up log");
    }
    // The main set is loaded first because initializeControls takes it as its argument, and the
    // font is removed before that call so that the lookup inside it fails.
    sets().loadMain();
    world->toolkit->fonts().unregisterFont("superGiantNumbers");
    try {
        theme().initializeControls(sets().main());
        FAIL() << "no error";
    } catch (const ThemeError& e) {
        // The lines logged above come to more than 80,000 characters, so the clip is full and its
        // size is exactly 25,000. The tail is read again after the throw and must equal the one
        // inside the message, so a line logged in between would break the match.
        const std::string tail = logs.getLastLogs(25000);
        ASSERT_EQ(tail.size(), 25000u);
        EXPECT_EQ(std::string(e.what()), std::string(ui::kNoBitmapFontMessage) +
                                             " font: superGiantNumbers size: 80\nLast log clip: \n" + tail);
    }
    // The formats before the failing one stay; the rest of initializeControls did not run.
    EXPECT_TRUE(theme().format(Format::SuperGiantGoldBitmapFontTextFormat));
    // The failing format itself stays empty. Its size is the 80 named in the message, the value of
    // ExtremelyGiantFont.
    EXPECT_FALSE(theme().format(Format::ExtremelyGiantBoldBitmapFontTextFormat));
    EXPECT_FALSE(theme().format(Format::DecoreIntensiveLargeFontTextFormat));
    EXPECT_FALSE(theme().findRegistry(ui::Label::classStyleSlot())->has("theme_style_name_label_middle"));
    EXPECT_FALSE(theme().areControlsReady());
}

TEST_F(ThemeFixture, AMissingNumbersFontFailsWithTheToolkitsOwnError) {
    sets().loadMain();
    world->toolkit->fonts().unregisterFont("myriad_pro_convex_gold");
    try {
        theme().initializeControls(sets().main());
        // FAIL returns from the test and throws nothing here, so the handlers below do not see it.
        FAIL() << "no error";
    } catch (const ThemeError&) {
        // Handlers are tried in order. With ThemeError first, a wrapped error is reported as such
        // whatever it derives from, and the next handler gets just the toolkit's plain
        // invalid_argument.
        FAIL() << "wrapped";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), ui::kNoBitmapFontMessage);
    }
}

TEST_F(ThemeFixture, AMissingTextureRaisesTheManagersErrorNamingIt) {
    sets().loadMain();
    // A texture the controls keep fails initializeControls at once.
    sets().atlas("main").removeRegion("toggleSwitch_background_off");
    // ThrowsMessage needs something to call, hence the lambda, and StrEq compares the whole
    // message, so extra text around the texture's name would fail.
    EXPECT_THAT([&] { theme().initializeControls(sets().main()); },
                ::testing::ThrowsMessage<std::runtime_error>(
                    ::testing::StrEq("toggleSwitch_background_off -- no texture of that name")));
}

TEST_F(ThemeFixture, AStyleWhoseTextureIsMissingRaisesAndMakesNoPicture) {
    // The controls are set up while the texture is still there. This style looks its texture up
    // when a button is validated, so removing the region afterwards does not disturb the set-up.
    world->initializeControls();
    sets().atlas("main").removeRegion("actionButtonBg_green2");
    ui::Button button;
    button.setToolkit(world->toolkit.get());
    button.setStyleName("theme_style_name_button_action");
    // Naming the style above raises nothing; the error comes out of validate(), which is why that
    // call alone sits inside the lambda.
    EXPECT_THAT([&] { button.validate(); }, ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq(
                                                "actionButtonBg_green2 -- no texture of that name")));
    EXPECT_EQ(button.defaultSkin(), nullptr);
}

TEST(ThemeTextEditor, IsMadeWithTheGivenLookAndNeverCorrectsOrHides) {
    struct Case {
        std::unique_ptr<ui::TextEditor> editor;
        std::uint32_t color;
        double size;
        const char* family;
        bool multiline;
        scene::HAlign align;
    };
    // The first case passes no arguments and so pins the defaults: white, size 12, Helvetica, one
    // line, left-aligned. The second changes each of the five, so a swapped or ignored argument
    // shows up.
    Case cases[] = {
        {PelvanoMobileTheme::getTextEditor(), 0xFFFFFF, 12, "Helvetica", false, scene::HAlign::Left},
        {PelvanoMobileTheme::getTextEditor(0x000000, 9, "MyriadPro-Regular", true, scene::HAlign::Center),
         0x000000, 9, "MyriadPro-Regular", true, scene::HAlign::Center},
    };
    for (const Case& c : cases) {
        const ui::TextEditor& e = *c.editor;
        EXPECT_EQ(e.textColor(), scene::Color::rgb(c.color));
        EXPECT_EQ(e.fontSize(), c.size);
        EXPECT_EQ(e.fontFamily(), c.family);
        EXPECT_EQ(e.multiline(), c.multiline);
        EXPECT_EQ(e.textAlign(), c.align);
        EXPECT_FALSE(e.autoCorrection());
        EXPECT_FALSE(e.displayAsPassword());
    }
}

// The families the styles and editors name are drawn with the packed Liberation Sans.
TEST_F(ThemeFixture, VectorFamiliesDrawWithThePackedFonts) {
    struct Case {
        const char* family;
        bool bold;
    };
    // The space after the last escape matters: a hex digit in its place would be read as part of
    // the escape.
    const std::string text = "Aa \xD0\xAF\xD1\x8F 123 Wide text";
    for (const Case& c :
         {Case{"MyriadPro-Regular", false}, Case{"MyriadPro-Semibold", true}, Case{"Helvetica", false}}) {
        EXPECT_TRUE(scene::isFontFamilyRegistered(c.family)) << c.family;
        scene::VectorText named(text, c.family, 20);
        scene::VectorText liberation(text, "Liberation Sans", 20);
        liberation.setBold(c.bold);
        // Equal widths stand in for the same face being used. The bold flag has to be set before
        // measuring, since it changes the advance widths.
        EXPECT_DOUBLE_EQ(named.textWidth(), liberation.textWidth()) << c.family;
    }
    // Without this check the loop would also pass if bold had no effect and all families shared
    // one face.
    scene::VectorText regular(text, "MyriadPro-Regular", 20), semibold(text, "MyriadPro-Semibold", 20);
    EXPECT_GT(semibold.textWidth(), regular.textWidth());
}

TEST(ThemeApplicationModel, MakesTheMappedThemeAndInitialisesItAtOnce) {
    testing::ensureGuiApplication();
    inject::Injector injector;
    // All mappings are in place before the model is instantiated, because the injector resolves
    // what the model asks for at that point.
    injector.map<IQXEventDispatcher>().toValue(std::make_shared<QXEventDispatcher>());
    injector.map<logging::ILogger>().toValue(logging::NullLogger::shared());
    ui::FontRegistry fonts;
    logging::LocaleLogManager logs({});
    injector.map<ThemeFactory>().toValue(std::make_shared<ThemeFactory>(
        PelvanoMobileTheme::factory(fonts, logging::NullLogger::shared(), logs)));

    const auto model = injector.instantiate<ApplicationModel>();
    auto* theme = dynamic_cast<PelvanoMobileTheme*>(&model->theme());
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->findRegistry(ui::Label::classStyleSlot())->has("label_preloader_status_style"));
    // The theme serves as its own style provider. The cast takes the address of the ui::Theme
    // base, so the two pointers compare by object identity.
    EXPECT_EQ(&model->theme().styles(), static_cast<ui::Theme*>(theme));
    EXPECT_FALSE(theme->areControlsReady());
}

}  // namespace
}  // namespace qx::theme
