#pragma once

// A themed stage at one scale set with the popup layer and manager, the lobby and
// mini-games sets loaded, and the rewards' mediators over the fixture's services.

#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/inject/MediatorMap.h"
#include "platform/ui/Toolkit.h"
#include "support/GuiApplication.h"
#include "support/ScaledPopupWorld.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::rewards::test {

class RecordingMarket final : public table::IMarketView {
public:
    void show(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

struct RewardsWorld : qx::testing::ScaledPopupWorld {
    RewardsWorld(int scale, const locale::ILocaleUtil* texts)
        : ScaledPopupWorld(scale, {.lobby = true, .miniGames = true}, "rewards_render_tests") {
        openManager(texts);
        // Frames come only from the test, at the rates it picks.
        world->runtime.setFramesEnabled(false);
    }
    ~RewardsWorld() { manager->closeAll(true); }
    // Frames of these lengths in turn until ms have passed; the last one is cut to fit.
    void frames(std::int64_t ms, const std::vector<std::int64_t>& cadence = {16}) {
        std::size_t i = 0;
        while (ms > 0) {
            const std::int64_t step = std::min(ms, cadence[i++ % cadence.size()]);
            world->runtime.frame().emit(step);
            ms -= step;
        }
        world->toolkit->validateNow();
    }
    void validate() {
        for (int i = 0; i < 3; ++i) {
            world->toolkit->validateNow();
            world->runtime.frame().emit(16);
        }
        world->toolkit->validateNow();
    }
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
    }
};

}  // namespace qx::rewards::test
