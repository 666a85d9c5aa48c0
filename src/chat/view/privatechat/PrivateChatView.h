/*
 * Declares a page that displays private conversations and sends user actions out as named events.
 * The constructor only passes its arguments on; setServices() creates the controls, so the
 * accessors that return references are usable only after it. The controls are children of the page
 * and are held here as raw pointers, while the two collections are shared with the lists that show
 * them. The smiley panel is the exception, as it can be owned either by the page or by an outside
 * layer.
 */
#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/service/ChatEvent.h"
#include "platform/events/EventDispatcher.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"

namespace qx::ui {
class Label;
class ListCollection;
}  // namespace qx::ui
namespace qx::theme {
class CustomList;
class LoadingBar;
}  // namespace qx::theme

namespace qx::chat {

class ChatMessageMenu;
class InputComponent;
class PrivateTopic;
// Incomplete here although sparePanel_ holds a unique_ptr to it, so the page's destructor has to
// be defined where the full type is known.
class SmilePanelView;
struct ChatViewServices;

// The data the informer popups open this page with: the topic to show (its partner's
// global user id), or none.
struct PrivateChatPageData {
    std::string openPage;
    std::string topicId;
};

// The private chat page of both informer popups: the partners on the left, the chosen
// conversation on the right, the input row along the bottom.
class PrivateChatView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "privatechat.caption";
    // Sent without data; the text stays in the input until a listener reads it.
    static constexpr const char* SEND_BUTTON_TRIGGERED = "send_button_triggered";
    // Carries the smiley category as a std::uint32_t.
    static constexpr const char* BUTTON_SMILE_PANEL_TRIGGERED = "button_smile_panel_triggered";
    // Carries the UserChatModelPtr of the tapped partner.
    static constexpr const char* TRIGGERED_USER = "triggered_user";
    static constexpr const char* PROMPT_KEY = "popups.onGameInformer.privatechat.prompt";
    static constexpr const char* EMPTY_KEY = "popups.onGameInformer.privatechat.noMessages";
    static constexpr const char* CHARACTERS_LIMIT_KEY = "popups.onGameInformer.privatechat.characters_limit";
    // Shares of the page's width and height, used for building the page and again for centring the
    // placeholder, so both places must use the same values.
    static constexpr double PARTNERS_SHARE = 0.27;
    static constexpr double BAR_SHARE = 0.15;
    static constexpr double ROW_GAP = 2.5;
    // Checked by addText() only; setText() passes its text on without this check.
    static constexpr std::size_t CHAR_LIMIT = 100;
    // Frames the list follows its end after new content (the rows measure over several).
    static constexpr int SCROLL_FRAMES = 11;

    PrivateChatView(double width, double height, EventData data = {});
    ~PrivateChatView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PrivateChatView, BaseView>();
    }

    void setServices(std::shared_ptr<const ChatViewServices> services);
    // The pointer is not owned, so the factory must outlive its use by the list.
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }

    void setTopics(const std::vector<std::shared_ptr<PrivateTopic>>& topics);
    void scrollToTopicIndex(std::size_t index);
    void showMessages(const ChatMessageList& messages);
    void addNewMessage(const ChatMessagePtr& message);
    void removeMessage(const ChatMessagePtr& message);
    void removeAllMessages();
    void clearInput();
    void setSelectedUserItem(const UserChatModelPtr& user);
    SmilePanelView& showSmilePanel(std::uint32_t smileCategory);
    void takeOffSmilePanel();
    void closeSmilePanel();
    // Null until showSmilePanel() and again after closeSmilePanel(); takeOffSmilePanel() leaves it
    // set.
    SmilePanelView* smilePanel() const { return smilePanel_; }
    void addText(const std::string& text);
    void showLoadingBarMessages();
    void hideLoadingBarMessages();
    void updateUserTopic(const std::string& globalUserId);
    void updateUsers();
    std::string inputText() const;
    void setText(const std::string& text);

    std::size_t messageCount() const;
    const ChatMessageList& messages() const;
    std::vector<std::string> partnerIds() const;
    int selectedPartnerIndex() const;
    bool isLoadingBarShown() const;
    bool isEmptyTextShown() const;
    theme::CustomList& partners() const { return *partners_; }
    theme::CustomList& list() const { return *list_; }
    InputComponent& input() const { return *input_; }
    const std::shared_ptr<ChatMessageMenu>& menu() const { return menu_; }

private:
    void build();
    void refreshEmpty();
    void followEnd();

    std::shared_ptr<const ChatViewServices> services_;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* partners_ = nullptr;
    theme::CustomList* list_ = nullptr;
    InputComponent* input_ = nullptr;
    theme::LoadingBar* loading_ = nullptr;
    ui::Label* empty_ = nullptr;
    std::shared_ptr<ui::ListCollection> partnerItems_;
    std::shared_ptr<ui::ListCollection> collection_;
    std::shared_ptr<ChatMessageMenu> menu_;
    // Points to the panel whether or not it is on a layer, and never owns it.
    SmilePanelView* smilePanel_ = nullptr;
    // Holds the panel only while it is off the layer. Non-null therefore also means "not on
    // stage", which the take-off and close methods test.
    std::unique_ptr<SmilePanelView> sparePanel_;
    bool hasTopics_ = false;
    sigc::connection follow_;
    // Maximum scroll position seen on the previous followed frame, compared to tell when the list
    // has stopped growing.
    double lastMax_ = 0;
    int followFrames_ = 0;
};

}  // namespace qx::chat
