/*
 * Lays out the table chat page and edits its message list on request. The list fills the page
 * above a bottom bar, where a square users button sits left of the input. Whole lists replace the
 * rows, single messages are appended, and old rows are trimmed from the front. The users popup is
 * made on first use and then reused: the view owns it while it is hidden and the toolkit owns it
 * while it is shown, so spareUsers_ being empty with users_ set means it was handed over.
 */
#include "chat/view/tableChat/ChatView.h"

#include "chat/view/ChatViewServices.h"
#include "chat/view/boardUsers/ChatBoardUsersListPopupContent.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/tableChat/ChatViewListItemRenderer.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"

namespace qx::chat {

namespace {
// A one-line message's row, for the rows not made yet.
constexpr double kTypicalTableRowHeight = 50;
}  // namespace

ChatView::ChatView(double width, double height, EventData data)
    : BaseChatPageView(width, height, std::move(data)) {}

ChatView::~ChatView() {
    // Takes a shown popup back from the toolkit, so that it is destroyed with the view its close
    // handler captures.
    removeUserListPopup();
}

void ChatView::build() {
    const double w = width(), h = height();
    const double bar = h * BAR_SHARE;
    addMessageList(0, w, kTypicalTableRowHeight, ui::HorizontalAlign::Justify, [this] {
        return std::make_unique<ChatViewListItemRenderer>(services(), list().contentWidth());
    });

    auto users = std::make_unique<ui::Button>();
    users->setStyleName(USERS_BUTTON_STYLE);
    users->setSize(bar, bar);
    users->setPosition(0, h - bar);
    users->triggered().connect([this] { raise(ON_BUTTON_GROUP_LIST_TRIGGERED); });
    usersButton_ = &addChild(std::move(users));

    addInput(bar, w - bar, PROMPT_KEY);
}

void ChatView::addMessages(const ChatMessageList& messages) {
    setMessages(messages);
    list().scrollToEnd();
}

void ChatView::addNewMessage(const ChatMessagePtr& message) {
    appendMessage(message, NEW_MESSAGE_APPEARENCE_DURATION);
}

void ChatView::removeMessages(const ChatMessageList& messages) {
    if (!collection()) {
        return;
    }
    for (const auto& message : messages) {
        removeMessageById(message);
    }
    list().scrollToEnd();
}

void ChatView::keepNewest(std::size_t count) {
    if (!collection()) {
        return;
    }
    // Index 0 is the oldest row: with 52 rows and a count of 50, the first is removed twice and
    // the newest 50 stay.
    while (collection()->length() > count) {
        collection()->removeItemAt(0);
    }
}

void ChatView::removeAllMessages() {
    // The list exists only after build(), so an unbuilt page has nothing to empty.
    if (!isBuilt()) {
        return;
    }
    if (collection()) {
        collection()->removeAll();
    }
    dropCollection();
    list().setListCollection(nullptr);
}

void ChatView::setReceiver(const UserBasicContract& receiver) {
    input().setReceiver(receiver);
}

std::optional<UserBasicContract> ChatView::getReceiver() const {
    return input().getReceiver();
}

void ChatView::removeReceiver() {
    input().removeReceiver();
}

ChatBoardUsersListPopupContent& ChatView::showUserListPopup() {
    if (!users_) {
        spareUsers_ = std::make_unique<ChatBoardUsersListPopupContent>(services());
        users_ = spareUsers_.get();
        users_->closeRequested.connect([this] { removeUserListPopup(); });
    } else {
        users_->clearUsersList();
    }
    // Without a toolkit the popup stays in spareUsers_ and counts as not shown; if it is already
    // up, spareUsers_ is empty and nothing is added twice.
    if (spareUsers_ && services()->toolkit) {
        services()->toolkit->addPopup(std::move(spareUsers_), false, true);
    }
    return *users_;
}

bool ChatView::isUserListPopupShown() const {
    return users_ && !spareUsers_ && users_->onStage();
}

void ChatView::removeUserListPopup() {
    if (users_ && !spareUsers_ && services() && services()->toolkit &&
        services()->toolkit->isPopup(*users_)) {
        // Ownership returns from the toolkit here, while users_ keeps pointing at the same object
        // for the next showing.
        spareUsers_.reset(static_cast<ChatBoardUsersListPopupContent*>(
            services()->toolkit->removePopup(*users_).release()));
        users_->clearUsersList();
    }
}

}  // namespace qx::chat
