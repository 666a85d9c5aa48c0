#include "theme/popups/BasePopup.h"

#include <algorithm>
#include <typeinfo>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "theme/popups/PopupClass.h"

namespace qx::theme {

BasePopup::BasePopup(PriorityKeyDownEventDispatcher* keys) : keys_(keys) {
    // A touch on the popup's area is a touch on the popup, never on the overlay under it.
    setTouchesWholeArea(true);
}

BasePopup::~BasePopup() {
    stopKeys();
}

void BasePopup::onCreate() {
    announce(*this, ON_CREATE);
}

void BasePopup::onStart() {
    if (keys_) {
        // Registering again moves the popup ahead of every listener added meanwhile.
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            if (event.isDefaultPrevented() || !event.isBack()) {
                return;
            }
            event.preventDefault();
            announce(*this, ON_BACK_BUTTON_CANCEL);
        });
    }
    announce(*this, ON_START);
}

void BasePopup::onStop() {
    stopKeys();
    announce(*this, ON_STOP);
}

void BasePopup::onCancel() {
    announce(*this, ON_CANCEL);
}

void BasePopup::setModal(bool value) {
    modal_ = value;
    if (value) {
        simple_ = false;
    }
}

void BasePopup::setSimple(bool value) {
    simple_ = value;
}

bool BasePopup::isInstanceOf(const PopupClass& clazz) const {
    if (std::type_index(typeid(*this)) == clazz.type()) {
        return true;
    }
    const auto chain = viewClassChain();
    return std::find(chain.begin(), chain.end(), clazz.type()) != chain.end();
}

void BasePopup::dispose() {
    stopKeys();
    removeAllListeners();
    data_ = {};
}

void BasePopup::stopKeys() {
    if (keys_) {
        keys_->removeEventListener(this);
    }
}

}  // namespace qx::theme
