/*
 * Builds the private chat page and keeps its parts in step: the partner list, the message list,
 * the input row, a loading bar and a text for the empty case. setTopics fills the partners and
 * decides whether the lists and the input show at all; showMessages, addNewMessage and the
 * removers change the conversation. Changes to either go through refreshEmpty, which weighs
 * hasTopics_ and the message count. After showMessages a per-frame connection also keeps the list
 * at its end until its height settles.
 */
#include "chat/view/privateChat/PrivateChatView.h"

#include "chat/model/PrivateTopic.h"
#include "chat/model/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/boardUsers/ChatUserListDataDescriptor.h"
#include "chat/view/boardUsers/ChatUserListItemRenderer.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/privateChat/PrivateChatViewListItemRenderer.h"
#include "core/events/DataEvent.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/LoadingBar.h"

namespace qx::chat {

namespace {
constexpr double kTypicalPrivateRowHeight = 40;
constexpr double kPartnerRowShp = 10;
constexpr double kLoadingShp = 8;
}  // namespace

PrivateChatView::PrivateChatView(double width, double height, EventData data)
    : BaseChatPageView(width, height, std::move(data)) {}

PrivateChatView::~PrivateChatView() {
    // The frame slot captures this, and the runtime's signal could otherwise call it after the
    // view is gone.
    follow_.disconnect();
}

void PrivateChatView::build() {
    const double w = width(), h = height();
    // On a page 1000 wide the partners' column takes 270 and the messages the remaining 730.
    const double bar = h * BAR_SHARE, left = w * PARTNERS_SHARE;

    auto partners = std::make_unique<theme::CustomList>();
    partners->setBackgroundSkin(services()->assets->getScale9Image("chat_message_bg"));
    partners->setSize(left - theme::CustomList::SCROLLER_THICKNESS,
                      h - bar - theme::CustomList::SCROLLER_THICKNESS);
    auto rows = std::make_shared<ui::VerticalLayout>();
    rows->setHorizontalAlign(ui::HorizontalAlign::Justify);
    partners->setLayout(rows);
    partners_ = &addChild(std::move(partners));
    // Reads partners_ and services() when a row is made, not here, so partners_ has to be set by
    // then.
    partners_->setItemRendererFactory([this]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto row = std::make_unique<ChatUserListItemRenderer>(
            *services()->assets, *services()->runtime, partners_->contentWidth(), theme::shp(kPartnerRowShp));
        row->userTriggered.connect([this](const UserChatModelPtr& user) {
            DataEvent event(TRIGGERED_USER, EventData(user));
            dispatchEvent(event);
        });
        return row;
    });
    partnerItems_ = ChatUserListDataDescriptor::collection();
    partners_->setListCollection(partnerItems_);

    // Rows are 0.96 of the content width, while the full width goes along as the base of the
    // text's limit.
    addMessageList(left, w - left, kTypicalPrivateRowHeight, ui::HorizontalAlign::Center, [this] {
        return std::make_unique<PrivateChatViewListItemRenderer>(services(), list().contentWidth() * 0.96,
                                                                 list().contentWidth());
    });
    addInput(0, w, PROMPT_KEY);

    auto loading = std::make_unique<theme::LoadingBar>(*services()->assets);
    loading->setSize(theme::shp(kLoadingShp));
    // Centred over the message area, not the page: at width 1000 a bar of 30 stands at 620.
    loading->setPosition(left + (w - left - theme::shp(kLoadingShp)) / 2,
                         (h - bar - theme::shp(kLoadingShp)) / 2);
    loading_ = &addChild(std::move(loading));
    loading_->hide();

    auto empty = std::make_unique<ui::Label>();
    empty->setStyleName(EMPTY_CONTENT_STYLE);
    empty->setText(services()->phrase(EMPTY_KEY));
    empty_ = &addChild(std::move(empty));
    empty_->setVisible(false);
}

