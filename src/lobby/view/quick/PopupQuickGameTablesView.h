#pragma once

#include "lobby/view/quick/PopupGameTablesView.h"

namespace qx::lobby {

// The cash tables of a room by criteria; data: EntryPointValues {room, tableCriteria}.
class PopupQuickGameTablesView final : public PopupGameTablesView {
public:
    explicit PopupQuickGameTablesView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupQuickGameTablesView, PopupGameTablesView, theme::BasePopupView,
                                   theme::BasePopup>();
    }
};

}  // namespace qx::lobby
