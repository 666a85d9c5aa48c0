#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/CompleteDeferred.h"
#include "device/ads/IRewardedVideoSdk.h"
#include "platform/sdk/IAdNetworkKit.h"

namespace qx::device {

// Rewarded videos of the advertising network.
class IronRewardedVideoSdk final : public IRewardedVideoSdk {
public:
    static constexpr const char* TYPE = "IronRewardedVideoSdk";

    IronRewardedVideoSdk(runtime::IRuntime& runtime, sdk::IAdNetworkKit& kit, std::string userId,
                         std::optional<std::string> placement = std::nullopt);
    ~IronRewardedVideoSdk() override;

    async::Promise<void> init() override;
    // A show still pending is rejected as closed: its caller must unmute and clear its flags.
    void dispose() override;
    async::Promise<void> loadVideo() override;
    async::Promise<RewardItem> showVideo() override;
    bool isSupported() const override { return true; }
    bool isShowed() const override { return pending_ != nullptr; }
    void setLogger(logging::LoggerPtr logger) override;

private:
    void onEvent(const std::string& type, const std::string& payload);
    void settle(std::function<void(CompleteDeferred<RewardItem>&)> how);

    runtime::IRuntime& runtime_;
    sdk::IAdNetworkKit& kit_;
    std::string userId_;
    std::optional<std::string> placement_;
    std::unique_ptr<CompleteDeferred<RewardItem>> pending_;
    std::optional<RewardItem> reward_;
    std::vector<sigc::connection> listeners_;
    logging::LoggerPtr log_;
};

// Hands the network the user and its parameters, once per run.
class IronSdkInitializer {
public:
    explicit IronSdkInitializer(sdk::IAdNetworkKit& kit) : kit_(kit) {}

    IronSdkInitializer& setUserId(std::string userId) {
        userId_ = std::move(userId);
        return *this;
    }
    IronSdkInitializer& setIronSourceOfferwallCustomParams(std::string json) {
        offerwallParams_ = std::move(json);
        return *this;
    }
    IronSdkInitializer& setRewardedVideoServerParameters(std::string json) {
        rewardedVideoParams_ = std::move(json);
        return *this;
    }
    // Does nothing after the first call of the run.
    void init(const std::string& appKey, const std::vector<std::string>& adUnits);

    // The one object {"ip_address": ip} the network gets as both parameter sets.
    static std::string ipParameters(const std::optional<std::string>& ip);

    static bool initialized() { return initialized_; }
    static void resetForTests() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
    sdk::IAdNetworkKit& kit_;
    std::string userId_;
    std::optional<std::string> offerwallParams_;
    std::optional<std::string> rewardedVideoParams_;
};

}  // namespace qx::device
