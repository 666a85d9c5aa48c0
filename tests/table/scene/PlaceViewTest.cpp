/*
 * Drives one seat of the table through its states: free, reserved, taken by a player, active and
 * dealer. PlaceView keeps the sit button, the player and the pocket among its own children, but
 * puts the chair, the bet stack and the dealer chip on layers passed in from outside, so the tests
 * look for those parts there. The Seat fixture owns the layers and builds the view with make(); a
 * test calls that before it touches seat. VideoSeat repeats the setup for the variant with a video
 * avatar.
 */
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>

#include "core/logging/NullLogger.h"
#include "platform/ui/SceneAssetManager.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/seat/PlaceView.h"

namespace qx::table::scene {
namespace {

// The table's layers and one seat at (200, 150) of a table of `places`.
struct Seat : ::testing::Test {
    // Declaration order counts here: kit is built from world and looks up texts, and the view
    // refers to the layers and the services. sitListener comes after table, so it is destroyed
    // before the table lets go of the seat it listens to.
    testing::SceneWorld world;
    std::map<std::string, std::string> texts{{"view.place.sitButton.free", "Sit here"},
                                             {"view.place.sitButton.reserved", "Reserved"}};
    // A key without an entry comes back as its own text, so a label that lacks a translation shows
    // up as the key.
    testing::SeatKit kit{world, [this](const std::string& key) {
                             const auto it = texts.find(key);
                             return it == texts.end() ? key : it->second;
                         }};
    PlaceViewServices& services = *kit.services;
    qx::scene::Container table, pockets, chips, dealers, chairs;
    PlaceView* seat = nullptr;
    int sits = 0;
    events::ScopedListener sitListener;

    // The place count is set before init(). Of the points given, just the fifth has an x (170)
    // left of the seat's 200; the test of the bet stack builds on that. Assigning sitListener
    // replaces the listener of an earlier seat, so make() may run again once the old seat is
    // removed.
    void make(int index = 0, int places = 5, bool sitButton = true) {
        seat = &table.addChild(std::make_unique<PlaceView>(index, pockets, chips, dealers, chairs, services));
        seat->setPosition(200, 150);
        seat->setPlaceCount(places);
        seat->init({284, 60}, {230, 170}, {200, 150}, {284, 160}, {170, 140}, {200, 170}, 2);
        if (sitButton) {
            seat->initSitButton();
        }
        sitListener = events::ScopedListener(*seat, PlaceView::ON_SIT_BUTTON_TRIGGERED,
                                             [this](events::Event&) { ++sits; });
    }
    // Disposes the view while the outside layers and services still exist. A test that removes its
    // seat itself must reset the pointer to null, or this would dispose it again.
    ~Seat() override {
        if (seat) {
            seat->dispose();
        }
    }
};

// Without initSitButton() there is no button to show, so the free and reserved states leave the
// seat empty instead of failing.
TEST_F(Seat, AtASitAndGoOnlyAPlayerShows) {
    make(0, 5, false);
    seat->showFree();
    seat->showReserved();
    EXPECT_FALSE(seat->sitButtonShown());
    EXPECT_FALSE(seat->playerShown());
    seat->showPlayer();
    EXPECT_TRUE(seat->playerShown());
}

TEST_F(Seat, AReservedButtonKeepsItsPlaceButIgnoresTaps) {
    make();
    seat->showFree();
    ASSERT_TRUE(seat->sitButtonShown());
    auto* button = seat->sitButton();
    const double x = button->x();
    EXPECT_EQ(button->label(), "Sit here");
    // Emits the button's own signal directly, so what is tested is whether the seat passes a tap
    // on as its event. While reserved, the signal still fires but the count stays at 1.
    button->triggered().emit();
    EXPECT_EQ(sits, 1);

    seat->showReserved();
    // The same button object is restyled and not replaced, so its position and its signal
    // connection outlast the change of state.
    EXPECT_EQ(seat->sitButton(), button);
    EXPECT_EQ(button->x(), x);
    EXPECT_TRUE(button->hasStyleName(PlaceView::SIT_RESERVED_STYLE));
    EXPECT_EQ(button->label(), "Reserved");
    button->triggered().emit();
    EXPECT_EQ(sits, 1);

    texts["view.place.sitButton.reserved"] = "Réservé";
    // Labels are fetched when the state is shown, so a new text appears after updateLocale(),
    // which must pick the text of the current state.
    seat->updateLocale();
    EXPECT_EQ(button->label(), "Réservé");

    seat->showFree();
    EXPECT_FALSE(button->hasStyleName(PlaceView::SIT_RESERVED_STYLE));
    button->triggered().emit();
    EXPECT_EQ(sits, 2);
}

TEST_F(Seat, ThePlayerShowsOnceWithItsCardsOnTop) {
    make();
    seat->showPlayer();
    seat->showPlayer();
    EXPECT_FALSE(seat->sitButtonShown());
    // Counts the player views among the children, as playerShown() alone would not reveal a second
    // one from the repeated call.
    std::size_t players = 0;
    for (std::size_t i = 0; i < seat->numChildren(); ++i) {
        players += dynamic_cast<const PokerPlayerView*>(seat->childAt(i)) != nullptr;
    }
    EXPECT_EQ(players, 1u);
    // The last child is drawn over the others, so the pocket has to stay last even when the player
    // is added after it.
    EXPECT_EQ(seat->childAt(seat->numChildren() - 1), &seat->pocket());
    seat->showNormal();
    EXPECT_FALSE(seat->playerShown());
}

TEST_F(Seat, TheRingRunsBetweenTheDarkFrameAndTheAvatar) {
    make();
    seat->showPlayer();
    seat->setActive(20.7);
    const auto* player = seat->playerView();
    ASSERT_EQ(player->numChildren(), 3u);
    EXPECT_EQ(player->childAt(0), &player->darkFrame());
    EXPECT_EQ(player->childAt(2), &player->avatar());
    EXPECT_EQ(const_cast<PokerPlayerView*>(player)->ring().time(), 20);
    EXPECT_DOUBLE_EQ(player->darkFrame().width(), player->viewWidth() + 6.4);
    seat->setNoActive();
    EXPECT_EQ(player->numChildren(), 2u);
}

// The position is the row's left edge, so half a card width comes off its centre. With an avatar
// 100 wide and a card 28 wide, the second seat of nine gives -10 - 14 = -24 and the others give 50
// - 14 = 36. Index 1 at smaller tables is not special.
TEST_F(Seat, OpenCardsGoInwardsOnlyAtTheSecondSeatOfNine) {
    const double w = world.metrics.handOpenCardWidth();
    const std::tuple<int, int, bool> cases[] = {{1, 9, true}, {0, 9, false}, {1, 5, false}, {1, 2, false}};
    for (auto [index, places, inwards] : cases) {
        make(index, places);
        const double avatar = seat->avatar().avatarWidth();
        const double expected = (inwards ? -avatar / 10 : avatar / 2) - w / 2;
        EXPECT_DOUBLE_EQ(seat->openCardsPosition().x, expected) << index << " of " << places;
        seat->dispose();
        table.removeChild(*seat);
        seat = nullptr;
    }
}

// The angle is 0 when the sight point has the same x and a smaller y, and -pi when it lies the
// opposite way. The diagonal case gives -3/4 pi. Two equal points have no direction and are
// defined as 0.
TEST_F(Seat, TheChairFacesItsSightPoint) {
    EXPECT_EQ(PlaceView::chairRotation({100, 200}, {100, 100}), 0);
    EXPECT_DOUBLE_EQ(PlaceView::chairRotation({100, 100}, {100, 200}), -std::numbers::pi);
    EXPECT_EQ(PlaceView::chairRotation({100, 100}, {100, 100}), 0);
    EXPECT_DOUBLE_EQ(PlaceView::chairRotation({200, 100}, {100, 200}),
                     -std::numbers::pi + std::numbers::pi / 4);
    make();
    ASSERT_NE(seat->chair(), nullptr);
    EXPECT_EQ(chairs.childAt(0), seat->chair());
}

// The dealer chip is made on the first showAsDealer(), so an earlier showAsNoDealer() leaves it
// null. Later it is only detached from its layer: the pointer stays valid and the parent becomes
// null.
TEST_F(Seat, ABetLeftOfTheSeatStacksItsChipOnTheRight) {
    make();
    EXPECT_EQ(seat->stack()->chipAlign(), StackOfChips::Align::Right);
    EXPECT_EQ(seat->stack()->parent(), &chips);
    seat->showAsNoDealer();
    EXPECT_EQ(seat->dealerChip(), nullptr);
    seat->showAsDealer();
    ASSERT_NE(seat->dealerChip(), nullptr);
    EXPECT_EQ(seat->dealerChip()->parent(), &dealers);
    seat->showAsNoDealer();
    EXPECT_EQ(seat->dealerChip()->parent(), nullptr);
}

}  // namespace
}  // namespace qx::table::scene

