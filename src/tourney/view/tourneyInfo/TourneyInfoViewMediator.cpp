#include "tourney/view/tourneyInfo/TourneyInfoViewMediator.h"

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

namespace {
constexpr const char* kRegister = "popups.tourneyInfo.tourney.register";
constexpr const char* kDeregister = "popups.tourneyInfo.tourney.deregister";
}  // namespace

TourneyInfoViewMediator::TourneyInfoViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      currencies_(injector.tryGetInstance<ICurrencyService>()),
      market_(injector.tryGetInstance<table::IMarketView>()),
      camera_(injector.tryGetInstance<table::ICameraService>()),
      me_(injector.tryGetInstance<UserApplicationModel>()),
      prompts_(injector.tryGetInstance<theme::IPromptManager>()) {}

TourneyInfoViewMediator::~TourneyInfoViewMediator() = default;

void TourneyInfoViewMediator::initialize() {
    view().setEnvironment(popups_->environment());
    model_ = view().model();
    if (!model_) {
        return;
    }
    usersListener_ = events::ScopedListener(*model_, table::table_event::UPDATE_USERS_COUNT,
                                            [this](events::Event&) { showParticipants(); });
    statusListener_ = events::ScopedListener(*model_, tourney_event::UPDATE_STATUS,
                                             [this](events::Event&) { showStatus(); });
    view().setModel(*model_);
    showParticipants();
    view().setButtonRegisterDeregisterEnabled();
    addViewListener(view(), TourneyInfoView::BUTTON_REGISTER_DEREGISTER_TRIGGERED,
                    [this](events::Event&) { onButton(); });
    addContextListener(TourneyEvent::ON_SNG_REGISTER_COMPLETE, [this](events::Event&) {
        view().setButtonRegisterDeregisterEnabled();
        if (registeredHere()) {
            view().setButtonRegisterDeregisterText(locale_->getPhrase(kDeregister));
        }
    });
    addContextListener(TourneyEvent::ON_SNG_REGISTER_ERROR, [this](events::Event& event) {
        const auto* table = static_cast<DataEvent&>(event).data().get<std::shared_ptr<table::ITableModel>>();
        if (table && *table && (*table)->id() == model_->id()) {
            view().setButtonRegisterDeregisterEnabled();
            view().setButtonRegisterDeregisterText(locale_->getPhrase(kRegister));
        }
    });
    addContextListener(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, [this](events::Event& event) {
        view().setButtonRegisterDeregisterEnabled();
        const auto* id = static_cast<DataEvent&>(event).data().get<int>();
        if (id && *id == model_->id()) {
            view().setButtonRegisterDeregisterText(locale_->getPhrase(kRegister));
        }
    });
    // A failed withdrawal leaves the registration standing: the button comes back.
    addContextListener(TourneyEvent::ON_SNG_DEREGISTER_ERROR,
                       [this](events::Event&) { view().setButtonRegisterDeregisterEnabled(); });
    showStatus();
}

void TourneyInfoViewMediator::destroy() {
    *alive_ = false;
    usersListener_.reset();
    statusListener_.reset();
    model_.reset();
}

bool TourneyInfoViewMediator::registeredHere() const {
    return tourneys_->isTourneyAvailable() && tourneys_->tableId() == model_->id();
}

void TourneyInfoViewMediator::showParticipants() {
    if (model_->status() == TourneyStatus::REGISTRATION_FINISH) {
        view().setParticipants(model_->placesCount(), model_->placesCount());
    } else {
        view().setParticipants(model_->usersCount(), model_->placesCount());
    }
}

void TourneyInfoViewMediator::showStatus() {
    view().setButtonRegisterDeregisterText(locale_->getPhrase(registeredHere() ? kDeregister : kRegister));
    const std::string status = model_->status();
    const bool registration = status == TourneyStatus::REGISTRATION;
    view().visibleButtonRegisterDeregister(registration);
    view().visibleTableStatusLabel(!registration);
    if (status == TourneyStatus::TOURNEY_STARTED) {
        view().setTableStatusLabelText(locale_->getPhrase("popups.tourneyInfo.tourney.statusStart"));
    } else if (status == TourneyStatus::REGISTRATION_FINISH) {
        view().setTableStatusLabelText(locale_->getPhrase("popups.tourneyInfo.tourney.registerFinish"));
    }
}

void TourneyInfoViewMediator::prompt(const std::string& text, const char* icon) {
    if (prompts_) {
        prompts_->showPrompt(text, icon);
    }
}

void TourneyInfoViewMediator::onButton() {
    if (!model_) {
        return;
    }
    if (registeredHere()) {
        view().setButtonRegisterDeregisterDisabled();
        tourneys_->deregister();
        return;
    }
    if (tourneys_->isTourneyAvailable()) {
        prompt(locale_->getPhrase("popups.tourneyInfo.registerError.ALREADY_REGISTER", model_->name()),
               theme::PromptIcon::ICON_INFO);
        return;
    }
    tryRegister();
}

void TourneyInfoViewMediator::tryRegister() {
    const double chips = currencies_ ? currencies_->getMyCurrencyAmount(CHIPS) : 0;
    if (!(chips >= model_->maxDeposit())) {
        if (market_) {
            market_->show(table::IMarketView::CHIPS_PAGE);
        }
        return;
    }
    const std::string status = model_->status();
    if (status != TourneyStatus::REGISTRATION) {
        prompt(locale_->getPhrase(std::string(RegisterErrorText::PREFIX) + status, model_->name()),
               theme::PromptIcon::ICON_ERROR);
        return;
    }
    if (model_->video()) {
        if (!camera_) {
            prompt(locale_->getPhrase("popups.tourneyInfo.registerError.cameraProblemError"),
                   theme::PromptIcon::ICON_ERROR);
            return;
        }
        if (camera_->permissionStatus() != table::ICameraService::GRANTED) {
            std::weak_ptr<bool> alive = alive_;
            try {
                camera_->requestPermission([this, alive](const std::string& answer) {
                    const auto live = alive.lock();
                    if (!live || !*live || !model_) {
                        return;
                    }
                    if (answer == table::ICameraService::GRANTED) {
                        tryRegister();
                    } else {
                        prompt(locale_->getPhrase("Errors.errorCameraPermission"),
                               theme::PromptIcon::ICON_INFO);
                    }
                });
            } catch (const std::exception&) {
                // A device that cannot offer a camera at all.
                prompt(locale_->getPhrase("popups.tourneyInfo.registerError.cameraProblemError"),
                       theme::PromptIcon::ICON_ERROR);
            }
            return;
        }
        if (!camera_->isCameraAvailable()) {
            prompt(locale_->getPhrase("popups.tourneyInfo.registerError.cameraProblemError"),
                   theme::PromptIcon::ICON_ERROR);
            return;
        }
        if (me_ && me_->bannedForVideoBoard()) {
            prompt(locale_->getPhrase("prompt.videoBan.warningBannedForVideoBoard2"),
                   theme::PromptIcon::ICON_WARNING);
            return;
        }
    }
    view().setButtonRegisterDeregisterDisabled();
    try {
        tourneys_->registerTourney(std::shared_ptr<table::ITableModel>(model_, model_->self()));
    } catch (const std::logic_error&) {
        // The page tested what the service tests; a registration held meanwhile stands.
        view().setButtonRegisterDeregisterEnabled();
    }
}

}  // namespace qx::tourney
