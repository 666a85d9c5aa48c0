#pragma once

#include <sigc++/signal.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qx::sdk {

// The user's answer to the system's notification permission.
enum class PushAuthorisation { NotDetermined, Denied, Authorised, Provisional, Ephemeral };

inline const char* toString(PushAuthorisation status) {
    switch (status) {
        case PushAuthorisation::NotDetermined:
            return "not_determined";
        case PushAuthorisation::Denied:
            return "denied";
        case PushAuthorisation::Authorised:
            return "authorised";
        case PushAuthorisation::Provisional:
            return "provisional";
        case PushAuthorisation::Ephemeral:
            return "ephemeral";
    }
    return "unknown";
}

// One event of the kit: a registration step, or a notification or action the device
// delivered. `value` is the token for success and change, the error code for failure
// and error, the action's identifier for an action.
struct PushKitEvent {
    static constexpr const char* REGISTERING = "registering";
    static constexpr const char* REGISTER_SUCCESS = "registerSuccess";
    static constexpr const char* REGISTRATION_CHANGED = "registrationChanged";
    static constexpr const char* REGISTER_FAILED = "registerFailed";
    static constexpr const char* REGISTRATION_ERROR = "registrationError";
    static constexpr const char* NOTIFICATION = "notification";
    static constexpr const char* NOTIFICATION_SELECTED = "notificationSelected";
    static constexpr const char* ACTION = "action";

    std::string type;
    std::string value;
    std::string state;  // the application's state when it arrived
    bool startup = false;
    std::string payload;
};

// The device's push-notification kit for Firebase Cloud Messaging.
class IPushKit {
public:
    static constexpr const char* FCM = "FCM";

    virtual ~IPushKit() = default;

    // Starts the kit's core and the kit; may throw.
    virtual void init() = 0;
    virtual bool isSupported() const = 0;
    virtual bool isServiceSupported(const std::string& service) const = 0;
    virtual void setupService(const std::string& service) = 0;
    virtual PushAuthorisation authorisationStatus() const = 0;
    // Shows the system's permission prompt; the answer comes as authorisationChanged().
    virtual void requestAuthorisation() = 0;
    // Registers with the service; the outcome comes as events().
    virtual void registerForNotifications() = 0;
    virtual bool canSubscribeToTopics() const = 0;
    virtual void subscribeToTopic(const std::string& topic) = 0;
    virtual bool canOpenDeviceSettings() const = 0;
    virtual void openDeviceSettings() = 0;

    virtual sigc::signal<void(const PushKitEvent&)>& events() = 0;
    virtual sigc::signal<void()>& authorisationChanged() = 0;
};

// The kit of a build without one (and of tests): answers as scripted and records
// what it was asked; the test raises the kit's events and the prompt's answer.
class ScriptedPushKit final : public IPushKit {
public:
    void init() override {
        calls.push_back("init");
        if (initError) {
            throw std::runtime_error(*initError);
        }
    }
    bool isSupported() const override { return supported; }
    bool isServiceSupported(const std::string& service) const override {
        return serviceSupported && service == FCM;
    }
    void setupService(const std::string& service) override { calls.push_back("setupService " + service); }
    PushAuthorisation authorisationStatus() const override { return status; }
    void requestAuthorisation() override { calls.push_back("requestAuthorisation"); }
    void registerForNotifications() override { calls.push_back("register"); }
    bool canSubscribeToTopics() const override { return topicsAvailable; }
    void subscribeToTopic(const std::string& topic) override { calls.push_back("subscribe " + topic); }
    bool canOpenDeviceSettings() const override { return settingsAvailable; }
    void openDeviceSettings() override { calls.push_back("openDeviceSettings"); }
    sigc::signal<void(const PushKitEvent&)>& events() override { return events_; }
    sigc::signal<void()>& authorisationChanged() override { return authorisationChanged_; }

    void emit(PushKitEvent event) { events_.emit(event); }
    void emit(const char* type, std::string value = {}) { emit(PushKitEvent{type, std::move(value)}); }
    // The user answered the prompt.
    void answerPrompt(PushAuthorisation answer) {
        status = answer;
        authorisationChanged_.emit();
    }
    // How many handlers listen to the kit's events.
    std::size_t eventHandlers() const { return events_.size(); }

    std::optional<std::string> initError;
    bool supported = true;
    bool serviceSupported = true;
    PushAuthorisation status = PushAuthorisation::Authorised;
    bool topicsAvailable = true;
    bool settingsAvailable = true;
    std::vector<std::string> calls;

private:
    sigc::signal<void(const PushKitEvent&)> events_;
    sigc::signal<void()> authorisationChanged_;
};

}  // namespace qx::sdk
