// The quick-game popup (play green, buy red) and the table list drawn offscreen at the
// three scale sets, over the lobby.
#include <gtest/gtest.h>

#include "../QuickGameWorld.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "support/Golden.h"

namespace qx::lobby::test {
namespace {

// The directory is relative. It is the same one the lobby and webcam pictures use, so the names
// given to name() have to differ between these suites.
constexpr const char* kQuickGoldenDir = "tests/lobby/render/golden";

class QuickGameRenderTest : public ::testing::TestWithParam<int>, public QuickGameWorld {
protected:
    // The texts are stored before a test body opens the popup, so its labels can find them while
    // it is being built. The scale parameter goes straight to the world, which draws at that
    // scale.
    QuickGameRenderTest() : QuickGameWorld(GetParam()) {
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.quickGame.parameters.caption", "Game parameters"},
                 {"popups.quickGame.parameters.pokerType.omaha", "Omaha"},
                 {"popups.quickGame.parameters.roomType", "Stakes"},
                 {"popups.quickGame.parameters.deposit", "Deposit"},
                 {"popups.quickGame.parameters.players", "Players"},
                 {"popups.quickGame.parameters.sits5", "5 seats"},
                 {"popups.quickGame.parameters.sits9", "9 seats"},
                 {"popups.quickGame.parameters.speed", "Speed"},
                 {"popups.quickGame.parameters.normal", "Normal"},
                 {"popups.quickGame.parameters.fast", "Fast"},
                 {"popups.quickGame.parameters.video", "Video"},
                 {"popups.quickGame.parameters.selectTableButton", "Select table"},
                 {"popups.quickGame.parameters.playButton.play", "Play"},
                 {"popups.quickGame.parameters.playButton.buyChips", "Buy chips"},
                 {"popups.quickGame.tables.deposit", "Deposit"},
                 {"popups.quickGame.tables.blinds", "Blinds"}}) {
            texts->setStringByTag(key, text);
        }
    }
    // Puts the scale in the picture's name, so each one has its own golden: "table_list" at scale
    // 2 becomes "table_list_2x".
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(QuickGameRenderTest, ThePopupWithEnoughChipsAndWithout) {
    addLobby();
    // Both rounds open the same kind of room and differ only in the player's chips: 15000 gives
    // the green button and 100 the red one.
    for (const auto& [chips, what] :
         {std::pair{15000.0, "quick_game_green"}, std::pair{100.0, "quick_game_red"}}) {
        // Set before the popup opens, so that it is built with this balance.
        fakes->chips = chips;
        openQuickGame(room("HOLDEM", false));
        validate();
        qx::testing::expectMatchesGolden(w.world->snapshot(), kQuickGoldenDir, name(what));
        // Takes the first popup away, so the second round's picture shows one popup over the lobby
        // and not two.
        w.manager->closeAll(true);
    }
}

// A cleared box shows the empty ring and a selected one the dot, as a player taps them.
TEST_P(QuickGameRenderTest, ABoxOfEachPairCleared) {
    addLobby();
    auto& popup = openQuickGame(room("HOLDEM", false));
    tap(popup.box(1));  // nine seats off
    tap(popup.box(2));  // normal speed off
    tap(*popup.videoSwitch());
    // Clearing one box of a pair leaves the other selected: five seats and fast speed remain. The
    // check comes before the picture, so a tap that missed its box is reported as such and not as
    // a differing image.
    ASSERT_TRUE(popup.is5sits() && !popup.is9sits() && !popup.isNormalType() && popup.isFastType());
    qx::testing::expectMatchesGolden(w.world->snapshot(), kQuickGoldenDir, name("quick_game_five_fast"));
}

TEST_P(QuickGameRenderTest, TheListOfARoomsTables) {
    addLobby();
    auto holdem = room("HOLDEM", false);
    const int users[] = {5, 3, 1, 0, 2, 0};
    for (int i = 0; i < 6; ++i) {
        // Makes tables 7100 to 7105: the first three with 100, the rest with 500. Tables 7103 and
        // 7105 have no users, so the list shows empty tables beside occupied ones. They are added
        // before the popup opens on the room.
        holdem->addTableModel(table(7100 + i, i < 3 ? 100 : 500, users[i]));
    }
    auto& popup = openQuickGame(holdem);
    tap(popup.selectTableButton());
    validate();
    qx::testing::expectMatchesGolden(w.world->snapshot(), kQuickGoldenDir, name("table_list"));
}

// Runs each test at scales 1, 2 and 3; a new scale needs its own set of golden pictures.
INSTANTIATE_TEST_SUITE_P(Scales, QuickGameRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::lobby::test
