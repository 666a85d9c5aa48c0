/*
 * Plays rewarded videos through the advertising network's kit and turns its separate events into
 * one promise per show. init() subscribes to the events, showVideo() creates the pending promise,
 * and onEvent() settles it. The reward event only stores the reward; the close event decides
 * between paying it out and rejecting. The initializer at the end passes user data to the kit
 * before starting it, once per process.
 */
#include "device/ads/IronRewardedVideoSdk.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "device/ads/IronSourceEventTypes.h"
#include "device/ads/IronSourceUtil.h"

namespace qx::device {
namespace {

constexpr const char* CLOSED = "Rewarded video closed";

// Wraps modulo 2^32 instead of saturating: 4294967301 becomes 5 and 3000000000 becomes
// -1294967296. The fmod comes first because it brings any finite value into the range of int64,
// where the cast is well defined. Fractions are cut towards zero, and NaN or infinity gives 0.
std::int32_t cutToInt32(double d) {
    if (!std::isfinite(d)) {
        return 0;
    }
    const auto wide = static_cast<std::int64_t>(std::fmod(std::trunc(d), 4294967296.0));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

}  // namespace

IronRewardedVideoSdk::IronRewardedVideoSdk(runtime::IRuntime& runtime, sdk::IAdNetworkKit& kit,
                                           std::string userId, std::optional<std::string> placement)
    : runtime_(runtime),
      kit_(kit),
      userId_(std::move(userId)),
      placement_(std::move(placement)),
      log_(logging::NullLogger::shared()) {}

// The listeners hold a raw this, so they must be cut before the object goes.
IronRewardedVideoSdk::~IronRewardedVideoSdk() {
    for (auto& c : listeners_) {
        c.disconnect();
    }
}

void IronRewardedVideoSdk::setLogger(logging::LoggerPtr logger) {
    log_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

async::Promise<void> IronRewardedVideoSdk::init() {
    // Checked before subscribing, so a rejected init() leaves no listeners behind.
    if (StringUtil::isTextNotValid(userId_)) {
        return async::Promise<void>::rejected(runtime_, async::makeError<Error>("UserId is invalid"));
    }
    for (const char* type : IronSourceEventTypes::REWARDED_VIDEO_EVENTS) {
        const std::string name = type;
        listeners_.push_back(kit_.addEventListener(
            name, [this, name](const std::string& payload) { onEvent(name, payload); }));
    }
    kit_.shouldTrackNetworkState(true);
    return async::Promise<void>::resolved(runtime_);
}

void IronRewardedVideoSdk::dispose() {
    for (auto& c : listeners_) {
        c.disconnect();
    }
    listeners_.clear();
    reward_.reset();
    // No setter can bring the user id back, so a new show set-up needs a new object.
    userId_.clear();
    if (pending_) {
        // Moved out first, so that isShowed() is already false, and a nested call finds nothing
        // pending, while the rejection is handled.
        auto pending = std::move(pending_);
        pending->reject(CloseError(CLOSED));
    }
}

// Drops the stored reward even when no show is pending, so a late or stray reward cannot be paid
// for the next video. The callback gets the promise only after pending_ has been emptied.
void IronRewardedVideoSdk::settle(std::function<void(CompleteDeferred<RewardItem>&)> how) {
    reward_.reset();
    if (!pending_) {
        return;
    }
    auto pending = std::move(pending_);
    how(*pending);
}

void IronRewardedVideoSdk::onEvent(const std::string& type, const std::string& payload) {
    IronSourceUtil::logEvent(*log_, type, payload);
    if (type == IronSourceEventTypes::ON_REWARDED_VIDEO_AD_REWARDED) {
        try {
            const nlohmann::json json = nlohmann::json::parse(payload);
            std::string name;
            double amount = 0;
            // A missing or wrongly typed field does not cancel the reward: it is stored with an
            // empty name or an amount of 0. Only text that fails to parse leaves no reward, and
            // the close event then rejects.
            if (json.is_object()) {
                if (auto it = json.find("placement_reward_name"); it != json.end() && it->is_string()) {
                    name = it->get<std::string>();
                }
                if (auto it = json.find("placement_reward_amount"); it != json.end() && it->is_number()) {
                    amount = it->get<double>();
                }
            }
            reward_.emplace(name, cutToInt32(amount));
        } catch (const nlohmann::json::exception& e) {
            log_->error("reward payload error: {0}", std::string(e.what()));
            reward_.reset();
        }
    } else if (type == IronSourceEventTypes::ON_REWARDED_VIDEO_AD_CLOSED) {
        // Copied because settle() clears reward_ before it runs the callback.
        std::optional<RewardItem> reward = reward_;
        settle([&](CompleteDeferred<RewardItem>& d) {
            if (reward) {
                d.resolve(*reward);
            } else {
                d.reject(CloseError(CLOSED));
            }
        });
    } else if (type == IronSourceEventTypes::ON_REWARDED_VIDEO_AD_SHOW_FAILED) {
        std::exception_ptr error = IronSourceUtil::getErrorFromString(payload);
        settle([&](CompleteDeferred<RewardItem>& d) {
            // The error pointer is null when the payload is the JSON null, hence the fallback
            // text.
            d.reject(error ? error : async::makeError<Error>("Video show failed"));
        });
    }
}

async::Promise<void> IronRewardedVideoSdk::loadVideo() {
    if (kit_.isRewardedVideoAvailable()) {
        return async::Promise<void>::resolved(runtime_);
    }
    return async::Promise<void>::rejected(runtime_, async::makeError<Error>("RewardedVideo not available"));
}

async::Promise<RewardItem> IronRewardedVideoSdk::showVideo() {
    if (!kit_.isRewardedVideoAvailable()) {
        return async::Promise<RewardItem>::rejected(runtime_, async::makeError<Error>("Video not available"));
    }
    // A second call during a show joins the same promise and does not start another video. The
    // pending promise exists before the kit is called, so an event raised during that call finds
    // it.
    if (!pending_) {
        pending_ = std::make_unique<CompleteDeferred<RewardItem>>(runtime_);
        kit_.setDynamicUserId(userId_);
        kit_.showRewardedVideo(placement_);
    }
    return pending_->promise();
}

void IronSdkInitializer::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (initialized_) {
        return;
    }
    // The flag is static, so a second initializer with other values does nothing either. The user
    // and both parameter sets are handed over before kit_.init() below, and setters called
    // afterwards have no effect.
    initialized_ = true;
    if (StringUtil::isTextValid(userId_)) {
        kit_.setUserId(userId_);
    }
    if (offerwallParams_) {
        kit_.setOfferwallCustomParams(*offerwallParams_);
    }
    if (rewardedVideoParams_) {
        kit_.setRewardedVideoServerParameters(*rewardedVideoParams_);
    }
    kit_.init(appKey, adUnits);
}

std::string IronSdkInitializer::ipParameters(const std::optional<std::string>& ip) {
    nlohmann::json json = nlohmann::json::object();
    // The key is present even without an address: the result is then {"ip_address":null}.
    json["ip_address"] = ip ? nlohmann::json(*ip) : nlohmann::json(nullptr);
    return json.dump();
}

}  // namespace qx::device
