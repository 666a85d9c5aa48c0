/*
 * Lays out a notice with a square picture at the left, a text filling the rest of the width and a
 * button at the bottom centre. Sizes derive from the main panel, which the base constructor has
 * already fitted by the time createContent runs.
 */
#include "theme/notices/PopupDestroySession.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

PopupDestroySession::PopupDestroySession(const PopupEnvironment& environment)
    : NoticePopupView(environment, WIDTH_SHP, HEIGHT_SHP, "popups.destroySeesion.title") {}

void PopupDestroySession::createContent() {
    // In shp: the popup is 50 high, the main panel 50 - 15 - 3 = 32, its content 32 - 6 = 26, so
    // the picture's side is 13.
    const double side = mainContentHeight() / 2;
    auto icon = std::make_unique<scene::Image>(environment().assets->getTexture("popupDestoySession_icon"));
    icon->setSize(side, side);
    icon->setPosition(viewPadding(), (mainPanelHeight() - side) / 2);
    icon_ = &addChildToMain(std::move(icon));

    auto description = makeText(text("popups.destroySeesion.description"),
                                "theme_style_name_label_semilarge_centered", mainContentWidth() - side);
    auto textAnchor = anchor();
    // The text starts where the picture ends, 3 + 13 = 16 shp, and is 68 - 13 = 55 wide, ending at
    // 71 in a panel of 74.
    textAnchor->left = viewPadding() + side;
    textAnchor->verticalCenter = -environment().shp(TEXT_RAISE_SHP);
    description->setLayoutData(textAnchor);
    description_ = &addChildToMain(std::move(description));

    auto button = makeButton("popups.destroySeesion.okButton", BUTTON_WIDTH_SHP);
    auto buttonAnchor = anchor();
    buttonAnchor->horizontalCenter = 0;
    buttonAnchor->bottom = viewPadding();
    button->setLayoutData(buttonAnchor);
    addChildToMain(std::move(button));
}

}  // namespace qx::theme
