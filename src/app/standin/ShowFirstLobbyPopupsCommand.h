#pragma once

#include <memory>

#include "app/standin/StandInStep.h"

namespace qx::app {

// Until the lobby lands: only the daily bonus of the first popups, run by its name
// (its guard inside), when the rewards are wired.
class ShowFirstLobbyPopupsCommand final : public StandInStep {
public:
    static constexpr const char* SHOW_DAILY_BONUS = "ShowDailyBonusCommand";

    explicit ShowFirstLobbyPopupsCommand(inject::Injector& injector)
        : StandInStep(injector, "ShowFirstLobbyPopupsCommand"), injector_(injector) {}

protected:
    void work() override {
        const auto factory = injector_.tryGetInstance<inject::CommandFactory>(SHOW_DAILY_BONUS);
        if (!factory) {
            dispatchComplete(true);
            return;
        }
        daily_ = (*factory)(injector_);
        if (auto* async = dynamic_cast<inject::AsyncCommand*>(daily_.get())) {
            // The next popups would follow whatever it gave.
            async->registerCompleteCallback(
                [this](const inject::CommandOutcome&) { dispatchComplete(true); });
            async->execute();
            return;
        }
        daily_->execute();
        dispatchComplete(true);
    }

private:
    inject::Injector& injector_;
    std::unique_ptr<inject::ICommand> daily_;
};

}  // namespace qx::app
