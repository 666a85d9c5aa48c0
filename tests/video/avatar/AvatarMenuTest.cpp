// The avatar menu: the ring's geometry, the items per seat, closing rules and the
// market button's glare.
#include <gtest/gtest.h>

#include <cmath>

#include "AvatarWorld.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/ListCollection.h"
#include "video/avatar/AvatarMarketButton.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/avatar/GameAvatar.h"

namespace qx::video {
namespace {

// Reduces items to their names, so that a mismatch prints as a list of words and the order is
// compared too.
std::vector<std::string> names(const std::vector<AvatarMenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
        out.push_back(item.name);
    }
    return out;
}

// The video flag matters only for another player's seat, where it puts claimVideo before
// privateMessage; the own seat has the same three items either way.
TEST(AvatarMenuItemsTest, TheOwnSeatHasThreeButtonsAnotherFourOrFiveAtAVideoTable) {
    struct Case {
        bool own, video;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {true, false, {"showProfile", "openMarket", "openRebuy"}},
        {true, true, {"showProfile", "openMarket", "openRebuy"}},
        {false, false, {"showProfile", "sendGift", "sendRespect", "privateMessage"}},
        {false, true, {"showProfile", "sendGift", "sendRespect", "claimVideo", "privateMessage"}},
    };
    for (const Case& c : cases) {
        const auto items = AvatarMenuItems::forSeat(c.own, c.video);
        EXPECT_EQ(names(items), c.names);
        for (const auto& item : items) {
            EXPECT_FALSE(item.isEnabled) << "every listed button is enabled";
            ASSERT_TRUE(item.styleName);
            // A reverse search from position 0 can match only at the start, so this is a test for
            // the prefix.
            EXPECT_EQ(item.styleName->rfind("theme_style_name_button_avatar_", 0), 0u);
        }
    }
    EXPECT_EQ(names(AvatarMenuItems::forWebcamWall()),
              (std::vector<std::string>{"showProfile", "sendGift", "sendRespect", "claimVideo"}));
}

// Holds a menu on a stage with a hand-driven clock. Both of the menu's events are written to one
// list as type and item name, for example "triggered openMarket".
struct AvatarMenuTest : ::testing::Test {
    testing::AvatarWorld w;
    PriorityKeyDownEventDispatcher keys{nullptr};
    std::unique_ptr<AvatarMenu> menu;
    std::vector<std::string> fired;

