/*
 * Builds the chat page and moves its two pop-up parts, the smiley panel and the users list,
 * between the page and the places that show them. The page holds no chat logic: button presses
 * leave as events, and messages come in through calls that change the collection shared with the
 * list. setServices() has to come first, because it creates the list, the input bar and the menu
 * that the other calls use. Each pop-up has a raw pointer that lasts as long as the object and an
 * owning pointer that is filled just while the page keeps it.
 */
#include "chat/view/table/ChatView.h"

#include "chat/service/BoardChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/SmilePanelView.h"
#include "chat/view/components/ChatMessageListCollectionDataDescriptor.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/table/ChatViewListItemRenderer.h"
#include "chat/view/users/ChatBoardUsersListPopupContent.h"
#include "core/events/DataEvent.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat {

namespace {
// A one-line message's row, for the rows not made yet.
constexpr double kTypicalRowHeight = 50;
}  // namespace

ChatView::ChatView(double width, double height, EventData data) : BaseView(width, height, std::move(data)) {}

// The smiley panel and the users popup may be owned by a layer and by the toolkit, so destroying
// the page's children would not remove them. Both calls also work on a page that never got its
// services.
ChatView::~ChatView() {
    usersRemoved_.disconnect();
    if (menu_) {
        menu_->close();
    }
    closeSmilePanel();
    removeUserListPopup();
}

void ChatView::setServices(std::shared_ptr<const ChatViewServices> services) {
    services_ = std::move(services);
    if (!list_) {
        build();
    }
}

void ChatView::build() {
    const double w = width(), h = height();
    // The bar's height is also the users button's width. A page of 1000 by 600 gives a bar of 90:
    // the button is 90 by 90 at (0, 510) and the input 910 by 90 at (90, 510).
    const double bar = h * BAR_SHARE;
    menu_ = std::make_shared<ChatMessageMenu>(services_);

    auto list = std::make_unique<theme::CustomList>();
    list->setSize(w - theme::CustomList::SCROLLER_THICKNESS, h - bar - theme::CustomList::SCROLLER_THICKNESS);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    // With a virtual layout rows are made as they are needed, so the ones not made yet are counted
    // at the typical height.
    layout->setUseVirtualLayout(true);
    layout->setTypicalItemSize(w, kTypicalRowHeight);
    layout->setGap(ROW_GAP);
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    // Both lambdas read the page's members when a row is made, not now. A provider factory set
    // after build() is therefore picked up, and so is its later reset to null.
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this] { return std::make_unique<ChatViewListItemRenderer>(services_, list_->contentWidth()); },
        [this] { return factory_; }));

    auto users = std::make_unique<ui::Button>();
    users->setStyleName(USERS_BUTTON_STYLE);
    users->setSize(bar, bar);
    users->setPosition(0, h - bar);
    users->triggered().connect([this] { raise(ON_BUTTON_GROUP_LIST_TRIGGERED); });
    usersButton_ = &addChild(std::move(users));

    auto input =
        std::make_unique<InputComponent>(*services_->assets, services_->phrase(InputComponent::SEND_LABEL));
    input->setSize(w - bar, bar);
    input->setPosition(bar, h - bar);
    input->setPrompt(services_->phrase(PROMPT_KEY));
    input->sendTriggered.connect([this] { raise(SEND_BUTTON_TRIGGERED); });
    input->smilePanelTriggered.connect([this](std::uint32_t category) {
        DataEvent event(BUTTON_SMILE_PANEL_TRIGGERED, EventData(category));
        dispatchEvent(event);
    });
    input_ = &addChild(std::move(input));
}

void ChatView::raise(const char* type) {
    DataEvent event(type);
    dispatchEvent(event);
}

// Replaces the whole collection instead of adding to it, and jumps to the newest message. Until
// this has run, addNewMessage() and removeMessages() do nothing.
void ChatView::addMessages(const ChatMessageList& messages) {
    collection_ = ChatMessageListCollectionDataDescriptor::collection(messages);
    list_->setListCollection(collection_);
    list_->scrollToEnd();
}

void ChatView::addNewMessage(const ChatMessagePtr& message) {
    if (!collection_ || !message) {
        return;
    }
    // Near the end (under half the list's height away), the list follows the new message.
    const bool follow =
        list_->maxVerticalScrollPosition() - list_->verticalScrollPosition() < list_->actualHeight() / 2;
    collection_->addItem(message);
    if (follow) {
        list_->scrollToEnd(NEW_MESSAGE_APPEARENCE_DURATION);
    }
}

