#pragma once

#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/async/Promise.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/FirebaseKit.h"

namespace qx::device {

// Named event parameters, in order; values keep their kind.
using AnalyticsParams = sdk::KitParams;

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void init() = 0;
    virtual void trackAppLaunch() = 0;
    virtual void setAppUserId(const std::string& id) = 0;
    virtual void setCurrentLevel(int level) = 0;
    virtual void logEventWith(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setIsEnabled(bool enabled) = 0;
    virtual std::string name() const = 0;
};

class IErrorTracker {
public:
    virtual ~IErrorTracker() = default;
    virtual void init() = 0;
    // Integers, other numbers, Booleans and texts are kept; other values are ignored.
    virtual void setUserValue(const std::string& key, const nlohmann::json& value) = 0;
    virtual void setAppUserId(const std::string& id) = 0;
    // Reports an error with this message without ending the application.
    virtual void log(const std::string& message) = 0;
    virtual void dispose() = 0;
};

// The one start of the Firebase services of a run, shared by the trackers and the
// push set-up. A start that was rejected is tried again on the next call.
class FirebaseCore {
public:
    FirebaseCore(runtime::IRuntime& runtime, sdk::IFirebaseKit& kit) : runtime_(runtime), kit_(kit) {}

    async::Promise<void> init(const std::optional<sdk::FirebaseOptions>& options = std::nullopt);

private:
    runtime::IRuntime& runtime_;
    sdk::IFirebaseKit& kit_;
    std::optional<async::Deferred<void>> start_;
    bool rejected_ = false;
};

// The desktop tracker: every operation does nothing.
class DevAnalytics final : public IAnalyticsTracker {
public:
    void init() override {}
    void trackAppLaunch() override {}
    void setAppUserId(const std::string&) override {}
    void setCurrentLevel(int) override {}
    void logEventWith(const std::string&, const AnalyticsParams&) override {}
    void setUserProperty(const std::string&, const std::string&) override {}
    void setIsEnabled(bool) override {}
    std::string name() const override { return "DevAnalytics"; }
};

class FirebaseAnalytics final : public IAnalyticsTracker {
public:
    FirebaseAnalytics(sdk::IFirebaseAnalyticsKit& kit, FirebaseCore& core,
                      logging::LoggerPtr logger = nullptr);

    void init() override;
    void trackAppLaunch() override {}
    void setAppUserId(const std::string& id) override { kit_.setUserId(id); }
    void setCurrentLevel(int level) override { kit_.setUserProperty("currentLevel", std::to_string(level)); }
    void logEventWith(const std::string& name, const AnalyticsParams& params = {}) override;
    void setUserProperty(const std::string& name, const std::string& value) override {
        kit_.setUserProperty(name, value);
    }
    void setIsEnabled(bool enabled) override { kit_.setAnalyticsCollectionEnabled(enabled); }
    std::string name() const override { return "FirebaseAnalytics"; }

private:
    sdk::IFirebaseAnalyticsKit& kit_;
    FirebaseCore& core_;
    logging::LoggerPtr log_;
};

// The desktop crash tracker: one line per call on the debug output.
class NullErrorTracker final : public IErrorTracker {
public:
    explicit NullErrorTracker(std::ostream& out);

    void init() override;
    void setUserValue(const std::string& key, const nlohmann::json& value) override;
    void setAppUserId(const std::string& id) override;
    void log(const std::string& message) override;
    void dispose() override;

private:
    std::ostream& out_;
};

class FirebaseCrashlyticsTracker final : public IErrorTracker {
public:
    FirebaseCrashlyticsTracker(sdk::ICrashlyticsKit& kit, FirebaseCore& core, bool debugMode = false,
                               bool collectionOn = false)
        : kit_(kit), core_(core), debugMode_(debugMode), collectionOn_(collectionOn) {}

    void init() override;
    void setUserValue(const std::string& key, const nlohmann::json& value) override;
    void setAppUserId(const std::string& id) override { kit_.setUserId(id); }
    void log(const std::string& message) override { kit_.recordNonFatal(message); }
    void dispose() override {}

private:
    sdk::ICrashlyticsKit& kit_;
    FirebaseCore& core_;
    bool debugMode_;
    bool collectionOn_;
};

// The phone kits, given where the platform has them.
struct FirebaseKits {
    sdk::IFirebaseAnalyticsKit* analytics = nullptr;
    sdk::ICrashlyticsKit* crashlytics = nullptr;
};

// Makes the analytics tracker of the run on the first call: Firebase on phones,
// DevAnalytics elsewhere; then init, collection per the production flag, launch.
class AnalyticsTrackerFactory {
public:
    AnalyticsTrackerFactory(bool isMobile, bool isProduction, FirebaseKits kits, FirebaseCore* core)
        : isMobile_(isMobile), isProduction_(isProduction), kits_(kits), core_(core) {}

    IAnalyticsTracker& getInstance();

private:
    bool isMobile_, isProduction_;
    FirebaseKits kits_;
    FirebaseCore* core_;
    std::unique_ptr<IAnalyticsTracker> tracker_;
};

// Makes the crash tracker of the run on the first call: Crashlytics (debug off,
// collection on) on phones, NullErrorTracker elsewhere; then init.
class ErrorTrackerFactory {
public:
    ErrorTrackerFactory(bool isMobile, FirebaseKits kits, FirebaseCore* core, std::ostream& debugOutput)
        : isMobile_(isMobile), kits_(kits), core_(core), out_(debugOutput) {}

    IErrorTracker& getInstance();

private:
    bool isMobile_;
    FirebaseKits kits_;
    FirebaseCore* core_;
    std::ostream& out_;
    std::unique_ptr<IErrorTracker> tracker_;
};

}  // namespace qx::device
