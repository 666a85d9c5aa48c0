/*
 * Builds the exit prompt: a wrapped question above a row of two buttons, centred in the popup. The
 * view decides nothing itself. Each button's trigger is announced on the popup as a named event,
 * and whoever listens to the popup acts on it.
 */
#include "lobby/view/exit/PopupExitGameView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"

namespace qx::lobby {

namespace {
constexpr double kGapShp = 4;
constexpr const char* kQuestionStyle = "theme_style_name_label_semilarge";
constexpr const char* kButtonStyle = "theme_style_name_button_action";
}  // namespace

PopupExitGameView::PopupExitGameView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupExitGameView::~PopupExitGameView() = default;

// The slot keeps the event pointer, not a copy of the text, so the name must outlive the button;
// the class's static constants do.
std::unique_ptr<ui::Button> PopupExitGameView::makeButton(std::string_view key, const char* event) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(kButtonStyle);
    button->setLabel(text(key));
    button->setWidth(environment().shp(BUTTON_WIDTH_SHP));
    button->triggered().connect([this, event] { theme::announce(*this, event); });
    return button;
}

void PopupExitGameView::onCreate() {
    const double gap = environment().shp(kGapShp);
    auto column = theme::makePopupColumn(gap);
    column->setLayoutData(centerLayoutData());

    auto question = std::make_unique<ui::Label>();
    question->setStyleName(kQuestionStyle);
    question->setWordWrap(true);
    // Wraps a long translation at the content width instead of letting it run past the frame.
    question->setMaxWidth(mainContentWidth());
    question->setText(text("popups.exitGame.confirm"));
    // The members are plain pointers into the tree: the column owns the label, and ownership
    // passes on with the column below.
    question_ = &column->addChild(std::move(question));

    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(gap);
    row->setLayout(rowLayout);
    // In shp units the row takes 22 + 4 + 22 = 48 of the popup's 70; wider buttons must still fit.
    yes_ = &row->addChild(makeButton("popups.exitGame.yes", ON_YES_BUTTON_TRIGGERED));
    no_ = &row->addChild(makeButton("popups.exitGame.no", ON_NO_BUTTON_TRIGGERED));
    column->addChild(std::move(row));
    addChildToMain(std::move(column));
    BasePopupView::onCreate();
}

}  // namespace qx::lobby
