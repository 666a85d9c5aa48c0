// The registry: which class each name answers for, how many there are, and how a
// control finds its style (names of other classes, no names, several names, its own registry).
#include <gtest/gtest.h>

#include <set>

#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/MarketTopToggleButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/VipToggleButton.h"

namespace qx::theme {
namespace {

using testing::ThemeFixture;

// One group ties a control class to the names registered for it. A name may stand in two groups,
// as the picker lists' row name does, and then counts as two registrations.
struct ClassNames {
    ControlClass control;
    // The order of the names has no effect on the checks. A name listed twice in one group would
    // raise the number of registrations but not the number of distinct names, so the totals in the
    // test would no longer fit.
    std::vector<std::string> names;
};

// Every name views set, by the class it is registered for.
const std::vector<ClassNames>& namesByClass() {
    // The table is built on the first call and the same object is returned from then on. It is
    // written by hand on purpose as a second record beside the theme: a style added to the theme
    // needs a line here and new totals in the test that reads it, or that test fails.
    static const std::vector<ClassNames> table = {
        {ControlClass::Label,
         {"label_preloader_status_style",
          "label_preloader_progress_style",
          "theme_style_name_label_small",
          "theme_style_name_label_small_centered",
          "theme_style_name_label_small_yellow",
          "theme_style_name_label_small_gold",
          "theme_style_name_label_black",
          "theme_style_name_label_gray",
          "theme_style_name_label_semi_small",
          "theme_style_name_label_semi_small_centered",
          "theme_style_name_label_semi_small_gold",
          "theme_style_name_label_semi_small_silver",
          "theme_style_name_label_middle",
          "theme_style_name_label_middle_without_truncate",
          "theme_style_name_label_middle_centered",
          "theme_style_name_label_middle_yellow",
          "theme_style_name_label_middle_yellow_centered",
          "theme_style_name_label_middle_green",
          "theme_style_name_label_middle_red",
          "theme_style_name_label_middle_red_with_out_truncate",
          "theme_style_name_label_middle_blue",
          "theme_style_name_label_middle_blue_centered",
          "theme_style_name_label_middle_gray_centered",
          "theme_style_name_label_middle_gold",
          "theme_style_name_label_middle_silver",
          "theme_style_name_label_middle_light_gray",
          "theme_style_name_label_semilarge",
          "theme_style_name_label_semilarge_centered",
          "theme_style_name_label_semilarge_centered_red",
          "theme_style_name_label_semilarge_centered_green",
          "theme_style_name_label_semilarge_centered_dark_green",
          "theme_style_name_label_semilarge_background_red",
          "theme_style_name_label_semilarge_light_gray",
          "theme_style_name_label_semi_large_yellow",
          "theme_style_name_label_semi_large_blue",
          "theme_style_name_label_semi_large_gold",
          "theme_style_name_label_semi_large_silver",
          "theme_style_name_label_large",
          "theme_style_name_label_large_centered",
          "theme_style_name_label_large_blue",
          "theme_style_name_label_large_gold",
          "theme_style_name_label_large_silver",
          "theme_style_name_label_large_red",
          "theme_style_name_label_large_black",
          "theme_style_name_label_large_while_shadow",
          "theme_style_name_label_large_yellow_shadow",
          "theme_style_name_label_large_width_shadow",
          "theme_style_name_label_giant",
          "theme_style_name_label_giant_bold",
          "theme_style_name_label_giant_bold_green",
          "theme_style_name_label_giant_bold_centered",
          "theme_style_name_label_giant_silver",
          "theme_style_name_label_giant_gold_centered",
          "theme_style_name_label_super_giant_bold",
          "theme_style_name_label_super_giant_gold",
          "theme_style_name_label_extremely_giant_bold",
          "theme_style_name_label_decor_intensive_middle_silver",
          "theme_style_name_label_decor_intensive_middle_gold",
          "theme_style_name_label_decor_intensive_large",
          "theme_style_name_label_group_label",
          "theme_style_avatar_nick_name_label",
          "theme_style_avatar_nick_name_label_red",
          "theme_style_avatar_nick_name_label_gold",
          "theme_style_avatar_nick_name_label_semi_large_gold",
          "theme_style_black_list_description_label",
          "theme_style_notification_description_label",
          "style_name_mini_games_myriad_pro_small_numbers_yellow_bitmap",
          "theme_style_name_automate_label_large_right_align_dark_green",
          "theme_style_name_automate_label_large_right_align_white",
          "theme_style_name_automate_label_giant_right_align_dark",
          "theme_style_name_automate_label_giant_right_align_yellow"}},
        {ControlClass::CrossLineLabel, {"style_name_default_cross_line_label"}},
        {ControlClass::Button,
         {"preloader_button_label_style",
          "theme_style_name_button_action",
          "theme_style_name_button_action_thin",
          "theme_style_name_button_action_middle",
          "theme_style_name_button_action_large",
          "theme_style_name_button_action_red",
          "theme_style_name_button_action_green",
          "theme_style_name_button_action_blue",
          "theme_style_name_button_action_popup_style",
          "theme_style_name_button_gold",
          "theme_style_name_button_rate_us",
          "theme_style_name_button_rate_blue",
          "theme_style_name_button_rate_gray",
          "button-buy",
          "theme_style_name_button_popup_exit",
          "theme_style_name_button_collections_info",
          "theme_style_name_button_open_mini_games",
          "theme_style_name_button_open_help_in_game",
          "theme_style_name_button_avatar_profile",
          "theme_style_name_button_avatar_market",
          "theme_style_name_button_avatar_rebuy",
          "theme_style_name_button_avatar_respect",
          "theme_style_name_button_avatar_gift",
          "theme_style_name_button_avatar_claim",
          "theme_style_name_button_avatar_message",
          "theme_style_name_button_avatar_goto_table",
          "theme_style_name_button_Croupier_tips",
          "theme_style_name_button_profile_view_unlock",
          "theme_style_name_button_profile_view_giftshop",
          "theme_style_name_button_profile_view_settings",
          "theme_style_name_button_profile_view_message",
          "theme_style_name_button_profile_view_friend_add",
          "theme_style_name_button_profile_view_friend_remove",
          "theme_style_name_button_profile_view_friend_to_table",
          "theme_style_name_button_profile_view_respect",
          "theme_style_name_button_profile_social_fb",
          "theme_style_name_button_profile_social_vk",
          "theme_style_name_button_profile_social_ok",
          "theme_style_name_button_profile_social_go",
          "theme_style_name_button_profile_social_mir",
          "theme_style_name_button_profile_social_fs",
          "theme_style_name_button_notification_ok",
          "theme_style_name_button_notification_cancel",
          "theme_style_name_button_notification_remove",
          "theme_style_name_button_chat_callout_custom_style",
          "theme_style_name_button_chat_callout_message",
          "theme_style_name_button_chat_callout_claim",
          "theme_style_name_button_chat_callout_add_to_blacklist",
          "theme_style_name_button_chat_callout_copy_message",
          "theme_style_name_button_chat_private",
          "theme_style_name_chat_button_send",
          "theme_style_name_button_smile_panel",
          "theme_style_name_button_animated_smile_panel",
          "theme_style_name_button_table_sit",
          "theme_style_name_button_table_sit_reserved",
          "theme_style_name_open_top_panel",
          "theme_style_name_button_exit",
          "theme_style_name_button_away_or_back",
          "theme_style_name_button_change_table",
          "theme_style_name_button_leave_place",
          "theme_style_name_button_rebuy",
          "theme_style_name_button_game_sidepanel_exit",
          "theme_style_name_button_game_sidepanel_change",
          "theme_style_name_button_game_sidepanel_leave",
          "theme_style_name_button_game_sidepanel_away",
          "theme_style_name_button_game_sidepanel_rebuy",
          "theme_style_name_button_game_sidepanel_settings",
          "theme_style_name_button_game_sidepanel_market",
          "theme_style_name_gift_received_button_delete",
          "theme_style_name_gift_received_button_profile",
          "theme_style_name_button_wheel_of_fortune_label",
          "custom_list_slider_style_name_thumb",
          "custom_list_slider_style_name_track",
          "game_type_select_slider_style_name_thumb",
          "game_type_select_slider_style_name_track",
          "",
          "bet_slider_style_name_track",
          "bet_slider_style_name_thumb",
          "bet_slider_style_name_bet_point",
          "game_type_slider_name_thumb",
          "game_type_slider_name_track",
          "theme_style_name_button_decrement_increment",
          "theme_style_name_button_game_type_label",
          "theme_style_name_button_lobby_messages",
          "theme_style_name_button_lobby_rewarded",
          "theme_style_name_button_lobby_market",
          "theme_style_name_button_lobby_top",
          "theme_style_name_button_lobby_settings"}},
        {ControlClass::ToggleButton,
         {ui::TabBar::kDefaultTabStyleName,
          "theme_style_name_button_action_gray_solid",
          "theme_style_name_tabbar_side_panel_text",
          "theme_style_name_tabbar_popup_side_panel_text_large",
          "theme_style_name_tabbar_profileview",
          "theme_style_name_tabbar_smile_panel",
          "theme_style_name_tabbar_black_leaf",
          "theme_style_name_tabbar_black_leaf_default",
          "theme_style_name_tabbar_black_leaf_selected",
          "theme_style_name_tabbar_button_partition_profile",
          "theme_style_name_tabbar_button_partition_gifts",
          "theme_style_name_tabbar_button_partition_achievements",
          "theme_style_name_tabbar_button_partition_collections",
          "theme_style_name_tabbar_button_partition_friends",
          "theme_style_name_tabbar_button_partition_opened_profiles",
          "theme_style_name_tabbar_button_partition_blacklist",
          "theme_style_name_tabbutton_tourney_info_partition_info",
          "theme_style_name_tabbutton_tourney_info_partition_players",
          "theme_style_name_tabbutton_tourney_info_partition_prizes",
          "theme_style_name_tabbutton_tourney_info_partition_tables",
          "theme_style_name_tabbutton_giftshop_partition_bar",
          "theme_style_name_tabbutton_giftshop_partition_dessert",
          "theme_style_name_tabbutton_giftshop_partition_gifts",
          "theme_style_name_tabbutton_giftshop_partition_man",
          "theme_style_name_tabbutton_giftshop_partition_lady",
          "theme_style_name_tabbutton_giftshop_partition_countries",
          "theme_style_name_tabbutton_giftshop_partition_vantor",
          "theme_style_name_tabbutton_top_partition_chips",
          "theme_style_name_tabbutton_top_partition_respects",
          "theme_style_name_tabbutton_on_game_partition_notifications",
          "theme_style_name_tabbutton_on_game_partition_chat",
          "theme_style_name_tabbutton_on_game_partition_reports",
          "theme_style_name_tabbutton_on_game_partition_private_chat",
          "theme_style_name_tabbutton_settings_partition_account",
          "theme_style_name_tabbutton_settings_partition_media",
          "theme_style_name_tabbutton_settings_partition_game"}},
        {ControlClass::TabBar,
         {"theme_style_name_market_top_tabbar_default", "theme_style_name_market_vip_page_tabbar_default",
          "style_name_mini_games_popup_tab_bar"}},
        {ControlClass::TextInput,
         {"theme_style_name_text_input_chat", "theme_style_name_text_input_gift",
          "theme_style_name_text_input_account_settings"}},
        {ControlClass::Slider,
         {"custom_list_slider", "theme_style_name_game_type_select_slider",
          "theme_style_name_slider_default_horizontal", "bet_slider", "theme_style_name_slider_game_type"}},
        {ControlClass::Radio,
         {"theme_style_name_radio_vip", "theme_style_name_radio_market_exchange",
          "theme_style_name_radio_new_market_exchange"}},
        {ControlClass::Check, {"theme_style_name_check_rate_us"}},
        {ControlClass::ScrollContainer, {"theme_style_name_scroll_container"}},
        {ControlClass::SimpleScrollBar,
         {"theme_style_name_simple_vertical_scrollbar_custom_list",
          "theme_style_name_simple_horizontal_scrollbar_custom_list"}},
        {ControlClass::Callout, {"style_name_callout"}},
        {ControlClass::DefaultListItemRenderer, {"qx-mobile-picker-list-item-renderer"}},
        {ControlClass::LayoutGroupListItemRenderer, {"qx-mobile-picker-list-item-renderer"}},
        {ControlClass::MiniGamesCurrencyContainer,
         {"style_name_mini_games_currency_container",
          "style_name_mini_games_small_numbers_yellow_container"}},
        {ControlClass::NumericStepper, {"style_name_mini_game_numeric_stepper"}},
        {ControlClass::GoodLuckButton,
         {"style_name_mini_games_goodluck_button_green", "style_name_mini_games_goodluck_button_red"}},
    };
    return table;
}

// The check runs in both directions. The loops take each name in the table to all control classes,
// which finds names that are missing or registered for the wrong class. The totals after them find
// names the theme has and the table lacks.
TEST_F(ThemeFixture, EveryNameAnswersForItsClassOnly) {
    // The registries are filled by this call, so it has to come before the lookups.
    initializeAll();
    // The set drops repeats while the counter beside it does not. The difference between the two
    // is the number of names shared by classes.
    std::set<std::string> distinct;
    std::size_t registrations = 0;
    for (const ClassNames& group : namesByClass()) {
        for (const std::string& name : group.names) {
            distinct.insert(name);
            ++registrations;
            // The loop turns each number below Count into a class, so it relies on the enum's
            // values running from 0 without gaps and on Count staying last. A class added before
            // Count is covered without a change here.
            for (int c = 0; c < int(ControlClass::Count); ++c) {
                const auto other = ControlClass(c);
                // The picker lists' row name is registered for both kinds of row.
                const bool pickerRows = name == "qx-mobile-picker-list-item-renderer" &&
                                        (other == ControlClass::DefaultListItemRenderer ||
                                         other == ControlClass::LayoutGroupListItemRenderer);
                // The result is null for a class that has no registry. That is a correct answer
                // for a class that should not know the name, and a failure for the class that
                // should.
                const ui::StyleRegistry* registry = theme().findRegistry(slotOf(other));
                // The first argument says whether the class knows the name, the second whether it
                // should. For a label's name the answer must be true at Label and false at all
                // others. For the row name, the group of one row class also meets the other one,
                // and pickerRows makes that second match expected.
                EXPECT_EQ(registry && registry->has(name), other == group.control || pickerRows)
                    << "\"" << name << "\" for " << controlClassName(other);
            }
        }
    }
    // The two totals differ by one because the row name is counted for both row classes: 222 - 1 =
    // 221. When a name is added for one class, both numbers go up by one; when a known name is
    // given to another class, only the second does.
    EXPECT_EQ(distinct.size(), 221u);
    EXPECT_EQ(registrations, 222u);
    // This sum is taken from the registries and not from the table. An extra name in the theme
    // passes the loops above unseen, since they ask only for names in the table, but it makes this
    // sum larger than registrations.
    std::size_t named = 0;
    for (int c = 0; c < int(ControlClass::Count); ++c) {
        // Classes without a registry are skipped and add nothing to the sum.
        if (const ui::StyleRegistry* registry = theme().findRegistry(slotOf(ControlClass(c)))) {
            named += registry->size();
        }
    }
    EXPECT_EQ(named, registrations) << "no name beyond the table";
    // Default styles are counted apart from the named ones: they apply when a control has no name
    // its class knows, so they have no name to list in the table.
    EXPECT_EQ(defaultStyleRows().size(), 12u);
}

// The result is null when the button has no skin and also when the skin is not an image, so a
// comparison with an expected texture fails cleanly instead of crashing. Textures are compared by
// pointer, which means the skin must use the very texture that mainTexture() returns.
std::shared_ptr<scene::Texture> skinTexture(const ui::Button& b) {
    const auto* image = dynamic_cast<const scene::Image*>(b.defaultSkin());
    return image ? image->texture() : nullptr;
}

// How a control finds its style, case by case.
TEST_F(ThemeFixture, AControlRunsTheStylesOfItsOwnClassOrItsDefault) {
    // All styles have to be registered first: with empty registries each control would look like
    // one whose names are unknown.
    initializeAll();
    // A case holds a way to make its control and not the control itself, so the table can be built
    // without creating any. The check receives the base class and casts down to the type it needs.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<ui::Control>()> make;
        // These are set on the control in this order. They may include names its class does not
        // know, which is what several cases are about.
        std::vector<std::string> names;
        std::function<void(ui::Control&)> check;
    };
    const auto label = [] { return std::make_unique<ui::Label>(); };
    // This is the format a label gets by default. The check below captures it by reference, as it
    // does the other locals, so they must live until the loop at the end has run.
    const auto middle = format(Format::MiddleBitmapFontTextFormat);
    // Three label cases share this check: no names, an unknown name and a button's name must all
    // lead to the same default. The cast to a reference throws if the control is not a label, so a
    // wrong case cannot pass unnoticed.
    const auto isDefaultLabel = [&](ui::Control& c) {
        EXPECT_EQ(dynamic_cast<ui::Label&>(c).textFormat(), middle);
    };
    // The gray skin and the plain format below tell the default apart from the action style, whose
    // format is the centred one.
    const auto gray = mainTexture("actionButton_gray");
    const auto isDefaultButton = [&](ui::Control& c) {
        auto& b = dynamic_cast<ui::Button&>(c);
        // Skin, label format and scale are checked together, because a style that ran by mistake
        // could leave one of them at its default value.
        EXPECT_EQ(skinTexture(b), gray);
        EXPECT_EQ(b.labelFormat(), format(Format::SemiLargeBitmapFontTextFormat));
        EXPECT_EQ(b.scaleWhenDown(), 0.95);
    };
    // The cases go from the plain rule to the exceptions. A control looks its names up among those
    // of its own class; if none is known there, the default for that class runs, if it has one.
    // The classes derived from the toggle button have styles of their own and take no notice of
    // the plain toggle's names.
    const Case cases[] = {
        {"a label without names", label, {}, isDefaultLabel},
        {"a label with a name of no class", label, {"theme_style_name_label_nothing"}, isDefaultLabel},
        {"a label with a button's name", label, {"theme_style_name_button_action"}, isDefaultLabel},
        {"large blue is centred",
         label,
         {"theme_style_name_label_large_blue"},
         [&](ui::Control& c) {
             const auto& f = dynamic_cast<ui::Label&>(c).textFormat();
             // The style's name does not mention centring, but the format it uses is the centred
             // one. Changing it to match the name would shift the text in the views that use it.
             EXPECT_EQ(f, format(Format::LargeBlueCenteredBitmapFontTextFormat));
             EXPECT_EQ(f->align, scene::HAlign::Center);
             EXPECT_EQ(f->color, scene::Color::rgb(0x6BD1FF));
         }},
        {"a toggle with a button's name has no default",
         [] { return std::make_unique<ui::ToggleButton>(); },
         {"theme_style_name_button_action"},
         [&](ui::Control& c) {
             auto& t = dynamic_cast<ui::ToggleButton&>(c);
             // A toggle button is also a button in C++, yet its styles are looked up under its own
             // class, so the button's name does nothing. There is no default for toggles to fall
             // back on, so both skin and format stay null, unlike a plain button in the same
             // situation.
             EXPECT_EQ(t.defaultSkin(), nullptr);
             EXPECT_EQ(t.labelFormat(), nullptr);
         }},
        {"a button with a toggle's name",
         [] { return std::make_unique<ui::Button>(); },
         {"theme_style_name_button_action_gray_solid"},
         isDefaultButton},
        {"a VIP tab whatever its names",
         [] { return std::make_unique<VipToggleButton>(); },
         {"theme_style_name_button_action_gray_solid", "theme_style_name_tabbar_side_panel_text"},
         [&](ui::Control& c) {
             auto& t = dynamic_cast<ui::ToggleButton&>(c);
             // Both names given here are registered for the plain toggle button, so this class
             // must be looked up apart from its base. If it were not, the side-panel style would
             // set a skin and another format.
             EXPECT_EQ(t.labelFormat(), format(Format::SemiLargeGoldenBitmapFontTextFormat));
             EXPECT_EQ(t.labelFormatFor(ui::ButtonState::UpAndSelected),
                       format(Format::SemiLargeCenteredDarkRedBitmapFontTextFormat));
             EXPECT_EQ(t.defaultSkin(), nullptr) << "no side-panel skin";
         }},
        {"a market header tab",
         [] { return std::make_unique<MarketTopToggleButton>(); },
         {},
         [&](ui::Control& c) {
             auto& t = dynamic_cast<ui::ToggleButton&>(c);
             // The colours are the reverse of the VIP tab's: dark red at rest, and golden when
             // pressed or selected. Swapping the two formats between the classes would therefore
             // fail both cases.
             EXPECT_EQ(t.labelFormat(), format(Format::SemiLargeCenteredDarkRedBitmapFontTextFormat));
             EXPECT_EQ(t.labelFormatFor(ui::ButtonState::Down),
                       format(Format::SemiLargeGoldenBitmapFontTextFormat));
             EXPECT_EQ(t.labelFormatFor(ui::ButtonState::UpAndSelected),
                       format(Format::SemiLargeGoldenBitmapFontTextFormat));
         }},
        {"the chips-or-coins toggle takes only its own styles",
         [&] { return std::make_unique<MiniGamesToggleButton>(sets().main()); },
         {"theme_style_name_button_action_gray_solid", ui::TabBar::kDefaultTabStyleName},
         [&](ui::Control& c) {
             auto& t = dynamic_cast<ui::ToggleButton&>(c);
             // The names belong to the plain toggle, one of them being the tab bar's default tab
             // name, and neither may replace this skin.
             EXPECT_EQ(skinTexture(t), mainTexture("change_currency_blue"));
             // The value differs from the 0.95 of the default button, so it also shows that the
             // button's default has not run here.
             EXPECT_EQ(t.scaleWhenDown(), 0.9);
         }},
        {"the default slider's thumb is styled by the empty name",
         [] { return std::make_unique<ui::Slider>(); },
         {"theme_style_name_slider_default_horizontal"},
         [&](ui::Control& c) {
             auto& s = dynamic_cast<ui::Slider&>(c);
             // The assertion returns from this lambda alone, so a slider without a thumb fails its
             // case while the loop goes on to the next one. It must stand before the lines that
             // dereference the thumb.
             ASSERT_NE(s.thumb(), nullptr);
             EXPECT_EQ(s.thumb()->styleNames(), std::vector<std::string>{""});
             // The thumb is a button inside the slider, so its skin comes from the names
             // registered for Button and not from those for Slider. Removing that button name from
             // the theme would leave the thumb with the default button's look.
             EXPECT_EQ(skinTexture(*s.thumb()), mainTexture("buyInPopup_sliderLever"));
         }},
    };
    for (const Case& c : cases) {
        // The trace adds the case's description to any failure inside the check, which would
        // otherwise show just a line shared by several cases.
        SCOPED_TRACE(c.what);
        // The control is made, given its names and styled in one step, so the check sees its final
        // state. A new one is made for each case, so nothing carries over.
        c.check(styled(c.make(), c.names));
    }
}

// A control with several names runs all their styles in list order on top of each other, so a
// later one can undo part of an earlier one. This lets a small add-on style change one thing and
// leave the rest to the main style.
TEST_F(ThemeFixture, SeveralNamesRunInOrderAndAChangedListStylesAgain) {
    initializeAll();
    auto& sit = styled<ui::Button>(
        {"theme_style_name_button_table_sit", "theme_style_name_button_table_sit_reserved"});
    // The skin comes from the first style and survives the second, while the arrow that the first
    // one added is gone. The add-on thus takes away the icon without having to repeat the skin.
    EXPECT_EQ(skinTexture(sit), mainTexture("table_sit_button"));
    EXPECT_EQ(sit.defaultIcon(), nullptr) << "the reserved seat's button has no arrow";
    EXPECT_EQ(sit.labelFormat(), format(Format::SemiSmallBitmapFontTextFormat));
    // Removing the name does not put the arrow back by itself; validate() styles the button again
    // from the names that are left. The sit style then runs without the add-on after it, and the
    // arrow returns.
    sit.removeStyleName("theme_style_name_button_table_sit_reserved");
    sit.validate();
    const auto* arrow = dynamic_cast<const scene::Image*>(sit.defaultIcon());
    // The cast gives null both for no icon and for one that is not an image, so this has to stop
    // the test before the texture is read.
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->texture(), mainTexture("table_sit_button_arrow"));
    // The skin must be the same after the second styling as after the first, so running a style
    // again on a control does no harm to it.
    EXPECT_EQ(skinTexture(sit), mainTexture("table_sit_button"));

    // The reverse order: the add-on first finds no arrow to take away, the sit style adds it.
    auto& reversed = styled<ui::Button>(
        {"theme_style_name_button_table_sit_reserved", "theme_style_name_button_table_sit"});
    // With the order turned round the arrow stays, because the style that adds it runs last. Views
    // that want the reserved look must therefore put the add-on's name after the sit style's.
    EXPECT_NE(reversed.defaultIcon(), nullptr);
}

}  // namespace
}  // namespace qx::theme
