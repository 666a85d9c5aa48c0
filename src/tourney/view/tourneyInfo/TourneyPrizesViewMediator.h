/*
 * Pairs the prizes view with a dressing helper held by value, so the helper lives exactly as long
 * as the mediator using it.
 */
#pragma once

#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyInfo/TourneyPageDressing.h"
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"

namespace qx::tourney {

class TourneyPrizesViewMediator final : public inject::ViewMediator<TourneyPrizesView> {
public:
    explicit TourneyPrizesViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    TourneyPageDressing dressing_;
};

}  // namespace qx::tourney
