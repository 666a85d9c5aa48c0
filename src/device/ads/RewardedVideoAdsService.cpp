/*
 * Runs rewarded videos through a set of interchangeable providers and keeps the market product in
 * step with the views. init builds the providers from a factory and picks one, loadVideo and
 * showVideo go to the current one, and a finished show updates the product's amount and last view
 * time. A timer then turns that time into a countdown that disables the product until the pause is
 * over. Promise handlers can outlive a set-up, so they compare a generation number, raised by
 * dispose, before they touch the service.
 */
#include "device/ads/RewardedVideoAdsService.h"

#include <climits>
#include <cmath>

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"

namespace qx::device {

RewardedVideoAdsService::RewardedVideoAdsService(runtime::IRuntime& runtime, const CurrentDateTimeUtil& clock)
    : runtime_(runtime), clock_(clock), log_(logging::NullLogger::shared()) {}

RewardedVideoAdsService::~RewardedVideoAdsService() {
    dispose();
}

void RewardedVideoAdsService::setLogger(logging::LoggerPtr logger) {
    // A null logger is replaced by the silent one, so log_ can be used without a check.
    log_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void RewardedVideoAdsService::init(std::unique_ptr<AdsMarketProduct> product) {
    product_ = std::move(product);
    // dispose() clears the factory, so it has to be set again before each new init.
    if (!factory_) {
        throw Error(FACTORY_NULL);
    }
    sdks_ = factory_();
    std::vector<async::Promise<void>> inits;
    for (auto& [key, sdk] : sdks_) {
        inits.push_back(sdk->init());
        // The first provider becomes the current one unless an id is already set; dispose() leaves
        // that id in place for the next init.
        if (!currentId_) {
            currentId_ = key;
        }
    }
    // The weak pointer tells whether the service still exists, and the number whether it has been
    // disposed since. The pointer must be tested first, because this may be gone.
    std::weak_ptr<int> alive = generation_;
    const int generation = *generation_;
    async::whenAll(runtime_, inits).then([this, alive, generation] {
        if (alive.expired() || *alive.lock() != generation) {
            return;  // disposed since: a new set-up has its own signal
        }
        if (initSignal_) {
            initSignal_->emit();
        }
    });
}

void RewardedVideoAdsService::dispose() {
    // Raised before the providers are disposed: their pending shows are rejected below, and the
    // handlers must see an old generation and do nothing.
    ++*generation_;
    watched_.reset();
    views_ = 0;
    factory_ = nullptr;
    if (timer_) {
        timer_->dispose();
        timer_.reset();
    }
    // Moved out first: a provider's dispose may settle a show whose handlers read the set.
    RewardedVideoSdks sdks = std::move(sdks_);
    sdks_.clear();
    for (auto& entry : sdks) {
        entry.second->dispose();
    }
    if (product_) {
        product_->dispose();
        product_.reset();
    }
    initSignal_.reset();
}

std::string RewardedVideoAdsService::notFoundText() const {
    return std::string(SDK_NOT_FOUND) + (currentId_ ? *currentId_ : "null");
}

// Gives null when no id is set or when the set has no provider under it, for example after
// dispose().
IRewardedVideoSdk* RewardedVideoAdsService::current() const {
    if (currentId_) {
        for (const auto& [key, sdk] : sdks_) {
            if (key == *currentId_) {
                return sdk.get();
            }
        }
    }
    return nullptr;
}

bool RewardedVideoAdsService::isSupported() const {
    IRewardedVideoSdk* sdk = current();
    if (!sdk) {
        log_->error("{0}", notFoundText());
        return false;
    }
    return sdk->isSupported();
}

bool RewardedVideoAdsService::isShowed() const {
    IRewardedVideoSdk* sdk = current();
    if (!sdk) {
        log_->error("{0}", notFoundText());
        return false;
    }
    return sdk->isShowed();
}

// A missing or unsupported provider is reported through a rejected promise rather than an
// exception.
async::Promise<void> RewardedVideoAdsService::loadVideo() {
    IRewardedVideoSdk* sdk = current();
    if (!sdk) {
        return async::Promise<void>::rejected(runtime_, async::makeError<Error>(notFoundText()));
    }
    if (!sdk->isSupported()) {
        return async::Promise<void>::rejected(runtime_, async::makeError<Error>(NOT_SUPPORTED));
    }
    async::Promise<void> loaded = sdk->loadVideo();
    // The handlers hold their own copy of the logger, so they work even after the service is gone.
    logging::LoggerPtr log = log_;
    loaded.then([log] { log->debug("loadVideo complete"); });
    loaded.fail([log](const async::Error& e) { log->warn("loadVideo error: {0}", async::describe(e)); });
    return loaded;
}

async::Promise<RewardItem> RewardedVideoAdsService::showVideo() {
    IRewardedVideoSdk* sdk = current();
    if (!sdk) {
        return async::Promise<RewardItem>::rejected(runtime_, async::makeError<Error>(notFoundText()));
    }
    if (!sdk->isSupported()) {
        return async::Promise<RewardItem>::rejected(runtime_, async::makeError<Error>(NOT_SUPPORTED));
    }
    async::Promise<RewardItem> shown = sdk->showVideo();
    // A provider may return the same promise for a second call during a show. Attaching the
    // handlers again would count the view twice and reload twice.
    if (watched_ && watched_->isSameAs(shown)) {
        return shown;  // the show under way: its view is counted once
    }
    watched_ = shown;
    std::weak_ptr<int> alive = generation_;
    const int generation = *generation_;
    auto current = [alive, generation] { return !alive.expired() && *alive.lock() == generation; };
    shown.then([this, current](const RewardItem& item) {
        if (!current() || !product_) {
            return;
        }
        const double expected = product_->currency().amount();
        // A positive amount from the provider overrides the product's: with 5 expected, a reported
        // 7 sets it to 7. A report of 0 leaves the 5 alone.
        if (item.rewardAmount() > 0 && item.rewardAmount() != expected) {
            log_->fatal("Wrong reward amount, expected: {0}, actual: {1}", expected, item.rewardAmount());
            product_->currency().setAmount(item.rewardAmount());
        }
        product_->setLastViewDateTime(clock_.getServerDateTime());
        views_ += 1;
        // The next video is requested after a success and also after a failure, so one failed show
        // does not stop the preloading.
        if (reload_) {
            loadVideo();
        }
    });
    shown.fail([this, current](const async::Error& e) {
        if (!current()) {
            return;
        }
        log_->error("showVideo error: {0}", async::describe(e));
        if (reload_) {
            loadVideo();
        }
    });
    return shown;
}

// Starts the countdown from the last view. With a last view at 1,000,000 ms and a pause of 30
// seconds the end is 1,030,000 ms. The timer object and its listener are made once and reused
// until dispose().
void RewardedVideoAdsService::startTimer() {
    if (!product_) {
        return;
    }
    if (!timer_) {
        timer_ = std::make_unique<DateTimer>(runtime_);
        timer_->setCurrentDateTimeCallback([this] { return clock_.getServerDateTime(); });
        timer_->addTimerUpdateListener([this](DateTimer& timer) { onTick(timer); });
    }
    timer_->setStartDateTime(product_->lastViewDateTime());
    timer_->setEndDateTime(product_->lastViewDateTime() + pause_ * 1000.0);
    timer_->start();
}

void RewardedVideoAdsService::stopTimer() {
    if (timer_) {
        timer_->stop();
    }
}

// While time is left the product shows it and stays disabled; at zero it is enabled and the timer
// stops itself.
void RewardedVideoAdsService::onTick(DateTimer& timer) {
    if (!product_) {
        return;
    }
    const double left = timer.timeLeft();
    if (left > 0) {
        product_->setTimeLeftMilliseconds(left);
        product_->setIsEnabled(false);
    } else {
        product_->setTimeLeftMilliseconds(0);
        product_->setIsEnabled(true);
        timer.stop();
    }
}

void RewardedVideoAdsService::setIsAvailable(bool value) {
    if (product_) {
        product_->setIsAvailable(value);
    }
}

void RewardedVideoAdsService::setIsEnabled(bool value) {
    if (product_) {
        product_->setIsEnabled(value);
    }
}

// Cuts the fraction and clamps to the 32-bit range, since an out-of-range conversion is undefined.
// 12.9 gives 12, 3e9 gives INT32_MAX and NaN gives 0.
std::int32_t RewardedVideoAdsService::rewardAmount() const {
    if (!product_) {
        return 0;
    }
    const double amount = std::trunc(product_->currency().amount());
    // Written as a negated range test so that NaN, which fails both comparisons, also lands in
    // this branch.
    if (!(amount > INT32_MIN && amount < INT32_MAX)) {
        return std::isnan(amount) ? 0 : (amount > 0 ? INT32_MAX : INT32_MIN);
    }
    return static_cast<std::int32_t>(amount);
}

void RewardedVideoAdsService::setLastAdsViewDateTime(double ms) {
    if (product_) {
        product_->setLastViewDateTime(ms);
    }
}

// True once more than the pause has passed since the last view; with 30 seconds, 30,000 ms is
// still false and 30,001 ms is true.
bool RewardedVideoAdsService::isLastAdsTimeLeft() const {
    if (!product_) {
        return false;
    }
    return clock_.getServerDateTime() - product_->lastViewDateTime() > pause_ * 1000.0;
}

// Created on first request, and init emits nothing if no one has asked for it. dispose() destroys
// it, so listeners must connect again for a new set-up.
sigc::signal<void()>& RewardedVideoAdsService::initSignal() {
    if (!initSignal_) {
        initSignal_ = std::make_unique<sigc::signal<void()>>();
    }
    return *initSignal_;
}

}  // namespace qx::device
