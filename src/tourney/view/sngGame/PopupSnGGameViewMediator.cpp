/*
 * Keeps the registration popup in step with the tourney service. load() chooses between the
 * registration and the "no tourney" message; it runs at opening and again after a registration
 * completes or a withdrawal completes or fails. While a tourney is available, listeners on the
 * service refresh the participants, the status and the countdown. Because load() can run many
 * times, each of those listeners is added only if it is not active yet.
 */
#include "tourney/view/sngGame/PopupSnGGameViewMediator.h"

#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"

namespace qx::tourney {

namespace {
constexpr const char* kNoTourney = "popups.quickGame.sng.noTourney";
}  // namespace

PopupSnGGameViewMediator::PopupSnGGameViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      seat_(tourneySeatServicesOf(injector)) {}

PopupSnGGameViewMediator::~PopupSnGGameViewMediator() = default;

void PopupSnGGameViewMediator::initialize() {
    // Has to come before load(), since the view skips the countdown text while it has no date
    // formatter.
    view().setDates(seat_.dates);
    view().setTitle(locale_->getPhrase("popups.quickGame.sng.caption"));
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    addViewListener(view(), PopupSnGGameView::ON_BUTTON_SELECT_TOURNEY_TRIGGERED, [this](events::Event&) {
        popups_->showPopup(theme::PopupClass::of<PopupQuickTourneyView>());
    });
    addViewListener(view(), PopupSnGGameView::TAKE_TOURNEY_PLACE, [this](events::Event&) { takePlace(); });
    addContextListener(TourneyEvent::ON_SNG_REGISTER_COMPLETE, [this](events::Event&) { load(); });
    addContextListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, [this](events::Event&) { load(); });
    // The withdrawal failed: the registration still stands.
    addContextListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR, [this](events::Event&) { load(); });
    load();
}

// These four listen to the service directly and are held as members, so they are released here by
// hand.
void PopupSnGGameViewMediator::destroy() {
    usersListener_.reset();
    statusListener_.reset();
    tickListener_.reset();
    startListener_.reset();
}

// The service listeners go before the view is switched, so no later tick or status change writes
// to a popup that shows the message. A later load() adds them again.
void PopupSnGGameViewMediator::noTourney() {
    usersListener_.reset();
    statusListener_.reset();
    followCountdown(false);
    view().showNoTourney(locale_->getPhrase(kNoTourney));
}

void PopupSnGGameViewMediator::load() {
    if (!tourneys_->isTourneyAvailable()) {
        noTourney();
        return;
    }
    // Must come first: it creates the labels and buttons that the participant and status updates
    // below write to.
    view().setModel(tourneys_->tableModel());
    refreshParticipants();
    if (!usersListener_.active()) {
        usersListener_ = events::ScopedListener(*tourneys_, SnGTourneyGameService::UPDATE_USERS_COUNT,
                                                [this](events::Event&) { refreshParticipants(); });
    }
    if (!statusListener_.active()) {
        statusListener_ = events::ScopedListener(*tourneys_, SnGTourneyGameService::UPDATE_STATUS,
                                                 [this](events::Event&) { applyStatus(); });
    }
    // Applied at once, as the listener reports only changes that come after it was added.
    applyStatus();
    // The flag outlives noTourney(), because these listeners stay on the view. Adding them again
    // on the next load() would run deregister() twice for one press.
    if (!viewButtonsListened_) {
        viewButtonsListened_ = true;
        addViewListener(view(), PopupSnGGameView::DEREGISTER_TRIGGERED,
                        [this](events::Event&) { deregister(); });
        addViewListener(view(), PopupSnGGameView::GOTO_REGISTERED_TABLE_TRIGGERED,
                        [this](events::Event&) { details(); });
    }
}

void PopupSnGGameViewMediator::refreshParticipants() {
    if (!tourneys_->isTourneyAvailable()) {
        return;
    }
    const TourneyTableModel& table = tourneys_->tableModel();
    const int places = table.placesCount();
    // Once registration has finished the table is shown as full, whatever the user count says: 5
    // users for 6 places then read "6/6".
    view().setParticipants(
        tourneys_->tourneyStatus() == TourneyStatus::REGISTRATION_FINISH ? places : table.usersCount(),
        places);
}

// The seat button is offered only between the end of registration and the start. A status other
// than the two named ones counts as waiting for players.
void PopupSnGGameViewMediator::applyStatus() {
    if (!tourneys_->isTourneyAvailable()) {
        return;
    }
    const std::string status = tourneys_->tourneyStatus();
    if (status == TourneyStatus::REGISTRATION_FINISH) {
        followCountdown(true);
        view().showQuickTakePlaceButton();
    } else if (status == TourneyStatus::TOURNEY_STARTED) {
        followCountdown(false);
        view().hideQuickTakePlaceButton();
    } else {
        view().hideQuickTakePlaceButton();
        view().showWaitingPlayers();
    }
}

// Can be called repeatedly with either value: active listeners are not added twice, and resetting
// idle ones changes nothing.
void PopupSnGGameViewMediator::followCountdown(bool follow) {
    if (!follow) {
        tickListener_.reset();
        startListener_.reset();
        return;
    }
    if (!tickListener_.active()) {
        tickListener_ = events::ScopedListener(
            *tourneys_, SnGTourneyGameService::START_TOURNEY_TICK, [this](events::Event&) {
                // Asked for again at each tick, because the registration can be null by then.
                if (auto* registration = tourneys_->registration()) {
                    view().showCountDownTime(registration->countdown().timeLeft());
                }
            });
    }
    if (!startListener_.active()) {
        startListener_ =
            events::ScopedListener(*tourneys_, SnGTourneyGameService::START_TOURNEY, [this](events::Event&) {
                // The start ends the wait, so both the countdown text and the seat button go.
                view().clearWaitingLabel();
                view().hideQuickTakePlaceButton();
            });
    }
}

// Availability is checked again at the press, since the tourney may have gone while the popup was
// open. deregister() and takePlace() do the same.
void PopupSnGGameViewMediator::details() {
    if (!tourneys_->isTourneyAvailable()) {
        noTourney();
        return;
    }
    popups_->showPopup(theme::PopupClass::of<PopupTourneyInfo>(),
                       tourneys_->registration()->sharedTableModel());
}

void PopupSnGGameViewMediator::deregister() {
    if (!tourneys_->isTourneyAvailable()) {
        noTourney();
        return;
    }
    // The message appears before the request is sent, so the popup answers the press at once. If
    // the withdrawal fails, the error listener runs load(), which puts the registration back on
    // show.
    view().showNoTourney(locale_->getPhrase(kNoTourney));
    tourneys_->deregister();
}

void PopupSnGGameViewMediator::takePlace() {
    if (!tourneys_->isTourneyAvailable()) {
        noTourney();
        return;
    }
    // Taken first: disposing of the popup ends this mediator.
    const TourneySeatServices seat = seat_;
    // Read before the close for the same reason; after it only local values may be used.
    const bool video = tourneys_->isVideoTableModel();
    popups_->closePopup(&view(), true);
    takeOwnTourneySeat(seat, video);
}

}  // namespace qx::tourney
