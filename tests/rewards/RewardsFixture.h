/*
 * Gives the rewards tests a wired set of services whose outside effects are recorded instead of
 * shown. Requests pile up in the fake client, and the helpers find them by method name so that a
 * test can answer, refuse or time out the newest one. The recorders turn each notification into a
 * short text line, which lets a test compare a whole sequence at once. The constructor maps the
 * recorders, the feature and its commands, so a derived class can ask the injector for services in
 * its own member initialisers.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/locale/LocaleFormatters.h"
#include "rewards/RewardsFeature.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/respects/RespectRecords.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "users/ServerFixture.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::rewards::test {

// The notifications the rewards add, as "kind detail" lines.
class RecordingRewardsNotifications final : public IRewardsNotifications {
public:
    // Reads the sender's id without a check, so the sender must not be null.
    void addGiftReceived(const std::shared_ptr<UserBaseModel>& sender,
                         const std::shared_ptr<UserGiftItemModel>& gift) override {
        added.push_back("gift " + sender->globalUserId() + " " + std::to_string(gift->id()));
    }
    void addRespectReceived(const std::shared_ptr<UserBaseModel>& sender,
                            const GameRespectsContract&) override {
        added.push_back("respect " + sender->globalUserId());
    }
    // The line holds the type and then the level, so level 1 of type 1 reads "achievement 1/1".
    void addNewAchievement(const std::shared_ptr<AchievementModel>& level) override {
        added.push_back("achievement " + std::to_string(level->typeId) + "/" +
                        std::to_string(level->progressId));
    }
    void addNewLevel(const std::shared_ptr<const LevelConfigModel>& level) override {
        added.push_back("level " + std::to_string(level->level));
    }
    void addOnCollectionItem(const std::shared_ptr<CollectionItemModel>& item) override {
        added.push_back("item " + item->name());
    }
    void addOnCollectionFull(const std::shared_ptr<CollectionModel>& collection) override {
        added.push_back("full " + std::to_string(collection->id()));
    }
    std::vector<std::string> added;
};

// Keeps each level it is told in order, so a repeated report shows up as a second entry.
class RecordingRateUs final : public IRateUsLevel {
public:
    void setPokerLevel(int level) override { levels.push_back(level); }
    std::vector<int> levels;
};

// The rewards' services and commands over the real poker-user provider, whose requests
// stop at a fake client; the test answers them as the server would.
class RewardsFixture : public ::testing::Test, public users::test::ServerFixture {
public:
    // Shared with the injector, so the test reads the same object the services write to.
    std::shared_ptr<RecordingRewardsNotifications> rewardsNotifications =
        std::make_shared<RecordingRewardsNotifications>();
    std::shared_ptr<RecordingRateUs> rateUs = std::make_shared<RecordingRateUs>();

    RewardsFixture() {
        injector.map<IRewardsNotifications>().toValue(rewardsNotifications);
        injector.map<IRateUsLevel>().toValue(rateUs);
        mapFeature(injector, locale::LocaleFormatters::shared());
        mapFeatureCommands(commands);
        // Request bodies and log texts carry this id, and the tests compare them with the literal
        // "me".
        me()->setGlobalUserId("me");
        me()->setNickName("Me");
        // The texts keep their {0} slot, so a test can see which name was filled in.
        texts->setStringByTag("prompt.gifts.sendComplete", "sent to {0}");
        texts->setStringByTag("prompt.gifts.sendFail", "not sent to {0}");
        texts->setStringByTag("prompt.collections.exchangeError", "cannot exchange {0}");
        // The currencies the configuration describes.
        answerCurrencies();
    }

    // The requests of that method, in order.
    std::vector<nlohmann::json> bodiesOf(const std::string& method) const {
        // The client's methods and bodies are parallel lists: entry i of one belongs to entry i of
        // the other. A test that empties one must empty both.
        std::vector<nlohmann::json> out;
        for (std::size_t i = 0; i < client.methods.size(); ++i) {
            if (client.methods[i] == method) {
                out.push_back(client.bodies[i]);
            }
        }
        return out;
    }
    std::size_t countOf(const std::string& method) const { return bodiesOf(method).size(); }
    // Index of the last request of that method.
    int lastOf(const std::string& method) const {
        // Counts down with a signed index, so an empty list ends the loop at once. With an
        // unsigned index the test for i >= 0 would always hold.
        for (int i = static_cast<int>(client.methods.size()) - 1; i >= 0; --i) {
            if (client.methods[static_cast<std::size_t>(i)] == method) {
                return i;
            }
        }
        // Marks the test as failed but does not stop it, and the caller goes on with -1.
        ADD_FAILURE() << "no request " << method;
        return -1;
    }
    // After a retry the newest request is the open one, so repeated calls answer one attempt after
    // another.
    void answerLast(const std::string& method, const nlohmann::json& body) { answer(lastOf(method), body); }
    void errorLast(const std::string& method) { answerError(lastOf(method)); }
    // The runtime past every request's time-out of that many seconds.
    void timeOut(double seconds) { runtime.advance(static_cast<std::int64_t>(seconds * 1000) + 1); }

    // The data is moved into the event, so the caller's object should not be used afterwards.
    void dispatch(const char* type, EventData data) {
        bus->dispatchEventClassWith<UserEvent>(type, std::move(data));
    }

private:
    void answerCurrencies() {}
};

}  // namespace qx::rewards::test
