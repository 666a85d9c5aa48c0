/*
 * Builds a small popup with a wrapped text beside a chips picture. The constructor puts both in
 * one horizontal row, centred in the popup's main area, and setDescription later writes into the
 * label made there. The text stays unset until that call.
 */
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"

namespace qx::profile {

PopupInviteFriendAfterReceiveLevel::PopupInviteFriendAfterReceiveLevel(
    const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.stageHeight, environment.shp(HEIGHT_SHP));
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(environment.shp(3));
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setLayout(layout);
    row->setLayoutData(centerLayoutData());
    auto& added = addChildToMain(std::move(row));
    // The text takes 0.6 of the content width, so 300 gives 180 and leaves 120 for the gap and the
    // icon.
    const double textWidth = mainContentWidth() * TEXT_SHARE;
    auto label = std::make_unique<ui::Label>();
    label->setStyleName("theme_style_name_label_semilarge_centered");
    label->setWordWrap(true);
    label->setWidth(textWidth);
    label->setMaxWidth(textWidth);
    // The row owns the label; description_ just points at it and is valid while the row lives.
    description_ = &added.addChild(std::move(label));
    auto icon = std::make_unique<scene::Image>(environment.assets->getTexture("marketPopup_chipsIcon"));
    added.addChild(std::move(icon));
}

PopupInviteFriendAfterReceiveLevel::~PopupInviteFriendAfterReceiveLevel() = default;

void PopupInviteFriendAfterReceiveLevel::setDescription(const std::string& text) {
    description_->setText(text);
}

}  // namespace qx::profile
