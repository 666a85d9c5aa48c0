// The rate-us prompt: rate opens the store and never asks again; any closing with the
// box selected never asks again either; the close button alone changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "SettingsWorld.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"

namespace qx::lobby::test {
namespace {

enum class Way { Rate, Close, Back, Overlay };

TEST(RateUsTest, HowThePromptClosesDecidesWhetherItComesBack) {
    struct Case {
        Way way;
        bool box;
        int visits;
        bool again;
    };
    for (const Case& c : {Case{Way::Rate, false, 1, false}, Case{Way::Close, false, 0, true},
                          Case{Way::Close, true, 0, false}, Case{Way::Back, true, 0, false},
                          Case{Way::Overlay, true, 0, false}, Case{Way::Back, false, 0, true}}) {
        SCOPED_TRACE(std::to_string(int(c.way)) + (c.box ? " box" : ""));
        SettingsWorld world;
        world.addLobby();
        world.rateUs->setSettingsShowRateUs(true);
        world.w.manager->showPopup(theme::PopupClass::of<RateUsPopup>());
        world.validate();
        auto& prompt = *world.popup<RateUsPopup>();
        EXPECT_FALSE(prompt.doNotShowAgain()) << "not selected when made";
        if (c.box) {
            world.tap(prompt.doNotShowAgainBox());
            EXPECT_TRUE(prompt.doNotShowAgain());
        }
        switch (c.way) {
            case Way::Rate:
                world.tap(prompt.rateButton());
                break;
            case Way::Close:
                world.tap(prompt.closeButton());
                break;
            case Way::Back:
                world.pressBack();
                break;
            case Way::Overlay:
                world.w.touch({2, 2});
                world.validate();
                break;
        }
        EXPECT_FALSE(world.w.manager->isPopupShowing(theme::PopupClass::of<RateUsPopup>()));
        EXPECT_EQ(world.status->visits, c.visits);
        EXPECT_EQ(world.rateUs->settingsShowRateUs(), c.again);
        EXPECT_EQ(world.settings->getSettingValue(device::SettingName::SHOW_RATE_US).asBool(), c.again);
    }
}

// The circle holds the market's chips once the market set is there; without it the
// circle stays empty, and a pooled prompt shown again adds no second picture.
TEST(RateUsTest, TheCircleHoldsTheMarketChipsWhenTheSetIsThere) {
    int pictures[2][2] = {};  // [market set][showing]
    for (const bool market : {true, false}) {
        SCOPED_TRACE(market ? "market set" : "no market set");
        SettingsWorld world;
        if (!market) {
            world.injector.remap<LobbyAssets>().toValue(std::make_shared<LobbyAssets>(
                LobbyAssets{&world.w.world->sets.main(), &world.w.world->sets.lobby(), 1.0}));
        }
        world.addLobby();
        for (int showing = 0; showing < 2; ++showing) {
            world.w.manager->showPopup(theme::PopupClass::of<RateUsPopup>());
            world.validate();
            auto& prompt = *world.popup<RateUsPopup>();
            EXPECT_EQ(prompt.showsChipsPicture(), market);
            for (std::size_t i = 0; i < prompt.numChildren(); ++i) {
                pictures[market][showing] += dynamic_cast<const scene::Image*>(prompt.childAt(i)) != nullptr;
            }
            world.tap(prompt.closeButton());
        }
    }
    // The chips are the one picture more, and only one however often the prompt shows.
    EXPECT_EQ(pictures[true][0], pictures[false][0] + 1);
    EXPECT_EQ(pictures[true][1], pictures[true][0]);
    EXPECT_EQ(pictures[false][1], pictures[false][0]);
}

}  // namespace
}  // namespace qx::lobby::test
