/*
 * Builds the ban notice as a centred column of three texts and a button. createContent() fills in
 * the explanation and leaves the reason and end date blank until showBan() writes them.
 */
#include "theme/notices/GameBanPopupView.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::theme {

GameBanPopupView::GameBanPopupView(const PopupEnvironment& environment)
    : NoticePopupView(environment, WIDTH_SHP, HEIGHT_SHP, "popups.gameBan.title") {}

void GameBanPopupView::createContent() {
    const double width = mainContentWidth();
    auto column = theme::makePopupColumn(environment().shp(GAP_SHP));
    column->setLayoutData(centerLayoutData());
    column_ = &addChildToMain(std::move(column));

    description_ = &column_->addChild(makeText(text("popups.gameBan.description"), TEXT_STYLE, width));
    reason_ = &column_->addChild(makeText({}, TEXT_STYLE, width));
    endDate_ = &column_->addChild(makeText({}, TEXT_STYLE, width));
    column_->addChild(makeButton("popups.gameBan.okButton", BUTTON_WIDTH_SHP));
}

void GameBanPopupView::showBan(const std::string& reasonTag, const std::string& endDate) {
    // Both labels are made together in createContent(), so one check covers them. An earlier call
    // is dropped, not remembered.
    if (!reason_) {
        return;
    }
    // The tag is first turned into its own phrase, then inserted: "spam" would look up
    // "view.chat.reasonsViolation.spam".
    reason_->setText(
        text("popups.gameBan.banReason", {locale::PhraseValue(text(REASON_PREFIX + reasonTag))}));
    endDate_->setText(text("popups.gameBan.banEndDate", {locale::PhraseValue(endDate)}));
}

}  // namespace qx::theme
