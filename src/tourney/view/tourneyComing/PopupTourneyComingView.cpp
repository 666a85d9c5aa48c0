#include "tourney/view/tourneyComing/PopupTourneyComingView.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 6;
constexpr const char* kPromoStyle = "theme_style_name_label_semilarge_centered";
constexpr const char* kGoStyle = "theme_style_name_button_action_green";
}  // namespace

PopupTourneyComingView::PopupTourneyComingView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupTourneyComingView::~PopupTourneyComingView() = default;

void PopupTourneyComingView::onCreate() {
    auto column = theme::makePopupColumn(environment().shp(kGapShp));
    column->setLayoutData(centerLayoutData());
    auto promo = std::make_unique<ui::Label>();
    promo->setStyleName(kPromoStyle);
    promo->setWordWrap(true);
    promo->setMaxWidth(mainContentWidth());
    promo_ = &column->addChild(std::move(promo));
    auto go = std::make_unique<ui::Button>();
    go->setStyleName(kGoStyle);
    go->setWidth(environment().shp(BUTTON_WIDTH_SHP));
    go->triggered().connect([this] { theme::announce(*this, GO_BUTTON_TRIGGERED); });
    go_ = &column->addChild(std::move(go));
    addChildToMain(std::move(column));
    updateLabels();
    BasePopupView::onCreate();
}

void PopupTourneyComingView::updateLabels() {
    if (promo_) {
        promo_->setText(text("popups.tourneyComing.promo"));
    }
    if (go_) {
        go_->setLabel(text("popups.tourneyComing.goButton"));
    }
}

PopupTourneyComingViewMediator::PopupTourneyComingViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      criteria_(injector.getInstance<table::ITableCriteriaFactory>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void PopupTourneyComingViewMediator::initialize() {
    view().setTitle(locale_->getPhrase("popups.tourneyComing.title"));
    view().updateLabels();
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { popups_->closePopup(&view()); });
    addViewListener(view(), PopupTourneyComingView::GO_BUTTON_TRIGGERED, [this](events::Event&) {
        // Taken first: closing for good ends this mediator.
        auto bus = bus_;
        auto criteria =
            std::make_shared<table::TableCriteria>(criteria_->createCriteriaByGUID(me_->globalUserId()));
        popups_->closePopup(&view(), true);
        table::EnterGameEvent enter(
            table::EnterGameTablePayload::withCriteria(std::move(criteria), false, true));
        bus->dispatchEvent(enter);
    });
}

}  // namespace qx::tourney
