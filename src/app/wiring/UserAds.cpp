/*
 * Builds the ad objects of a run once and keeps them together in one Parts object, whose members
 * refer to each other. Pictures decoded by the player are passed by a signal to the layer that
 * draws them, while the rewarded video and the offer wall are handed out by reference. setUp has
 * to run before a rewarded video can be watched, because it fills the environment that each view
 * is built on. A view reports back through callbacks that look up the toast services at the moment
 * they are needed.
 */
#include "app/wiring/UserAds.h"

#include <optional>

#include "base/ApplicationProperties.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "device/PublicIPAddress.h"
#include "device/SoundService.h"
#include "device/ads/AdsSetup.h"
#include "device/ads/OfferWall.h"
#include "device/ads/PromoPartners.h"
#include "device/ads/PromoVideoLayer.h"
#include "device/ads/RewardedVideoAdsService.h"
#include "platform/media/FfmpegProgressivePlayer.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"
#include "platform/sdk/IAdNetworkKit.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/ui/IAssetManager.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/IPokerUserProvider.h"
#include "theme/popups/IPromptManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/records/UserContracts.h"

namespace qx::app {

namespace {

// In logical units: the pixel size is this times the stage's scale set, so 20 becomes 40 pixels at
// a scale set of 2.
constexpr double kCloseButtonUnits = 20;

std::string property(const ApplicationProperties& properties, const std::string& key) {
    return properties.hasProperty(key) ? properties.getProperty(key) : std::string();
}

// Called once, while Parts is built. The texture chosen then is the one given to the layer, so a
// pack that loads later does not replace the plain square through this function.
std::shared_ptr<scene::Texture> closeButton(inject::Injector& injector, const scene::Stage& stage) {
    if (auto assets = injector.tryGetInstance<ui::IAssetManager>()) {
        if (auto texture = assets->getTexture("close_button")) {
            return texture;
        }
    }
    // Before the packs are in: a plain light square of the button's size.
    const double scale = stage.scaleSet();
    // The cast drops any fraction of a pixel. The scale goes along with the texture, so that the
    // pixel size and the scale it was computed from stay together.
    const int pixels = static_cast<int>(kCloseButtonUnits * scale);
    return scene::Texture::solid(pixels, pixels, scene::Color{0xFF, 0xFF, 0xFF, 0xFF}, scale);
}

}  // namespace

device::PromoSettings promoSettingsFromProperties(const ApplicationProperties& properties) {
    device::PromoSettings settings;
    settings.videoHost = property(properties, "promoVideoHost");
    settings.olympTradeHost = property(properties, "olympTradeHost");
    settings.olympTradeAffiliateId = property(properties, "olympTradeAffiliateId");
    settings.appsFlyerHost = property(properties, "appsFlyerHost");
    settings.binomoIosAppId = property(properties, "binomoIosAppId");
    settings.binomoAndroidPackage = property(properties, "binomoAndroidPackage");
    settings.binomoAffiliateSubId = property(properties, "binomoAffiliateSubId");
    return settings;
}

// In the order they are needed: each part refers to those above it.
struct UserAds::Parts {
    // Members are initialised in the order they are declared, not the order of this list, so a new
    // member must be declared below whatever it uses. The settings read the properties at once,
    // which means props must not be null, and both partner helpers are then built from those
    // settings.
    Parts(inject::Injector& injector, runtime::IRuntime& rt, scene::Stage& stage,
          std::shared_ptr<ApplicationProperties> props)
        : runtime(rt),
          platform(rt.platform().platform),
          properties(std::move(props)),
          keys(injector.getInstance<PriorityKeyDownEventDispatcher>()),
          browser(injector.getInstance<sdk::IUrlOpener>()),
          settings(promoSettingsFromProperties(*properties)),
          olympTrade(settings),
          binomo(settings, platform == runtime::Platform::IOS),
          player(rt),
          layer(
              stage, rt,
              [&stage] {
                  // Measured on each call, so a changed viewport is seen the next time the layer
                  // asks. The stage is captured by reference and must outlive the layer.
                  return device::PromoVideoLayer::Geometry{static_cast<double>(stage.stageWidth()),
                                                           static_cast<double>(stage.stageHeight()),
                                                           stage.contentScaleFactor(), 96};
              },
              closeButton(injector, stage)),
          random(std::make_unique<SeededRandomSource>()),
          rewarded(rt, *injector.getInstance<CurrentDateTimeUtil>()) {
        // The wall is chosen here rather than in the list because its class depends on the
        // platform: phones get the ad network's wall over the kit, the desktop a mock that needs
        // the runtime alone.
        if (isPhone()) {
            wall = std::make_unique<device::IronSourceOfferWallAdsService>(rt, kit);
        } else {
            wall = std::make_unique<device::MockOfferWallAdsService>(rt);
        }
        // Capturing this is sound because Parts stays at one heap address for its whole life, held
        // by a unique_ptr.
        pictures = player.pictureChanged().connect([this] {
            const auto& picture = player.picture();
            layer.setPicture(picture.width, picture.height, picture.rgba);
        });
    }
    // Runs before any member is destroyed. The layer goes before the player, being declared after
    // it, so without this a late picture signal could reach a layer that no longer exists.
    ~Parts() { pictures.disconnect(); }

