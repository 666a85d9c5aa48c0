/*
 * Declares the mediator that fills the enlarged achievement popup in initialize(), building on the
 * picture loading and services of its zoom popup base.
 */
#pragma once

#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/components/ZoomPopupMediator.h"

namespace qx::profile {

class PopupAchievementItemViewMediator final : public ZoomPopupMediator<PopupAchievementItemView> {
public:
    explicit PopupAchievementItemViewMediator(inject::Injector& injector);
    ~PopupAchievementItemViewMediator() override;
    void initialize() override;
};

}  // namespace qx::profile
