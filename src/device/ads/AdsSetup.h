#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/IronRewardedVideoSdk.h"
#include "device/ads/OfferWall.h"
#include "device/ads/PromoRewardedVideoSdk.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx {
class ApplicationProperties;
}

namespace qx::device {

struct RewardedVideoSettings {
    double rewardedVideoAmount = 1000;
    double everyTimeRewardedVideoPauseSeconds = 2400;
    double pauseRewardedVideoEveryTime = 5;
    double defaultRewardedVideoPauseSeconds = 20;

    // Keys missing or not numbers keep the defaults above.
    static RewardedVideoSettings fromProperties(const ApplicationProperties& properties);
};

// What the player's profile says about the ads.
struct AdsUserInfo {
    double adsViews = 0;
    std::string lastAdsView;  // ISO 8601, empty when never
    bool isPaid = false;
};

// The long pause after every n-th view, else the short one. A count rule of 0,
// below or not a number gives the short pause (no modulo by zero).
double rewardedVideoPauseSeconds(double adsViews, const RewardedVideoSettings& settings);

// What a provider set needs of the run; copied by what keeps it, so the
// services it names must outlive the ads services.
struct AdsEnvironment {
    runtime::IRuntime& runtime;
    sdk::IAdNetworkKit& kit;
    media::IProgressiveVideoPlayer& player;
    IPromoVideoLayer& layer;
    PriorityKeyDownEventDispatcher& keys;
    sdk::IUrlOpener& browser;
    Random& random;
    OlympTradeHelper& olympTrade;
    BinomoHelper& binomo;
    std::function<void(bool mute)> setMute;
    bool isPhone = false;
    std::optional<std::string> countryCode;
    std::string globalUserId;
};

// Registers the partners' lists the country allows.
void registerPartnerVideos(const AdsEnvironment& env);
// The providers of the platform: on phones the network's, and the promo where
// the partner allows the country; elsewhere only the promo, not closed by the
// back key, at volume 0.1.
RewardedVideoSdksFactory makeRewardedVideoSdksFactory(const AdsEnvironment& env, logging::LoggerPtr logger);

// The user-information step's part for the rewarded video: a new set-up every time.
void setUpRewardedVideo(IRewardedVideoAdsService& service, logging::LoggerPtr logger,
                        RewardedVideoSdksFactory factory, const RewardedVideoSettings& settings,
                        const AdsUserInfo& user, double deviceNowMs);
// The offer wall's part: only while it is still offered.
void setUpOfferWall(IOfferWallAdsService& wall, logging::LoggerPtr logger, const AdsUserInfo& user,
                    bool isIOS);

// The partner event after a promo view: the server may rely on the word "binomo"
// for every partner's video. No answer is awaited.
void sendPromoPartnerEvent(server::IPokerUserProvider& provider,
                           const std::optional<std::string>& countryCode,
                           const std::optional<std::string>& ipAddress);

// One view asked for by the lobby or the market.
class RewardedVideoView {
public:
    struct Host {
        std::function<void(const std::string& localeKey, const std::vector<std::string>& params, bool error)>
            showToast;
        // The partner event after a promo view.
        std::function<void()> sendPartnerEvent;
    };

    RewardedVideoView(IRewardedVideoAdsService& service, IOfferWallAdsService& wall,
                      const AdsEnvironment& env, const RewardedVideoSettings& settings, Host host);

    // The whole view; the promise settles when the view has ended either way.
    async::Promise<void> watch();

private:
    void setPartnersShowing(bool showing);

    IRewardedVideoAdsService& service_;
    IOfferWallAdsService& wall_;
    AdsEnvironment env_;
    RewardedVideoSettings settings_;
    Host host_;
};

}  // namespace qx::device