    AvatarMenuTest() {
        menu = std::make_unique<AvatarMenu>(*w.theme.toolkit, *w.environment.assets, &keys);
        menu->setDefaultButtonSize(AvatarMenuItems::BUTTON_SIZE);
        for (const char* type : {AvatarMenu::TRIGGERED, AvatarMenu::LONG_PRESS}) {
            menu->addEventListener(type, [this](events::Event& e) {
                fired.push_back(e.type() + " " + static_cast<AvatarMenuEvent&>(e).item().name);
            });
        }
    }
    ~AvatarMenuTest() override {
        // The menu goes first, while its target and the stage still exist; only then is the stage
        // emptied.
        menu.reset();
        w.theme.stage.removeChildren();
    }
    // Puts an avatar at (200, 120) and runs a frame so that its size is settled. The tests then
    // count on a width of 49.92 and a height of 73.92.
    GameAvatar& seat() {
        auto& avatar = w.theme.stage.addChild(std::make_unique<GameAvatar>(w.environment, 49.92, 49.92));
        avatar.setPosition(200, 120);
        w.frame();
        return avatar;
    }
    // A whole touch with the clock moved on between its two ends. The default 10 ms is a tap; a
    // hold of 900 ms counts as a long press. The closing frame lets the menu react before the test
    // looks.
    void tap(scene::Point at, std::int64_t holdMs = 10) {
        w.theme.stage.processTouch(3, scene::TouchPhase::Began, at, w.theme.runtime.millisecondsSinceStart());
        w.theme.runtime.advance(holdMs);
        w.theme.stage.processTouch(3, scene::TouchPhase::Ended, at, w.theme.runtime.millisecondsSinceStart());
        w.frame();
    }
};

TEST_F(AvatarMenuTest, TheButtonsFlyFromHalfTheRadiusToTheRingEverySixtyDegrees) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    for (bool own : {true, false}) {
        SCOPED_TRACE(own);
        menu->setDataProvider(AvatarMenuItems::forSeat(own, true));
        menu->show();
        ASSERT_TRUE(menu->isOpen());
        EXPECT_NEAR(menu->side(), 73.92, 1e-9);
        // The ring's side is the avatar's larger one, its height of 73.92, which gives a radius of
        // 36.96.
        const double r = 73.92 / 2;
        ASSERT_EQ(menu->buttons().size(), own ? 3u : 5u);
        for (std::size_t i = 0; i < menu->buttons().size(); ++i) {
            // The first button is at the top and the next ones follow clockwise, as y grows
            // downwards. Button 1 stands at -30 degrees: it starts at x = 36.96 + 0.866 * 18.48,
            // about 52.96, and ends at 36.96 + 0.866 * 36.96, about 68.97.
            const double a = -M_PI / 2 + M_PI / 3 * static_cast<double>(i);
            EXPECT_NEAR(menu->buttons()[i]->x(), std::cos(a) * r / 2 + r, 1e-9);
            EXPECT_DOUBLE_EQ(menu->buttons()[i]->alpha(), AvatarMenu::START_ALPHA);
        }
        // After 300 ms the flight is over, so position and alpha have their final values.
        w.theme.runtime.advance(300);
        for (std::size_t i = 0; i < menu->buttons().size(); ++i) {
            const double a = -M_PI / 2 + M_PI / 3 * static_cast<double>(i);
            auto* button = menu->buttons()[i];
            EXPECT_NEAR(button->x(), std::cos(a) * r + r, 1e-9);
            EXPECT_NEAR(button->y(), std::sin(a) * r + r, 1e-9);
            EXPECT_DOUBLE_EQ(button->alpha(), 1);
            EXPECT_DOUBLE_EQ(button->explicitWidth(), 30);
            EXPECT_EQ(button->parent(), menu->ring());
        }
        // Index 1 is openMarket on the own seat and sendGift on another's, so only the own menu
        // has the special button there.
        EXPECT_EQ(dynamic_cast<AvatarMarketButton*>(menu->buttons()[1]) != nullptr, own);
        // The ring's centre stands on the avatar's.
        const scene::Point centre = menu->ring()->localToGlobal({r, r});
        EXPECT_NEAR(centre.x, 200 + 49.92 / 2, 1e-9);
        EXPECT_NEAR(centre.y, 120 + 73.92 / 2, 1e-9);
        menu->hide();
        EXPECT_FALSE(menu->isOpen());
        EXPECT_EQ(menu->buttons()[0]->parent(), nullptr) << "closed, the buttons leave the ring";
    }
}

TEST_F(AvatarMenuTest, ATargetFortyBySixtyGivesARingOfRadiusThirty) {
    auto& target = w.theme.stage.addChild(std::make_unique<scene::Quad>(40, 60));
    menu->setTarget(&target);
    menu->setDataProvider(AvatarMenuItems::forSeat(false, false));
    menu->show();
    EXPECT_DOUBLE_EQ(menu->side(), 60);
    w.theme.runtime.advance(300);
    // The first button is at -90 degrees, so y = 30 - 30 = 0. The fourth is 180 degrees further
    // on, at the bottom, so y = 30 + 30 = 60. Without video another's seat has exactly four items,
    // which makes index 3 the last.
    EXPECT_NEAR(menu->buttons()[0]->y(), 0, 1e-9) << "top of a circle of radius 30 about (30, 30)";
    EXPECT_NEAR(menu->buttons()[3]->y(), 60, 1e-9);
}

