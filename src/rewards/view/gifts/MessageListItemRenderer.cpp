/*
 * Shows one preset message as a selectable row. The constructor builds the row once, back to
 * front, and later calls change just the background colour and the text, so one row can serve
 * different messages in turn.
 */
#include "rewards/view/gifts/MessageListItemRenderer.h"

#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "rewards/view/gifts/PopupSendGiftsView.h"
#include "theme/ThemeConstants.h"

namespace qx::rewards {

MessageListItemRenderer::MessageListItemRenderer(const ui::IAssetManager& assets, double width,
                                                 double height) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    setSize(width, height);
    background_ =
        &addChild(std::make_unique<scene::Quad>(width, height, scene::Color::rgb(theme::SLATE_ROW_COLOR)));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName("theme_style_name_label_semilarge");
    auto centre = std::make_shared<ui::AnchorLayoutData>();
    centre->horizontalCenter = 0;
    centre->verticalCenter = 0;
    label->setLayoutData(centre);
    label->setTouchable(false);
    label_ = &addChild(std::move(label));
    auto line = std::make_unique<scene::Image>(assets.getTexture("separationLine_black"));
    // A texture reporting no height still gives a line of 1 pixel. In a row 40 high, that line
    // sits at 39.
    const double lineHeight = line->height() > 0 ? line->height() : 1;
    line->setSize(width, lineHeight);
    line->setPosition(0, height - lineHeight);
    addChild(std::move(line));
}

MessageListItemRenderer::~MessageListItemRenderer() = default;

// The base class is told first so that its own selected state stays in step with the colour.
void MessageListItemRenderer::setSelected(bool selected) {
    LayoutGroupListItemRenderer::setSelected(selected);
    background_->setColor(scene::Color::rgb(selected ? theme::CHOSEN_ROW_COLOR : theme::SLATE_ROW_COLOR));
}

void MessageListItemRenderer::commitData() {
    const auto* message = data().get<GiftMessageItem>();
    // Without a message the text is emptied, so that a reused row does not keep its previous one.
    label_->setText(message ? message->label : std::string());
}

}  // namespace qx::rewards
