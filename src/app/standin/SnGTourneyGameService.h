/*
 * Serves three interfaces of the session and the table from one object, with fixed answers in
 * place of tourney state. Calls that take a callback run it before they return, so a caller must
 * be ready for the answer inside its own call.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

// No sit-and-go registration exists: no tourney is coming, none is at the table.
class SnGTourneyGameService final : public StandInNeighbour<server::ISnGTourneyGameService>,
                                    public table::ISnGTourneyGameService,
                                    public table::ISnGLeaving {
public:
    explicit SnGTourneyGameService(inject::Injector& injector)
        : StandInNeighbour(injector, "SnGTourneyGameService"), injector_(injector) {}
    void subscribeTourneyListeners() override { said(); }

    bool isTourneyAvailable() const override { return false; }
    std::string tourneyStatus() const override { return {}; }
    bool approveTourneyIsComing() override { return true; }
    void takeSngPlace(table::ISnGTourneyGameService::Done done) override {
        said();
        // Taking a place is refused, while the validation and the table's destruction below answer
        // true and let their callers go on.
        done(false);
    }
    void validateRegisterSnG(table::ISnGTourneyGameService::Done done) override {
        said();
        done(true);
    }
    void destroySngGameTable(const table::PokerGameModelPtr&, table::StepDone done) override {
        said();
        done(true);
    }
    // Without a finish popup of its own, every popup goes.
    void closePopupsButFinishSnG() override {
        // The manager is looked up at call time and may be unmapped; then nothing is closed.
        if (auto popups = injector_.tryGetInstance<theme::PopupManager>()) {
            popups->closeAll();
        }
    }

private:
    inject::Injector& injector_;
};

}  // namespace qx::app
