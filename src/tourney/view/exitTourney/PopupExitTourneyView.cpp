/*
 * Builds the prompt that asks whether to leave a running tourney: one message above a row with a
 * yes and a no button. The view decides nothing itself; a pressed button is announced as a view
 * event for a listener to act on. onCreate must run before either show method, because it creates
 * the label they write to.
 */
#include "tourney/view/exitTourney/PopupExitTourneyView.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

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

// The event pointer is captured and used at each press, so it must point to a string that outlives
// the button, as the class constants do. The key is needed during the call alone.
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
    // Word wrap needs a width to break at; the limit keeps a long nickname or translation inside
    // the popup.
    message->setMaxWidth(mainContentWidth());
    message_ = &column->addChild(std::move(message));
    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(gap);
    row->setLayout(rowLayout);
    // The tree owns the buttons and the members merely point at them. Moving the row into the
    // column later moves its owner, not the buttons, so the pointers stay valid.
    yes_ = &row->addChild(makeButton(kExitYesStyle, "popups.exitTourney.yes", ON_YES_BUTTON_TRIGGERED));
    no_ = &row->addChild(makeButton(kExitNoStyle, "popups.exitTourney.no", ON_NO_BUTTON_TRIGGERED));
    column->addChild(std::move(row));
    addChildToMain(std::move(column));
    BasePopupView::onCreate();
}

// Without a locale the bare nickname is shown, so the message still names the friend.
void PopupExitTourneyView::showJoinPromotion(const std::string& nickname) {
    const locale::ILocaleUtil* locale = environment().locale;
    message_->setText(locale ? locale->getPhrase("popups.exitTourney.joinPromo", nickname) : nickname);
}

void PopupExitTourneyView::showLeavePromotion() {
    message_->setText(text("popups.exitTourney.leavePromo"));
}

}  // namespace qx::tourney
