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
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::rewards::test {

class RecordingMarket final : public table::IMarketView {
public:
    void show(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

struct RewardsWorld {
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    theme::ViewContainer* layer = nullptr;
    std::unique_ptr<theme::PopupManager> manager;

    RewardsWorld(int scale, const locale::ILocaleUtil* texts) {
        qx::testing::ensureGuiApplication("rewards_render_tests");
        world = std::make_unique<themegallery::ThemeWorld>(scale, false);
        world->initializeControls();
        world->initializeLobby();
        world->initializeMiniGames();
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
        manager = std::make_unique<theme::PopupManager>(environment(texts));
        manager->setRoot(layer);
        // Frames come only from the test, at the rates it picks.
        world->runtime.setFramesEnabled(false);
    }
    ~RewardsWorld() {
        manager->closeAll(true);
        manager.reset();
        world->stage.removeChild(*layer);
        keys.reset();
    }
    theme::PopupEnvironment environment(const locale::ILocaleUtil* texts) {
        theme::PopupEnvironment e;
        e.keys = keys.get();
        e.assets = &world->sets.main();
        e.locale = texts;
        e.stageHeight = world->stage.stageHeight();
        return e;
    }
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