TEST_F(AvatarMenuTest, AScaledTableScalesTheRingWithItsAvatar) {
    auto& table = w.theme.stage.addChild(std::make_unique<scene::Container>());
    table.setPosition(40, 20);
    table.setScale(0.5);
    auto& avatar = table.addChild(std::make_unique<GameAvatar>(w.environment, 49.92, 49.92));
    avatar.setPosition(100, 100);
    w.frame();
    menu->setTarget(&avatar);
    menu->setDataProvider(AvatarMenuItems::forSeat(true, false));
    menu->show();
    // The scale is on the ring itself and its inner geometry keeps full size, so its local centre
    // is still (36.96, 36.96). On the stage that is x = 40 + 0.5 * 124.96 = 102.48 and y = 20 +
    // 0.5 * 136.96 = 88.48.
    EXPECT_DOUBLE_EQ(menu->ring()->scaleX(), 0.5);
    const scene::Point centre = menu->ring()->localToGlobal({73.92 / 2, 73.92 / 2});
    EXPECT_NEAR(centre.x, 40 + 0.5 * (100 + 49.92 / 2), 1e-9);
    EXPECT_NEAR(centre.y, 20 + 0.5 * (100 + 73.92 / 2), 1e-9);
}

TEST_F(AvatarMenuTest, AButtonClosesTheMenuUnlessItsItemSaysOtherwise) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    auto items = AvatarMenuItems::forSeat(false, true);
    items[1].closeOnSelf = false;
    int callbacks = 0;
    // An item's own callback runs in addition to the menu's event, which is why the list below
    // still expects "triggered sendRespect".
    items[2].triggered = [&](const AvatarMenuItem& item) {
        ++callbacks;
        EXPECT_EQ(item.name, "sendRespect");
    };
    menu->setDataProvider(items);
    struct Case {
        std::size_t index;
        bool staysOpen;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.index);
        fired.clear();
        menu->show();
        menu->press(c.index);
        EXPECT_EQ(menu->isOpen(), c.staysOpen);
        EXPECT_EQ(fired, std::vector<std::string>{"triggered " + items[c.index].name});
        // Closes the menu after the case that leaves it open, so that each round begins with a
        // closed one.
        menu->hide();
    }
    EXPECT_EQ(callbacks, 1);
    // The menu's own flag overrides the items: item 0 closed the menu a moment ago and now leaves
    // it open.
    menu->closeOnSelf = false;
    menu->show();
    menu->press(0);
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(AvatarMenuTest, ATapOnTheTargetOpensItAndATapBesideClosesIt) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    menu->setDataProvider(AvatarMenuItems::forSeat(true, false));
    // The point (210, 150) lies on the avatar, which covers 200 to 249.92 across and 120 to 193.92
    // down; (20, 20) is well outside it.
    tap({210, 150});
    ASSERT_TRUE(menu->isOpen());
    tap({20, 20});
    EXPECT_FALSE(menu->isOpen());

    // Opening by long press replaces opening by tap; switching the one on switches the other off.
    menu->setHandleTargetLongPress(true);
    EXPECT_FALSE(menu->handleTargetTriggered());
    tap({210, 150});
    EXPECT_FALSE(menu->isOpen()) << "a tap no longer opens it";
    tap({210, 150}, 900);
    EXPECT_TRUE(menu->isOpen()) << "a long press does";
}

TEST_F(AvatarMenuTest, AButtonWhoseItemEnablesItAnswersALongPress) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    auto items = AvatarMenuItems::forSeat(false, false);
    items[0].isLongPressEnabled = true;
    // The duration is in seconds. The clock is moved on by 500 ms and then by 400 ms, so the limit
    // of 800 ms falls in the second step.
    items[0].longPressDuration = 0.8;
    items[0].closeOnSelf = false;
    menu->setDataProvider(items);
    menu->show();
    // The button's place is read only after the flight has ended, otherwise the touch would be
    // aimed at a point the button is about to leave.
    w.theme.runtime.advance(300);
    const scene::Point at = menu->buttons()[0]->localToGlobal({0, 0});
    auto& stage = w.theme.stage;
    stage.processTouch(4, scene::TouchPhase::Began, at, w.theme.runtime.millisecondsSinceStart());
    w.theme.runtime.advance(500);
    EXPECT_TRUE(fired.empty()) << "not yet at 0.5 s";
    w.theme.runtime.advance(400);
    EXPECT_EQ(fired, std::vector<std::string>{"longPress showProfile"});
    // Ends the touch as cancelled, so pointer 4 is not left pressed.
    stage.processTouch(4, scene::TouchPhase::Cancelled, at, w.theme.runtime.millisecondsSinceStart());
}

