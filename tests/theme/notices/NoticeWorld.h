/*
 * Wires up everything a notice needs to run without a server. A call to open goes through the
 * opener to the manager, which shows the popup in the layer; the mediator map, watching the stage,
 * then supplies a mediator that gets its collaborators from the injector. The tap methods send
 * touches to the stage as a player would, and the effects can be read from the manager, the key
 * dispatcher and the logout counter. The constructor and destructor both depend on their order of
 * steps.
 */
#pragma once

// A stage with the theme's main textures, the English texts, the key dispatcher, a
// popup layer, a popup manager and the notices' mediators observing the stage.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/format/DateTimeFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Context.h"
#include "theme/common/ThemeFixture.h"
#include "theme/notices/IUserLogout.h"
#include "theme/notices/NoticeMediators.h"
#include "theme/notices/NoticePopupOpener.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::theme::testing {

// Stands in for the real sign-out: it only counts the calls, so a test can tell whether a button
// asked for it and how often.
struct RecordingLogout final : IUserLogout {
    void logout() override { ++count; }
    int count = 0;
};

// The path is relative to the QX_SOURCE_DIR macro. A file that can't be opened yields an empty
// string and no error.
inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct NoticeWorld {
    std::unique_ptr<themegallery::ThemeWorld> world;
    locale::LocaleUtil texts;
    format::DateTimeFormatter dates{"en"};
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys;
    ViewContainer* layer = nullptr;
    std::shared_ptr<PopupManager> manager;
    std::shared_ptr<RecordingLogout> logouts = std::make_shared<RecordingLogout>();
    events::EventDispatcher shared;
    std::unique_ptr<inject::Context> context;
    std::unique_ptr<NoticePopupOpener> opener;

    // The stage at scale set `scale`, its screen `width` x `height` pixels (0: the gallery's page).
    explicit NoticeWorld(int scale = 1, int width = 0, int height = 0) {
        ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(scale, false);
        // The viewport is set before the manager is created, because environment() copies the
        // stage height at the moment it is called.
        if (width > 0) {
            world->stage.setViewport(width, height);
        }
        world->initializeControls();
        texts.addLocaleText(readSourceFile("assets/locale/Locale_en.xml"));
        dates.setLocalTimeZone("UTC");
        // Has to precede the manager, whose environment takes the raw pointer from keys.
        keys = std::make_shared<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<ViewContainer>());
        manager = std::make_shared<PopupManager>(environment());
        manager->setRoot(layer);
        context = std::make_unique<inject::Context>(world->runtime, shared);
        auto& injector = context->injector();
        injector.map<PopupManager>().toValue(manager);
        injector.map<PriorityKeyDownEventDispatcher>().toValue(keys);
        injector.map<IUserLogout>().toValue(logouts);
        injector.map<format::DateTimeFormatter>().toValue(dates);
        mapNoticeMediators(context->mediatorMap());
        // Observing starts after the values and the mediators are mapped, so a view that reaches
        // the stage finds all of them in place.
        context->mediatorMap().observe(world->stage);
        opener = std::make_unique<NoticePopupOpener>(manager, nullptr);
    }
    ~NoticeWorld() {
        // Every popup goes while the key dispatcher it knows is still there, whoever
        // else still holds the manager.
        manager->closeAll(true);
        manager->clearPool();
        // Mediators go while the context, the dispatcher and the layer still exist. Only then is
        // the layer removed, and the opener and context are released after it.
        context->mediatorMap().stopObserving();
        context->mediatorMap().unmediateAll();
        world->stage.removeChild(*layer);
        world->runtime.advance(0);
        opener.reset();
        context.reset();
        manager->setRoot(nullptr);
        keys.reset();
    }

    // Holds raw pointers into this object, so the result must not outlive it. Tests also call it
    // to convert sizes with the same stage height the manager was given.
    PopupEnvironment environment() {
        PopupEnvironment e;
        e.keys = keys.get();
        e.assets = &world->sets.main();
        e.locale = &texts;
        e.stageHeight = world->stage.stageHeight();
        return e;
    }

    // Validates the layout before returning, so sizes and positions can be checked or tapped at
    // once. The result is null when no such popup is there or when it is not a T. The name must be
    // one noticeClass knows, as its result is dereferenced.
    template <class T>
    T* open(const std::string& viewClass, EventData data = {}) {
        opener->openPopup(viewClass, std::move(data));
        world->toolkit->validateNow();
        return dynamic_cast<T*>(manager->getPopup(*NoticePopupOpener::noticeClass(viewClass)));
    }

    // Press and release share one touch id and one point, at times 0 and 10, so the pair counts as
    // a tap and not as a drag.
    void tap(scene::Point at) {
        world->stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
        world->runtime.advance(0);
    }
    // A tap in the middle of the node as the player sees it.
    void tap(const scene::Node& node) { tap(node.localToGlobal({node.width() / 2, node.height() / 2})); }
};

}  // namespace qx::theme::testing
