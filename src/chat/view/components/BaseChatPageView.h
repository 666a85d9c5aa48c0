#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chat/model/ChatEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"

namespace qx::theme {
class CustomList;
class CustomListItemRenderer;
}  // namespace qx::theme

namespace qx::chat {

class ChatMessageMenu;
class InputComponent;
class SmilePanelView;
struct ChatViewServices;

// What the table and the private chat page share: the message list with its own copy
// of the shown messages (found by id), the input bar with its 100 characters, the
// smiley panel on the smiley layer and the message menu of the page's rows.
class BaseChatPageView : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* SEND_BUTTON_TRIGGERED = "send_button_triggered";
    static constexpr const char* BUTTON_SMILE_PANEL_TRIGGERED = "button_smile_panel_triggered";
    static constexpr const char* CHARACTERS_LIMIT_KEY = "popups.onGameInformer.privatechat.characters_limit";
    static constexpr double BAR_SHARE = 0.15;
    static constexpr double ROW_GAP = 2.5;
    static constexpr std::size_t CHAR_LIMIT = 100;

    ~BaseChatPageView() override;

    // Builds the page's parts on the first call (the informers make pages before they are mediated).
    void setServices(std::shared_ptr<const ChatViewServices> services);
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }

    void clearInput();
    std::string inputText() const;
    void setText(const std::string& text);
    // Appends within the 100 characters, else the characters-limit prompt.
    void addText(const std::string& text);
    SmilePanelView& showSmilePanel(std::uint32_t smileCategory);
    // Off its layer, kept for the next opening (the panel closed itself).
    void takeOffSmilePanel();
    // Off its layer and forgotten.
    void closeSmilePanel();
    SmilePanelView* smilePanel() const { return smilePanel_; }

    std::size_t messageCount() const;
    const ChatMessageList& messages() const;
    theme::CustomList& list() const { return *list_; }
    InputComponent& input() const { return *input_; }
    const std::shared_ptr<ChatMessageMenu>& menu() const { return menu_; }
    bool isBuilt() const { return list_ != nullptr; }

protected:
    BaseChatPageView(double width, double height, EventData data);

    virtual void build() = 0;
    const std::shared_ptr<const ChatViewServices>& services() const { return services_; }
    // The message list over the page's height less the input bar, from x and areaWidth wide.
    void addMessageList(double x, double areaWidth, double typicalRowHeight, ui::HorizontalAlign align,
                        std::function<std::unique_ptr<theme::CustomListItemRenderer>()> makeRow);
    // The input bar at the page's bottom, from x and width wide, raising the page's send
    // and smiley-panel events.
    void addInput(double x, double width, const char* promptKey);
    void raise(const char* type, EventData data = {});

    // A fresh copy of the messages as the list's data.
    void setMessages(const ChatMessageList& messages);
    // Appends when a set was shown; near the end (under half the list's height away)
    // the list follows, over glideSeconds.
    bool appendMessage(const ChatMessagePtr& message, double glideSeconds);
    // Takes the shown copy of the message (by id) off the list.
    bool removeMessageById(const ChatMessagePtr& message);
    const std::shared_ptr<ui::ListCollection>& collection() const { return collection_; }
    void dropCollection() { collection_.reset(); }

private:
    std::shared_ptr<const ChatViewServices> services_;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    InputComponent* input_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::shared_ptr<ChatMessageMenu> menu_;
    // The panel while made: on its layer (smilePanel_) or taken off and kept (sparePanel_).
    SmilePanelView* smilePanel_ = nullptr;
    std::unique_ptr<SmilePanelView> sparePanel_;
};

}  // namespace qx::chat
