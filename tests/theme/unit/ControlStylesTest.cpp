// What the styles of the other controls give: inputs, sliders, checks and radios,
// scrolling, progress, switches, callouts, pickers and the mini-games' controls.
#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/lists/ScrollBar.h"
#include "platform/ui/lists/Scroller.h"
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"
#include "theme/common/Describe.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/BetStepper.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::theme {
namespace {

using F = Format;
using testing::num;
using testing::ThemeFixture;

struct ControlStylesTest : testing::StyledFixture {};

TEST_F(ControlStylesTest, TextInputsEditThroughTheThemesEditor) {
    // An empty name asks for the default style, a height of NAN means that the style sets none,
    // and F::None means a prompt without a text format.
    struct Case {
        const char* name;
        const char* background;
        double height;
        double paddingTop;
        std::uint32_t color;
        double fontSize;
        bool multiline;
        scene::HAlign align;
        Format prompt;
    };
    const Case cases[] = {
        {"", "quad#FFFFFF", NAN, 0, 0x000000, 12, true, scene::HAlign::Left, F::None},
        {"theme_style_name_text_input_chat", "quad#FFFFFF alpha=0", 25.6, 0, 0xFFFFFF, 9, false,
         scene::HAlign::Left, F::MiddleBitmapFontTextFormat},
        {"theme_style_name_text_input_gift", "quad#FFFFFF alpha=0", 25.6, 0, 0xFFFFFF, 9, true,
         scene::HAlign::Left, F::MiddleBitmapFontTextFormat},
        {"theme_style_name_text_input_account_settings", "", NAN, 4.5, 0xFFFFFF, 9, false,
         scene::HAlign::Center, F::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = std::make_unique<ui::TextInput>();
        // Set before styling, so that the input has a prompt for the style to format.
        input->setPrompt("Aa");
        // An empty name must become an empty list; a list holding "" would ask for a style with
        // that name.
        auto& in =
            styled(std::move(input), *c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        EXPECT_EQ(node(in.backgroundSkin()), c.background);
        // NAN is not equal to itself, so an unset height is turned into -1 on both sides before
        // comparing. The set one, 25.6, is SHP(8).
        EXPECT_EQ(std::isnan(c.height) ? -1 : c.height,
                  ui::isSet(in.explicitHeight()) ? in.explicitHeight() : -1);
        EXPECT_EQ(in.paddingTop(), c.paddingTop);
        const ui::TextEditor* e = in.textEditor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->textColor(), scene::Color::rgb(c.color));
        EXPECT_EQ(e->fontSize(), c.fontSize);
        EXPECT_EQ(e->fontFamily(), "Helvetica");
        EXPECT_EQ(e->multiline(), c.multiline);
        EXPECT_EQ(e->textAlign(), c.align);
        EXPECT_FALSE(e->autoCorrection());
        EXPECT_FALSE(e->displayAsPassword());
        // Either no renderer at all or one without a format will do here.
        if (c.prompt == F::None) {
            EXPECT_TRUE(!in.promptRenderer() || !in.promptRenderer()->textFormat());
        } else {
            ASSERT_NE(in.promptRenderer(), nullptr);
            EXPECT_EQ(in.promptRenderer()->textFormat(), format(c.prompt));
            EXPECT_TRUE(in.promptRenderer()->wordWrap());
        }
    }
}

TEST_F(ControlStylesTest, SlidersNameTheirPartsAndPadTheirEnds) {
    // A null track stands for a style that gives the track no name. The last two texts describe
    // the skins that the named parts end up with, so a name without a matching style would show
    // there.
    struct Case {
        const char* name;
        const char* thumb;
        const char* track;
        double padding;
        const char* thumbLook;
        const char* trackSkin;
    };
    const Case cases[] = {
        {"custom_list_slider", "custom_list_slider_style_name_thumb", "custom_list_slider_style_name_track",
         2, "strip:customList_slider vertical", "scroll_bar_track/40%"},
        {"theme_style_name_game_type_select_slider", "game_type_select_slider_style_name_thumb",
         "game_type_select_slider_style_name_track", 2, "scroll_bar_thumb/40%", "scroll_bar_track/40%"},
        {"bet_slider", "bet_slider_style_name_thumb", "bet_slider_style_name_track", 0,
         "boardBetSlider_thumb", "quad#FFFFFF alpha=0"},
        {"theme_style_name_slider_game_type", "game_type_slider_name_thumb", "game_type_slider_name_track", 0,
         "scroll_bar_thumb/40%", "scroll_bar_track/40%"},
        {"theme_style_name_slider_default_horizontal", "", nullptr, -8, "buyInPopup_sliderLever",
         "strip:buyInPopup_sliderBg horizontal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slider = std::make_unique<ui::Slider>();
        slider->setWidth(120);
        auto& s = styled(std::move(slider), {c.name});
        EXPECT_EQ(s.customThumbStyleName().value_or("(none)"), c.thumb);
        EXPECT_EQ(s.customMinimumTrackStyleName().value_or("(none)"), c.track ? c.track : "(none)");
        // The -8 of the horizontal slider is -SHP(2.5) in units. A negative padding widens the
        // thumb's path beyond the track instead of shortening it.
        EXPECT_EQ(s.minimumPadding(), c.padding);
        EXPECT_EQ(s.maximumPadding(), c.padding);
        EXPECT_EQ(node(s.thumb()->defaultSkin()), c.thumbLook);
        EXPECT_EQ(node(s.minimumTrack()->defaultSkin()), c.trackSkin);
        // One track runs the whole length, which is why no maximum track is looked at.
        EXPECT_EQ(s.trackLayoutMode(), ui::Slider::TrackLayoutMode::Single);
    }
}

TEST_F(ControlStylesTest, TheAmountSliderThumbOverhangsTheTrackAtBothEnds) {
    auto slider = std::make_unique<ui::Slider>();
    slider->setWidth(200);
    slider->setMaximum(10);
    auto& s = styled(std::move(slider), {"theme_style_name_slider_default_horizontal"});
    // The track is 9.6 high and the thumb 25.6 square, so the thumb stands out above and below as
    // well.
    EXPECT_DOUBLE_EQ(s.actualHeight(), shp(3));
    EXPECT_DOUBLE_EQ(s.thumb()->actualWidth(), shp(8));
    EXPECT_DOUBLE_EQ(s.thumb()->actualHeight(), shp(8));
    // A scale of 1 means that neither part shrinks while pressed.
    EXPECT_EQ(s.thumb()->scaleWhenDown(), 1);
    EXPECT_EQ(s.minimumTrack()->scaleWhenDown(), 1);
    // Value at the low end: the left edge lies 8 units before the track.
    EXPECT_DOUBLE_EQ(s.thumb()->x(), -shp(2.5));
    // At the maximum set above, the right edge reaches 208 on a track of 200. The thumb moves in
    // validate(), not in setValue().
    s.setValue(10);
    s.validate();
    EXPECT_DOUBLE_EQ(s.thumb()->x() + s.thumb()->actualWidth(), 200 + shp(2.5));

    // A view's own paddings stay (the quick-game popup sets 3).
    auto own = std::make_unique<ui::Slider>();
    // Set before styling, which is the order that matters: the style fills in -8 where a view has
    // set no padding and must leave these alone.
    own->setMinimumPadding(3);
    own->setMaximumPadding(3);
    auto& o = styled(std::move(own), {"theme_style_name_slider_default_horizontal"});
    EXPECT_EQ(o.minimumPadding(), 3);
    EXPECT_EQ(o.maximumPadding(), 3);
}

TEST_F(ControlStylesTest, OnlyTheGameTypeThumbTakesTouches) {
    auto slider = std::make_unique<ui::Slider>();
    slider->setWidth(200);
    auto& s = styled(std::move(slider), {"theme_style_name_slider_game_type"});
    EXPECT_TRUE(s.thumb()->touchable());
    // A touch beside the thumb therefore does not make the slider jump.
    EXPECT_FALSE(s.minimumTrack()->touchable());
    EXPECT_DOUBLE_EQ(s.thumb()->actualWidth(), shp(6));
    EXPECT_DOUBLE_EQ(s.thumb()->actualHeight(), shp(2));
}

TEST_F(ControlStylesTest, ChecksAndRadiosShowTheirIconsAndLabels) {
    struct Case {
        const char* name;
        bool radio;
        Format label;
        const char* look;
    };
    // The look strings hold skin, icon, gap and selected icon. The two exchange radios have no
    // icon; the selected state shows in their background, and the selected skin is also used, at
    // 40%, while pressed.
    const Case cases[] = {
        {"", false, F::DefaultLargeBitmapFontTextFormat,
         "skin= | icon=radio_default_icon 16x16 | gap=3 | selIcon=radio_default_selected_icon 16x16"},
        {"theme_style_name_check_rate_us", false, F::RateUsCheckLabel,
         "skin= | icon=rate_us_check_box_icon 16x16 | gap=3 | selIcon=rate_us_check_mark 16x16"},
        {"", true, F::SemiLargeBitmapFontTextFormat,
         "skin= | icon=radio_default_icon 16x16 | gap=3 | selIcon=radio_default_selected_icon 16x16"},
        {"theme_style_name_radio_vip", true, F::DefaultLargeBitmapFontTextFormat,
         "skin= | icon=vipPopup_radio_default 17x17 | gap=3 | selIcon=vipPopup_radio_selected 17x17"},
        {"theme_style_name_radio_market_exchange", true, F::None,
         "skin=state:marketPopup_exchangeRadioDefaultBg sel=marketPopup_exchangeRadioSelectedBg downSel="
         "marketPopup_exchangeRadioSelectedBg/40% | icon= | "},
        {"theme_style_name_radio_new_market_exchange", true, F::SemiLargeBitmapFontTextFormat,
         "skin=state:marketPopup_exchangeRadioDefaultBg sel=marketPopup_exchangeRadioSelectedBg downSel="
         "marketPopup_exchangeRadioSelectedBg/40% | icon= | gap=10 icon:top valign:bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ui::ToggleButton> t;
        // Styles are looked up by class as well as by name, so an empty name gives a check and a
        // radio different label formats.
        if (c.radio) {
            t = std::make_unique<ui::Radio>();
        } else {
            t = std::make_unique<ui::Check>();
        }
        t->setLabel("x");
        auto& b =
            styled(std::move(t), *c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        EXPECT_EQ(look(b), c.look);
        // With F::None the style must leave the label without a format, so null is expected here,
        // not a default.
        EXPECT_EQ(b.labelFormat(), c.label == F::None ? nullptr : format(c.label));
    }
    // The rate-us check underlines its grey label with a grey line.
    auto& rateUs = styled<ui::Check>({"theme_style_name_check_rate_us"});
    rateUs.setLabel("Rate");
    // The label comes after styling here, so the control has to be validated again before its
    // renderer is read.
    rateUs.validate();
    auto* underlined = dynamic_cast<ui::UnderlinedBitmapFontTextRenderer*>(rateUs.labelRenderer());
    ASSERT_NE(underlined, nullptr);
    EXPECT_EQ(node(underlined->lineDisplayObject()), "quad#BABABA");
}

TEST_F(ControlStylesTest, ScrollingShowsThinStripThumbsOverTheContent) {
    auto& container = styled<ui::ScrollContainer>({"theme_style_name_scroll_container"});
    // Floating bars lie over the content and take no width from it.
    EXPECT_EQ(container.scrollBarDisplayMode(), ui::ScrollBarDisplayMode::Float);
    EXPECT_EQ(container.horizontalScrollPolicy(), ui::ScrollPolicy::Off);
    // The cast also checks the kind: the style has to give the full bar with end buttons, not a
    // simple one.
    auto* bar = dynamic_cast<ui::ScrollBar*>(container.verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    bar->validate();
    EXPECT_DOUBLE_EQ(bar->actualWidth(), shp(3));
    EXPECT_EQ(node(bar->thumb().defaultSkin()), "strip:customList_slider vertical");
    // 4.8 units in a bar 9.6 wide, so the thumb takes half of the bar's width.
    EXPECT_DOUBLE_EQ(bar->thumb().explicitWidth(), shp(1.5));
    EXPECT_EQ(bar->minimumTrack().defaultSkin(), nullptr);
    EXPECT_EQ(bar->maximumTrack(), nullptr);
    // The two end buttons remain part of the bar but are made transparent and one unit high, so
    // they neither show nor take noticeable length from the thumb's path.
    for (ui::Button* end : {&bar->decrementButton(), &bar->incrementButton()}) {
        EXPECT_EQ(end->alpha(), 0);
        EXPECT_EQ(end->explicitHeight(), 1);
    }
    EXPECT_TRUE(bar->liveDragging());

    struct Case {
        const char* name;
        ui::Direction direction;
        const char* thumb;
    };
    for (const Case& c : {Case{"theme_style_name_simple_vertical_scrollbar_custom_list",
                               ui::Direction::Vertical, "strip:customList_slider vertical"},
                          Case{"theme_style_name_simple_horizontal_scrollbar_custom_list",
                               ui::Direction::Horizontal, "strip:customList_slider horizontal"}}) {
        auto simple = std::make_unique<ui::SimpleScrollBar>();
        // Set before styling, because the thumb's strip and its thickness both depend on the
        // direction.
        simple->setDirection(c.direction);
        auto& s = styled(std::move(simple), {c.name});
        EXPECT_EQ(node(s.thumb().defaultSkin()), c.thumb) << c.name;
        // Thickness is measured across the bar: the width of a vertical thumb, the height of a
        // horizontal one. The other side follows the scrolled range and is not checked.
        EXPECT_DOUBLE_EQ(
            c.direction == ui::Direction::Vertical ? s.thumb().explicitWidth() : s.thumb().explicitHeight(),
            shp(2.5))
            << c.name;
    }
}

TEST_F(ControlStylesTest, ProgressBarsFillAStripInsideTheirPadding) {
    auto bar = std::make_unique<ui::ProgressBar>();
    // Gives the fill a known length to be a part of; the style itself sets the height.
    bar->setWidth(100);
    auto& p = styled(std::move(bar));
    EXPECT_EQ(node(p.backgroundSkin()), "strip:bg_progress_bar horizontal");
    EXPECT_EQ(node(p.fillSkin()), "strip:fill_progress_bar horizontal");
    EXPECT_DOUBLE_EQ(p.actualHeight(), shp(2.5));
    EXPECT_DOUBLE_EQ(p.fillSkin()->x(), shp(0.35));
    EXPECT_DOUBLE_EQ(p.fillSkin()->width(), 0) << "starts empty";
    p.setValue(0.5);
    p.validate();
    // Padding is 1.12 on both sides, so a full fill is 97.76 long and half of it 48.88.
    EXPECT_NEAR(p.fillSkin()->width(), (100 - 2 * shp(0.35)) / 2, 1e-9);
    // A fill that started empty has its ends again once it is long enough for them.
    auto* fill = dynamic_cast<ui::Scale3LayoutGroup*>(p.fillSkin());
    ASSERT_NE(fill, nullptr);
    p.setValue(1);
    p.validate();
    const auto& texture = *mainTexture("fill_progress_bar");
    // The start cap is the first 0.4 of the texture's width, scaled by the bar's height over the
    // texture's height, so that it keeps its shape.
    const double capAtHeight = texture.width() * 0.4 * fill->crossSize() / texture.height();
    EXPECT_GT(fill->startCapLength(), 0);
    // Two caps have to fit into the fill, so one may take at most half its width. While the fill
    // was empty that limit was 0, and the caps must grow back from it.
    EXPECT_DOUBLE_EQ(fill->startCapLength(), std::min(capAtHeight, fill->width() / 2));
}

TEST_F(ControlStylesTest, ToggleSwitchesSlideTheLeverBetweenTwoTracks) {
    auto& s = styled<ui::ToggleSwitch>();
    EXPECT_DOUBLE_EQ(s.actualWidth(), shp(10));
    // The lever is SHP(6) square and cannot be touched itself.
    EXPECT_EQ(look(*s.thumb()), "skin=buyInPopup_sliderLever | icon= | no text w=19.2 h=19.2 untouchable");
    ASSERT_NE(s.offTrack(), nullptr);
    // The expected grids are worked out from the loaded textures, so the test holds at other
    // texture sizes. The on track's grid covers the last fifth of the width and the off track's
    // the first fifth.
    const auto& on = *mainTexture("toggleSwitch_background_on");
    const auto& off = *mainTexture("toggleSwitch_background_off");
    EXPECT_EQ(node(s.onTrack()->defaultSkin()), "state:toggleSwitch_background_on/grid(" +
                                                    num(on.width() * 0.8) + ",0," + num(on.width() * 0.2) +
                                                    "," + num(on.height()) + ")");
    EXPECT_EQ(node(s.offTrack()->defaultSkin()), "state:toggleSwitch_background_off/grid(0,0," +
                                                     num(off.width() * 0.2) + "," + num(off.height()) + ")");
    for (ui::Button* part : {s.thumb(), s.onTrack(), s.offTrack()}) {
        EXPECT_EQ(part->scaleWhenDown(), 1);
    }
    // -4.8 units, the same overhang that the right end gets when the switch is on.
    EXPECT_DOUBLE_EQ(s.thumb()->x(), -shp(1.5)) << "off: the lever overhangs the left end";
    s.setSelected(true);
    // The lever is placed during layout, so the new state has to be validated before its position
    // is read: 32 + 4.8 = 36.8.
    s.validate();
    EXPECT_DOUBLE_EQ(s.thumb()->x() + s.thumb()->actualWidth(), shp(10) + shp(1.5));
}

TEST_F(ControlStylesTest, CalloutsFrameTheirContentWithAPointGridAndOverlappingArrows) {
    auto callout = std::make_unique<ui::Callout>();
    // A plain box of known size, so the background's size below comes from the content and the
    // padding alone.
    auto content = std::make_unique<scene::Quad>(40, 20);
    callout->setContent(std::move(content));
    auto& c = styled(std::move(callout), {"style_name_callout"});
    EXPECT_EQ(node(c.backgroundSkin()), "callout-background-skin/point");
    // A callout can stand on any side of its target, so the style has to supply the four arrows up
    // front.
    EXPECT_EQ(node(c.arrowSkin(ui::RelativePosition::Top)), "callout-arrow-top-skin");
    EXPECT_EQ(node(c.arrowSkin(ui::RelativePosition::Bottom)), "callout-arrow-bottom-skin");
    EXPECT_EQ(node(c.arrowSkin(ui::RelativePosition::Left)), "callout-arrow-left-skin");
    EXPECT_EQ(node(c.arrowSkin(ui::RelativePosition::Right)), "callout-arrow-right-skin");
    // Padding 5 round the content; the top arrow overlaps the background by one unit.
    EXPECT_DOUBLE_EQ(c.backgroundSkin()->width(), 50);
    // 20 + 2 * 5, just as the width is 40 + 2 * 5.
    EXPECT_DOUBLE_EQ(c.backgroundSkin()->height(), 30);
    const double arrowH = c.arrowSkin(ui::RelativePosition::Top)->height();
    EXPECT_DOUBLE_EQ(c.backgroundSkin()->y(), arrowH - 1);
}

TEST_F(ControlStylesTest, PickerListsOpenAboveThemselvesWithRedRows) {
    auto picker = std::make_unique<ui::PickerList>();
    // Two entries, so that the list has rows to build; the first one is examined below.
    picker->setDataProvider(ui::ListCollection::of(std::vector<std::string>{"a", "b"}));
    // Leaves 200 units above the picker. Without enough room there, the list might have to open
    // another way and the preferred direction would not show.
    picker->setPosition(100, 200);
    auto& p = styled(std::move(picker));
    EXPECT_EQ(p.dropDownPrimaryDirection(), ui::RelativePosition::Top);
    p.openList();
    // Opening alone does not build the rows; layout creates the row renderers and settles the
    // direction.
    world->toolkit->validateNow();
    EXPECT_EQ(p.openedDirection(), ui::RelativePosition::Top) << "there is room above";
    ASSERT_NE(p.list(), nullptr);
    // The cast comes before the look because the row is held by its base type; a list with another
    // kind of row stops the test here.
    auto* row = dynamic_cast<ui::DefaultListItemRenderer*>(p.list()->rendererForIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->hasStyleName("qx-mobile-picker-list-item-renderer"));
    EXPECT_EQ(look(*row), "skin=quad#FF0000 | icon= | no text w=40 pad=3,3,3,3 align:left");
    p.closeList();

    // The same style name on another class of row, which has no label or icon, so the background
    // is what is left to compare.
    auto& groupRow = styled<ui::LayoutGroupListItemRenderer>({"qx-mobile-picker-list-item-renderer"});
    EXPECT_EQ(node(groupRow.backgroundSkin()), "quad#FF0000");
}

TEST_F(ControlStylesTest, MiniGamesControlsTakeTheirOwnLooks) {
    struct Currency {
        const char* name;
        Format format;
    };
    // The two styles differ in the number's text format alone; gap and icon size are shared.
    for (const Currency& c :
         {Currency{"style_name_mini_games_currency_container", F::SemiLargeCenteredBitmapFontTextFormat},
          Currency{"style_name_mini_games_small_numbers_yellow_container", F::SmallNumbersYellowCentered}}) {
        auto& container = styled<miniGames::CurrencyContainer>({c.name});
        EXPECT_EQ(container.gap(), 2) << c.name;
        EXPECT_EQ(container.defaultIconSize(), 2) << c.name;
        EXPECT_EQ(container.textRenderer()->textFormat(), format(c.format)) << c.name;
    }

    auto& stepper = styled<BetStepper>({"style_name_mini_game_numeric_stepper"});
    // The stepper's own background, apart from the skins of its two buttons checked below.
    EXPECT_EQ(node(stepper.backgroundSkin()), "bet_background/middle-column");
    struct Part {
        ui::Button* button;
        const char* icon;
    };
    for (const Part& p :
         {Part{stepper.decrementButton(), "minus_icon"}, Part{stepper.incrementButton(), "plus_icon"}}) {
        // The stepper has to build its buttons as ExtendedButton, although it hands them out by
        // their base type.
        ASSERT_NE(dynamic_cast<ExtendedButton*>(p.button), nullptr);
        // One skin serves both buttons: its middle column is stretched, and the states are told
        // apart by tint instead of by separate textures.
        EXPECT_EQ(node(p.button->defaultSkin()),
                  "state:plus_minus_button/middle-column hover#C0C0C0 dis#808080");
        EXPECT_EQ(node(p.button->defaultIcon()), p.icon);
        // A button without text makes no label renderer, so the icon is all it shows.
        EXPECT_EQ(p.button->labelRenderer(), nullptr);
    }

    struct Luck {
        const char* name;
        const char* skin;
        Format label;
    };
    // Green and red differ in skin and label format, while the shrink when pressed and the padding
    // are common to both.
    for (const Luck& l : {Luck{"style_name_mini_games_goodluck_button_green",
                               "state:good_luck_button/middle-column", F::GoodLuckGreenLabel},
                          Luck{"style_name_mini_games_goodluck_button_red",
                               "state:good_luck_button_red/middle-column", F::GiantBitmapFontTextFormat}}) {
        auto& button = styled(std::make_unique<GoodLuckButton>(sets().main()), {l.name});
        EXPECT_EQ(node(button.defaultSkin()), l.skin) << l.name;
        EXPECT_EQ(button.labelFormat(), format(l.label)) << l.name;
        EXPECT_EQ(button.scaleWhenDown(), 0.9) << l.name;
        EXPECT_EQ(button.paddingLeft(), 3) << l.name;
    }

    auto& toggle = styled(std::make_unique<MiniGamesToggleButton>(sets().main()));
    // The two colours are the unselected and the selected background. Both are stretched from a
    // point, and no icon or text is set.
    EXPECT_EQ(look(toggle),
              "skin=state:change_currency_blue/point | icon= | no text press=0.9 | selSkin="
              "state:change_currency_orange/point");
}

TEST_F(ControlStylesTest, TheStepperButtonsAreTintedByState) {
    auto& stepper = styled<BetStepper>({"style_name_mini_game_numeric_stepper"});
    // The tint belongs to ImageSkin, so the skin has to be reached by its own type.
    auto* skin = dynamic_cast<ui::ImageSkin*>(stepper.incrementButton()->defaultSkin());
    ASSERT_NE(skin, nullptr);
    struct Case {
        ui::ButtonState state;
        std::uint32_t tint;
    };
    for (const Case& c : {Case{ui::ButtonState::Up, 0xFFFFFF}, Case{ui::ButtonState::Hover, 0xC0C0C0},
                          Case{ui::ButtonState::Disabled, 0x808080}}) {
        // Sets the state on the skin directly, to check the colours without the button. White,
        // 0xFFFFFF, leaves the texture's colours as they are.
        skin->setState(c.state);
        EXPECT_EQ(skin->tint(), scene::Color::rgb(c.tint)) << ui::stateName(c.state);
    }
    // Now through the button. The loop left the skin in the Disabled state, so the hover tint
    // below can only come from the button passing its own state on during validate().
    stepper.incrementButton()->setHovered(true);
    stepper.incrementButton()->validate();
    EXPECT_EQ(skin->tint(), scene::Color::rgb(0xC0C0C0)) << "under a hovering pointer";
}

}  // namespace
}  // namespace qx::theme
