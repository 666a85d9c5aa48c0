/*
 * Lays out a message's menu as a header with sender and text above a column of equal buttons with
 * separator lines. The setters change the labels or store the entries and mark the layout stale;
 * draw() then rebuilds the buttons if the list was replaced and places everything. A press on a
 * button leaves through itemTriggered with the entry's type.
 */
#include "chat/view/components/ChatContentPopup.h"

#include <tuple>

#include "chat/view/components/GroupLabel.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

namespace {
constexpr double kEdge = theme::shp(2);
constexpr double kButtonsGap = theme::shp(3);
// The two shares add up to the whole height, which the row height in draw() relies on.
constexpr double kHeaderShare = 0.15;
constexpr double kButtonsShare = 0.85;
constexpr double kButtonsInset = theme::shp(5);
constexpr double kSeparator = theme::shp(0.3);
}  // namespace

ChatContentPopup::ChatContentPopup(const SmilesDataModel& smiles, const ui::IAssetManager& assets)
    : assets_(assets) {
    setBackgroundSkin(assets.getScale9Image("popupClaimBg"));
    std::tie(nickname_, message_) = addSenderLines(*this, NICKNAME_STYLE, SMILE_SIZE, smiles, assets);
}

void ChatContentPopup::setNickname(const std::string& text) {
    // The colon is added after the cut, so it does not count towards the limit.
    nickname_->setText(truncate(text, NICKNAME_CHARS) + ":");
    markStale(ui::Aspect::Layout);
}

void ChatContentPopup::setMessage(const std::string& text) {
    message_->setText(truncate(text, MESSAGE_CHARS));
    markStale(ui::Aspect::Layout);
}

void ChatContentPopup::setListCollection(ChatContentItems items) {
    // Compares the pointers, not the entries: an equal list in a new object still causes a
    // rebuild.
    if (items == items_) {
        return;
    }
    items_ = std::move(items);
    itemsChanged_ = true;
    markStale(ui::Aspect::Layout);
}

// Buttons and separators are added in pairs, so index i in both vectors belongs to the same entry.
// A null list just leaves the menu without buttons.
void ChatContentPopup::rebuild() {
    for (auto* button : buttons_) {
        removeChild(*button);
    }
    for (auto* line : separators_) {
        removeChild(*line);
    }
    buttons_.clear();
    separators_.clear();
    ++rebuilds_;
    if (!items_) {
        return;
    }
    for (const auto& item : *items_) {
        auto line = std::make_unique<scene::Image>(assets_.getTexture("separationLine"));
        // Behind every other child (the skin stays lowest).
        separators_.push_back(&addChildAt(std::move(line), backgroundSkin() ? 1 : 0));
        auto button = std::make_unique<ui::Button>();
        button->setStyleNames({CUSTOM_BUTTON_STYLE, item.styleName});
        button->setLabel(item.label);
        button->setName(item.type);
        // The type is captured by value, so the button does not depend on items_ staying the same.
        button->triggered().connect([this, type = item.type] { itemTriggered.emit(type); });
        buttons_.push_back(&addChild(std::move(button)));
    }
}

void ChatContentPopup::draw() {
    if (itemsChanged_) {
        itemsChanged_ = false;
        // Comes before the base class's draw() so that its pass already sees the new children.
        rebuild();
    }
    LayoutGroup::draw();
    const double w = actualWidth(), h = actualHeight();
    const double header = kHeaderShare * h;
    nickname_->setHeight(header);
    // Validated here because the message's place and maximum width depend on the nickname's actual
    // width. The three edges are the left one, the one between the labels and the right one.
    nickname_->validate();
    nickname_->setPosition(kEdge, kEdge);
    message_->setMaxWidth(std::max(0.0, w - nickname_->actualWidth() - 3 * kEdge));
    message_->validate();
    message_->setPosition(kEdge + nickname_->actualWidth() + kEdge, kEdge);
    const std::size_t n = buttons_.size();
    if (n == 0) {
        return;
    }
    // With h 100, an inset of 5 and four entries, a row is (85 - 5) / 4 = 20 high. The early
    // return above keeps n from being zero here.
    const double rowHeight = (kButtonsShare * h - kButtonsInset) / static_cast<double>(n);
    const double top = kEdge + header + kButtonsGap;
    for (std::size_t i = 0; i < n; ++i) {
        auto* button = buttons_[i];
        button->setSize(w - 2 * kEdge, rowHeight);
        button->setPosition(kEdge, top + static_cast<double>(i) * rowHeight);
        auto* line = separators_[i];
        line->setWidth(w);
        line->setHeight(kSeparator);
        line->setPosition(0, kButtonsInset + kHeaderShare * h + static_cast<double>(i) * rowHeight);
    }
}

}  // namespace qx::chat
