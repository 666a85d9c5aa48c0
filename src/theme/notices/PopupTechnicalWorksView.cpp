/*
 * Lays out the maintenance notice: a large square picture at the left, a text centred in the space
 * beside it and a button near the bottom edge. The picture is measured first, because the text's
 * position follows from its right edge.
 */
#include "theme/notices/PopupTechnicalWorksView.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

PopupTechnicalWorksView::PopupTechnicalWorksView(const PopupEnvironment& environment)
    : NoticePopupView(environment, WIDTH_SHP, HEIGHT_SHP, "popups.technicalWorks.title") {}

void PopupTechnicalWorksView::createContent() {
    // A share of the whole popup's height, not of the main panel's: 60 * 60 / 100 = 36 shp in a
    // panel 42 high, which leaves 3 above and below.
    const double side = environment().shp(HEIGHT_SHP) * PICTURE_PERCENT_OF_HEIGHT / 100;
    const double pictureLeft = environment().shp(PICTURE_LEFT_SHP);
    auto picture = std::make_unique<scene::Image>(environment().assets->getTexture("technicalWorks"));
    picture->setSize(side, side);
    picture->setPosition(pictureLeft, (mainPanelHeight() - side) / 2);
    picture_ = &addChildToMain(std::move(picture));

    // Centred in what the picture leaves of the panel.
    const double width = mainContentWidth() * TEXT_PERCENT_OF_WIDTH / 100;
    const double rest = pictureLeft + side;
    auto description =
        makeText(text("popups.technicalWorks.description"), "theme_style_name_label_large_centered", width);
    auto textAnchor = anchor();
    // In shp: the panel is 104 wide, the picture ends at 39 and the text is 98 * 0.65 = 63.7 wide,
    // so it starts at 39 + 1.3 / 2 = 39.65.
    textAnchor->left = rest + (mainPanelWidth() - rest - width) / 2;
    textAnchor->verticalCenter = -environment().shp(TEXT_RAISE_SHP);
    description->setLayoutData(textAnchor);
    description_ = &addChildToMain(std::move(description));

    auto button = makeButton("popups.technicalWorks.closeButton", BUTTON_WIDTH_SHP);
    auto buttonAnchor = anchor();
    buttonAnchor->horizontalCenter = 0;
    buttonAnchor->bottom = environment().shp(BUTTON_BOTTOM_SHP);
    button->setLayoutData(buttonAnchor);
    addChildToMain(std::move(button));
}

}  // namespace qx::theme
