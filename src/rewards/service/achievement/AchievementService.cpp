/*
 * Turns the achievement configuration into a table of types and levels, and lays users' counts
 * over that table. setAchievementsConfig fills the table; after that, a user's reply passes
 * through the result processor into bundlesOf, which starts from fresh default bundles and sets
 * the counts the reply names. Progress pushes take another path: they go straight to the signed-in
 * player's model. Retired types are dropped on all of these paths, so they appear neither in the
 * table nor in a user's list.
 */
#include "rewards/service/achievement/AchievementService.h"

#include "rewards/RewardsCommand.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/achievement/AchievementProgressRecords.h"
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

namespace {

// Lists the reward of one level, chips before coins. Amounts of 0 or less give no entry, and
// neither does a currency the service cannot supply: 500 chips and 0 coins make a list of one.
// Without a currency service the list is empty.
std::vector<Currency> rewardOf(const ICurrencyService* currencies, double chips, double coins) {
    std::vector<Currency> reward;
    if (currencies == nullptr) {
        return reward;
    }
    if (chips > 0) {
        if (auto c = currencies->getCurrency(CurrencyType::CHIPS, chips)) {
            reward.push_back(*c);
        }
    }
    if (coins > 0) {
        if (auto c = currencies->getCurrency(CurrencyType::COINS, coins)) {
            reward.push_back(*c);
        }
    }
    return reward;
}

// Returns what the service makes of a user's reply.
class GetUserAchievementsResultProcessor final : public server::IResultProcessor {
public:
    GetUserAchievementsResultProcessor(const AchievementService& service, std::string globalUserId)
        : service_(service), globalUserId_(std::move(globalUserId)) {}
    server::Result apply(const server::Result& value) override {
        const auto* reply = value.get<UserAchievementsContract>();
        if (reply == nullptr) {
            // The empty result holds no bundle list, which GetUserAchievementsCommand takes as a
            // failed attempt.
            return {};
        }
        return service_.bundlesOf(*reply, globalUserId_);
    }

private:
    // A plain reference, so the service must outlive the requests that carry this processor.
    const AchievementService& service_;
    std::string globalUserId_;
};

}  // namespace

AchievementService::AchievementService(Services services) : s_(std::move(services)) {
    // The handler captures this, so the service must stay at the same address for as long as
    // pushes can arrive.
    progress_ = server::ResultHandler([this](const server::Result& r) { onAchievementProgress(r); });
}

void AchievementService::loadAchievementsConfig(double timeOut,
                                                std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getAchievementsConfig().setResultClassType<AchievementConfigContract>().timeOut(timeOut);
    });
}

void AchievementService::setAchievementsConfig(const std::vector<AchievementTypeContract>& types) {
    // A later build replaces the table, so a rerun never doubles a type.
    types_.clear();
    for (const auto& record : types) {
        if (isDeprecatedAchievementsType(record.achieveType)) {
            continue;
        }
        // A type without a level list is logged and left out, while the remaining types are still
        // built. A user's count for it later ends in the "not found" log of bundlesOf.
        if (!record.achievements) {
            s_.logger->error("error create achievement type model, contract: {0}, error: {1}",
                             record.achieveType, "no levels");
            continue;
        }
        AchievementTypeModel type{record.id, record.achieveType, record.achieveIconURL, {}};
        for (const auto& level : *record.achievements) {
            auto model = std::make_shared<AchievementModel>();
            model->typeId = record.id;
            model->progressId = level.id;
            // Ids above 1 share the text of id 1: levels 0, 1 and 5 give the endings ".id0",
            // ".id1" and ".id1". The caption depends on the type alone.
            model->description = "common.achievements.description." + record.achieveType + ".id" +
                                 std::to_string(level.id <= 1 ? level.id : 1);
            model->caption = "common.achievements.caption." + record.achieveType;
            model->goalCount = level.goalCount;
            model->reward = rewardOf(s_.currencies.get(), level.chipsAward, level.coinsAward);
            type.achievements.push_back(std::move(model));
        }
        types_.push_back(std::move(type));
    }
    // Set only after the table is complete, so a caller that waits for configReady never meets a
    // half-built one.
    configReady_ = true;
}

void AchievementService::getUserAchievements(const std::string& globalUserId,
                                             std::shared_ptr<server::IResponder> responder, double timeOut) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getUserAchievements(globalUserId)
            .setResultClassType<UserAchievementsContract>()
            .setResultProcessor(std::make_shared<GetUserAchievementsResultProcessor>(*this, globalUserId))
            .timeOut(timeOut);
    });
}

// Makes new bundle objects on every call, so two users' lists do not share a bundle; the level
// models inside come from the table and are shared. Before the configuration is set the list is
// empty.
std::vector<std::shared_ptr<AchievementsBundle>> AchievementService::getDefaultUserAchievements() const {
    std::vector<std::shared_ptr<AchievementsBundle>> list;
    for (const auto& type : types_) {
        list.push_back(
            std::make_shared<AchievementsBundle>(type.id, type.type, type.iconURL, type.achievements));
    }
    return list;
}

std::vector<std::shared_ptr<AchievementsBundle>> AchievementService::bundlesOf(
    const UserAchievementsContract& reply, const std::string& globalUserId) const {
    auto list = getDefaultUserAchievements();
    if (!reply.achievements) {
        return list;
    }
    s_.logger->debug("userAchievements {0}, globalUserId: {1}", reply.achievements->size(), globalUserId);
    // Matches by type text. With types A and B configured and a reply that names only A with 7, A
    // is set to 7 and B keeps its default.
    for (const auto& [type, count] : *reply.achievements) {
        // Retired types are never in the table, so without this test each one in a reply would be
        // logged as an error.
        if (isDeprecatedAchievementsType(type)) {
            continue;
        }
        bool found = false;
        for (const auto& bundle : list) {
            if (bundle->type() == type) {
                bundle->setProgress(count.currentCount);
                found = true;
                break;
            }
        }
        if (!found) {
            s_.logger->error("UserAchievementModel not found, type {0}", type);
        }
    }
    return list;
}

void AchievementService::subscribeOnAchievementProgress() {
    auto notifications = s_.notifications;
    // Registered before the provider test, so new achievements are announced even without a
    // server. The lambda holds its own pointer to the notifications and does not need this.
    newAchievement_.listen(*s_.me, UserEvent::ON_USER_NEW_ACHIEVEMENT, [notifications](events::Event& e) {
        const auto* data = dataOf<NewAchievementData>(e);
        if (notifications && data && data->prevAchievement) {
            notifications->addNewAchievement(data->prevAchievement);
        }
    });
    if (!s_.provider) {
        return;
    }
    s_.provider->achievementProgressListener()
        .addResultHandler(progress_)
        .setResultClassType<AchievementProgressContract>()
        .fromCache(true)
        .execute();
}

void AchievementService::onAchievementProgress(const server::Result& result) {
    const auto* record = result.get<AchievementProgressContract>();
    if (record == nullptr) {
        s_.logger->error("onAchievementProgress invalid contract");
        return;
    }
    // The player's model is not told of retired types, in line with the table, which has no levels
    // for them.
    if (isDeprecatedAchievementsType(record->achieveType)) {
        return;
    }
    s_.logger->debug("onAchievementProgress: {0}", record->achieveType);
    s_.me->updateAchievementsProgress(record->achieveType, record->progress, record->gain);
}

}  // namespace qx::rewards
