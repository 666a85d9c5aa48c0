#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/view/components/BaseChatPageView.h"
#include "platform/ui/UiFwd.h"

namespace qx::theme {
class CustomList;
class LoadingBar;
}  // namespace qx::theme

namespace qx::chat {

class PrivateTopic;

// The data the informer popups open this page with: the topic to show (its partner's
// global user id), or none.
struct PrivateChatPageData {
    std::string openPage;
    std::string topicId;
};

// The private chat page of both informer popups: the partners on the left, the chosen
// conversation on the right, the input row along the bottom.
class PrivateChatView final : public BaseChatPageView {
public:
    static constexpr const char* CAPTION = "privatechat.caption";
    static constexpr const char* TRIGGERED_USER = "triggered_user";
    static constexpr const char* PROMPT_KEY = "popups.onGameInformer.privatechat.prompt";
    static constexpr const char* EMPTY_KEY = "popups.onGameInformer.privatechat.noMessages";
    static constexpr double PARTNERS_SHARE = 0.27;
    // Frames the list follows its end after new content (the rows measure over several).
    static constexpr int SCROLL_FRAMES = 11;

    PrivateChatView(double width, double height, EventData data = {});
    ~PrivateChatView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PrivateChatView, BaseView>();
    }

    void setTopics(const std::vector<std::shared_ptr<PrivateTopic>>& topics);
    void scrollToTopicIndex(std::size_t index);
    void showMessages(const ChatMessageList& messages);
    void addNewMessage(const ChatMessagePtr& message);
    void removeMessage(const ChatMessagePtr& message);
    void removeAllMessages();
    void setSelectedUserItem(const UserChatModelPtr& user);
    void showLoadingBarMessages();
    void hideLoadingBarMessages();
    void updateUserTopic(const std::string& globalUserId);
    void updateUsers();

    std::vector<std::string> partnerIds() const;
    int selectedPartnerIndex() const;
    bool isLoadingBarShown() const;
    bool isEmptyTextShown() const;
    theme::CustomList& partners() const { return *partners_; }

protected:
    void build() override;

private:
    void refreshEmpty();
    void followEnd();

    theme::CustomList* partners_ = nullptr;
    theme::LoadingBar* loading_ = nullptr;
    ui::Label* empty_ = nullptr;
    std::shared_ptr<ui::ListCollection> partnerItems_;
    bool hasTopics_ = false;
    sigc::connection follow_;
    double lastMax_ = 0;
    int followFrames_ = 0;
};

}  // namespace qx::chat
