/*
 * Names the network's events and groups them into the two lists that the rewarded-video provider
 * and the offer wall loop over to subscribe. The handlers later compare the received name with the
 * same constants, so subscription and handling cannot drift apart in spelling.
 */
#pragma once

namespace qx::device {

// The advertising network's events the application handles.
struct IronSourceEventTypes {
    // The strings are the names given to the kit's addEventListener(), so they must match its
    // spelling exactly, including "Offerwall" with a small w.
    static constexpr const char* ON_OFFER_WALL_AVAILABLE = "onOfferwallAvailable";
    static constexpr const char* ON_OFFER_WALL_OPENED = "onOfferwallOpened";
    static constexpr const char* ON_OFFER_WALL_SHOW_FAILED = "onOfferwallShowFailed";
    static constexpr const char* ON_OFFER_WALL_AD_CREDITED = "onOfferwallAdCredited";
    static constexpr const char* ON_GET_OFFER_WALL_CREDITS_FAILED = "onGetOfferwallCreditsFailed";
    static constexpr const char* ON_OFFER_WALL_CLOSED = "onOfferwallClosed";
    static constexpr const char* ON_REWARDED_VIDEO_AD_OPENED = "onRewardedVideoAdOpened";
    static constexpr const char* ON_REWARDED_VIDEO_AD_CLOSED = "onRewardedVideoAdClosed";
    static constexpr const char* ON_REWARDED_VIDEO_AVAILABILITY_CHANGED =
        "onRewardedVideoAvailabilityChanged";
    static constexpr const char* ON_REWARDED_VIDEO_AD_STARTED = "onRewardedVideoAdStarted";
    static constexpr const char* ON_REWARDED_VIDEO_AD_ENDED = "onRewardedVideoAdEnded";
    // Carries the reward but does not end the show; IronRewardedVideoSdk waits for the close event
    // to pay it.
    static constexpr const char* ON_REWARDED_VIDEO_AD_REWARDED = "onRewardedVideoAdRewarded";
    static constexpr const char* ON_REWARDED_VIDEO_AD_SHOW_FAILED = "onRewardedVideoAdShowFailed";
    static constexpr const char* ON_REWARDED_VIDEO_AD_CLICKED = "onRewardedVideoAdClicked";

    // An event missing from this list never reaches the provider's handler.
    static constexpr const char* REWARDED_VIDEO_EVENTS[] = {
        ON_REWARDED_VIDEO_AD_OPENED,
        ON_REWARDED_VIDEO_AD_CLOSED,
        ON_REWARDED_VIDEO_AVAILABILITY_CHANGED,
        ON_REWARDED_VIDEO_AD_STARTED,
        ON_REWARDED_VIDEO_AD_ENDED,
        ON_REWARDED_VIDEO_AD_REWARDED,
        ON_REWARDED_VIDEO_AD_SHOW_FAILED,
        ON_REWARDED_VIDEO_AD_CLICKED,
    };
    // If one of these cannot be subscribed, the offer wall's init() drops those already made and
    // rejects.
    static constexpr const char* OFFER_WALL_EVENTS[] = {
        ON_OFFER_WALL_AVAILABLE,          ON_OFFER_WALL_OPENED,
        ON_OFFER_WALL_SHOW_FAILED,        ON_OFFER_WALL_AD_CREDITED,
        ON_GET_OFFER_WALL_CREDITS_FAILED, ON_OFFER_WALL_CLOSED,
    };
};

}  // namespace qx::device
