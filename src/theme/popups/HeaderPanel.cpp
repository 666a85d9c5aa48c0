/*
 * Builds the header's four children once and places three of them by hand in each draw, while the
 * title is centred by its anchor layout data. Children are added from back to front, so the band
 * lies under the rest. The exit button's press is turned into a bubbling event through a single
 * connection that can be dropped and made again.
 */
#include "theme/popups/HeaderPanel.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

HeaderPanel::HeaderPanel(const ui::IAssetManager& assets, double height) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    setHeight(height);

    auto band = std::make_unique<ui::LayoutGroup>();
    band->setBackgroundSkin(assets.getScale9Image("basePopup_headerBackground"));
    band_ = &addChild(std::move(band));

    auto exit = std::make_unique<ui::Button>();
    exit->setStyleName("theme_style_name_button_popup_exit");
    exit_ = &addChild(std::move(exit));

    auto title = std::make_unique<ui::Label>();
    title->setStyleName("theme_style_name_label_giant_silver");
    auto centred = std::make_shared<ui::AnchorLayoutData>();
    centred->horizontalCenter = 0;
    centred->verticalCenter = 0;
    centred->percentWidth = 100;
    title->setLayoutData(centred);
    title_ = &addChild(std::move(title));

    auto delimiter = std::make_unique<scene::Image>(assets.getTexture("basePopup_headerDelimiter"));
    delimiter->setTouchable(false);
    delimiter_ = &addChild(std::move(delimiter));

    addButtonExitListener();
}

HeaderPanel::~HeaderPanel() {
    // The connected lambda captures this, so it must not outlive the panel.
    exitConnection_.disconnect();
}

void HeaderPanel::setTitle(std::string text) {
    title_->setText(std::move(text));
}

const std::string& HeaderPanel::title() const {
    return title_->text();
}

void HeaderPanel::addButtonExitListener() {
    // The check keeps a second call from connecting twice, which would announce two closes for one
    // press.
    if (!exitConnection_.connected()) {
        exitConnection_ = exit_->triggered().connect([this] { announce(*this, CLOSE, true); });
    }
}

void HeaderPanel::removeButtonExitListener() {
    exitConnection_.disconnect();
}

void HeaderPanel::draw() {
    AnnouncingGroup::draw();
    const double w = actualWidth();
    const double h = actualHeight();
    band_->setPosition(0, 0);
    band_->setSize(w, h / 2);
    // For a header 400 wide and 40 high, the button is 20 square at (370, 10), and the delimiter
    // is 2 wide at x = 400 - 40 - 2 = 358.
    const double side = h / 2;
    exit_->setSize(side, side);
    exit_->setPosition(w - side - EXIT_BUTTON_RIGHT, (h - side) / 2);
    delimiter_->setHeight(h);
    delimiter_->setWidth(h / 20);
    delimiter_->setPosition(w - h - h / 20, 0);
}

}  // namespace qx::theme
