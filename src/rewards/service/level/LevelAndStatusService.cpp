/*
 * Holds the level ladder and moves the player's level up as experience arrives from the server.
 * GetLevelsConfigCommand loads the ladder through the service and hands a valid list to
 * setLevelsConfig. Pushes started by subscribeOnLevelProgress then look up the level for the new
 * experience in that ladder. Lookups rely on the levels being in ascending order of required
 * experience, since the list is kept in the order received and never sorted.
 */
#include "rewards/service/level/LevelAndStatusService.h"

#include <cmath>

#include "rewards/RewardsNeighbours.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserProfileModel.h"

namespace qx::rewards {

LevelAndStatusService::LevelAndStatusService(Services services) : s_(std::move(services)) {
    progress_ = server::ResultHandler([this](const server::Result& r) { onLevelProgress(r); });
}

void LevelAndStatusService::loadConfig(double timeOut, std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getLevelsConfig().setResultClassType<UserProgressConfigContract>().timeOut(timeOut);
    });
}

// Replaces the whole ladder with new models; a caller still holding an old shared_ptr keeps the
// old level alive.
void LevelAndStatusService::setLevelsConfig(const std::vector<LevelConfigContract>& levels) {
    levels_.clear();
    for (const auto& record : levels) {
        auto model = std::make_shared<LevelConfigModel>();
        model->level = record.level;
        model->requiredExperience = record.requiredExperience;
        // Without a currency service the levels are still built, with empty rewards. Otherwise
        // chips come before coins, and an award of zero or less adds no entry.
        if (s_.currencies) {
            if (record.chipsAward > 0) {
                if (auto c = s_.currencies->getCurrency(CurrencyType::CHIPS, record.chipsAward)) {
                    model->reward.push_back(*c);
                }
            }
            if (record.coinsAward > 0) {
                if (auto c = s_.currencies->getCurrency(CurrencyType::COINS, record.coinsAward)) {
                    model->reward.push_back(*c);
                }
            }
        }
        levels_.push_back(std::move(model));
    }
    configReady_ = true;
}

// Walks from the top level down and stops at the first requirement met. With requirements 0, 100
// and 250, an experience of 130 skips 250 and returns the level at 100. Null means the ladder is
// empty or the experience is below its first requirement.
std::shared_ptr<const LevelConfigModel> LevelAndStatusService::getLevelByExperience(double experience) const {
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        if ((*it)->requiredExperience <= experience) {
            return *it;
        }
    }
    return nullptr;
}

UserLevelProgressVO LevelAndStatusService::getUserLevelProgress(std::int32_t experience) const {
    const auto current = getLevelByExperience(experience);
    if (!current) {
        if (levels_.empty()) {
            return {};
        }
        return {experience, levels_.front()->requiredExperience};
    }
    // Starting with next equal to current covers the top level, which has no successor: the
    // required span then comes out as 0, so a caller that divides by it must check first.
    auto next = current;
    for (std::size_t i = 0; i + 1 < levels_.size(); ++i) {
        // Compares pointers, which works because getLevelByExperience returns an element of this
        // same list.
        if (levels_[i] == current) {
            next = levels_[i + 1];
            break;
        }
    }
    // With requirements 0, 100 and 250, an experience of 130 gives (30, 150), and 300 gives (50,
    // 0).
    return {experience - current->requiredExperience, next->requiredExperience - current->requiredExperience};
}

void LevelAndStatusService::subscribeOnLevelProgress() {
    if (!s_.provider) {
        return;
    }
    s_.provider->levelProgressListener()
        .addResultHandler(progress_)
        .setResultClassType<LevelProgressContract>()
        .execute();
}

void LevelAndStatusService::onLevelProgress(const server::Result& result) {
    const auto* record = result.get<LevelProgressContract>();
    // Zero experience is treated like an unreadable record: it is logged and the stored experience
    // stays as it was.
    if (record == nullptr || record->experience == 0) {
        s_.logger->warn("on level progress, experience: {0}", record ? record->experience : 0u);
        return;
    }
    // Stored before the level lookup, so the experience is kept even if the ladder is not loaded
    // and no level is found.
    s_.me->profile().setExperience(record->experience);
    const auto level = getLevelByExperience(record->experience);
    if (!level) {
        s_.logger->error("expectedLevelConfig not found with experience: {0}", record->experience);
        return;
    }
    const double current = s_.me->pokerLevel();
    // The level only ever rises here. NaN needs its own test because comparing it with less-than
    // is false. A jump from level 4 to level 6 gives one notification, for level 6.
    if (std::isnan(current) || current < level->level) {
        if (s_.rateUs) {
            s_.rateUs->setPokerLevel(level->level);
        }
        s_.me->setPokerLevel(level->level);
        if (s_.notifications) {
            s_.notifications->addNewLevel(level);
        }
    }
}

GetLevelsConfigCommand::GetLevelsConfigCommand(inject::Injector& injector)
    : ConfigLoadCommand(
          injector, {"contract is not valid: {0}", "get config error: {0}", "get config time out"}, TIME_OUT),
      service_(injector.getInstance<LevelAndStatusService>()) {}

void GetLevelsConfigCommand::load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) {
    service_->loadConfig(timeOutSeconds, std::move(responder));
}

bool GetLevelsConfigCommand::isValid(const UserProgressConfigContract& record) const {
    return record.levels && !record.levels->empty();
}

// Dereferences the optional list, so it relies on isValid having accepted the record.
void GetLevelsConfigCommand::apply(const UserProgressConfigContract& record) {
    service_->setLevelsConfig(*record.levels);
}

}  // namespace qx::rewards
