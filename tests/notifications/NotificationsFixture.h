#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/LocaleUtil.h"
#include "notifications/NotificationEvent.h"
#include "notifications/NotificationService.h"
#include "notifications/kinds/NotificationKinds.h"
#include "platform/ui/controls/Button.h"
#include "users/UserEvent.h"
#include "users/UsersFixture.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::notifications::test {

// What the kinds opened and sent, as "what detail" lines.
class RecordingActions final : public INotificationActions {
public:
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user,
                         const std::optional<std::string>& page) override {
        done.push_back("profile " + (user ? user->globalUserId() : std::string("me")) +
                       (page ? " " + *page : ""));
    }
    void acceptFriendship(const std::shared_ptr<UserFriendModel>& entry) override {
        done.push_back("accept " + entry->globalUserId());
    }
    void declineFriendship(const std::string& id) override { done.push_back("decline " + id); }
    void openPrivateChat(const std::shared_ptr<UserBaseModel>& partner) override {
        done.push_back("chat " + partner->globalUserId());
    }
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>&) override { done.push_back("gift"); }
    void showAchievement(const std::shared_ptr<AchievementModel>&) override { done.push_back("achievement"); }
    void showCollectionItem(const std::shared_ptr<CollectionItemModel>&) override { done.push_back("item"); }
    std::vector<std::string> done;
};

// A row that only says whether its swipe is enabled.
class StubRow final : public INotificationRow {
public:
    bool isSwipeEnabled() const override { return swipe; }
    void releaseNotification(Notification&) override { ++released; }
    bool swipe = true;
    int released = 0;
};

// The queue with every kind over a manual runtime, its events and sounds recorded.
class NotificationsFixture : public ::testing::Test, public users::test::UsersFixture {
public:
    std::shared_ptr<RecordingActions> actions = std::make_shared<RecordingActions>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    std::shared_ptr<NotificationService> queue;

    NotificationsFixture() {
        NotificationService::Services services;
        services.context.bus = bus;
        services.context.texts = texts;
        services.context.actions = actions;
        services.context.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        services.playSound = [this](const std::string& name) { sounds.push_back(name); };
        services.logger = log;
        queue = std::make_shared<NotificationService>(std::move(services));
        registerPlayerKinds(*queue);
        registerRewardKinds(*queue);
        for (const char* type :
             {NotificationEvent::ADDED_NEW_NOTIFICATION, NotificationEvent::REMOVE_NOTIFICATION,
              NotificationEvent::MOVE_NOTIFICATION_TO_UP}) {
            bus->addEventListener(type, [this](events::Event& e) {
                const auto* data = static_cast<QXEvent&>(e).dataAs<NotificationEventData>();
                events.push_back(e.type() + " " +
                                 (data && data->notification ? data->notification->kind() : "?"));
            });
        }
    }

    // A user whose avatar record is there (or not yet, when loaded is false).
    std::shared_ptr<UserBaseModel> user(const std::string& id, const std::string& nick = "Nick",
                                        bool loaded = true) {
        auto made = users()->getOrCreateUserBaseModel(id);
        made->profile().setNickName(nick);
        if (loaded) {
            UserAvatarContract record;
            record.globalUserId = id;
            record.nickName = nick;
            made->profile().setAvatarModel(&record);
        }
        return made;
    }
    void avatarLoaded(const std::shared_ptr<UserBaseModel>& who) {
        who->dispatchEventWith(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT);
    }
    void avatarFailed(const std::shared_ptr<UserBaseModel>& who) {
        who->dispatchEventWith(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR);
    }
    Notification& at(std::size_t index) { return *queue->notificationAt(index); }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < queue->count(); ++i) {
            out.push_back(queue->notificationAt(i)->kind());
        }
        return out;
    }
    // Lets the row of that notification draw it at a row's size.
    void drawAt(Notification& n, StubRow& row, double width = 400, double height = 62.4) {
        n.onCommitData(row, width, height);
        if (!n.rendered()) {
            n.draw();
        }
    }
};

}  // namespace qx::notifications::test
