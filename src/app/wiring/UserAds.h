#pragma once

#include <functional>
#include <memory>

#include "app/startup/GetMyUserInfoCommand.h"
#include "platform/async/Promise.h"
#include "platform/inject/Injector.h"

namespace qx::device {
class IRewardedVideoAdsService;
class IOfferWallAdsService;
struct PromoSettings;
}  // namespace qx::device
namespace qx {
class ApplicationProperties;
}

namespace qx::app {

// The ads of the run and their set-up from the player's own information: the
// partners' promo videos, the rewarded video (on the desktop only the promo player,
// on the layer above every stage layer), the offer wall and, on phones, the ad
// network's start once per run. Made on the first request, once the properties are in.
class UserAds final : public IUserAdsSetUp {
public:
    explicit UserAds(inject::Injector& injector);
    ~UserAds() override;

    void setUp(const GetMyUserInfoContract& info) override;

    // After a promo view: the partner event with the device's country and public address.
    void sendPartnerEvent();

    // The whole rewarded-video view that the lobby and the market offer: load, show,
    // the partner event after a promo view, the toasts and the next pause. Settles
    // when the view has ended either way; a second call while one runs gets the same
    // promise. Before the set-up it rejects.
    async::Promise<void> watchRewardedVideo();

    device::IRewardedVideoAdsService& rewardedVideo();
    device::IOfferWallAdsService& offerWall();
    // A rewarded promo video is on screen (the flag of Olymp Trade's table).
    bool isVideoShowed() const;

private:
    struct Parts;
    inject::Injector& injector_;
    std::unique_ptr<Parts> parts_;
};

// Whether a partner's promo video is on screen now; false while the ads are not made.
// Activation asks it before it gives the sound back, so it must not make them.
struct PromoVideoState {
    std::function<bool()> isVideoShowed;
};

// The partners' hosts and ids of the properties; a missing key gives an empty text.
device::PromoSettings promoSettingsFromProperties(const ApplicationProperties& properties);

}  // namespace qx::app
