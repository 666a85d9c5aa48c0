/*
 * Turns configuration and player profile into a ready rewarded-video service and offer wall, then
 * runs a single view from request to cool-down. Set-up reads the settings, builds a factory for
 * the providers and hands both to the service, after which RewardedVideoView::watch() picks a
 * provider, loads, shows and restarts the pause. The two partner helpers carry a shared "video is
 * showing" flag, raised before a show and lowered by the promo's hide callback or by a failed
 * show. The pause rule is applied both at set-up and after a finished view, so the two must keep
 * using the same settings.
 */
#include "device/ads/AdsSetup.h"

#include <charconv>
#include <cmath>

#include "base/ApplicationProperties.h"
#include "core/time/TimeUtil.h"

namespace qx::device {
namespace {

// Writes to out only when the whole text is a number: "20" is taken, while "20s" stops before the
// end and leaves the caller's default in place. A leading space or plus sign also fails, as
// std::from_chars skips neither.
void readNumber(const ApplicationProperties& properties, const char* key, double& out) {
    if (!properties.hasProperty(key)) {
        return;
    }
    const std::string& text = properties.getProperty(key);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size()) {
        out = value;
    }
}

// An empty text and one that does not parse both give 0, so a damaged date counts as no earlier
// view instead of breaking the set-up.
double lastViewMilliseconds(const std::string& iso) {
    if (iso.empty()) {
        return 0;
    }
    try {
        return static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(iso)));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

RewardedVideoSettings RewardedVideoSettings::fromProperties(const ApplicationProperties& properties) {
    RewardedVideoSettings s;
    readNumber(properties, "rewardedVideoAmount", s.rewardedVideoAmount);
    readNumber(properties, "everyTimeRewardedVideoPauseSeconds", s.everyTimeRewardedVideoPauseSeconds);
    readNumber(properties, "pauseRewardedVideoEveryTime", s.pauseRewardedVideoEveryTime);
    readNumber(properties, "defaultRewardedVideoPauseSeconds", s.defaultRewardedVideoPauseSeconds);
    return s;
}

double rewardedVideoPauseSeconds(double adsViews, const RewardedVideoSettings& settings) {
    const double every = settings.pauseRewardedVideoEveryTime;
    // Written as a negated comparison so that NaN is caught together with 0 and negative values.
    // Views that are infinite or NaN would make fmod return NaN, so they take the short pause here
    // as well.
    if (!(every > 0) || !std::isfinite(adsViews)) {
        return settings.defaultRewardedVideoPauseSeconds;
    }
    // With the defaults, 10 views give fmod(10, 5) = 0 and a pause of 2400 seconds, while 7 views
    // leave 2 and give 20 seconds. A count of 0 is a multiple too and gets the long pause.
    return std::fmod(adsViews, every) == 0 ? settings.everyTimeRewardedVideoPauseSeconds
                                           : settings.defaultRewardedVideoPauseSeconds;
}

void registerPartnerVideos(const AdsEnvironment& env) {
    if (env.binomo.isAvailableByCountry(env.countryCode)) {
        env.binomo.registerVideos();
    }
    if (env.olympTrade.isAvailableByCountry(env.countryCode)) {
        env.olympTrade.registerVideos();
    }
}

RewardedVideoSdksFactory makeRewardedVideoSdksFactory(const AdsEnvironment& env, logging::LoggerPtr logger) {
    // The lambda keeps its own copy of env, so it can run after the caller's struct is gone, but
    // the references inside that copy still point at the caller's services. Each call builds a new
    // set of providers.
    return [env, logger] {
        RewardedVideoSdks sdks;
        if (env.isPhone) {
            auto iron = std::make_unique<IronRewardedVideoSdk>(env.runtime, env.kit, env.globalUserId);
            iron->setLogger(logger);
            sdks.emplace_back(IronRewardedVideoSdk::TYPE, std::move(iron));
        }
        // On phones the network's provider is already in the list, so the promo comes second. Off
        // phones the country is not checked, which keeps the list from being empty there.
        if (!env.isPhone || env.olympTrade.isAvailableByCountry(env.countryCode)) {
            const PartnerTable::Videos* videos = env.olympTrade.getVideosByCountry(env.countryCode);
            // The lookup may return null, for instance off phones in a country the partner does
            // not list; the promo then starts with an empty video table. The table is copied, so
            // the provider does not depend on the helper's storage.
            PromoRewardedVideoData data(videos ? *videos : PartnerTable::Videos{},
                                        env.olympTrade.getURLByPlatform());
            // Undoes what setPartnersShowing(true) did before the show. It captures the helpers'
            // addresses, not env, so it stays usable for as long as the helpers themselves live.
            auto onHide = [olympTrade = &env.olympTrade, binomo = &env.binomo, setMute = env.setMute] {
                olympTrade->isVideoShowed = false;
                binomo->isVideoShowed = false;
                if (setMute) {
                    setMute(false);
                }
            };
            auto promo = std::make_unique<PromoRewardedVideoSdk>(
                PromoRewardedVideoSdk::Services{env.runtime, env.player, env.layer, env.keys, env.browser,
                                                env.random},
                std::move(data), onHide);
            promo->setLogger(logger);
            if (!env.isPhone) {
                promo->setIsClosedOnBackButton(false);
                promo->setSoundVolume(0.1);
            }
            sdks.emplace_back(PromoRewardedVideoSdk::TYPE, std::move(promo));
        }
        return sdks;
    };
}

void setUpRewardedVideo(IRewardedVideoAdsService& service, logging::LoggerPtr logger,
                        RewardedVideoSdksFactory factory, const RewardedVideoSettings& settings,
                        const AdsUserInfo& user, double deviceNowMs) {
    // The old set-up is disposed of before anything new is handed over, and the logger and factory
    // go in before init() so that they are in place when it runs.
    service.dispose();
    service.setLogger(std::move(logger));
    service.setSdksFactory(std::move(factory));
    service.init(std::make_unique<AdsMarketProduct>(
        app::Currency(app::Currency::CHIPS, settings.rewardedVideoAmount), deviceNowMs));
    service.setAdsViews(std::isfinite(user.adsViews) ? user.adsViews : 0);
    service.setLastAdsViewDateTime(lastViewMilliseconds(user.lastAdsView));
    service.setIsAvailable(!user.isPaid);
    // Reads the count back from the service, so it must follow setAdsViews(). The timer check
    // below in turn needs both the last view time and this delay to be set.
    service.setShowAdDelaySeconds(rewardedVideoPauseSeconds(service.adsViews(), settings));
    if (!service.isLastAdsTimeLeft()) {
        service.startTimer();
    }
}

void setUpOfferWall(IOfferWallAdsService& wall, logging::LoggerPtr logger, const AdsUserInfo& user,
                    bool isIOS) {
    if (!wall.isAvailable()) {
        return;
    }
    wall.setLogger(std::move(logger));
    wall.init(std::make_unique<OfferWallProduct>(app::Currency(app::Currency::CHIPS, 3'000'000)));
    // Once this has set false for a paying player or on iOS, later calls return at the top until
    // something else makes the wall available again. The promise of init() is not waited for.
    wall.setIsAvailable(!user.isPaid && !isIOS);
}

void sendPromoPartnerEvent(server::IPokerUserProvider& provider,
                           const std::optional<std::string>& countryCode,
                           const std::optional<std::string>& ipAddress) {
    provider.differentReview("binomo", countryCode, ipAddress).execute();
}

RewardedVideoView::RewardedVideoView(IRewardedVideoAdsService& service, IOfferWallAdsService& wall,
                                     const AdsEnvironment& env, const RewardedVideoSettings& settings,
                                     Host host)
    : service_(service), wall_(wall), env_(env), settings_(settings), host_(std::move(host)) {}

void RewardedVideoView::setPartnersShowing(bool showing) {
    env_.olympTrade.isVideoShowed = showing;
    env_.binomo.isVideoShowed = showing;
    if (env_.setMute) {
        env_.setMute(showing);
    }
}

// The promise resolves on every path, failed load and failed show included, so a caller learns
// that the view is over but not whether a reward was earned. The continuations use this object, so
// it must live until the promise settles.
async::Promise<void> RewardedVideoView::watch() {
    if (env_.isPhone) {
        const double views = service_.adsViews();
        // Counts 0, 4 and 8 go to the promo, and 5, 6 and 7 to the network, provided the partner
        // allows the country. The choice must precede loadVideo(), which works on the current
        // provider. Off phones the current provider is left as it is.
        const bool promoTurn = env_.olympTrade.isAvailableByCountry(env_.countryCode) &&
                               std::isfinite(views) && std::fmod(views, 4) == 0;
        service_.setCurrentSdkID(promoTurn ? PromoRewardedVideoSdk::TYPE : IronRewardedVideoSdk::TYPE);
    }
    auto done = std::make_shared<async::Deferred<void>>(env_.runtime);
    service_.loadVideo()
        .then([this, done] {
            // Loading takes time, and the offer wall or another video may have come up meanwhile;
            // the view then ends quietly, with no flags raised and no toast.
            if (wall_.isShowed() || service_.isShowed()) {
                done->resolve();
                return;
            }
            // Raised before showVideo() so that the application's sound is already muted when the
            // video starts.
            setPartnersShowing(true);
            service_.showVideo()
                .then([this, done](const RewardItem&) {
                    if (service_.currentSdkID() == std::optional<std::string>(PromoRewardedVideoSdk::TYPE) &&
                        host_.sendPartnerEvent) {
                        host_.sendPartnerEvent();
                    }
                    if (host_.showToast) {
                        host_.showToast("view.videoAds.gained", {std::to_string(service_.rewardAmount())},
                                        false);
                    }
                    // The count is read again after the view, because it decides between the long
                    // and the short pause for the next one.
                    service_.setShowAdDelaySeconds(rewardedVideoPauseSeconds(service_.adsViews(), settings_));
                    if (!service_.isLastAdsTimeLeft()) {
                        service_.startTimer();
                    }
                    done->resolve();
                })
                .fail([this, done](const async::Error&) {
                    // A failed show may not reach the promo's hide callback, so without this the
                    // partners could stay marked as showing and the sound muted.
                    setPartnersShowing(false);
                    done->resolve();
                });
        })
        .fail([this, done](const async::Error&) {
            // Nothing was flagged or muted before the load finished, so a failed load has only the
            // message to show.
            if (host_.showToast) {
                host_.showToast("view.videoAds.errorLoadVideo", {}, true);
            }
            done->resolve();
        });
    return done->promise();
}

}  // namespace qx::device
