/*
 * Puts real popup classes under a real manager and turns what happens into short strings that a
 * test can compare. The constructor makes the stage world, then the key dispatcher, the layer and
 * the manager, since environment() reads the first two and the manager needs the layer as its
 * root. Fixture popups reach the log through the shared pointer behind popupLog(), while the
 * manager's open and close events reach it through logManager(), so both kinds of entry stand in
 * the order they happened. A test acts through the manager or touch(), then reads takeLog() and
 * layerOrder().
 */
#pragma once

// A stage with the theme, the key dispatcher, a popup layer and a popup manager, and
// fixture popups that write what happens to them into one log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/scene/Stage.h"
#include "theme/common/ThemeFixture.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::theme::testing {

// Where the fixture popups write; one log per test.
inline std::vector<std::string>*& popupLog() {
    // A reference to the pointer itself is returned, so a world can assign to popupLog(). Being
    // static in an inline function, the pointer is shared by the test files that include this
    // header, which allows one live PopupWorld at a time.
    static std::vector<std::string>* log = nullptr;
    return log;
}

// An int becomes its digits; missing data and data of another type both become "-".
inline std::string dataText(const EventData& data) {
    if (const int* n = data.get<int>()) {
        return std::to_string(*n);
    }
    return "-";
}

// A popup that logs its life under its name.
class LogPopup : public BasePopup {
public:
    LogPopup(const PopupEnvironment& environment, std::string name)
        : BasePopup(environment.keys), name_(std::move(name)) {
        setSize(100, 60);
    }
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<LogPopup, BasePopup>();
    }
    void onCreate() override {
        // Written before the base call, so whatever the base sets off is logged after this entry.
        // The other overrides keep the same order.
        log("onCreate");
        BasePopup::onCreate();
    }
    void onStart() override {
        // A popup named A opened with the int 1 logs "A.onStart 1"; without data it logs
        // "A.onStart -".
        log("onStart " + dataText(data()));
        BasePopup::onStart();
    }
    void onStop() override {
        log("onStop");
        BasePopup::onStop();
    }
    void onCancel() override {
        log("onCancel");
        BasePopup::onCancel();
    }
    void dispose() override {
        log("dispose");
        BasePopup::dispose();
    }
    const std::string& popupName() const { return name_; }

private:
    void log(const std::string& what) {
        // The pointer is null outside a world's life and during its teardown; a popup that is told
        // something then stays silent.
        if (popupLog()) {
            popupLog()->push_back(name_ + "." + what);
        }
    }
    std::string name_;
};

// Each letter makes a separate type, so PopupClass::of can tell A, B and C apart although they
// share this body.
template <char Name>
class Fixture : public LogPopup {
public:
    explicit Fixture(const PopupEnvironment& environment) : LogPopup(environment, std::string(1, Name)) {}
    // Lets a subclass log under a name longer than the one letter of the template argument.
    Fixture(const PopupEnvironment& environment, std::string name) : LogPopup(environment, std::move(name)) {}
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<Fixture, LogPopup, BasePopup>();
    }
};
using PopupA = Fixture<'A'>;
using PopupB = Fixture<'B'>;
using PopupC = Fixture<'C'>;

// A subclass of A.
class PopupSubA : public PopupA {
public:
    explicit PopupSubA(const PopupEnvironment& environment) : PopupA(environment, "SubA") {}
    // PopupA is listed as well, so the chain still names the parent class.
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupSubA, PopupA, LogPopup, BasePopup>();
    }
};

// Has no viewClassChain() of its own, so its chain is that of LogPopup; the same goes for
// SimplePopup.
class ModalPopup : public LogPopup {
public:
    explicit ModalPopup(const PopupEnvironment& environment) : LogPopup(environment, "Modal") {
        setModal(true);
    }
};
class SimplePopup : public LogPopup {
public:
    explicit SimplePopup(const PopupEnvironment& environment) : LogPopup(environment, "Simple") {
        setSimple(true);
    }
};

