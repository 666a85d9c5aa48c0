// The lobby screen (its top bar with the banners mid-fade) and the exit prompt drawn
// offscreen at the three scale sets.
#include <gtest/gtest.h>

#include "../TopBarWorld.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "support/Golden.h"

namespace qx::lobby::test {
namespace {

constexpr const char* kGoldenDir = "tests/lobby/render/golden";

class LobbyRenderTest : public ::testing::TestWithParam<int>, public TopBarWorld {
protected:
    LobbyRenderTest() : TopBarWorld(GetParam()) {}
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(LobbyRenderTest, TheLobbyWithItsStrip) {
    auto& lobby = addLobby();
    top->add(11, app::MarketOfferType::BENEFIT, top->serverNow() + 20 * 60 * 1000);
    top->market.resolve();
    w.world->runtime.runPending();
    ASSERT_NE(bar(lobby).benefitActionBanner(), nullptr);
    // Half-way through the first cross-fade: the offer wall going, the special offer coming.
    advance(10750);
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
