/*
 * Connects the exit prompt to the application: it picks the message, listens to the buttons and
 * carries out the answer. Criteria in the view's data mean a move to another table, and their
 * absence means a plain exit from the game. A CREATE_GAME listener keeps track of the game to be
 * given up, and release undoes that on destruction.
 */
#include "tourney/view/exitTourney/PopupExitTourneyViewMediator.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/ui/controls/Button.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::tourney {

// The user service and the leaving service may be absent, so both are checked before use; the
// others are used without a check.
PopupExitTourneyViewMediator::PopupExitTourneyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
      users_(injector.tryGetInstance<UserService>()),
      tourneys_(injector.tryGetInstance<table::ISnGLeaving>()) {}

// Covers a mediator that is deleted without destroy having been called.
PopupExitTourneyViewMediator::~PopupExitTourneyViewMediator() {
    release();
}

void PopupExitTourneyViewMediator::initialize() {
    view().setTitle(locale_->getPhrase("popups.exitTourney.caption"));
    addViewListener(view(), PopupExitTourneyView::ON_YES_BUTTON_TRIGGERED, [this](events::Event&) { yes(); });
    const auto close = [this](events::Event&) { popups_->closePopup(&view()); };
    addViewListener(view(), PopupExitTourneyView::ON_NO_BUTTON_TRIGGERED, close);
    addViewListener(view(), theme::HeaderPanel::CLOSE, close);
    createGame_ = relaxed_->mapRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* game = dataOf<table::PokerGameModelPtr>(e)) {
            game_ = *game;
        }
    });
    const auto* criteria = view().data().get<std::shared_ptr<table::TableCriteria>>();
    criteria_ = criteria ? *criteria : nullptr;
    std::shared_ptr<UserBaseModel> friendUser;
    // The friend affects the message alone. Criteria without a guid show the leave text, yet yes
    // still enters the table they describe.
    if (criteria_ && users_ && !criteria_->byGuid().empty()) {
        friendUser = users_->getOrCreateUserBaseModel(criteria_->byGuid());
    }
    if (friendUser) {
        view().showJoinPromotion(friendUser->nickName());
    } else {
        view().showLeavePromotion();
    }
}

void PopupExitTourneyViewMediator::destroy() {
    release();
    ViewMediator::destroy();
}

void PopupExitTourneyViewMediator::yes() {
    // The prompt does not close itself: the table change closes the popups.
    auto bus = bus_;
    // The dispatch can close this popup and with it the mediator, so the bus is held by a local
    // pointer and no member is touched after dispatching.
    if (criteria_) {
        if (tourneys_) {
            // The empty callback means that entering the new table does not wait for the result.
            // The game is null if no CREATE_GAME event has delivered one.
            tourneys_->destroySngGameTable(game_, [](bool) {});
        }
        table::EnterGameEvent enter(table::EnterGameTablePayload::withCriteria(criteria_));
        bus->dispatchEvent(enter);
        return;
    }
    bus->dispatchEventWith(ApplicationEvent::LEAVE_GAME);
}

// Runs from both destroy and the destructor, so the id is set to 0 to make a second call harmless.
// The listener captures this and must be unmapped before the object goes.
void PopupExitTourneyViewMediator::release() {
    if (createGame_ != 0 && relaxed_) {
        relaxed_->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, createGame_);
        createGame_ = 0;
    }
    game_.reset();
}

}  // namespace qx::tourney
