#pragma once

#include <optional>
#include <string>

#include "notifications/view/informer/BaseNotificationPopupView.h"

namespace qx::notifications {

// The table's informer: notifications, table chat, hand reports and private chat.
class PopupOnGameInformerView final : public BaseNotificationPopupView {
public:
    // The page opened or chosen last in the table informer, for the whole run.
    static std::optional<std::string>& lastOpenPage();

    explicit PopupOnGameInformerView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupOnGameInformerView, BaseNotificationPopupView, PopupMultiView,
                                   BasePopupView, BasePopup>();
    }
};

}  // namespace qx::notifications
