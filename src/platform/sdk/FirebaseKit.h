#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qx::sdk {

// The options of a Firebase application; none means the configuration's defaults.
using FirebaseOptions = std::map<std::string, std::string>;

// The start of the Firebase services on a phone.
class IFirebaseKit {
public:
    virtual ~IFirebaseKit() = default;
    // Starts the core of the native kits.
    virtual void startNativeCore() = 0;
    virtual bool isSupported() const = 0;
    // Initialises the Firebase application; done(true) on success, done(false) on
    // failure, now or later on the loop. May throw.
    virtual void initializeApp(const std::optional<FirebaseOptions>& options,
                               std::function<void(bool)> done) = 0;
};

using KitValue = std::variant<std::string, std::int64_t, double, bool>;
using KitParams = std::vector<std::pair<std::string, KitValue>>;

class IFirebaseAnalyticsKit {
public:
    virtual ~IFirebaseAnalyticsKit() = default;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const KitParams& params) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
};

class ICrashlyticsKit {
public:
    virtual ~ICrashlyticsKit() = default;
    virtual void start() = 0;
    virtual void setDebugMode(bool debug) = 0;
    virtual void setCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setCustomKey(const std::string& key, std::int64_t value) = 0;
    virtual void setCustomKey(const std::string& key, double value) = 0;
    virtual void setCustomKey(const std::string& key, bool value) = 0;
    virtual void setCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void recordNonFatal(const std::string& message) = 0;
};

// Stand-ins that keep every call as a line, for tests and the desktop build.
class RecordingFirebaseKit final : public IFirebaseKit {
public:
    void startNativeCore() override { calls.push_back("startNativeCore"); }
    bool isSupported() const override { return supported; }
    void initializeApp(const std::optional<FirebaseOptions>& options,
                       std::function<void(bool)> done) override;

    bool supported = true;
    // Whether initialisation answers at once (with succeed) or waits for finish().
    bool answerAtOnce = true;
    bool succeed = true;
    void finish(bool ok);

    std::vector<std::string> calls;

private:
    std::vector<std::function<void(bool)>> waiting_;
};

class RecordingAnalyticsKit final : public IFirebaseAnalyticsKit {
public:
    void setUserId(const std::string& id) override { calls.push_back("setUserId " + id); }
    void setUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back("setUserProperty " + name + "=" + value);
    }
    void logEvent(const std::string& name, const KitParams& params) override;
    void setAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("setAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
    }
    std::vector<std::string> calls;
};

class RecordingCrashlyticsKit final : public ICrashlyticsKit {
public:
    void start() override { calls.push_back("start"); }
    void setDebugMode(bool debug) override {
        calls.push_back(std::string("setDebugMode ") + (debug ? "true" : "false"));
    }
    void setCrashlyticsCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("setCrashlyticsCollectionEnabled ") + (enabled ? "true" : "false"));
    }
    void setUserId(const std::string& id) override { calls.push_back("setUserId " + id); }
    void setCustomKey(const std::string& key, std::int64_t value) override {
        calls.push_back("setCustomKey int " + key + "=" + std::to_string(value));
    }
    void setCustomKey(const std::string& key, double value) override;
    void setCustomKey(const std::string& key, bool value) override {
        calls.push_back("setCustomKey bool " + key + "=" + (value ? "true" : "false"));
    }
    void setCustomKey(const std::string& key, const std::string& value) override {
        calls.push_back("setCustomKey text " + key + "=" + value);
    }
    void recordNonFatal(const std::string& message) override { calls.push_back("recordNonFatal " + message); }
    std::vector<std::string> calls;
};

// "a=1, b=x": a kit value list as text, for logs and recordings.
std::string describe(const KitParams& params);

}  // namespace qx::sdk
