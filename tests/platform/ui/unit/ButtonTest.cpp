/*
 * Drives buttons, toggle buttons, a toggle group and a tab bar with touches, hover and frames on a
 * test stage, and checks what they report. Controls are handed to add(), and the tests go on
 * through the reference it returns. A button's state can be read straight after the input, while
 * skins, icons, scale and tab sizes are read after a frame(). Signals are counted by lambdas that
 * raise a counter.
 */
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace qx::ui {
namespace {

using scene::Point;
using scene::TouchPhase;

// GoogleTest builds a fresh fixture for every test, so triggers starts at 0 each time and counts
// that test's button alone.
struct Buttons : testing::UiFixture {
    // A 100 x 40 button at (50, 50) with a skin for up, down, hover and disabled.
    Button& makeButton() {
        auto b = std::make_unique<Button>();
        b->setDefaultSkin(std::make_unique<scene::Quad>(100, 40, scene::Color::rgb(0x404040)));
        b->setDownSkin(std::make_unique<scene::Quad>(100, 40, scene::Color::rgb(0x808080)));
        b->setHoverSkin(std::make_unique<scene::Quad>(100, 40, scene::Color::rgb(0x606060)));
        b->setDisabledSkin(std::make_unique<scene::Quad>(100, 40, scene::Color::rgb(0x202020)));
        b->setScaleWhenDown(0.95);
        b->setPosition(50, 50);
        // The move leaves b empty, so the signal is connected and the button returned through ref.
        auto& ref = add(std::move(b));
        ref.triggered().connect([this] { ++triggers; });
        frame();
        return ref;
    }
    int triggers = 0;
};

TEST_F(Buttons, TapTriggersAndPressShrinksTheFaceAboutItsCentre) {
    Button& b = makeButton();
    touch(TouchPhase::Began, {60, 60});
    EXPECT_EQ(b.currentState(), ButtonState::Down);
    // The state is Down at once, but the skin and the scaled face are compared only after this
    // frame.
    frame();
    EXPECT_EQ(b.currentSkin(), b.skinForState(ButtonState::Down));
    // 0.95 about the centre (100, 70 on the stage): the corners move in, the centre stays.
    const auto& face = b.face();
    EXPECT_NEAR(face.localToGlobal({50, 20}).x, 100, 1e-9);
    EXPECT_NEAR(face.localToGlobal({50, 20}).y, 70, 1e-9);
    // Scaling by 0.95 about the centre moves each edge in by 5% of half the size: 50 * 0.05 = 2.5
    // across and 20 * 0.05 = 1 down.
    EXPECT_NEAR(face.localToGlobal({0, 0}).x, 50 + 2.5, 1e-9);
    EXPECT_NEAR(face.localToGlobal({0, 0}).y, 50 + 1, 1e-9);
    EXPECT_EQ(b.width(), 100) << "the button's own size stays while pressed";
    touch(TouchPhase::Ended, {60, 60});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(b.currentState(), ButtonState::Up);
    frame();
    EXPECT_NEAR(face.localToGlobal({0, 0}).x, 50, 1e-9);
}

// The button covers 50..150 by 50..90, so (20, 60) is off its left edge and (140, 80) is back
// inside, far from where the press began. The state follows the finger both ways during one touch,
// and a release outside triggers nothing even though the press started on the button.
TEST_F(Buttons, RollingOffAndBackAndReleasingOutside) {
    Button& b = makeButton();
    struct Step {
        TouchPhase phase;
        Point at;
        ButtonState state;
    };
    for (const Step& s : {Step{TouchPhase::Began, {60, 60}, ButtonState::Down},
                          Step{TouchPhase::Moved, {20, 60}, ButtonState::Up},
                          Step{TouchPhase::Moved, {140, 80}, ButtonState::Down},
                          Step{TouchPhase::Moved, {200, 200}, ButtonState::Up},
                          Step{TouchPhase::Ended, {200, 200}, ButtonState::Up}}) {
        touch(s.phase, s.at);
        EXPECT_EQ(b.currentState(), s.state) << s.at.x << "," << s.at.y;
    }
    EXPECT_EQ(triggers, 0);
}

TEST_F(Buttons, DisabledTakesNoTapAndShowsItsSkin) {
    Button& b = makeButton();
    b.setEnabled(false);
    frame();
    EXPECT_EQ(b.currentState(), ButtonState::Disabled);
    EXPECT_EQ(b.currentSkin(), b.skinForState(ButtonState::Disabled));
    tap({60, 60});
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(b.currentState(), ButtonState::Disabled);
    // Enabling works for input without a frame() call in between: the same tap that was ignored
    // above now counts.
    b.setEnabled(true);
    tap({60, 60});
    EXPECT_EQ(triggers, 1);
}

// The skin covers 100..120, so its centre is 110 and half of 44 reaches 22 to each side. (90, 90)
// and (131, 131) lie just within that area and (133, 110) just beyond its right edge, which is why
// the last tap leaves the count at 2.
TEST_F(Buttons, MinimumTouchSizeAroundTheCentre) {
    auto b = std::make_unique<Button>();
    b->setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
    b->setMinTouchWidth(44);
    b->setMinTouchHeight(44);
    b->setPosition(100, 100);  // touch area 88..132 both ways
    auto& ref = add(std::move(b));
    ref.triggered().connect([this] { ++triggers; });
    frame();
    tap({90, 90});
    EXPECT_EQ(triggers, 1) << "outside the skin, inside the touch area";
    tap({131, 131});
    EXPECT_EQ(triggers, 2);
    tap({133, 110});
    EXPECT_EQ(triggers, 2);
}

TEST_F(Buttons, HoverWithoutAButtonHeld) {
    Button& b = makeButton();
    b.setScaleWhenHovering(1.1);
    stage.processHover({70, 70});
    EXPECT_EQ(b.currentState(), ButtonState::Hover);
    frame();
    EXPECT_EQ(b.currentSkin(), b.skinForState(ButtonState::Hover));
    EXPECT_DOUBLE_EQ(b.face().scaleX(), 1.1);
    stage.processHover({300, 300});
    EXPECT_EQ(b.currentState(), ButtonState::Up);
    stage.processHover({70, 70});
    // Ending the hover needs no move to a point outside: the last position was still over the
    // button, yet the state goes back to Up.
    stage.endHover();
    EXPECT_EQ(b.currentState(), ButtonState::Up);
    // A press while hovered is Down; after the release it is hovered again.
    stage.processHover({70, 70});
    touch(TouchPhase::Began, {70, 70});
    EXPECT_EQ(b.currentState(), ButtonState::Down);
    touch(TouchPhase::Ended, {70, 70});
    EXPECT_EQ(b.currentState(), ButtonState::Hover);
}

// The first part sets states on the skin directly to check its fallbacks, the second lets the
// toggle set them.
TEST_F(Buttons, StateSkinFollowsStateWithItsOwnTextureTintAndGrid) {
    auto up = scene::Texture::solid(10, 10, scene::Color::white());
    auto down = scene::Texture::solid(12, 12, scene::Color::white());
    auto selected = scene::Texture::solid(14, 14, scene::Color::white());
    auto skin = std::make_unique<ImageSkin>(up);
    skin->setTextureForState(ButtonState::Down, down, scene::Rect{4, 4, 4, 4});
    skin->setSelectedTexture(selected);
    skin->setDefaultColor(scene::Color::rgb(0xFFFFFF));
    skin->setSelectedColor(scene::Color::rgb(0xFFD47B));
    skin->setDisabledColor(scene::Color::rgb(0x555555));
    // The toggle takes ownership of the skin below, so this plain pointer is kept to inspect it
    // and is valid only as long as the toggle keeps the skin.
    ImageSkin* s = skin.get();
    auto toggle = std::make_unique<ToggleButton>();
    toggle->setDefaultSkin(std::move(skin));
    toggle->setPosition(10, 10);
    auto& t = add(std::move(toggle));
    frame();
    struct Row {
        ButtonState state;
        std::shared_ptr<scene::Texture> texture;
        std::uint32_t tint;
        bool grid;
    };
    // Down has a texture and grid but no colour of its own, so it keeps the default tint.
    // DownAndSelected takes the selected texture, not the one for Down, and so has no grid.
    // Disabled has only a colour and falls back to the default texture.
    for (const Row& r :
         {Row{ButtonState::Up, up, 0xFFFFFF, false}, Row{ButtonState::Down, down, 0xFFFFFF, true},
          Row{ButtonState::UpAndSelected, selected, 0xFFD47B, false},
          Row{ButtonState::DownAndSelected, selected, 0xFFD47B, false},
          Row{ButtonState::Disabled, up, 0x555555, false}}) {
        s->setState(r.state);
        EXPECT_EQ(s->texture(), r.texture) << stateName(r.state);
        EXPECT_EQ(s->tint().toRgb(), r.tint) << stateName(r.state);
        EXPECT_EQ(s->scale9Grid().has_value(), r.grid) << stateName(r.state);
    }
    // Driven by the button.
    t.setSelected(true);
    // The loop left the skin in Disabled, so UpAndSelected below can only come from the toggle
    // passing its state on during this frame.
    frame();
    EXPECT_EQ(s->state(), ButtonState::UpAndSelected);
    EXPECT_EQ(s->texture(), selected);
}

TEST_F(Buttons, StateToIconFunctionPicksTheIcon) {
    auto b = std::make_unique<Button>();
    auto icon = std::make_unique<scene::Quad>(8, 8);
    scene::Node* own = icon.get();
    b->setDefaultIcon(std::move(icon));
    std::vector<ButtonState> asked;
    // The function returns the same icon for every state and changes just its alpha, so a new
    // alpha shows that it was asked again after the state changed.
    b->setStateToIconFunction([&](Button& button, ButtonState state, scene::Node*) {
        asked.push_back(state);
        button.defaultIcon()->setAlpha(state == ButtonState::Disabled ? 0.4 : 1);
        return button.defaultIcon();
    });
    auto& ref = add(std::move(b));
    frame();
    EXPECT_EQ(ref.currentIcon(), own);
    ref.setEnabled(false);
    frame();
    // Only the latest call is compared, so the test does not fix how often the function is asked.
    EXPECT_EQ(asked.back(), ButtonState::Disabled);
    EXPECT_DOUBLE_EQ(own->alpha(), 0.4);
    ref.setEnabled(true);
    frame();
    EXPECT_DOUBLE_EQ(own->alpha(), 1);
}

TEST_F(Buttons, ToggleGroupKeepsOneSelected) {
    ToggleGroup group;
    std::vector<ToggleButton*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_unique<ToggleButton>();
        t->setDefaultSkin(std::make_unique<scene::Quad>(30, 30));
        // The toggles are 30 wide and start at 0, 40 and 80, so a tap at x = 45 lands on the
        // second.
        t->setPosition(40.0 * i, 0);
        toggles.push_back(&add(std::move(t)));
        group.addItem(*toggles.back());
    }
    frame();
    int changes = 0;
    // Connected after the items were added, so the automatic selection of the first one is not
    // counted. The single change expected below comes from the first tap; tapping the selected
    // toggle again adds none.
    group.changed().connect([&] { ++changes; });
    EXPECT_EQ(group.selectedIndex(), 0) << "a required selection takes the first";
    tap({45, 10});
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_FALSE(toggles[0]->isSelected());
    EXPECT_TRUE(toggles[1]->isSelected());
    tap({45, 10});  // tapping the selected one keeps it
    EXPECT_TRUE(toggles[1]->isSelected());
    EXPECT_EQ(changes, 1);
    // Removing index 1 moves toggles[2] from index 2 to 1, so the selected index stays the same
    // while the selected toggle is another one.
    group.removeItem(*toggles[1]);
    EXPECT_EQ(group.selectedIndex(), 1) << "the next one moves up and is selected";
    EXPECT_TRUE(toggles[2]->isSelected());
}

struct Tab {
    std::string label;
    std::string type;
};

TEST_F(Buttons, TabBarMakesTabsByFactoryAndSelectsTheFirstSilently) {
    std::vector<std::string> made;
    // Each styling function logs its call, so made shows which style a tab received and how many
    // tabs were styled. The functions are registered before the bar exists, ahead of the frame
    // that creates its tabs.
    theme.registryOf<ToggleButton>().set(TabBar::kDefaultTabStyleName,
                                         [&](Control& c) { made.push_back("default:" + c.styleNames()[0]); });
    theme.registryOf<ToggleButton>().set("custom_tab", [&](Control&) { made.push_back("custom"); });
    auto bar = std::make_unique<TabBar>();
    bar->setTabFactory([] {
        auto t = std::make_unique<ToggleButton>();
        t->setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
        return t;
    });
    int firsts = 0;
    bar->setFirstTabFactory([&] {
        ++firsts;
        auto t = std::make_unique<ToggleButton>();
        t->setDefaultSkin(std::make_unique<scene::Quad>(20, 20));
        return t;
    });
    bar->setTabInitializer(
        [](ToggleButton& tab, const ListItem& item) { tab.setLabel(item.get<Tab>()->label); });
    bar->setWidth(300);
    bar->setDataProvider(ListCollection::of(std::vector<Tab>{{"One", "a"}, {"Two", "b"}, {"Three", "c"}}));
    int changes = 0;
    // Connected before the first frame, so a signal from the initial selection would be counted.
    bar->changed().connect([&] { ++changes; });
    auto& tabs = add(std::move(bar));
    frame();
    // An assertion that ends the test, because the lines below reach for tabAt(2).
    ASSERT_EQ(tabs.numTabs(), 3u);
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(tabs.tabAt(2)->label(), "Three");
    // All three entries carry the default name, so the tab from the first-tab factory is styled
    // like the others.
    EXPECT_EQ(made, (std::vector<std::string>(3, std::string("default:") + TabBar::kDefaultTabStyleName)));
    EXPECT_EQ(tabs.selectedIndex(), 0);
    EXPECT_TRUE(tabs.tabAt(0)->isSelected());
    EXPECT_EQ(changes, 0) << "the first selection is silent";
    // 300 / 3 = 100 for each tab, although the skins are 20 wide; the third starts at 200 and a
    // tap at x = 150 hits the second.
    EXPECT_DOUBLE_EQ(tabs.tabAt(1)->width(), 100) << "the width is shared";
    EXPECT_DOUBLE_EQ(tabs.tabAt(2)->x(), 200);
    tap({150, 10});
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_EQ(tabs.selectedItem().get<Tab>()->type, "b");
    EXPECT_EQ(changes, 1);
    tabs.setSelectedIndex(2);
    EXPECT_EQ(changes, 2) << "a selection by code is announced too";

    // Cleared so that the log holds only the tabs styled after the name changes; three new entries
    // show that every tab was made again.
    made.clear();
    tabs.setCustomTabStyleName("custom_tab");
    frame();
    EXPECT_EQ(made, std::vector<std::string>(3, "custom"));
    EXPECT_EQ(tabs.selectedIndex(), 2) << "rebuilding keeps the selection";
}

}  // namespace
}  // namespace qx::ui
