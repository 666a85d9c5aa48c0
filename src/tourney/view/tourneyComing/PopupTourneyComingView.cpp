#include "tourney/view/tourneyComing/PopupTourneyComingView.h"

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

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

}  // namespace qx::tourney