void PrivateChatView::setTopics(const std::vector<std::shared_ptr<PrivateTopic>>& topics) {
    hasTopics_ = !topics.empty();
    partners_->setVisible(hasTopics_);
    input().setVisible(hasTopics_);
    list().setVisible(hasTopics_);
    partnerItems_->removeAll();
    // One row per topic, in the same order, so a topic's index also serves scrollToTopicIndex.
    for (const auto& topic : topics) {
        partnerItems_->addItem(topic->user());
    }
    refreshEmpty();
}

void PrivateChatView::scrollToTopicIndex(std::size_t index) {
    partners_->scrollToDisplayIndex(index);
}

void PrivateChatView::showMessages(const ChatMessageList& messages) {
    setMessages(messages);
    refreshEmpty();
    followEnd();
}

// Only one follow runs at a time: a new call drops the old connection and counts its frames from 0
// again.
void PrivateChatView::followEnd() {
    // The rows measure over the next frames: follow the end until it stands still.
    follow_.disconnect();
    followFrames_ = 0;
    follow_ = services()->runtime->frame().connect([this](std::int64_t) {
        list().scrollToEnd();
        const double max = list().maxVerticalScrollPosition();
        // Ends when the maximum repeats or at the frame limit. Starting from lastMax_ 0, maxima of
        // 300, 420 and 420 end it on the third frame; a list that grows on each frame is followed
        // for 11.
        if (++followFrames_ >= SCROLL_FRAMES || max == lastMax_) {
            follow_.disconnect();
        }
        lastMax_ = max;
    });
}

void PrivateChatView::addNewMessage(const ChatMessagePtr& message) {
    if (appendMessage(message, 0)) {
        refreshEmpty();
    }
}

void PrivateChatView::removeMessage(const ChatMessagePtr& message) {
    if (!collection()) {
        return;
    }
    removeMessageById(message);
    refreshEmpty();
}

void PrivateChatView::removeAllMessages() {
    // The mediator clears the page before its first showMessages, when there may be no collection.
    if (!collection()) {
        return;
    }
    collection()->removeAll();
    refreshEmpty();
}

// A null user clears the selection.
void PrivateChatView::setSelectedUserItem(const UserChatModelPtr& user) {
    partners_->setSelectedIndex(user ? ChatUserListDataDescriptor::indexOfUser(*partnerItems_, user) : -1);
}

void PrivateChatView::showLoadingBarMessages() {
    loading_->show();
}

void PrivateChatView::hideLoadingBarMessages() {
    loading_->hide();
}

// Goes through all rows without stopping at a match, so a partner listed twice is refreshed in
// both; an unknown id changes nothing.
void PrivateChatView::updateUserTopic(const std::string& globalUserId) {
    const auto& users = partnerItems_->vector<UserChatModelPtr>();
    for (std::size_t i = 0; i < users.size(); ++i) {
        if (users[i]->globalUserId() == globalUserId) {
            partnerItems_->updateItemAt(i);
        }
    }
}

void PrivateChatView::updateUsers() {
    partnerItems_->updateAll();
}

std::vector<std::string> PrivateChatView::partnerIds() const {
    std::vector<std::string> out;
    for (const auto& user : partnerItems_->vector<UserChatModelPtr>()) {
        out.push_back(user->globalUserId());
    }
    return out;
}

int PrivateChatView::selectedPartnerIndex() const {
    return partners_->selectedIndex();
}

bool PrivateChatView::isLoadingBarShown() const {
    return loading_->isShowing();
}

bool PrivateChatView::isEmptyTextShown() const {
    return empty_->visible();
}

void PrivateChatView::refreshEmpty() {
    const bool empty = !hasTopics_ || messageCount() == 0;
    empty_->setVisible(empty);
    if (!empty) {
        return;
    }
    // The text is centred by its measured size, so it must be validated first.
    empty_->validate();
    const double w = width(), h = height();
    // Over the whole page without partners, else over the message area.
    const double left = hasTopics_ ? w * PARTNERS_SHARE : 0;
    const double areaH = hasTopics_ ? h * (1 - BAR_SHARE) : h;
    // At width 1000 a text 200 wide stands at 535 beside the partners and at 400 without them.
    empty_->setPosition(left + (w - left - empty_->actualWidth()) / 2, (areaH - empty_->actualHeight()) / 2);
}

}  // namespace qx::chat
