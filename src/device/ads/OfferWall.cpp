/*
 * Runs the network's offer wall: init() subscribes to its events and returns a promise that the
 * availability event resolves, and showOfferWall() opens the wall if the kit has one ready. The
 * open, close and failure events keep the shown flag up to date, which the rewarded-video view
 * consults before it starts a video. Availability towards the player is a separate flag with its
 * own change signal. The mock answers at once and uses no events.
 */
#include "device/ads/OfferWall.h"

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"
#include "device/ads/IronSourceEventTypes.h"
#include "device/ads/IronSourceUtil.h"

namespace qx::device {

// Emits only on a real change, and stores the value first so that handlers reading it see the new
// state.
void OfferWallAdsServiceBase::setIsAvailable(bool value) {
    if (isAvailable_ == value) {
        return;
    }
    isAvailable_ = value;
    if (signal_) {
        signal_->emit();
    }
}

// Created on first request; until then setIsAvailable() has nobody to tell and skips the emit.
sigc::signal<void()>& OfferWallAdsServiceBase::availableChangeSignal() {
    if (!signal_) {
        signal_ = std::make_unique<sigc::signal<void()>>();
    }
    return *signal_;
}

IronSourceOfferWallAdsService::IronSourceOfferWallAdsService(runtime::IRuntime& runtime,
                                                             sdk::IAdNetworkKit& kit)
    : runtime_(runtime), kit_(kit), log_(logging::NullLogger::shared()) {}

// The listeners hold a raw this and must not outlive it.
IronSourceOfferWallAdsService::~IronSourceOfferWallAdsService() {
    for (auto& c : listeners_) {
        c.disconnect();
    }
}

void IronSourceOfferWallAdsService::setLogger(logging::LoggerPtr logger) {
    log_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

async::Promise<void> IronSourceOfferWallAdsService::init(std::unique_ptr<OfferWallProduct> offerWall) {
    // A repeated call shares the first promise, and the product passed with it is discarded.
    // dispose() clears init_, which is what allows a fresh start.
    if (init_) {
        return init_->promise();
    }
    init_ = std::make_unique<CompleteDeferred<void>>(runtime_);
    product_ = std::move(offerWall);
    log_->info("init");
    for (const char* type : IronSourceEventTypes::OFFER_WALL_EVENTS) {
        const std::string name = type;
        sigc::connection c =
            kit_.addEventListener(name, [this, name](const std::string& payload) { onEvent(name, payload); });
        // All or nothing: the subscriptions made so far are cut, so no partial set keeps
        // delivering events. The rejected promise stays in init_, so further calls return the same
        // failure until dispose().
        if (!c.connected()) {
            for (auto& made : listeners_) {
                made.disconnect();
            }
            listeners_.clear();
            const std::string reason = "cannot listen to " + name;
            log_->error("init error: {0}", reason);
            init_->reject(Error(reason));
            return init_->promise();
        }
        listeners_.push_back(c);
    }
    return init_->promise();
}

void IronSourceOfferWallAdsService::onEvent(const std::string& type, const std::string& payload) {
    IronSourceUtil::logEvent(*log_, type, payload);
    if (type == IronSourceEventTypes::ON_OFFER_WALL_AVAILABLE) {
        if (init_) {
            init_->resolve();
        }
    } else if (type == IronSourceEventTypes::ON_OFFER_WALL_OPENED) {
        isShowed_ = true;
    } else if (type == IronSourceEventTypes::ON_OFFER_WALL_CLOSED ||
               type == IronSourceEventTypes::ON_OFFER_WALL_SHOW_FAILED) {
        isShowed_ = false;
    }
}

async::Promise<void> IronSourceOfferWallAdsService::showOfferWall(
    const std::optional<std::string>& placementName) {
    if (!kit_.isOfferwallAvailable()) {
        log_->error("offerWall not available");
        return async::Promise<void>::rejected(runtime_, async::makeError<Error>("OfferWall not available"));
    }
    log_->info("show offerWall, placementName: {0}", placementName ? *placementName : std::string("null"));
    kit_.showOfferwall(placementName);
    isShowed_ = true;
    // Resolves once the show has been requested, not when the player closes the wall.
    return async::Promise<void>::resolved(runtime_);
}

void IronSourceOfferWallAdsService::dispose() {
    for (auto& c : listeners_) {
        c.disconnect();
    }
    listeners_.clear();
    dropProductAndSignal();
    init_.reset();
    isShowed_ = false;
}

// Unlike the real service, each call replaces the product and succeeds immediately.
async::Promise<void> MockOfferWallAdsService::init(std::unique_ptr<OfferWallProduct> offerWall) {
    product_ = std::move(offerWall);
    return async::Promise<void>::resolved(runtime_);
}

async::Promise<void> MockOfferWallAdsService::showOfferWall(const std::optional<std::string>&) {
    return async::Promise<void>::resolved(runtime_);
}

}  // namespace qx::device