struct PopupWorld {
    std::unique_ptr<themegallery::ThemeWorld> world;
    std::unique_ptr<PriorityKeyDownEventDispatcher> keys;
    // Borrowed: the stage owns the layer from addChild on.
    ViewContainer* layer = nullptr;
    std::unique_ptr<PopupManager> manager;
    // popupLog() holds this member's address and the listeners capture this, so a PopupWorld must
    // stay where it was built.
    std::vector<std::string> log;

    explicit PopupWorld(bool textures = false) {
        ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(1, false);
        if (textures) {
            world->initializeControls();
        }
        keys = std::make_unique<PriorityKeyDownEventDispatcher>(&world->runtime);
        layer = &world->stage.addChild(std::make_unique<ViewContainer>());
        // environment() copies the raw dispatcher pointer, so keys has to be set by now.
        manager = std::make_unique<PopupManager>(environment());
        manager->setRoot(layer);
        popupLog() = &log;
        manager->addEventListener(PopupManager::OPEN, [this](events::Event& e) { logManager(e); });
        manager->addEventListener(PopupManager::CLOSE, [this](events::Event& e) { logManager(e); });
    }
    ~PopupWorld() {
        // Cleared first, so popups disposed of with the manager add nothing and no pointer to the
        // dying log remains.
        popupLog() = nullptr;
        // Popups go while the key dispatcher they know is still there.
        manager.reset();
        world->stage.removeChild(*layer);
        keys.reset();
    }

    PopupEnvironment environment() {
        PopupEnvironment e;
        e.keys = keys.get();
        // Without ready controls, assets keeps its default, and popups run without the theme's
        // textures.
        if (world->theme.areControlsReady()) {
            e.assets = &world->sets.main();
        }
        e.stageHeight = world->stage.stageHeight();
        return e;
    }

    // "open A 1": the event, the popup class and popupsCount inside the listener.
    void logManager(events::Event& e) {
        auto& event = static_cast<PopupManagerEvent&>(e);
        log.push_back(e.type() + " " + shortName(event.popupClass()) + " " +
                      std::to_string(manager->popupsCount()));
    }
    static std::string shortName(const PopupClass& clazz) {
        // Fixture<'A'> does not carry "A" as its class name, hence the explicit table. Other
        // classes lose their namespaces: "a::b::Foo" gives "Foo", and a name without "::" stays
        // whole.
        if (clazz == PopupClass::of<PopupA>())
            return "A";
        if (clazz == PopupClass::of<PopupB>())
            return "B";
        if (clazz == PopupClass::of<PopupC>())
            return "C";
        if (clazz == PopupClass::of<PopupSubA>())
            return "SubA";
        if (clazz == PopupClass::of<ModalPopup>())
            return "Modal";
        if (clazz == PopupClass::of<SimplePopup>())
            return "Simple";
        const std::string name = clazz.name();
        return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
    }
    // The node must not be null, since a failed cast falls through to reading its name.
    static std::string nameOf(const scene::Node* node) {
        if (auto* popup = dynamic_cast<const LogPopup*>(node)) {
            return popup->popupName();
        }
        return node->name().empty() ? "?" : node->name();
    }
    // The layer's children bottom to top; a hidden one in brackets.
    std::string layerOrder() const {
        std::string out;
        for (std::size_t i = 0; i < layer->numChildren(); ++i) {
            const scene::Node* child = layer->childAt(i);
            const std::string name = nameOf(child);
            // With A below a hidden B the result is "A (B)".
            out += (out.empty() ? "" : " ") + (child->visible() ? name : "(" + name + ")");
        }
        return out;
    }
    // Leaves the log empty but at the same address, so the next call returns just what happened
    // since.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Both phases land on the same point, 10 ms apart, which makes a tap and not a drag.
    void touch(scene::Point at) {
        world->stage.processTouch(1, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    }
    scene::Point centre() const {
        return {world->stage.stageWidth() / 2.0, world->stage.stageHeight() / 2.0};
    }
};

}  // namespace qx::theme::testing
