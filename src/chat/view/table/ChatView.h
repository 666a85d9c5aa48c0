/*
 * Declares a page that is made in two steps: the constructor takes the size, and setServices()
 * later creates the parts. A mediator then sets the row provider factory, supplies messages and
 * listens for the three event names below. The accessors hand out the page's own parts, so they
 * depend on isBuilt(), and the pop-up accessors say that an object exists, not that it is visible.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chat/service/ChatEvent.h"
#include "platform/events/EventDispatcher.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"

namespace qx::ui {
class Button;
class ListCollection;
}  // namespace qx::ui
namespace qx::theme {
class CustomList;
}

namespace qx::chat {

class ChatBoardUsersListPopupContent;
class ChatMessageMenu;
class InputComponent;
class SmilePanelView;
struct ChatViewServices;

// The table chat page of the in-game informer: the table's messages oldest first, and
// under them the users button and the input bar.
class ChatView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "chat.caption";
    static constexpr const char* SEND_BUTTON_TRIGGERED = "send_button_triggered";
    static constexpr const char* BUTTON_SMILE_PANEL_TRIGGERED = "button_smile_panel_triggered";
    static constexpr const char* ON_BUTTON_GROUP_LIST_TRIGGERED = "on_button_group_list_triggered";
    // Passed to the list's scroll when it follows a new message; addMessages() and
    // removeMessages() scroll without it.
    static constexpr double NEW_MESSAGE_APPEARENCE_DURATION = 0.5;
    static constexpr const char* PROMPT_KEY = "popups.onGameInformer.chat.prompt";
    static constexpr const char* CHARACTERS_LIMIT_KEY = "popups.onGameInformer.privatechat.characters_limit";
    static constexpr const char* USERS_BUTTON_STYLE = "theme_style_name_button_chat_private";
    // A fraction of the page's height, used for the bar and for both sides of the square users
    // button.
    static constexpr double BAR_SHARE = 0.15;
    static constexpr double ROW_GAP = 2.5;
    // Checked in addText() alone, for the current and added text together; setText() passes its
    // text on unchecked.
    static constexpr std::size_t CHAR_LIMIT = 100;

    ChatView(double width, double height, EventData data = {});
    ~ChatView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<ChatView, BaseView>();
    }

    // Builds the page's parts on the first call (the informer makes pages before they are mediated).
    void setServices(std::shared_ptr<const ChatViewServices> services);
    // Not owned. The page reads it whenever a row asks for its provider, so the owner has to set
    // it back to null before the factory goes away.
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }

    void addMessages(const ChatMessageList& messages);
    void addNewMessage(const ChatMessagePtr& message);
    void removeMessages(const ChatMessageList& messages);
    void removeAllMessages();
    void clearInput();
    void setReceiver(const UserBasicContract& receiver);
    std::optional<UserBasicContract> getReceiver() const;
    void removeReceiver();
    std::string inputText() const;
    void setText(const std::string& message);
    void addText(const std::string& text);
    // Creates the panel or reuses the kept one. The reference stays good through
    // takeOffSmilePanel() and ends with closeSmilePanel().
    SmilePanelView& showSmilePanel(std::uint32_t smileCategory);
    // Off its layer, kept for the next opening (the panel closed itself).
    void takeOffSmilePanel();
    // Off its layer and forgotten.
    void closeSmilePanel();
    // Null until the first opening and again after closeSmilePanel(), but still set while the
    // panel is off its layer and kept.
    SmilePanelView* smilePanel() const { return smilePanel_; }
    ChatBoardUsersListPopupContent& showUserListPopup();
    void removeUserListPopup();
    // Set from the first opening onwards, even while the list is hidden; isUserListPopupShown()
    // tells whether it is on the stage.
    ChatBoardUsersListPopupContent* userListPopup() const { return users_; }
    bool isUserListPopupShown() const;

    std::size_t messageCount() const;
    const ChatMessageList& messages() const;
    // This and the next two accessors dereference pointers that are null until the page is built.
    theme::CustomList& list() const { return *list_; }
    InputComponent& input() const { return *input_; }
    ui::Button& usersButton() const { return *usersButton_; }
    const std::shared_ptr<ChatMessageMenu>& menu() const { return menu_; }
    bool isBuilt() const { return list_ != nullptr; }

private:
    void build();
    void raise(const char* type);

    std::shared_ptr<const ChatViewServices> services_;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    InputComponent* input_ = nullptr;
    ui::Button* usersButton_ = nullptr;
    // Shared with the list, which shows changes made through this pointer. Null means no messages
    // have been supplied, or that all were removed.
    std::shared_ptr<ui::ListCollection> collection_;
    // One menu for the whole page, shared with the provider of each row.
    std::shared_ptr<ChatMessageMenu> menu_;
    // The panel while made: on its layer (smilePanel_) or taken off and kept (sparePanel_).
    SmilePanelView* smilePanel_ = nullptr;
    std::unique_ptr<SmilePanelView> sparePanel_;
    ChatBoardUsersListPopupContent* users_ = nullptr;
    // Owns the users list while it is off the stage. Once the toolkit has taken it over this is
    // empty, and users_ still points at it.
    std::unique_ptr<ChatBoardUsersListPopupContent> spareUsers_;
    sigc::connection usersRemoved_;
};

}  // namespace qx::chat
