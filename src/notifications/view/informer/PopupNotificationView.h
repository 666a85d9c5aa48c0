/*
 * Declares the lobby informer, a popup whose behaviour comes from its base.
 */
#pragma once

#include "notifications/view/informer/BaseNotificationPopupView.h"

namespace qx::notifications {

// The lobby's informer: notifications and private chat.
class PopupNotificationView final : public BaseNotificationPopupView {
public:
    explicit PopupNotificationView(const theme::PopupEnvironment& environment);
    // Without this override the popup would report its base's chain, which doesn't name this
    // class.
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupNotificationView, BaseNotificationPopupView, PopupMultiView,
                                   BasePopupView, BasePopup>();
    }
};

}  // namespace qx::notifications
