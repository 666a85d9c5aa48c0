#include "tourney/view/tourneyInfo/TourneyInfoView.h"

#include "core/events/DataEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

namespace {
constexpr const char* kTypeStyle = "theme_style_name_label_large_centered";
constexpr const char* kLineStyle = "theme_style_name_label_semilarge";
constexpr const char* kStatusStyle = "theme_style_name_label_large";
constexpr const char* kButtonStyle = "theme_style_name_button_action";
constexpr const char* kRegister = "popups.tourneyInfo.tourney.register";
constexpr const char* kDeregister = "popups.tourneyInfo.tourney.deregister";
struct Line {
    const char* title;
    const char* icon;
};
constexpr Line kLines[] = {
    {"popups.tourneyInfo.tourney.participants.titleLabel", "tourneyInfo_icon_placesCount"},
    {"popups.tourneyInfo.tourney.tablesAndPlaces.titleLabel", "tourneyInfo_icon_tableCount"},
    {"popups.tourneyInfo.tourney.blindsChange.titleLabel", "tourneyInfo_icon_speed"},
    {"popups.tourneyInfo.tourney.timeLimit.titleLabel", "tourneyInfo_icon_timeLimit"},
    {"popups.tourneyInfo.tourney.video.titleLabel", "tourneyInfo_icon_video"},
};

std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}
}  // namespace

TourneyInfoView::TourneyInfoView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyInfoView::~TourneyInfoView() = default;

void TourneyInfoView::build() {
    if (typeName_) {
        return;
    }
    const double w = width();
    const double headerHeight = shp(HEADER_HEIGHT_SHP);
    const double lineHeight = shp(LINE_HEIGHT_SHP);
    const ui::IAssetManager* assets = environment().assets;
    const auto fit = [](scene::Image& image, double side) {
        const double scale =
            std::min(side / std::max(image.width(), 1.0), side / std::max(image.height(), 1.0));
        image.setSize(image.width() * scale, image.height() * scale);
    };
    if (assets) {
        auto icon = std::make_unique<scene::Image>(
            assets->getTexture(TourneyIconTextureName::getByType(TourneyType::HEADS_UP)));
        fit(*icon, headerHeight * 0.8);
        icon->setPosition(w - icon->width(), (headerHeight - icon->height()) / 2);
        typeIcon_ = &addChild(std::move(icon));
    }
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(kTypeStyle);
    name->setWordWrap(true);
    name->setWidth(w - headerHeight);
    name->setPosition(0, headerHeight / 3);
    typeName_ = &addChild(std::move(name));
    if (assets) {
        auto line = std::make_unique<scene::Image>(assets->getTexture("separationLine"));
        line->setSize(w, shp(0.5));
        line->setPosition(0, headerHeight);
        addChild(std::move(line));
    }
    for (int i = 0; i < 5; ++i) {
        const double y = headerHeight + shp(1.5) + i * lineHeight;
        auto title = std::make_unique<ui::Label>();
        title->setStyleName(kLineStyle);
        title->setText(text(kLines[i].title));
        title->setPosition(0, y + lineHeight / 4);
        addChild(std::move(title));
        double iconWidth = 0;
        if (assets) {
            auto icon = std::make_unique<scene::Image>(assets->getTexture(kLines[i].icon));
            fit(*icon, lineHeight * 0.8);
            iconWidth = icon->width();
            icon->setPosition(w - iconWidth, y + (lineHeight - icon->height()) / 2);
            addChild(std::move(icon));
        }
        auto value = std::make_unique<ui::Label>();
        value->setStyleName(kLineStyle);
        auto right = std::make_shared<ui::AnchorLayoutData>();
        right->right = iconWidth + shp(2);
        right->top = y + lineHeight / 4;
        value->setLayoutData(right);
        values_[i] = &addChild(std::move(value));
    }
    auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->horizontalCenter = 0;
    bottom->bottom = shp(1);
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(kButtonStyle);
    button->setWidth(shp(BUTTON_WIDTH_SHP));
    button->setLayoutData(bottom);
    button->triggered().connect([this] { theme::announce(*this, BUTTON_REGISTER_DEREGISTER_TRIGGERED); });
    button_ = &addChild(std::move(button));
    auto status = std::make_unique<ui::Label>();
    status->setStyleName(kStatusStyle);
    auto statusAt = std::make_shared<ui::AnchorLayoutData>();
    statusAt->horizontalCenter = 0;
    statusAt->bottom = shp(3);
    status->setLayoutData(statusAt);
    status->setVisible(false);
    status_ = &addChild(std::move(status));
}

void TourneyInfoView::setModel(const TourneyTableModel& tableModel) {
    build();
    if (typeIcon_ && environment().assets) {
        typeIcon_->setTexture(
            environment().assets->getTexture(TourneyIconTextureName::getByType(tableModel.type())));
    }
    const locale::ILocaleUtil* locale = environment().locale;
    typeName_->setText(text("popups.tourneySitnGoName." + tableModel.type()));
    values_[1]->setText(std::to_string(tableModel.tablesCount()) + "/" +
                        std::to_string(tableModel.tablePlacesCount()));
    const std::string minutes = number(tableModel.blindsChange());
    values_[2]->setText(locale ? locale->getPhrase("popups.tourneyInfo.tourney.blindsChange.min", minutes)
                               : minutes);
    values_[3]->setText(text(std::string("popups.tourneyInfo.tourney.timeLimit.") +
                             (tableModel.timeLimit() > 0 ? "limited" : "unlimited")));
    values_[4]->setText(text(std::string("popups.tourneyInfo.tourney.video.") +
                             (tableModel.video() ? "isVideo" : "notVideo")));
}

void TourneyInfoView::setParticipants(int value, int count) {
    build();
    values_[0]->setText(std::to_string(value) + "/" + std::to_string(count));
}

void TourneyInfoView::setButtonRegisterDeregisterText(const std::string& label) {
    build();
    button_->setLabel(label);
}

void TourneyInfoView::setButtonRegisterDeregisterEnabled() {
    build();
    button_->setEnabled(true);
}

void TourneyInfoView::setButtonRegisterDeregisterDisabled() {
    build();
    button_->setEnabled(false);
}

void TourneyInfoView::visibleButtonRegisterDeregister(bool visible) {
    build();
    button_->setVisible(visible);
}

void TourneyInfoView::setTableStatusLabelText(const std::string& label) {
    build();
    status_->setText(label);
}

void TourneyInfoView::visibleTableStatusLabel(bool visible) {
    build();
    status_->setVisible(visible);
}

const std::string& TourneyInfoView::lineValue(int line) const {
    static const std::string none;
    return values_[line] ? values_[line]->text() : none;
}

const std::string& TourneyInfoView::typeName() const {
    static const std::string none;
    return typeName_ ? typeName_->text() : none;
}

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
