#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Node;
}

namespace qx::chat {

class GroupLabel;
class SmilesDataModel;

// One entry of a message's menu: its text, the style that gives its icon, the event it raises.
struct ChatContentItem {
    std::string label;
    std::string styleName;
    std::string type;
};
using ChatContentItems = std::shared_ptr<const std::vector<ChatContentItem>>;

// A message's menu: the sender, the start of the message and one button per entry.
class ChatContentPopup : public ui::LayoutGroup {
public:
    static constexpr const char* COPY_MESSAGE_TRIGGERED = "copy_message_triggered";
    static constexpr const char* SEND_MESSAGE_TRIGGERED = "send_message_triggered";
    static constexpr const char* CLAIM_TRIGGERED = "claim_triggered";
    static constexpr const char* ADD_TO_BLACK_LIST_TRIGGERED = "add_to_black_list_triggered";
    static constexpr const char* CUSTOM_BUTTON_STYLE = "theme_style_name_button_chat_callout_custom_style";
    static constexpr const char* NICKNAME_STYLE = "theme_style_name_label_middle_gold";
    static constexpr std::size_t NICKNAME_CHARS = 10;
    static constexpr std::size_t MESSAGE_CHARS = 30;
    // The preview row's smileys (the bubble's are 20).
    static constexpr double SMILE_SIZE = 14;

    ChatContentPopup(const SmilesDataModel& smiles, const ui::IAssetManager& assets);

    void setNickname(const std::string& text);
    void setMessage(const std::string& text);
    const ChatContentItems& listCollection() const { return items_; }
    // Another list object rebuilds the buttons at the next layout pass; the same does nothing.
    void setListCollection(ChatContentItems items);

    ui::Label& nickname() const { return *nickname_; }
    GroupLabel& message() const { return *message_; }
    const std::vector<ui::Button*>& buttons() const { return buttons_; }
    const std::vector<scene::Node*>& separators() const { return separators_; }
    std::size_t rebuilds() const { return rebuilds_; }

    // An entry's button: its type, not bubbling.
    sigc::signal<void(const std::string& type)> itemTriggered;

protected:
    void draw() override;

private:
    void rebuild();

    const ui::IAssetManager& assets_;
    ui::Label* nickname_ = nullptr;
    GroupLabel* message_ = nullptr;
    ChatContentItems items_;
    bool itemsChanged_ = false;
    std::vector<ui::Button*> buttons_;
    std::vector<scene::Node*> separators_;
    std::size_t rebuilds_ = 0;
};

}  // namespace qx::chat
