/*
 * Sends analytics events and error reports to the Firebase kits on phones; elsewhere events are
 * ignored and error calls become lines of text. Each factory chooses its tracker on the first
 * getInstance, initialises it and keeps it for later calls. Both Firebase trackers begin through
 * FirebaseCore, so trackers built on the same core share one start. Their other calls go straight
 * to their own kit and do not consult the outcome of that start.
 */
#include "device/Analytics.h"

#include <ostream>
#include <stdexcept>

#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"

namespace qx::device {

async::Promise<void> FirebaseCore::init(const std::optional<sdk::FirebaseOptions>& options) {
    // While a start is pending or has succeeded, callers get its promise and their options are
    // ignored; only a rejection lets a call get past this point.
    if (start_ && !rejected_) {
        return start_->promise();
    }
    rejected_ = false;
    start_.emplace(runtime_);
    async::Deferred<void> deferred = *start_;
    auto reject = [this, deferred](async::Error error) mutable {
        // The flag follows the result of reject, so a rejection that the deferred turns down does
        // not open the way to another start.
        if (deferred.reject(std::move(error))) {
            rejected_ = true;
        }
    };
    try {
        kit_.startNativeCore();
        if (!kit_.isSupported()) {
            reject(async::makeError<std::runtime_error>("Firebase is not supported"));
            return deferred.promise();
        }
        kit_.initializeApp(options, [deferred, reject](bool ok) mutable {
            if (ok) {
                deferred.resolve();
            } else {
                reject(async::makeError<std::runtime_error>("Firebase init unsuccessful"));
            }
        });
    } catch (...) {
        // An exception thrown by the kit becomes a rejection, so callers learn of it through the
        // promise like the other failures.
        reject(std::current_exception());
    }
    return deferred.promise();
}

FirebaseAnalytics::FirebaseAnalytics(sdk::IFirebaseAnalyticsKit& kit, FirebaseCore& core,
                                     logging::LoggerPtr logger)
    : kit_(kit), core_(core), log_(logger ? std::move(logger) : logging::NullLogger::shared()) {}

void FirebaseAnalytics::init() {
    log_->debug("init");
    core_.init();
}

void FirebaseAnalytics::logEventWith(const std::string& name, const AnalyticsParams& params) {
    if (StringUtil::isTextNotValid(name)) {
        log_->error("Invalid event name");
        return;
    }
    log_->debug("logEvent: {0} {1}", name, sdk::describe(params));
    kit_.logEvent(name, params);
}

NullErrorTracker::NullErrorTracker(std::ostream& out) : out_(out) {}

void NullErrorTracker::init() {
    out_ << "[NullErrorTracker] init" << std::endl;
}

void NullErrorTracker::setUserValue(const std::string& key, const nlohmann::json& value) {
    // dump keeps the quotes of a text, so the string "5" and the number 5 look different in the
    // output.
    out_ << "[NullErrorTracker] setUserValue, key: " << key << ", value: " << value.dump() << std::endl;
}

void NullErrorTracker::setAppUserId(const std::string& id) {
    out_ << "[NullErrorTracker] setAppUserId, id: " << id << std::endl;
}

void NullErrorTracker::log(const std::string& message) {
    out_ << "[NullErrorTracker] log, message: " << message << std::endl;
}

void NullErrorTracker::dispose() {
    out_ << "[NullErrorTracker] dispose" << std::endl;
}

void FirebaseCrashlyticsTracker::init() {
    core_.init();
    kit_.start();
    kit_.setDebugMode(debugMode_);
    // When collectionOn_ is false the kit's own setting is left as it is, not switched off.
    if (collectionOn_) {
        kit_.setCrashlyticsCollectionEnabled(true);
    }
}

void FirebaseCrashlyticsTracker::setUserValue(const std::string& key, const nlohmann::json& value) {
    // Integers must be tested first, because is_number is true for them too: 7 goes out as an
    // int64, 7.5 as a double.
    if (value.is_number_integer()) {
        kit_.setCustomKey(key, value.get<std::int64_t>());
    } else if (value.is_number()) {
        kit_.setCustomKey(key, value.get<double>());
    } else if (value.is_boolean()) {
        kit_.setCustomKey(key, value.get<bool>());
    } else if (value.is_string()) {
        kit_.setCustomKey(key, value.get<std::string>());
    }
}

IAnalyticsTracker& AnalyticsTrackerFactory::getInstance() {
    if (!tracker_) {
        // A phone without an analytics kit or a core also falls through to DevAnalytics.
        if (isMobile_ && kits_.analytics != nullptr && core_ != nullptr) {
            tracker_ = std::make_unique<FirebaseAnalytics>(*kits_.analytics, *core_);
        } else {
            tracker_ = std::make_unique<DevAnalytics>();
        }
        tracker_->init();
        // Set before the launch is tracked, so collection already matches the production flag by
        // then.
        tracker_->setIsEnabled(isProduction_);
        tracker_->trackAppLaunch();
    }
    return *tracker_;
}

IErrorTracker& ErrorTrackerFactory::getInstance() {
    if (!tracker_) {
        if (isMobile_ && kits_.crashlytics != nullptr && core_ != nullptr) {
            tracker_ = std::make_unique<FirebaseCrashlyticsTracker>(*kits_.crashlytics, *core_, false, true);
        } else {
            tracker_ = std::make_unique<NullErrorTracker>(out_);
        }
        tracker_->init();
    }
    return *tracker_;
}

}  // namespace qx::device
