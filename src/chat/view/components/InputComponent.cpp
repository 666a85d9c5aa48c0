/*
 * Builds the input bar and turns its controls' events into two signals, one to send and one to
 * open the smiley panel. Calls about text and receiver go straight to the inner ChatTextInput. The
 * bar sends nothing itself: a listener of sendTriggered can read text() and getReceiver(). draw()
 * works from the right edge leftwards, so the input gets the width that the others leave.
 */
#include "chat/view/components/InputComponent.h"

#include "chat/model/SmilesDataModel.h"
#include "chat/view/components/ChatTextInput.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/NativeInputTextEditor.h"

namespace qx::chat {

namespace {
constexpr double kLineWidth = 0.5;
constexpr double kLineShare = 0.8;
constexpr double kSmileGap = theme::shp(1);
constexpr double kInputGap = theme::shp(2);
}  // namespace

InputComponent::InputComponent(const ui::IAssetManager& assets, const std::string& sendLabel) {
    setBackgroundSkin(assets.getScale9Image("chat_textInput_bg"));
    auto input = std::make_unique<ChatTextInput>(assets);
    input->setMaxChars(MAX_CHARS);
    // Enter reaches the send by the field's report and, on a phone, by its editor's
    // bubbling Enter key too: the page clears the input once it takes a message, so a
    // press that comes both ways sends once.
    input->setTextInputEnterCallback([this] { sendTriggered.emit(); });
    input->addEventListener(theme::NativeInputTextEditor::ON_ENTER_KEY, [this](events::Event& e) {
        // The event bubbles, so it is stopped here to keep containers further up from getting the
        // same press.
        e.stopPropagation();
        sendTriggered.emit();
    });
    input_ = &addChild(std::move(input));

    auto smile = std::make_unique<ui::Button>();
    smile->setStyleName(SMILE_STYLE);
    // The button asks for the same group at each press; the signal carries the group so that
    // listeners need not know it.
    smile->triggered().connect([this] { smilePanelTriggered.emit(SmilesDataModel::SIMPLE_SMILE); });
    smile_ = &addChild(std::move(smile));

    // The height of 1 only lasts until draw() sizes the line from the bar's height.
    line_ = &addChild(std::make_unique<scene::Quad>(kLineWidth, 1, scene::Color::black()));

    auto send = std::make_unique<ui::Button>();
    send->setStyleName(SEND_STYLE);
    send->setLabel(sendLabel);
    send->triggered().connect([this] { sendTriggered.emit(); });
    send_ = &addChild(std::move(send));
}

void InputComponent::setPrompt(const std::string& text) {
    input_->setPrompt(text);
}

void InputComponent::setReceiver(const UserBasicContract& user) {
    input_->setReceiver(user);
}

std::optional<UserBasicContract> InputComponent::getReceiver() const {
    return input_->getReceiver();
}

void InputComponent::removeReceiver() {
    input_->removeReceiver();
}

const std::string& InputComponent::text() const {
    return input_->text();
}

void InputComponent::setText(std::string text) {
    input_->setText(std::move(text));
}

int InputComponent::maxChars() const {
    return input_->maxChars();
}

void InputComponent::setMaxChars(int n) {
    input_->setMaxChars(n);
}

void InputComponent::setFocus() {
    input_->setFocus();
}

void InputComponent::selectRange(std::size_t length) {
    input_->selectRange(length);
}

void InputComponent::draw() {
    LayoutGroup::draw();
    const double w = actualWidth(), h = actualHeight();
    // The button's width is read only after its height is set and it is validated, since
    // everything to its left is placed from it.
    send_->setHeight(h);
    send_->validate();
    send_->setPosition(w - send_->actualWidth(), 0);
    line_->setSize(kLineWidth, h * kLineShare);
    // In a bar 400 wide and 40 high with a send button of 80, the button starts at 320 and the
    // line at 319.5; the line is 32 high with 4 above and below.
    line_->setPosition(send_->x() - kLineWidth, (h - line_->height()) / 2);
    smile_->setSize(h, h);
    smile_->validate();
    // The smiley button is a square of the bar's height, so its left edge is found by taking h off
    // as its width.
    smile_->setPosition(line_->x() - kSmileGap - h, 0);
    // In a bar too narrow for the buttons this difference falls below zero, so the input's width
    // stops at 0.
    input_->setSize(std::max(0.0, smile_->x() - kInputGap), h);
    input_->setPosition(0, 0);
    // Lays out the chip and the field in this same pass, with the size just given.
    input_->validate();
}

}  // namespace qx::chat
