#pragma once

#include <sigc++/connection.h>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventData.h"
#include "platform/events/EventDispatcher.h"
#include "theme/popups/PopupEnvironment.h"
#include "theme/popups/PopupPool.h"

namespace qx::scene {
class TouchEvent;
class Stage;
}  // namespace qx::scene

namespace qx::theme {

class IPopup;
class PopupClass;
class ViewContainer;

// Opens, stacks and closes the popups of the run: at most one open instance per class,
// the last opened on top; closed ones wait in a pool to be shown again (the pool
// keeps up to six: it evicts its oldest only when more than its limit are pooled).
// The top popup is cancelled by the back key and by touches, as its mode allows.
//
// Re-entrancy: a popup's mediator initialises while the popup enters the layer, before
// it joins the stack; "close" listeners run after the popup left the stack and before
// hidden popups are shown again; both may open and close popups.
class PopupManager : public events::EventDispatcher {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr std::size_t MAX_POOLED = PopupPool::DEFAULT_LIMIT;

    explicit PopupManager(PopupEnvironment environment = {});
    ~PopupManager() override;

    // The popup layer; set before any popup opens.
    void setRoot(ViewContainer* root);
    ViewContainer* root() const { return root_; }
    const PopupEnvironment& environment() const { return environment_; }

    void showPopup(const PopupClass& clazz, EventData data = {}, bool hidePrevPopups = false);
    // Nothing for a popup that is not open (nullptr included).
    void closePopup(IPopup* popup, bool dispose = false);
    void closeAll(bool destroy = false);
    void clearPool();
    // Closes every open popup that is not an instance of the class, bottom up.
    void leftOnly(const PopupClass& clazz, bool destroy = false);
    bool isPopupShowing(const PopupClass& clazz) const;
    // The lowest open instance of the class.
    IPopup* getPopup(const PopupClass& clazz) const;
    void closeByClass(const PopupClass& clazz);
    std::size_t popupsCount() const { return stack_.size(); }

    const std::vector<IPopup*>& stack() const { return stack_; }
    const PopupPool& pool() const { return pool_; }

private:
    void listenToTouches();
    void stopTouches();
    void onTouch(scene::TouchEvent& event);
    void cancel(IPopup& popup);
    bool isOpen(const IPopup* popup) const;
    void closeWhere(bool instances, const PopupClass& clazz, bool destroy);

    PopupEnvironment environment_;
    ViewContainer* root_ = nullptr;
    std::vector<IPopup*> stack_;
    PopupPool pool_;
    std::map<const IPopup*, events::ScopedListener> backListeners_;  // the layer may free a popup first
    sigc::connection touches_;
};

}  // namespace qx::theme
