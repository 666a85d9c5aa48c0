#pragma once

#include "theme/popups/BaseView.h"

namespace qx::profile {

// A page whose content belongs to a feature not in this build yet: the tab stands,
// the page stays empty.
class PendingPageView final : public theme::BaseView {
public:
    PendingPageView(double width, double height, EventData data) : BaseView(width, height, std::move(data)) {}
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PendingPageView, BaseView>();
    }
};

}  // namespace qx::profile
