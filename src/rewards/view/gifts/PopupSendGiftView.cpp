/*
 * Builds the message row of the single-receiver gift popup on top of the parts SendGiftPopupBase
 * lays out. The mediator switches the input on or off once per opening, according to the gift's
 * currency, and reads the text back when the gift is sent.
 */
#include "rewards/view/gifts/PopupSendGiftView.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::rewards {

PopupSendGiftView::PopupSendGiftView(const theme::PopupEnvironment& environment)
    : SendGiftPopupBase(environment, ON_BUTTON_SEND_TRIGGERED) {
    const double row = environment.shp(ROW_SHP);
    auto box = std::make_unique<ui::LayoutGroup>();
    box->setLayout(std::make_shared<ui::AnchorLayout>());
    box->setHeight(row);
    box->setBackgroundSkin(environment.assets->getScale9Image("chat_textInput_bg"));
    box->setLayoutData(messageRowAnchor());
    auto input = std::make_unique<ui::TextInput>();
    input->setStyleName("theme_style_name_text_input_gift");
    input->setMaxChars(MESSAGE_MAX_CHARS);
    auto fill = std::make_shared<ui::AnchorLayoutData>();
    fill->left = environment.shp(1);
    fill->right = environment.shp(1);
    fill->top = 0;
    fill->bottom = 0;
    input->setLayoutData(fill);
    // Taken before box is moved away; the pointer stays good because moving the unique_ptr does
    // not move the input itself.
    input_ = &box->addChild(std::move(input));
    addChildToMain(std::move(box));
}

PopupSendGiftView::~PopupSendGiftView() = default;

std::string PopupSendGiftView::getMessage() const {
    return input_->text();
}

// Clears the text as well, so it belongs at the start of an opening: called later, it would wipe
// what the player has typed.
void PopupSendGiftView::onInputMessage() {
    input_->setText("");
    input_->setPrompt(text("popups.giftsMarketPopup.messageTextActive"));
    input_->setIsEditable(true);
}

void PopupSendGiftView::offInputMessage() {
    input_->setText("");
    input_->setPrompt(text("popups.giftsMarketPopup.messageTextInactive"));
    input_->setIsEditable(false);
}

}  // namespace qx::rewards
