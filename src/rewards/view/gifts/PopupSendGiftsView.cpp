/*
 * Adds a picker of preset messages to the shared gift popup, for the gift that goes to the whole
 * table. The constructor only describes how the list and its rows are made; the mediator supplies
 * the messages through setMessageListCollection at each opening that has a gift. setSending then
 * blocks and frees the button around a request.
 */
#include "rewards/view/gifts/PopupSendGiftsView.h"

#include "platform/scene/Quad.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "rewards/view/gifts/MessageListItemRenderer.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomPickerList.h"

namespace qx::rewards {

PopupSendGiftsView::PopupSendGiftsView(const theme::PopupEnvironment& environment)
    : SendGiftPopupBase(environment, ON_BUTTON_SEND_GIFTS_TRIGGERED) {
    auto picker = std::make_unique<theme::CustomPickerList>();
    picker->setHeight(environment.shp(ROW_SHP));
    picker->setLabelFunction([](const ui::ListItem& item) {
        const auto* message = item.get<GiftMessageItem>();
        return message ? message->label : std::string();
    });
    picker->setLayoutData(messageRowAnchor());
    const ui::IAssetManager& assets = *environment.assets;
    // The panel less the padding on both sides, which matches the width messageRowAnchor gives the
    // picker.
    const double rowWidth = mainPanelWidth() - 2 * viewPadding();
    const double rowHeight = environment.shp(ROW_HEIGHT_SHP);
    const double listHeight = environment.shp(LIST_HEIGHT_SHP);
    // The sizes are copied into the factory but assets is held by reference, so the asset manager
    // must outlive the picker. The environment itself is not captured.
    picker->setListFactory([&assets, rowWidth, rowHeight, listHeight] {
        auto list = std::make_unique<theme::CustomList>();
        list->setSize(rowWidth, listHeight);
        // Only three of the nine messages show at once: the bar stays, in its strip, to say so.
        list->setScrollBarDisplayMode(ui::ScrollBarDisplayMode::Fixed);
        list->setBackgroundSkin(
            std::make_unique<scene::Quad>(rowWidth, listHeight, scene::Color::rgb(theme::SLATE_ROW_COLOR)));
        list->setItemRendererFactory([&assets, rowWidth, rowHeight] {
            return std::make_unique<MessageListItemRenderer>(assets, rowWidth, rowHeight);
        });
        return std::unique_ptr<ui::List>(std::move(list));
    });
    picker_ = &addChildToMain(std::move(picker));
    setSendStyle("theme_style_name_button_action");
}

PopupSendGiftsView::~PopupSendGiftsView() = default;

// Replaces the whole collection, so a choice made in an earlier opening is gone and the index is
// back at 0.
void PopupSendGiftsView::setMessageListCollection() {
    std::vector<GiftMessageItem> items;
    for (int i = 1; i <= MESSAGES_AMOUNT; ++i) {
        items.push_back({text(std::string(MESSAGES_PREFIX) + "message" + std::to_string(i))});
    }
    picker_->setDataProvider(ui::ListCollection::of(std::move(items)));
    picker_->setSelectedIndex(0);
}

// Gives the localized text itself, not its key or number, so the message goes out in the sender's
// language. It is empty while nothing is selected.
std::string PopupSendGiftsView::getMessage() const {
    const auto* message = picker_->selectedItem().get<GiftMessageItem>();
    return message ? message->label : std::string();
}

void PopupSendGiftsView::setSending(bool sending) {
    sendButton().setEnabled(!sending);
    sendButton().setAlpha(sending ? WAITING_BUTTON_ALPHA : 1);
}

}  // namespace qx::rewards