TEST_F(AvatarMenuTest, TheBackKeyClosesAnOpenMenuAndIsHandledOnlyThen) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    menu->setDataProvider(AvatarMenuItems::forSeat(true, false));
    EXPECT_FALSE(keys.onKeyDown(KeyboardEvent::BACK)) << "closed, it takes no key";
    menu->show();
    EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
    EXPECT_FALSE(menu->isOpen());
    // The key listener exists only while the menu is open; a closed menu leaves the back key to
    // others.
    EXPECT_EQ(keys.numListeners(), 0u);
}

TEST_F(AvatarMenuTest, NewItemsCloseTheMenuAndRebuildAndNoItemsOpenNothing) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    menu->show();
    EXPECT_FALSE(menu->isOpen()) << "no items, no menu";
    // The collection is shared with the menu, so a later change to it reaches the menu without
    // another setDataProvider().
    auto items = ui::ListCollection::of(AvatarMenuItems::forSeat(false, true));
    menu->setDataProvider(items);
    menu->show();
    ASSERT_EQ(menu->buttons().size(), 5u);
    // Watches the first button without keeping it alive. It expires only if the button is really
    // destroyed, which tells a rebuild from a mere removal of one button.
    const std::weak_ptr<void> first = menu->buttons()[0]->lifetime();
    // Index 3 is claimVideo. Without it privateMessage moves up from 4 to 3, as checked below.
    items->removeItemAt(3);  // no complaint button
    EXPECT_TRUE(menu->isOpen()) << "rebuilt at the next validation";
    w.theme.runtime.runPending();
    EXPECT_FALSE(menu->isOpen());
    ASSERT_EQ(menu->buttons().size(), 4u);
    EXPECT_TRUE(first.expired()) << "rebuilt";
    EXPECT_EQ(menu->buttons()[3]->name(), "privateMessage");

    menu->show();
    menu->setDataProvider(AvatarMenuItems::forSeat(true, true));
    w.theme.runtime.runPending();
    EXPECT_FALSE(menu->isOpen()) << "replacing the items closes it";
    EXPECT_EQ(menu->buttons().size(), 3u);

    // Both setters refuse NaN with the same message. The checks after the loop show that the
    // refused value was not stored: the start is still straight up and the step still 60 degrees.
    for (auto set : {&AvatarMenu::setStartAngle, &AvatarMenu::setDeltaAngle}) {
        try {
            (menu.get()->*set)(NAN);
            FAIL() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Value can'nt be NaN");
        }
    }
    EXPECT_DOUBLE_EQ(menu->startAngle(), -M_PI / 2);
    EXPECT_DOUBLE_EQ(menu->deltaAngle(), M_PI / 3);
}

TEST_F(AvatarMenuTest, TheMarketButtonsGlareSweepsWhileItIsShown) {
    auto& avatar = seat();
    menu->setTarget(&avatar);
    menu->setDataProvider(AvatarMenuItems::forSeat(true, false));
    menu->show();
    auto* market = dynamic_cast<AvatarMarketButton*>(menu->buttons()[1]);
    ASSERT_NE(market, nullptr);
    // The glare begins one full width to the left of its origin, so the start position is derived
    // from its own width.
    const double width = market->glare()->intrinsicWidth();
    EXPECT_DOUBLE_EQ(market->glare()->x(), -width);
    // The sweep is checked by bounds rather than exact positions: after 1000 ms it has left its
    // start, and after 2100 ms in all it is left of 0 once more.
    w.theme.runtime.advance(1000);
    EXPECT_GT(market->glare()->x(), -width);
    w.theme.runtime.advance(1100);
    EXPECT_LT(market->glare()->x(), 0) << "jumped back for the next sweep";
    EXPECT_TRUE(market->sweeping());
}

}  // namespace
}  // namespace qx::video
