#include "tourney/view/exitTourney/PopupExitTourneyView.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::tourney {

namespace {
constexpr const char* kExitMessageStyle = "theme_style_name_label_semilarge_centered";
constexpr const char* kExitYesStyle = "theme_style_name_button_action_red";
constexpr const char* kExitNoStyle = "theme_style_name_button_action";
}  // namespace

PopupExitTourneyView::PopupExitTourneyView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupExitTourneyView::~PopupExitTourneyView() = default;

std::unique_ptr<ui::Button> PopupExitTourneyView::makeButton(const char* style, std::string_view key,
                                                             const char* event) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(style);
    button->setLabel(text(key));
    button->setWidth(environment().shp(BUTTON_WIDTH_SHP));
    button->triggered().connect([this, event] { theme::announce(*this, event); });
    return button;
}

void PopupExitTourneyView::onCreate() {
    const double gap = environment().shp(GAP_SHP);
    auto column = theme::makePopupColumn(gap);
    column->setLayoutData(centerLayoutData());
    auto message = std::make_unique<ui::Label>();
    message->setStyleName(kExitMessageStyle);
    message->setWordWrap(true);
    message->setMaxWidth(mainContentWidth());
    message_ = &column->addChild(std::move(message));
    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(gap);
    row->setLayout(rowLayout);
    yes_ = &row->addChild(makeButton(kExitYesStyle, "popups.exitTourney.yes", ON_YES_BUTTON_TRIGGERED));
    no_ = &row->addChild(makeButton(kExitNoStyle, "popups.exitTourney.no", ON_NO_BUTTON_TRIGGERED));
    column->addChild(std::move(row));
    addChildToMain(std::move(column));
    BasePopupView::onCreate();
}

void PopupExitTourneyView::showJoinPromotion(const std::string& nickname) {
    const locale::ILocaleUtil* locale = environment().locale;
    message_->setText(locale ? locale->getPhrase("popups.exitTourney.joinPromo", nickname) : nickname);
}

void PopupExitTourneyView::showLeavePromotion() {
    message_->setText(text("popups.exitTourney.leavePromo"));
}

PopupExitTourneyViewMediator::PopupExitTourneyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
      users_(injector.tryGetInstance<UserService>()),
      tourneys_(injector.tryGetInstance<table::ISnGLeaving>()) {}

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
    if (criteria_) {
        if (tourneys_) {
            tourneys_->destroySngGameTable(game_, [](bool) {});
        }
        table::EnterGameEvent enter(table::EnterGameTablePayload::withCriteria(criteria_));
        bus->dispatchEvent(enter);
        return;
    }
    bus->dispatchEventWith(ApplicationEvent::LEAVE_GAME);
}

void PopupExitTourneyViewMediator::release() {
    if (createGame_ != 0 && relaxed_) {
        relaxed_->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, createGame_);
        createGame_ = 0;
    }
    game_.reset();
}

}  // namespace qx::tourney
