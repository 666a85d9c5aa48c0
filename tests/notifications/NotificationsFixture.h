/*
 * Supplies the fakes and the shared fixture for the notification tests: a real NotificationService
 * runs against recorded actions, scripted pictures and a runtime that tests advance by hand. The
 * constructor moves the filled services into the queue, registers the kinds and then listens on
 * the bus, so tests can compare plain strings in events, sounds and actions->done. A user made
 * without an avatar record leaves a notification in preparation until avatarLoaded or avatarFailed
 * is called. Pictures likewise wait for ScriptedImages::answer, unless atOnce or missing settles
 * them inside load.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/format/NumberFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/LocaleUtil.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"
#include "platform/ui/controls/Button.h"
#include "resources/ImageService.h"
#include "table/model/table/ITableModel.h"
#include "users/UserEvent.h"
#include "users/UsersFixture.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/CollectionModel.h"

namespace qx::notifications::test {

// What the kinds opened and sent, as "what detail" lines.
class RecordingActions final : public INotificationActions {
public:
    // A null user is written as "me", and the page and the collection name are added when present:
    // a null user with the page "gifts" gives "profile me gifts".
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user, const std::optional<std::string>& page,
                         const std::shared_ptr<CollectionModel>& collection) override {
        done.push_back("profile " + (user ? user->globalUserId() : std::string("me")) +
                       (page ? " " + *page : "") + (collection ? " " + collection->name() : ""));
    }
    // The entry is dereferenced without a check, so a caller has to pass a real one. The gift,
    // achievement and item calls below ignore their argument and accept null.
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
    void showTourneyInfo(const std::shared_ptr<table::ITourneyTableModel>& table) override {
        done.push_back("tourney " + std::to_string(table->id()));
    }
    // Calls are appended in the order they arrive, so comparing the whole vector also checks their
    // order and that nothing else was called.
    std::vector<std::string> done;
};

// A table description, a tourney's unless told otherwise.
class FakeTourneyTable final : public events::EventDispatcher, public table::ITourneyTableModel {
public:
    explicit FakeTourneyTable(int id) : id_(id) {}
    int id() const override { return id_; }
    std::string name() const override { return "t"; }
    int minBlind() const override { return 10; }
    double minDeposit() const override { return 100; }
    double maxDeposit() const override { return 110; }
    std::string pokerType() const override { return "HOLDEM"; }
    std::string gameType() const override { return "SIT_N_GO"; }
    bool fast() const override { return false; }
    bool video() const override { return false; }
    int usersCount() const override { return users; }
    void setUsersCount(int count) override { users = count; }
    int placesCount() const override { return 6; }
    int tablePlacesCount() const override { return 6; }
    double averageStack() const override { return 0; }
    void setAverageStack(double) override {}
    bool isTourney() const override { return true; }
    bool isFriendSitting() const override { return false; }
    void setIsFriendSitting(bool) override {}
    // Hands out no copy: a caller that clones this table gets null.
    std::unique_ptr<table::ITableModel> clone() const override { return nullptr; }
    void destroy() override {}
    std::string status() const override { return status_; }
    // The check comes before the assignment, so a refused status leaves the old one in place:
    // setting "CLOSED" on a new table throws, and status() still returns "REGISTRATION".
    void setStatus(const std::string& status) override {
        if (status != "REGISTRATION" && status != "TOURNEY_STARTED") {
            throw std::invalid_argument("Tourney status is not valid: " + status);
        }
        status_ = status;
    }
    int timeLimit() const override { return 0; }
    std::string prizes() const override { return "100"; }
    // NaN compares unequal to everything, itself included, so this value has to be tested with
    // std::isnan and not with ==.
    double startDateTime() const override { return std::nan(""); }
    void setStartDateTime(double) override {}
    void setMinBlind(int) override {}
    void addTickListener(const void*, TickHandler) override {}
    void removeTickListener(const void*) override {}
    int users = 0;

private:
    int id_;
    std::string status_ = "REGISTRATION";
};

// Remote pictures held until answered: answer() paints a texture, fail() refuses; an
// address in missing is refused at once, as the image service does after a failure.
class ScriptedImages final : public resources::IImageService {
public:
    // Settles a load in a fixed order: an address in missing fails first, even with atOnce set;
    // then atOnce delivers a picture; otherwise the load waits. In the first two cases the
    // listener is called before load returns. The address goes into asked whichever way it ends.
    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data, int) override {
        asked.push_back(url);
        if (std::find(missing.begin(), missing.end(), url) != missing.end()) {
            listener.onLoadImageError(std::make_exception_ptr(std::runtime_error("missing")), data);
            return;
        }
        if (atOnce) {
            give(url, listener, data);
            return;
        }
        // The listener is kept as a plain pointer, so it must stay alive until answer() reaches it
        // or cancel() drops the entry. The request data is copied.
        waiting.push_back({url, &listener, data});
    }
    // The address is recorded even when nothing waits for it. An entry is dropped when both
    // address and listener match, so a second listener waiting for the same picture still gets its
    // answer.
    void cancel(const std::string& url, resources::ILoadImageListener& listener) override {
        cancelled.push_back(url);
        std::erase_if(waiting, [&](const Waiting& w) { return w.url == url && w.listener == &listener; });
    }
    // Null textures are not counted, so released can be compared with given to see whether the
    // delivered pictures came back.
    void releaseTexture(const std::shared_ptr<scene::Texture>& texture) override {
        if (texture) {
            ++released;
        }
    }
    // Answers every waiting load with a picture (or an error).
    void answer(bool ok = true) {
        // The list is taken out first because a listener may call load again from its callback,
        // which would grow the vector being walked and could invalidate the loop. Such new loads
        // land in the emptied waiting list and stay there for the next answer().
        auto now = std::move(waiting);
        waiting.clear();
        for (auto& w : now) {
            if (ok) {
                give(w.url, *w.listener, w.data);
            } else {
                w.listener->onLoadImageError(std::make_exception_ptr(std::runtime_error("404")), w.data);
            }
        }
    }
    struct Waiting {
        std::string url;
        resources::ILoadImageListener* listener;
        resources::ImageRequestData data;
    };
    std::vector<Waiting> waiting;
    std::vector<std::string> asked, cancelled, missing;
    bool atOnce = false;
    int given = 0, released = 0;
    // What the pictures are painted with, by address (grey when none).
    std::function<scene::Color(const std::string&)> paint;
    // Or the whole picture, by address.
    std::function<scene::Bitmap(const std::string&)> draw;

private:
    void give(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data) {
        ++given;
        // A draw function wins over paint: its bitmap is used as it is, and the colour worked out
        // here is dropped. With neither set, the picture is a grey square of 64 by 64.
        const scene::Color color = paint ? paint(url) : scene::Color::rgb(0x808080);
        listener.onLoadImageComplete(
            scene::Texture::fromBitmap(draw ? draw(url) : scene::Bitmap(64, 64, color), 1), data);
    }
};

// A row that only says whether its swipe is enabled.
class StubRow final : public INotificationRow {
public:
    bool isSwipeEnabled() const override { return swipe; }
    // Counts the call and leaves the notification alone, so a test can check that the row was
    // asked to give the content back.
    void releaseNotification(Notification&) override { ++released; }
    bool swipe = true;
    int released = 0;
};

// The queue with every kind over a manual runtime, its events and sounds recorded.
class NotificationsFixture : public ::testing::Test, public users::test::UsersFixture {
public:
    std::shared_ptr<RecordingActions> actions = std::make_shared<RecordingActions>();
    std::shared_ptr<ScriptedImages> images = std::make_shared<ScriptedImages>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    std::shared_ptr<NotificationService> queue;
    // What the collections service and the VIP configuration would answer.
    std::map<std::string, std::string> collectionOfItem;
    VipPrivileges vip;
    // The run's formatters as the feature hands them in; a test switches their language.
    format::NumberFormatterUtil numbers;
    format::NumberFormatter numberLocale;

    NotificationsFixture() {
        NotificationService::Services services;
        services.context.bus = bus;
        services.context.texts = texts;
        services.context.actions = actions;
        // The runtime belongs to the fixture, not to the heap, so the shared pointer gets a
        // deleter that does nothing; the default one would delete an object it does not own.
        services.context.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        services.context.images = images;
        services.context.pictures = pictureAddresses();
        // Asks me() afresh on each call instead of fixing the player when the queue is built.
        services.context.me = [this]() -> std::shared_ptr<UserBaseModel> { return me(); };
        services.context.collectionNameKey =
            [this](const CollectionItemModel& item) -> std::optional<std::string> {
            // Items are looked up by name, and one that is not in the map gives nullopt, not an
            // empty string. The map is read at the call, so a test can fill it after construction.
            const auto found = collectionOfItem.find(item.name());
            return found == collectionOfItem.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        // Returns a copy of vip as it stands at the call, so a test may change the privileges
        // after the queue exists.
        services.context.vipPrivileges = [this] { return vip; };
        // Both formatters go in by address and stay owned by the fixture, which is how a language
        // switched on them in a test can reach the queue.
        services.context.numbers = &numbers;
        services.context.numberLocale = &numberLocale;
        services.playSound = [this](const std::string& name) { sounds.push_back(name); };
        services.logger = log;
        // The services are moved from here and must not be used afterwards. The kinds are
        // registered before a test can add anything, because the queue refuses a kind it does not
        // know and logs an error.
        queue = std::make_shared<NotificationService>(std::move(services));
        registerPlayerKinds(*queue);
        registerRewardKinds(*queue);
        registerTourneyKinds(*queue);
        for (const char* type :
             {NotificationEvent::ADDED_NEW_NOTIFICATION, NotificationEvent::REMOVE_NOTIFICATION,
              NotificationEvent::MOVE_NOTIFICATION_TO_UP}) {
            // Each event becomes one line of type and kind, such as "added_new_notification
            // NotificationPrivateMessage". A "?" takes the place of the kind when the event
            // carries no notification.
            bus->addEventListener(type, [this](events::Event& e) {
                const auto* data = static_cast<QXEvent&>(e).dataAs<NotificationEventData>();
                events.push_back(e.type() + " " +
                                 (data && data->notification ? data->notification->kind() : "?"));
            });
        }
    }

    static NotificationContext::PictureAddresses pictureAddresses() {
        // Builds one address function per picture folder. The inner lambda copies folder and
        // suffix, because the parameters of the outer one are gone once it returns. A gift named
        // "rose" gets an address ending in gifts/rose_300.png.
        const auto address = [](std::string folder, std::string suffix) {
            return [folder, suffix](std::string_view name) {
                return "http://assets.example/" + folder + std::string(name) + suffix;
            };
        };
        return {address("gifts/", "_300.png"), address("achievements/", "_256.png"),
                address("collections/", "_150.png")};
    }

    // A user whose avatar record is there (or not yet, when loaded is false).
    std::shared_ptr<UserBaseModel> user(const std::string& id, const std::string& nick = "Nick",
                                        bool loaded = true) {
        auto made = users()->getOrCreateUserBaseModel(id);
        made->profile().setNickName(nick);
        // Without the record, a kind that needs the avatar stays in preparation until one of the
        // two event helpers below is called.
        if (loaded) {
            UserAvatarContract record;
            record.globalUserId = id;
            record.nickName = nick;
            made->profile().setAvatarModel(&record);
        }
        return made;
    }
    // Raises the result event and sets no record; a waiting preparation goes on because of the
    // event alone.
    void avatarLoaded(const std::shared_ptr<UserBaseModel>& who) {
        who->dispatchEventWith(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT);
    }
    void avatarFailed(const std::shared_ptr<UserBaseModel>& who) {
        who->dispatchEventWith(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR);
    }
    // Index 0 is the top of the queue, where the newest one stands. The result is dereferenced
    // unchecked, so the index must be below count().
    Notification& at(std::size_t index) { return *queue->notificationAt(index); }
    // Lists the shown notifications from top to bottom; held and preparing ones are not part of
    // it.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < queue->count(); ++i) {
            out.push_back(queue->notificationAt(i)->kind());
        }
        return out;
    }
    // Lets the row of that notification draw it at a row's size.
    void drawAt(Notification& n, StubRow& row, double width = 400, double height = 62.4) {
        // Committing the data may already have drawn the notification, so draw() is called just
        // when it has not, which keeps the content from being built twice.
        n.onCommitData(row, width, height);
        if (!n.rendered()) {
            n.draw();
        }
    }
};

}  // namespace qx::notifications::test
