#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "chat/view/components/BaseChatPageView.h"
#include "platform/ui/UiFwd.h"

namespace qx::chat {

class ChatBoardUsersListPopupContent;

// The table chat page of the in-game informer: the table's messages oldest first, and
// under them the users button and the input bar.
class ChatView final : public BaseChatPageView {
public:
    static constexpr const char* CAPTION = "chat.caption";
    static constexpr const char* ON_BUTTON_GROUP_LIST_TRIGGERED = "on_button_group_list_triggered";
    static constexpr double NEW_MESSAGE_APPEARENCE_DURATION = 0.5;
    static constexpr const char* PROMPT_KEY = "popups.onGameInformer.chat.prompt";
    static constexpr const char* USERS_BUTTON_STYLE = "theme_style_name_button_chat_private";

    ChatView(double width, double height, EventData data = {});
    ~ChatView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ChatView, BaseView>();
    }

    void addMessages(const ChatMessageList& messages);
    void addNewMessage(const ChatMessagePtr& message);
    void removeMessages(const ChatMessageList& messages);
    // Takes the oldest rows beyond count off the list, as the table chat keeps no more.
    void keepNewest(std::size_t count);
    void removeAllMessages();
    void setReceiver(const UserBasicContract& receiver);
    std::optional<UserBasicContract> getReceiver() const;
    void removeReceiver();
    ChatBoardUsersListPopupContent& showUserListPopup();
    void removeUserListPopup();
    ChatBoardUsersListPopupContent* userListPopup() const { return users_; }
    bool isUserListPopupShown() const;

    ui::Button& usersButton() const { return *usersButton_; }

protected:
    void build() override;

private:
    ui::Button* usersButton_ = nullptr;
    ChatBoardUsersListPopupContent* users_ = nullptr;
    std::unique_ptr<ChatBoardUsersListPopupContent> spareUsers_;
};

}  // namespace qx::chat