namespace qx::table::scene {
namespace {

// Storing the view in seat as well lets the base destructor dispose it. No sit button and no
// listener are set up here, so sits stays 0.
struct VideoSeat : Seat {
    VideoPlaceView* video = nullptr;
    void makeVideo(bool vip) {
        video = &table.addChild(
            std::make_unique<VideoPlaceView>(3, pockets, chips, dealers, chairs, services, vip));
        video->setPlaceCount(9);
        video->init({284, 60}, {230, 170}, {200, 150}, {284, 160}, {170, 140}, {200, 170}, 2);
        seat = video;
    }
};

TEST_F(VideoSeat, TheVipFlagSizesTheVideoAvatarAndItsFrame) {
    makeVideo(true);
    // Avatar sizes are multiples of this unit, 3.2: the VIP avatar is 24.15 * 3.2 = 77.28 wide,
    // the plain one 19 * 3.2 = 60.8. The dark frame adds one unit on each side, 6.4 in all.
    const double shp = 320.0 / 100;
    EXPECT_DOUBLE_EQ(video->avatar().avatarWidth(), 24.15 * shp);
    EXPECT_DOUBLE_EQ(video->avatar().avatarHeight(), 18.11 * shp);
    video->setVipVideo(false);
    video->updateSizeVideoAvatar();
    EXPECT_DOUBLE_EQ(video->avatar().avatarWidth(), 19 * shp);
    EXPECT_DOUBLE_EQ(video->avatar().avatarHeight(), 15.6 * shp);
    const auto* player = video->playerView();
    EXPECT_NEAR(player->darkFrame().width(), player->viewWidth() + 2 * shp, 1e-9);
    EXPECT_NEAR(player->darkFrame().height(), player->viewHeight() + 2 * shp, 1e-9);
    // Seat index 3 of 9 follows the ordinary rule, so the open cards are centred at half the new
    // avatar width, 30.4; they must follow the change of size.
    EXPECT_DOUBLE_EQ(video->openCardsPosition().x, 19 * shp / 2 - world.metrics.handOpenCardWidth() / 2);
    EXPECT_NO_THROW(video->setVideoAvailable(false));
}

// A plain player view rejects the call with a logic_error instead of ignoring it, even when the
// value is true.
TEST_F(Seat, VideoAvailabilityIsOnlyForVideoAvatars) {
    make();
    PokerPlayerView player(services);
    try {
        player.setVideoAvailable(true);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "videoAvailable only for VideoAvatar");
    }
}

}  // namespace
}  // namespace qx::table::scene
