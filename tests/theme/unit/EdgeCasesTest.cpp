// The edge cases of the button and tab styles: sizes a view set first, icons by state,
// icon sizes fixed when the style runs, add-ons swapped on tabs, and the tab bars' tabs.
#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "theme/common/Describe.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/MarketTopToggleButton.h"
#include "theme/controls/TabBarToggleButton.h"
#include "theme/controls/VipToggleButton.h"

namespace qx::theme {
namespace {

using F = Format;
using testing::ThemeFixture;

// Checks what a control looks like after its style names have been applied. Most tests prepare a
// control or a tab bar, pass it to styled with its names, and compare sizes, skins, icons and
// label formats, with skins and icons often compared as text descriptions. What is set before
// styled is input to the style, while what is set afterwards tests how the finished control
// reacts, so the order of those calls matters. After a change of state or style names, the control
// is validated before it is read again.
struct EdgeCasesTest : testing::StyledFixture {};

TEST_F(EdgeCasesTest, AnActionButtonKeepsAHeightItsViewSetFirst) {
    auto button = std::make_unique<ui::Button>();
    // The height has to be set before styled runs, since the case is about the style finding a
    // height already there. The same style gives shp(8) to a button without one.
    button->setHeight(shp(6));
    auto& own = styled(std::move(button), {"theme_style_name_button_action"});
    EXPECT_DOUBLE_EQ(own.actualHeight(), shp(6));
    auto& unset = styled<ui::Button>({"theme_style_name_button_action"});
    EXPECT_DOUBLE_EQ(unset.actualHeight(), shp(8));
    auto& thin = styled<ui::Button>({"theme_style_name_button_action_thin"});
    EXPECT_DOUBLE_EQ(thin.actualHeight(), shp(5)) << "below the recipe's minimum";
}

TEST_F(EdgeCasesTest, TopPanelIconsFadeWhileDisabled) {
    auto& button = styled<ui::Button>({"theme_style_name_button_exit"});
    // The pointer is kept so that the later checks can tell a faded icon from a replaced one: the
    // node stays the same and its alpha changes.
    const scene::Node* icon = button.currentIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->alpha(), 1);
    button.setEnabled(false);
    button.validate();
    EXPECT_EQ(button.currentIcon(), icon) << "the same icon in every state";
    EXPECT_DOUBLE_EQ(icon->alpha(), DISABLED_BUTTON_ICON_ALPHA);
    button.setEnabled(true);
    button.validate();
    EXPECT_EQ(icon->alpha(), 1);
}

TEST_F(EdgeCasesTest, ProfileButtonsGreyWhenDisabledAndSocialOnesDoNot) {
    struct Case {
        const char* name;
        bool greys;
    };
    // The first style changes three things when disabled: the skin tint, the icon node and the
    // icon tint. The second keeps its icon and stays at 0xFFFFFF, the tint that leaves colours as
    // they are.
    for (const Case& c : {Case{"theme_style_name_button_profile_view_respect", true},
                          Case{"theme_style_name_button_profile_social_vk", false}}) {
        auto& button = styled<ui::Button>({c.name});
        const scene::Node* upIcon = button.currentIcon();
        button.setEnabled(false);
        button.validate();
        EXPECT_EQ(button.currentSkin()->tint(), scene::Color::rgb(c.greys ? DISABLED_TINT : 0xFFFFFF))
            << c.name;
        // This compares two truth values: the icon must have been replaced exactly when the case
        // says that the button greys.
        EXPECT_EQ(button.currentIcon() != upIcon, c.greys) << c.name;
        EXPECT_EQ(button.currentIcon()->tint(), scene::Color::rgb(c.greys ? DISABLED_TINT : 0xFFFFFF))
            << c.name;
    }
}

TEST_F(EdgeCasesTest, IconsKeepTheSizeTheyHadWhenTheStyleRan) {
    auto& button = styled<ui::Button>({"theme_style_name_button_profile_view_message"});
    // The side comes from the profile button's width constant, not from the button's current size,
    // so the resize to 100 by 100 and the validation after it leave the icon alone.
    const double side = button.defaultIcon()->width();
    EXPECT_DOUBLE_EQ(side, shp(PROFILE_BUTTON_WIDTH_SHP) * 0.65);
    button.setSize(100, 100);
    button.validate();
    EXPECT_DOUBLE_EQ(button.defaultIcon()->width(), side);
}

TEST_F(EdgeCasesTest, ChatCalloutItemsCentreTheirIconOnASquarePlate) {
    auto button = std::make_unique<ui::Button>();
    button->setLabel("Copy");
    button->setHeight(shp(8));  // the menu sets the height before styling
    auto& b = styled(std::move(button), {"theme_style_name_button_chat_callout_custom_style",
                                         "theme_style_name_button_chat_callout_copy_message"});
    const scene::Node* group = b.defaultIcon();
    ASSERT_NE(group, nullptr);
    // The group is opened by index below, so the count is asserted first. The plate is child 0 and
    // the icon is child 1.
    ASSERT_EQ(group->numChildren(), 2u);
    const scene::Node& plate = *group->childAt(0);
    const scene::Node& icon = *group->childAt(1);
    EXPECT_EQ(node(&plate), "popupPartitionButton_bg");
    EXPECT_EQ(node(&icon), "chatCalloutButtonIcon_copyMessage");
    // Both sides of the plate come from the button's height, which makes it square. The icon may
    // take up to 0.7 of that height, so a margin remains inside the plate's 0.9.
    const double side = shp(8) * 0.9;
    EXPECT_DOUBLE_EQ(plate.width(), side);
    EXPECT_DOUBLE_EQ(plate.height(), side);
    EXPECT_LE(icon.height(), shp(8) * 0.7 + 1e-9);
    // Twice the offset plus the size equals the side only when the margins match: on a side of 10,
    // an icon 6 wide must sit at 2, as 2 * 2 + 6 = 10.
    EXPECT_NEAR(icon.x() * 2 + icon.width(), side, 1e-9);
    EXPECT_NEAR(icon.y() * 2 + icon.height(), side, 1e-9);
    EXPECT_EQ(node(b.defaultSkin()), "quad#FFFFFF alpha=0") << "skin, label and press from the custom style";
    EXPECT_EQ(b.labelFormat(), format(F::MiddleBitmapFontTextFormat));
}

TEST_F(EdgeCasesTest, PartitionTabsAreSquareTintedWhenSelectedAndNeverLabelled) {
    auto tab = std::make_unique<ui::ToggleButton>();
    // Unlike the action button's height, a size set first does not survive here: 20 by 30 becomes
    // a square of shp(15). The label set next is cleared too, which leaves no label renderer.
    tab->setSize(20, 30);
    tab->setLabel("Profile");
    auto& t = styled(std::move(tab), {"theme_style_name_tabbar_button_partition_profile"});
    EXPECT_DOUBLE_EQ(t.actualWidth(), shp(15));
    EXPECT_DOUBLE_EQ(t.actualHeight(), shp(15));
    EXPECT_TRUE(t.label().empty());
    EXPECT_EQ(t.labelRenderer(), nullptr);
    const scene::Color gold = scene::Color::rgb(SELECTED_PARTITION_TINT);
    t.setSelected(true);
    t.validate();
    EXPECT_EQ(t.currentSkin()->tint(), gold);
    EXPECT_EQ(t.currentIcon()->tint(), gold);
    // Deselecting must bring both tints back to white; a style that set the gold without a value
    // for the unselected state would fail here.
    t.setSelected(false);
    t.validate();
    EXPECT_EQ(t.currentSkin()->tint(), scene::Color::white());
    EXPECT_EQ(t.currentIcon()->tint(), scene::Color::white());
}

// The black-leaf bar gives its selected tab one add-on and the others another.
TEST_F(EdgeCasesTest, SwappingTheBlackLeafAddOnsMovesTheLargeLabel) {
    auto tab = std::make_unique<ui::ToggleButton>();
    tab->setLabel("Chips");
    auto& t = styled(std::move(tab),
                     {"theme_style_name_tabbar_black_leaf", "theme_style_name_tabbar_black_leaf_default"});
    EXPECT_EQ(t.labelFormat(), format(F::SemiLargeSilverBitmapFontTextFormat));
    EXPECT_DOUBLE_EQ(t.labelOffsetY(), -shp(1.5));
    // The list is replaced as a whole, so the base name is repeated next to the new add-on.
    // Without it the tab would no longer ask for the skins checked at the end.
    t.setStyleNames({"theme_style_name_tabbar_black_leaf", "theme_style_name_tabbar_black_leaf_selected"});
    t.validate();
    EXPECT_EQ(t.labelFormat(), format(F::LargeSilverBitmapFontTextFormat));
    // The default add-on moved the label by -shp(1.5). A zero here shows that nothing of that
    // offset is left after the swap.
    EXPECT_EQ(t.labelOffsetY(), 0);
    EXPECT_EQ(node(t.defaultSkin()),
              "state:tabBar_blackLeaf_defaultSkin sel=tabBar_blackLeaf_selectedSkin "
              "downSel=tabBar_blackLeaf_selectedSkin");
}

// Builds n text items, "tab 0" to "tab n-1", for tests where the number of tabs matters and their
// content does not. Zero gives an empty collection.
std::shared_ptr<ui::ListCollection> items(std::size_t n) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < n; ++i) {
        v.push_back("tab " + std::to_string(i));
    }
    return ui::ListCollection::of(v);
}

