/*
 * Answers what the chat and the table screen ask of the rest of the application by forwarding each
 * request to the popup manager, the notification queue or the scene tree. mapChatWiring binds
 * these small adapters behind the chat's interfaces and then runs the chat's own mapping;
 * mapChatServerSteps ties the chat's commands to start-up step names. The adapters keep handles to
 * services and no chat state of their own. Both informer adapters work on the same table informer
 * popup class, so either one can close what the other has opened.
 */
#include "app/wiring/ChatWiring.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/root/SceneRoot.h"
#include "app/startup/InitUserCommand.h"
#include "app/startup/StartupSteps.h"
#include "chat/ChatFeature.h"
#include "chat/ChatNeighbours.h"
#include "chat/service/ChatConfig.h"
#include "chat/service/ChatUserListenerCommands.h"
#include "chat/service/GetBanReasonsCommand.h"
#include "chat/service/GetChatUserCommand.h"
#include "chat/service/GetPrivateChatUsersCommand.h"
#include "chat/service/GetUserBlackListCommand.h"
#include "chat/service/IChatUserService.h"
#include "chat/view/ChatViewMappings.h"
#include "chat/view/ChatViewServices.h"
#include "core/format/DateTimeFormatter.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "notifications/model/Notification.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "notifications/view/informer/PopupNotificationView.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "platform/clipboard/qt/QtClipboard.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Toolkit.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"

