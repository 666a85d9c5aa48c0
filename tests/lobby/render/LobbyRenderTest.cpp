// The lobby screen and the exit prompt drawn offscreen at the three scale sets.
#include <gtest/gtest.h>

#include "../LobbyWorld.h"
#include "lobby/PopupExitGameView.h"
#include "support/Golden.h"

namespace qx::lobby::test {
namespace {

constexpr const char* kGoldenDir = "tests/lobby/render/golden";

class LobbyRenderTest : public ::testing::TestWithParam<int>, public LobbyWorld {
protected:
    LobbyRenderTest() : LobbyWorld(GetParam()) {}
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(LobbyRenderTest, TheLobbyWithItsStrip) {
    addLobby();
    validate();
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, name("lobby"));
}

TEST_P(LobbyRenderTest, TheExitPromptOverTheLobby) {
    addLobby();
    w.keys->onKeyDown(KeyboardEvent::BACK);
    validate();
    ASSERT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupExitGameView>()));
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, name("exit_prompt"));
}

INSTANTIATE_TEST_SUITE_P(Scales, LobbyRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::lobby::test