TEST_F(EdgeCasesTest, TheMarketHeaderHasEndPlatesAndShowsTheActivePlateWhilePressed) {
    struct Case {
        std::size_t tabs;
        std::vector<std::string> plates;
    };
    // The plate depends on the tab's place in the bar: first and last get the end plates, and a
    // tab between them gets the centre one. With two tabs there is no centre plate at all.
    const Case cases[] = {
        {3,
         {"state:market_top_tabBar_left_menu_plate/40%", "market_top_tabBar_centr_menu_plate",
          "state:market_top_tabBar_right_menu_plate/40%"}},
        {2, {"state:market_top_tabBar_left_menu_plate/40%", "state:market_top_tabBar_right_menu_plate/40%"}},
    };
    for (const Case& c : cases) {
        auto bar = std::make_unique<ui::TabBar>();
        bar->setDataProvider(items(c.tabs));
        auto& b = styled(std::move(bar), {"theme_style_name_market_top_tabbar_default"});
        // Stops the test on a wrong count, because the loop uses the same index for the bar's tabs
        // and the expected plates.
        ASSERT_EQ(b.numTabs(), c.tabs);
        for (std::size_t i = 0; i < c.tabs; ++i) {
            auto* tab = dynamic_cast<MarketTopToggleButton*>(b.tabAt(i));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(node(tab->defaultSkin()), c.plates[i]) << i;
            EXPECT_EQ(tab->gap(), 3);
            std::string active = c.plates[i];
            // "_menu_plate" is 11 characters long, so just that part is swapped and any prefix or
            // "/40%" ending stays: "market_top_tabBar_centr_menu_plate" becomes
            // "market_top_tabBar_centr_active_menu_plate". An expected name without that part
            // would make replace throw.
            active.replace(active.find("_menu_plate"), 11, "_active_menu_plate");
            EXPECT_EQ(node(tab->defaultSelectedSkin()), active) << i;
            EXPECT_EQ(node(tab->skinForState(ui::ButtonState::Down)), active) << i;
        }
    }
    // Pressed before it is selected: the active plate and the gold label.
    auto bar = std::make_unique<ui::TabBar>();
    bar->setDataProvider(items(3));
    auto& b = styled(std::move(bar), {"theme_style_name_market_top_tabbar_default"});
    ui::ToggleButton& second = *b.tabAt(1);
    // The touch is given in stage coordinates, so the centre of the tab is converted from the
    // tab's own space.
    const scene::Point p = second.localToGlobal({second.actualWidth() / 2, second.actualHeight() / 2});
    // A touch that has begun and not ended holds the tab in its Down state while it is still
    // unselected, which is the moment being checked.
    world->stage.processTouch(1, scene::TouchPhase::Began, p, 0);
    second.validate();
    EXPECT_FALSE(second.isSelected());
    EXPECT_EQ(second.currentState(), ui::ButtonState::Down);
    EXPECT_EQ(second.currentSkin(), second.skinForState(ui::ButtonState::Down));
    EXPECT_EQ(second.labelRenderer()->textFormat(), format(F::SemiLargeGoldenBitmapFontTextFormat));
    // Uses the same touch id as the press, so the touch is closed before the test ends.
    world->stage.processTouch(1, scene::TouchPhase::Cancelled, p, 10);
}

