#pragma once

#include <memory>
#include <utility>

// By its path: a header here compiles in targets that do not add the gallery's folder.
#include "../../tools/themegallery/Gallery.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/NullLogger.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "support/GuiApplication.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::testing {

// Which of the gallery's texture sets a popup world loads besides the controls'.
struct PopupWorldSets {
    bool controls = true;
    bool lobby = false;
    bool miniGames = false;
};

// The theme's popup world at a scale set: the stage with the theme's textures, the key
// dispatcher, the popup layer and (once a test opens it) the popup manager over that layer.
struct ScaledPopupWorld {
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    theme::ViewContainer* layer = nullptr;
    std::unique_ptr<theme::PopupManager> manager;

    // native: where the themed inputs' editors come from (the toolkit's editor by default).
    explicit ScaledPopupWorld(int scale, PopupWorldSets sets = {}, const char* program = "popup_tests",
                              theme::NativeTextInputSetup native = {}) {
        ensureGuiApplication(program);
        world = std::make_unique<themegallery::ThemeWorld>(scale, false, logging::NullLogger::shared(),
                                                           nullptr, std::move(native));
        if (sets.controls) {
            world->initializeControls();
        }
        if (sets.lobby) {
            world->initializeLobby();
        }
        if (sets.miniGames) {
            world->initializeMiniGames();
        }
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<theme::ViewContainer>());
    }
    ScaledPopupWorld(const ScaledPopupWorld&) = delete;
    ScaledPopupWorld& operator=(const ScaledPopupWorld&) = delete;
    ~ScaledPopupWorld() {
        // Popups go while the key dispatcher they know is still there.
        manager.reset();
        world->stage.removeChild(*layer);
        keys.reset();
    }

    theme::PopupEnvironment environment(const locale::ILocaleUtil* texts = nullptr) {
        theme::PopupEnvironment e;
        e.keys = keys.get();
        e.assets = &world->sets.main();
        e.locale = texts;
        e.stageHeight = world->stage.stageHeight();
        return e;
    }
    // The popup manager over the layer, with the environment's texts.
    theme::PopupManager& openManager(const locale::ILocaleUtil* texts = nullptr) {
        manager = std::make_unique<theme::PopupManager>(environment(texts));
        manager->setRoot(layer);
        return *manager;
    }
    // A tap at a stage point, as a finger gives it.
    void touch(scene::Point at) {
        world->stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    }
};

}  // namespace qx::testing