namespace qx::app {

namespace {

using inject::Injector;

// Popups are shown, closed and queried by class, so both informers take the table's class from
// here; if they named different ones, close and isShowing would miss the popup that
// openPrivateChat put up.
const theme::PopupClass& tableInformer() {
    return theme::PopupClass::of<notifications::PopupOnGameInformerView>();
}

// The private chat page in the table's informer while a table game exists, else in
// the lobby's; the popups open before it hidden.
class ChatInformer final : public chat::IChatInformer {
public:
    // The wrapper is looked up without insisting and once only: if it is null here, hasTableGame
    // answers false for the whole life of this object. The popup manager is required.
    explicit ChatInformer(Injector& injector)
        : games_(injector.tryGetInstance<table::PokerGameModelWrapper>()),
          popups_(injector.getInstance<theme::PopupManager>()) {}
    // Asks the wrapper for its model at each call, so the answer follows a table game that begins
    // or ends after this object was made.
    bool hasTableGame() const override { return games_ && games_->pokerGameModel() != nullptr; }
    // The popup class follows the caller's atTable alone; hasTableGame is not consulted here. With
    // atTable false the lobby's informer opens even while a table game exists.
    void openPrivateChat(const std::string& topicId, bool atTable) override {
        const auto& clazz =
            atTable ? tableInformer() : theme::PopupClass::of<notifications::PopupNotificationView>();
        // Closing must come before showing: it goes by class, so done afterwards it would take
        // down the popup just opened. Done first, an informer already open on another page or
        // another topic gives way to one made with the new data.
        popups_->closeByClass(clazz);
        popups_->showPopup(
            clazz,
            notifications::InformerPopupData{std::string(notifications::InformerPage::PRIVATE_CHAT), topicId},
            true);
    }

private:
    std::shared_ptr<table::PokerGameModelWrapper> games_;
    std::shared_ptr<theme::PopupManager> popups_;
};

// The game screen's informer: the table's informer popup over the popup manager.
class GameInformer final : public table::scene::IGameInformer {
public:
    explicit GameInformer(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    bool isShowing() const override { return popups_->isPopupShowing(tableInformer()); }
    void close() override { popups_->closeByClass(tableInformer()); }
    // An open informer is replaced, not switched to another page. An empty openPage passes no page
    // name on, leaving the choice to the popup.
    void show(std::optional<std::string> openPage) override {
        popups_->closeByClass(tableInformer());
        // The second field, the topic id, stays empty here; the private chat's opening above is
        // the one that fills it.
        popups_->showPopup(tableInformer(), notifications::InformerPopupData{std::move(openPage), {}});
    }
    std::optional<std::string> lastOpenPage() const override {
        // The page is remembered by the view class and not by this object, so it can be asked when
        // no informer is showing.
        return notifications::PopupOnGameInformerView::lastOpenPage();
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The private chat page takes away a partner's private-message notification.
class PrivateMessageNoticeRemover final : public chat::IPrivateMessageNoticeRemover {
public:
    // Keeps the injector instead of the queue, so the queue is searched for at each removal. The
    // injector is held by reference and must outlive this object.
    explicit PrivateMessageNoticeRemover(Injector& injector) : injector_(injector) {}
    void removePrivateMessageNotification(const std::string& globalUserId) override {
        // The queue is the notifications' own and comes after the chat's wiring.
        const auto queue = injector_.tryGetInstance<notifications::NotificationService>();
        // The notice is found by its kind together with the partner's id, so notices of other
        // partners stay. No queue and no matching notice both end as null, and the call then does
        // nothing.
        auto* notice = queue ? queue->getNotification(notifications::NotificationKind::PRIVATE_MESSAGE,
                                                      notifications::UserIdData{globalUserId})
                             : nullptr;
        if (notice) {
            notice->remove();
        }
    }

private:
    Injector& injector_;
};

// The profile popup of a chat user.
class ChatProfiles final : public chat::IChatProfiles {
public:
    explicit ChatProfiles(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        // A null user opens no popup, so a caller may pass on the result of a failed user lookup
        // as it is.
        if (user) {
            popups_->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                               profile::UserProfilePopupData{user, std::nullopt});
        }
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The scene root's smiley-panel layer, once the root is on the stage.
class ChatSmileLayer final : public chat::IChatSmileLayer {
public:
    explicit ChatSmileLayer(Injector& injector) : stage_(injector.getInstance<qx::scene::Stage>()) {}
    // Searches the stage anew at each call, so the layer is found as soon as the root has been
    // added and no pointer to a removed root is kept here. Callers must expect null until then.
    qx::scene::Container* smileLayer() const override {
        // Looks at the stage's direct children only, and the first scene root wins. With some
        // other node at 0 and the root at 1, the cast gives null at 0 and the loop returns at 1.
        for (std::size_t i = 0; i < stage_->numChildren(); ++i) {
            if (auto* root = dynamic_cast<SceneRoot*>(stage_->childAt(i))) {
                return root->smilesContainer();
            }
        }
        return nullptr;
    }

private:
    std::shared_ptr<qx::scene::Stage> stage_;
};

}  // namespace

// Binds only: the adapters ask for the popup manager and the stage in their constructors, so those
// have to be mapped by the time an adapter is first requested.
void mapChatWiring(Injector& injector) {
    injector.map<chat::IChatInformer>().toSingleton<ChatInformer>();
    // The private-message notices: NotificationsWiring.
    injector.map<chat::IPrivateMessageNoticeRemover>().toSingleton<PrivateMessageNoticeRemover>();
    injector.map<chat::IChatProfiles>().toSingleton<ChatProfiles>();
    injector.map<chat::IChatSmileLayer>().toSingleton<ChatSmileLayer>();
    // Runs after the four rows above, so the interfaces the chat leaves to the application are
    // already bound when its own mapping starts.
    chat::mapFeature(injector);
    // Not the chat's own: the table screen's informer and the run's clipboard (the lobby's too).
    injector.map<table::scene::IGameInformer>().toSingleton<GameInformer>();
    injector.map<clipboard::IClipboard>().toSingleton<clipboard::QtClipboard>();
}

// The step names come from two sets of constants, the user initialisation's and the general
// steps'. A command is reached through the name it is given here, so swapping two names would run
// the wrong command at that step.
void mapChatServerSteps(Injector& injector) {
    mapStepCommand<chat::GetChatUserCommand>(injector, InitUserCommand::GET_CHAT_USER);
    mapStepCommand<chat::GetUserBlackListCommand>(injector, InitUserCommand::GET_USER_BLACK_LIST);
    mapStepCommand<chat::GetBanReasonsCommand>(injector, step::GET_BAN_REASONS);
    mapStepCommand<chat::GetPrivateChatUsersCommand>(injector, step::GET_PRIVATE_CHAT_USERS);
    mapStepCommand<chat::AddChatViolationListenerCommand>(injector, InitUserCommand::CHAT_VIOLATIONS);
    mapStepCommand<chat::AddChatUnbanListenerCommand>(injector, InitUserCommand::CHAT_UNBAN);
}

}  // namespace qx::app