    bool isPhone() const { return platform != runtime::Platform::Desktop; }

    runtime::IRuntime& runtime;
    runtime::Platform platform;
    std::shared_ptr<ApplicationProperties> properties;
    // Held for the rewarded video, which lets go of its key listener when it goes.
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys;
    std::shared_ptr<sdk::IUrlOpener> browser;
    device::PromoSettings settings;
    device::OlympTradeHelper olympTrade;
    device::BinomoHelper binomo;
    // Declared above the wall and the environment, which refer to it, so that it is destroyed
    // after both.
    sdk::ScriptedAdNetworkKit kit;
    media::FfmpegProgressivePlayer player;
    device::PromoVideoLayer layer;
    Random random;
    device::RewardedVideoAdsService rewarded;
    std::unique_ptr<device::IOfferWallAdsService> wall;
    sigc::connection pictures;
    // The set-up's environment, kept for the views offered later.
    std::optional<device::AdsEnvironment> env;
    // The promise of the latest view. It stays here after it settles, which is why
    // watchRewardedVideo asks whether it is pending and not just whether it is set.
    std::optional<async::Promise<void>> watching;
};

UserAds::UserAds(inject::Injector& injector)
    : injector_(injector),
      parts_(std::make_unique<Parts>(injector, *injector.getInstance<runtime::IRuntime>(),
                                     *injector.getInstance<scene::Stage>(),
                                     injector.getInstance<ApplicationProperties>())) {}

// Defined here because deleting Parts needs its full definition, which the header does not have.
UserAds::~UserAds() = default;

device::IRewardedVideoAdsService& UserAds::rewardedVideo() {
    return parts_->rewarded;
}

device::IOfferWallAdsService& UserAds::offerWall() {
    return *parts_->wall;
}

// Reads the flag of the same helper that setUp puts into the environment, so what a promo view
// sets there shows here.
bool UserAds::isVideoShowed() const {
    return parts_->olympTrade.isVideoShowed;
}

// Country and address are optional and go out as nullopt when their service is not mapped. The
// provider is dereferenced directly, so the connection service must already have one under this
// name.
void UserAds::sendPartnerEvent() {
    auto location = injector_.tryGetInstance<device::LocationData>();
    auto ip = injector_.tryGetInstance<device::PublicIPAddress>();
    auto provider =
        injector_.getInstance<server::IConnectionService>()->getProviderAs<server::IPokerUserProvider>(
            "PokerUserProvider");
    device::sendPromoPartnerEvent(*provider, location ? location->countryCode : std::nullopt,
                                  ip ? ip->IP() : std::nullopt);
}

async::Promise<void> UserAds::watchRewardedVideo() {
    Parts& p = *parts_;
    // A rejected promise instead of an exception lets callers treat a missing set-up like any
    // other failed view.
    if (!p.env) {
        return async::Promise<void>::rejected(p.runtime,
                                              async::makeError<Error>("Rewarded video is not set up"));
    }
    // A settled promise falls through, so a new view can start once the previous one has ended.
    if (p.watching && p.watching->isPending()) {
        return *p.watching;
    }
    device::RewardedVideoView::Host host;
    // The host's callbacks hold a plain this, so this object must outlive a running view.
    host.sendPartnerEvent = [this] { sendPartnerEvent(); };
    host.showToast = [this](const std::string& key, const std::vector<std::string>& params, bool error) {
        auto prompts = injector_.tryGetInstance<theme::IPromptManager>();
        auto texts = injector_.tryGetInstance<locale::ILocaleUtil>();
        // The toast is dropped without an error when either service is missing, and the view
        // carries on.
        if (!prompts || !texts) {
            return;
        }
        locale::PhraseValues values(params.begin(), params.end());
        prompts->showPrompt(texts->getPhraseWith(key, values),
                            error ? theme::PromptIcon::ICON_ERROR : theme::PromptIcon::ICON_INFO);
    };
    // The view's callbacks refer to it: it lives until its view has ended.
    auto view = std::make_shared<device::RewardedVideoView>(
        p.rewarded, *p.wall, *p.env, device::RewardedVideoSettings::fromProperties(*p.properties),
        std::move(host));
    // The empty continuation exists to own the view until the watch settles. The promise it yields
    // is the one stored, and that is what a second caller receives.
    p.watching = view->watch().then([view] {});
    return *p.watching;
}

// The environment comes first because the partner videos and the video factory below are made from
// it. The profile in info is dereferenced without a test and must be present.
void UserAds::setUp(const GetMyUserInfoContract& info) {
    Parts& p = *parts_;
    auto logger = injector_.getInstance<logging::ILogger>();
    auto user = injector_.getInstance<UserApplicationModel>();
    auto location = injector_.tryGetInstance<device::LocationData>();
    auto ip = injector_.tryGetInstance<device::PublicIPAddress>();
    // emplace destroys the environment of an earlier set-up, so references to the old one must not
    // be kept across a second call. From here on watchRewardedVideo no longer rejects.
    const device::AdsEnvironment& env = p.env.emplace(device::AdsEnvironment{
        p.runtime, p.kit, p.player, p.layer, *p.keys, *p.browser, p.random, p.olympTrade, p.binomo,
        // Taken now: a promo taken down while the run ends calls this when the injector is
        // going away.
        [sound = std::weak_ptr<device::SoundService>(injector_.tryGetInstance<device::SoundService>())](
            bool mute) {
            // When the sound service is already gone there is nothing left to mute, and the call
            // does nothing.
            if (auto live = sound.lock()) {
                live->setMute(mute);
            }
        },
        p.isPhone(), location ? location->countryCode : std::nullopt, user->globalUserId()});
    const auto& profile = *info.profile;
    const device::AdsUserInfo ads{profile.adsViews, profile.lastAdsView.value_or(std::string()), info.isPaid};
    device::registerPartnerVideos(env);
    logger->debug("rewardedVideo lastAdsView: {0}, adsViews: {1}, isPaid: {2}", ads.lastAdsView, ads.adsViews,
                  ads.isPaid);
    device::setUpRewardedVideo(p.rewarded, logger, device::makeRewardedVideoSdksFactory(env, logger),
                               device::RewardedVideoSettings::fromProperties(*p.properties), ads,
                               static_cast<double>(p.runtime.wallClockMilliseconds()));
    device::setUpOfferWall(*p.wall, logger, ads, p.platform == runtime::Platform::IOS);
    // The initialized() test lets setUp run again without starting the ad network twice. The
    // desktop never gets here.
    if (p.isPhone() && !device::IronSdkInitializer::initialized()) {
        const std::string key =
            property(*p.properties, p.platform == runtime::Platform::IOS ? "ironAppId_ios" : "ironAppId");
        const auto address = ip ? ip->IP() : std::nullopt;
        logger->debug("initIronSDK, ipAddress: {0}", address.value_or(std::string()));
        // One text built from the public address serves both the offer wall and the rewarded
        // video. It is set before init, which ends the chain.
        const std::string parameters = device::IronSdkInitializer::ipParameters(address);
        device::IronSdkInitializer(p.kit)
            .setUserId(user->globalUserId())
            .setIronSourceOfferwallCustomParams(parameters)
            .setRewardedVideoServerParameters(parameters)
            .init(key, {"rewardedvideo", "offerwall"});
    }
}

}  // namespace qx::app
