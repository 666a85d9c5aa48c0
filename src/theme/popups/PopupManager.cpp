/*
 * Keeps the open popups as a stack of plain pointers, oldest first, while the root layer owns the
 * popups themselves. A closed popup goes either to the pool, from which a later showPopup can take
 * it back, or to disposal. Closing by back key or touch passes through cancel, and every way of
 * closing ends in closePopup, which keeps the stack, listeners and visibility in step. The stage
 * is listened to only while popups are open.
 */
#include "theme/popups/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/ViewContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::theme {

PopupManager::PopupManager(PopupEnvironment environment) : environment_(environment) {}

PopupManager::~PopupManager() {
    touches_.disconnect();
    backListeners_.clear();  // those of popups the layer freed first are dropped
}

void PopupManager::setRoot(ViewContainer* root) {
    root_ = root;
}

bool PopupManager::isOpen(const IPopup* popup) const {
    return popup && std::find(stack_.begin(), stack_.end(), popup) != stack_.end();
}

void PopupManager::showPopup(const PopupClass& clazz, EventData data, bool hidePrevPopups) {
    if (!root_) {
        throw std::logic_error("PopupManager: no popup layer");
    }
    // An open instance of the class is closed first, which normally puts it in the pool, where the
    // next step may find it again. With none open, closePopup gets null and closes nothing.
    closePopup(getPopup(clazz));

    std::unique_ptr<IPopup> popup = pool_.get(clazz);
    if (!popup) {
        popup = clazz.create(environment_);
        popup->setPopupClass(&clazz);
        // Runs once per instance; a pooled popup skips it and gets only new data and onStart.
        popup->onCreate();
    }
    // Data is set before onStart so that the popup starts with the new payload.
    popup->setData(std::move(data));
    popup->onStart();
    popup->setHidePrevPopups(hidePrevPopups);
    if (hidePrevPopups) {
        for (IPopup* below : stack_) {
            below->displayObject()->setVisible(false);
        }
    }
    if (scene::Node* node = popup->displayObject()) {
        node->setVisible(true);
    }
    IPopup* shown = popup.get();
    // Its mediator initialises in here, while the popup is not yet in the stack.
    root_->showPopup(std::move(popup));
    stack_.push_back(shown);
    listenToTouches();
    if (!backListeners_.count(shown)) {
        backListeners_.emplace(shown,
                               events::ScopedListener(shown->popupEvents(), BasePopup::ON_BACK_BUTTON_CANCEL,
                                                      [this, shown](events::Event&) { cancel(*shown); }));
    }
    // Sent last, so listeners already find the popup in the stack.
    PopupManagerEvent opened(OPEN, clazz);
    dispatchEvent(opened);
}

void PopupManager::closePopup(IPopup* popup, bool dispose) {
    if (isOpen(popup)) {
        backListeners_.erase(popup);
        popup->onStop();
        stack_.erase(std::find(stack_.begin(), stack_.end(), popup));
        // Read before the removal, as a disposed popup must not be touched afterwards.
        const PopupClass* clazz = popup->popupClass();
        std::unique_ptr<IPopup> taken = root_->removePopup(*popup, dispose);
        if (!dispose && taken) {
            if (pool_.length() > pool_.limit()) {
                if (auto evicted = pool_.shift()) {
                    evicted->dispose();
                }
            }
            pool_.set(std::move(taken));
        }
        if (clazz) {
            PopupManagerEvent closed(CLOSE, *clazz);
            dispatchEvent(closed);
        }
        // Shows popups from the top down, stopping after the first that hides those below it. If
        // the second of three had hidden the first, closing the third shows the second and leaves
        // the first hidden.
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            (*it)->displayObject()->setVisible(true);
            if ((*it)->hidePrevPopups()) {
                break;
            }
        }
    }
    if (stack_.empty()) {
        stopTouches();
    }
}

void PopupManager::closeAll(bool destroy) {
    while (!stack_.empty()) {
        // The front is read anew each time, so popups opened by listeners during the loop are
        // closed too.
        closePopup(stack_.front(), destroy);
    }
}

void PopupManager::clearPool() {
    while (auto popup = pool_.shift()) {
        popup->dispose();
    }
}

void PopupManager::closeWhere(bool instances, const PopupClass& clazz, bool destroy) {
    // A snapshot: listeners may change the stack while we walk it.
    const std::vector<IPopup*> open = stack_;
    for (IPopup* popup : open) {
        // isOpen comes first because it only compares pointers; a popup in the snapshot may have
        // been destroyed by an earlier close.
        if (isOpen(popup) && popup->isInstanceOf(clazz) == instances) {
            closePopup(popup, destroy);
        }
    }
}

void PopupManager::leftOnly(const PopupClass& clazz, bool destroy) {
    closeWhere(false, clazz, destroy);
}

void PopupManager::closeByClass(const PopupClass& clazz) {
    closeWhere(true, clazz, false);
}

bool PopupManager::isPopupShowing(const PopupClass& clazz) const {
    return getPopup(clazz) != nullptr;
}

IPopup* PopupManager::getPopup(const PopupClass& clazz) const {
    for (IPopup* popup : stack_) {
        if (popup->isInstanceOf(clazz)) {
            return popup;
        }
    }
    return nullptr;
}

void PopupManager::listenToTouches() {
    // Connects at most once; without a stage it gives up until the next showPopup.
    if (touches_.connected() || !root_ || !root_->stage()) {
        return;
    }
    touches_ = root_->stage()->touched().connect([this](scene::TouchEvent& event) { onTouch(event); });
}

void PopupManager::stopTouches() {
    touches_.disconnect();
}

// Only the start of a touch counts, and only for the top popup: a modal one ignores it, a simple
// one is cancelled by a touch anywhere, others by a touch on the overlay.
void PopupManager::onTouch(scene::TouchEvent& event) {
    if (event.touch().phase != scene::TouchPhase::Began || stack_.empty()) {
        return;
    }
    IPopup* top = stack_.back();
    if (top->isModal()) {
        return;
    }
    if (top->isSimple() || event.target() == &root_->overlay()) {
        cancel(*top);
    }
}

void PopupManager::cancel(IPopup& popup) {
    popup.onCancel();
    // Does no harm if onCancel already closed the popup, since closePopup checks the stack first.
    closePopup(&popup);
}

}  // namespace qx::theme
