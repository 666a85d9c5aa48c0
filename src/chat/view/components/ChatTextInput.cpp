/*
 * Lays out a text field with an optional receiver chip before it. One chip object serves the
 * control's whole life while its ownership moves: spareChip_ holds it when hidden, the child list
 * when shown, and chip_ points to it in both states. Setting or removing a receiver switches the
 * state and marks the layout stale, and draw() then gives the field the width that is left.
 */
#include "chat/view/components/ChatTextInput.h"

#include <algorithm>
#include <cmath>

#include "chat/view/components/ChatReceiverItem.h"
#include "platform/scene/Touch.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/TextEditor.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

namespace {
constexpr double kChipInset = theme::shp(1.5);
constexpr double kFieldGap = 2;
// The chip's share of the field's height.
constexpr double kChipShare = 0.7;
}  // namespace

ChatTextInput::ChatTextInput(const ui::IAssetManager& assets) : assets_(assets) {
    auto field = std::make_unique<ui::TextInput>();
    field->setStyleName(TEXT_INPUT_STYLE);
    field->setMaxChars(maxChars_);
    // The callback is looked up at each Enter, so it can be set or replaced after construction.
    field->entered().connect([this] {
        if (enter_) {
            enter_();
        }
    });
    field_ = &addChild(std::move(field));
}

ChatTextInput::~ChatTextInput() {
    // Brings a shown chip back to spareChip_, so it is destroyed with the members and not with the
    // base's children.
    removeReceiver();
}

void ChatTextInput::setPrompt(const std::string& text) {
    field_->setPrompt(text);
}

const std::string& ChatTextInput::text() const {
    return field_->text();
}

void ChatTextInput::setText(std::string text) {
    field_->setText(std::move(text));
}

void ChatTextInput::setMaxChars(int n) {
    maxChars_ = n;
    field_->setMaxChars(n);
}

void ChatTextInput::setFocus() {
    field_->setFocus();
}

void ChatTextInput::selectRange(std::size_t) {
    // The toolkit's editor keeps its caret at the end; nothing is selected.
}

void ChatTextInput::setEnabled(bool enabled) {
    field_->setEnabled(enabled);
}

void ChatTextInput::setReceiver(const UserBasicContract& user) {
    if (!chip_) {
        spareChip_ = std::make_unique<ChatReceiverItem>(assets_);
        chip_ = spareChip_.get();
        chip_->touched().connect([this](scene::TouchEvent& e) {
            // The receiver is cleared before the signal, so a listener that calls getReceiver()
            // finds none. The chip outlives its own touch handler, because removal hands it to
            // spareChip_ instead of destroying it.
            if (e.touch().phase == scene::TouchPhase::Ended && chipShown_) {
                removeReceiver();
                receiverRemoved.emit();
            }
        });
    }
    const auto& shown = chip_->receiver();
    // Only the id and the nickname are compared; a new nickname under the same id still renews the
    // label.
    if (shown && shown->globalUserId == user.globalUserId && shown->nickName == user.nickName && chipShown_) {
        return;
    }
    chip_->setReceiver(user);
    if (!chipShown_) {
        // spareChip_ is null from here until removeReceiver() fills it again.
        addChild(std::move(spareChip_));
        chipShown_ = true;
    }
    markStale(ui::Aspect::Layout);
}

std::optional<UserBasicContract> ChatTextInput::getReceiver() const {
    return chip_ ? chip_->receiver() : std::nullopt;
}

void ChatTextInput::removeReceiver() {
    if (!chip_) {
        return;
    }
    chip_->setReceiver(std::nullopt);
    if (chipShown_) {
        // Takes the ownership back from the child list; chip_ stays valid, and the next receiver
        // uses the same object.
        spareChip_.reset(static_cast<ChatReceiverItem*>(removeChild(*chip_).release()));
        chipShown_ = false;
    }
    markStale(ui::Aspect::Layout);
}

void ChatTextInput::draw() {
    LayoutGroup::draw();
    const double w = actualWidth(), h = actualHeight();
    double left = 0;
    if (chipShown_) {
        // Height first, then the pass, then the width: the chip's width depends on its height.
        chip_->setHeight(h * kChipShare);
        chip_->validate();
        chip_->setPosition(kChipInset, (h - chip_->actualHeight()) / 2);
        left = kChipInset + chip_->actualWidth();
    }
    // In a width of 300 with the chip ending at 80, the field is 218 wide and starts at 82, so it
    // ends at the right edge. A chip wider than the control leaves the field 0, not a negative
    // width.
    field_->setWidth(std::max(0.0, w - left - kFieldGap));
    field_->validate();
    // The editor's line stands in the middle of the field, not at its top.
    if (const auto* editor = field_->textEditor()) {
        const double line = editor->actualHeight();
        const double top = std::max(0.0, (field_->actualHeight() - line) / 2);
        if (line > 0 && std::abs(top - field_->paddingTop()) > 0.01) {
            field_->setPaddingTop(top);
            field_->validate();
        }
    }
    field_->setPosition(left + kFieldGap, (h - field_->actualHeight()) / 2);
}

}  // namespace qx::chat