TEST_F(EdgeCasesTest, TheVipBarMakesVipTabsOnDayPlates) {
    auto bar = std::make_unique<ui::TabBar>();
    bar->setDataProvider(items(2));
    auto& b = styled(std::move(bar), {"theme_style_name_market_vip_page_tabbar_default"});
    // The cast checks which class the bar creates for its tabs, and the assertion keeps a wrong
    // class from being dereferenced below.
    auto* tab = dynamic_cast<VipToggleButton*>(b.tabAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(node(tab->defaultSkin()), "state:day_selection/40%");
    EXPECT_EQ(node(tab->defaultSelectedSkin()), "state:day_selection_active/40%");
    EXPECT_EQ(tab->labelFormat(), format(F::SemiLargeGoldenBitmapFontTextFormat));
}

TEST_F(EdgeCasesTest, MiniGamesTabsShowTheirItemsIconAndReuseItsPicture) {
    auto bar = std::make_unique<ui::TabBar>();
    // One item names an icon texture and the other has none, so a single bar covers both outcomes.
    bar->setDataProvider(ui::ListCollection::of(
        std::vector<MiniGamesTabItem>{{"slots", "iconMiniGames"}, {"wheel", std::nullopt}}));
    auto& b = styled(std::move(bar), {"style_name_mini_games_popup_tab_bar"});
    EXPECT_EQ(b.direction(), ui::Direction::Vertical);
    EXPECT_EQ(b.gap(), 6);
    auto* withIcon = dynamic_cast<TabBarToggleButton*>(b.tabAt(0));
    auto* without = dynamic_cast<TabBarToggleButton*>(b.tabAt(1));
    ASSERT_TRUE(withIcon && without);
    EXPECT_EQ(node(withIcon->defaultSkin()), "state:game_popup_tab_bar/left-column");
    EXPECT_EQ(node(withIcon->defaultSelectedSkin()), "state:game_popup_tab_bar_selected/left-column");
    EXPECT_EQ(withIcon->scaleWhenDown(), 0.95);
    EXPECT_EQ(withIcon->labelRenderer(), nullptr);
    EXPECT_EQ(node(withIcon->defaultIcon()), "iconMiniGames");
    EXPECT_EQ(without->defaultIcon(), nullptr);
    // The icon fits a square of 0.8 times the tab's height.
    const double side = withIcon->actualHeight() * TabBarToggleButton::ICON_PART;
    // The square is an upper limit for both sides, so an icon that is not square may be smaller in
    // one direction. The small tolerance absorbs floating-point error.
    EXPECT_LE(withIcon->defaultIcon()->width(), side + 1e-9);
    EXPECT_LE(withIcon->defaultIcon()->height(), side + 1e-9);

    // The same tab given another item: its picture shows the new texture at that size, and
    // an item without an icon takes the icon away.
    const scene::Node* picture = withIcon->defaultIcon();
    const MiniGamesTabItem coins{"coins", "coins_currency"}, none{"none", std::nullopt};
    setMiniGamesTabIcon(*withIcon, &coins, sets().main());
    // Comparing the pointers shows that the picture node was reused; its description and width
    // below show that its content did change.
    EXPECT_EQ(withIcon->defaultIcon(), picture);
    EXPECT_EQ(node(picture), "coins_currency");
    // The width must be that of the new texture. A picture that kept the size of the icon before
    // it would fail here if the two widths differ.
    EXPECT_DOUBLE_EQ(picture->width(), mainTexture("coins_currency")->width());
    // The tab has no icon after this call, so the pointer held in picture is not read again.
    setMiniGamesTabIcon(*withIcon, &none, sets().main());
    EXPECT_EQ(withIcon->defaultIcon(), nullptr);
    // The opposite direction: a tab that started without an icon has no picture to reuse, and the
    // same call gives it one.
    setMiniGamesTabIcon(*without, &coins, sets().main());
    EXPECT_EQ(node(without->defaultIcon()), "coins_currency");
}

}  // namespace
}  // namespace qx::theme