void ChatView::removeMessages(const ChatMessageList& messages) {
    if (!collection_) {
        return;
    }
    for (const auto& message : messages) {
        // The index is looked up afresh for each message because every removal shifts the rows
        // after it. Messages that are not in the list are skipped.
        const int index = ChatMessageListCollectionDataDescriptor::indexById(*collection_, message);
        if (index >= 0) {
            collection_->removeItemAt(static_cast<std::size_t>(index));
        }
    }
    list_->scrollToEnd();
}

void ChatView::removeAllMessages() {
    if (!list_) {
        return;
    }
    if (collection_) {
        collection_->removeAll();
    }
    // Dropping the collection puts the page back to its state before addMessages(), so messages
    // that arrive later are ignored until that is called again.
    collection_.reset();
    list_->setListCollection(nullptr);
}

std::size_t ChatView::messageCount() const {
    return collection_ ? collection_->length() : 0;
}

const ChatMessageList& ChatView::messages() const {
    // Gives callers a valid reference to an empty list while there is no collection.
    static const ChatMessageList none;
    return collection_ ? collection_->vector<ChatMessagePtr>() : none;
}

void ChatView::clearInput() {
    input_->setText("");
    input_->removeReceiver();
}

void ChatView::setReceiver(const UserBasicContract& receiver) {
    input_->setReceiver(receiver);
}

std::optional<UserBasicContract> ChatView::getReceiver() const {
    return input_->getReceiver();
}

void ChatView::removeReceiver() {
    input_->removeReceiver();
}

std::string ChatView::inputText() const {
    return input_->text();
}

void ChatView::setText(const std::string& message) {
    input_->setText(message);
}

void ChatView::addText(const std::string& text) {
    const std::string current = input_->text();
    // The text goes in whole or not at all, and a total of exactly the limit is allowed. With 97
    // characters typed, a code of 3 fits; with 98 the total is 101, so the input stays unchanged
    // and the prompt is shown if there is one.
    if (StringUtil::length(current) + StringUtil::length(text) <= CHAR_LIMIT) {
        input_->setText(current + text);
        return;
    }
    if (services_->prompts) {
        services_->prompts->showPrompt(services_->phrase(CHARACTERS_LIMIT_KEY),
                                       theme::PromptIcon::ICON_WARNING);
    }
}

SmilePanelView& ChatView::showSmilePanel(std::uint32_t smileCategory) {
    if (!smilePanel_) {
        sparePanel_ = std::make_unique<SmilePanelView>(*services_->assets, services_->stageWidth,
                                                       services_->stageHeight);
        smilePanel_ = sparePanel_.get();
    }
    smilePanel_->setSmileCategory(smileCategory);
    scene::Container* layer = services_->smileLayer ? services_->smileLayer() : nullptr;
    // Ownership moves to the layer while smilePanel_ goes on pointing at the same object. If there
    // is no layer the page keeps the panel, and the returned reference is valid all the same.
    if (sparePanel_ && layer) {
        layer->addChild(std::move(sparePanel_));
    }
    return *smilePanel_;
}

// An empty sparePanel_ means the panel is on a layer. Taking it off moves ownership back here, so
// the next showSmilePanel() uses the same object; a second call does nothing.
void ChatView::takeOffSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        sparePanel_.reset(
            static_cast<SmilePanelView*>(smilePanel_->parent()->removeChild(*smilePanel_).release()));
    }
}

void ChatView::closeSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        // The owner handed back by removeChild() is dropped at once, which destroys the panel.
        // References from showSmilePanel() end here.
        smilePanel_->parent()->removeChild(*smilePanel_);
    }
    sparePanel_.reset();
    smilePanel_ = nullptr;
}

ChatBoardUsersListPopupContent& ChatView::showUserListPopup() {
    if (!users_) {
        spareUsers_ = std::make_unique<ChatBoardUsersListPopupContent>(services_);
        users_ = spareUsers_.get();
        users_->closeRequested.connect([this] { removeUserListPopup(); });
    } else {
        // A list that is shown again starts empty, so the caller has to fill it each time.
        users_->clearUsersList();
    }
    if (spareUsers_ && services_->toolkit) {
        services_->toolkit->addPopup(std::move(spareUsers_), false, true);
    }
    return *users_;
}

bool ChatView::isUserListPopupShown() const {
    return users_ && !spareUsers_ && users_->onStage();
}

void ChatView::removeUserListPopup() {
    // The isPopup() check leaves the list alone if the toolkit no longer holds it. Otherwise
    // ownership returns to spareUsers_, and the emptied object waits for the next opening with its
    // closeRequested handler still connected.
    if (users_ && !spareUsers_ && services_ && services_->toolkit && services_->toolkit->isPopup(*users_)) {
        spareUsers_.reset(
            static_cast<ChatBoardUsersListPopupContent*>(services_->toolkit->removePopup(*users_).release()));
        users_->clearUsersList();
    }
}

}  // namespace qx::chat
