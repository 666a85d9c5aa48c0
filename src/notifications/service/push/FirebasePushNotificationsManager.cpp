/*
 * Gets a push token from the kit and hands it out as a promise. A request checks for support, sets
 * up the service and then follows the authorisation status, which leads to registration, to asking
 * the player or to a rejection. Kit events later settle the request. The current request, its
 * rejected flag and the last token are shared state that decides whether another call joins, gets
 * the stored token or starts again.
 */
#include "notifications/service/push/FirebasePushNotificationsManager.h"

#include <stdexcept>

namespace qx::notifications {

using sdk::PushAuthorisation;
using sdk::PushKitEvent;

FirebasePushNotificationsManager::FirebasePushNotificationsManager(runtime::IRuntime& runtime,
                                                                   sdk::IPushKit& kit, bool iOS)
    : runtime_(runtime), kit_(kit), iOS_(iOS) {}

FirebasePushNotificationsManager::~FirebasePushNotificationsManager() {
    // Both handlers capture this, so they must be cut off before the members go.
    events_.disconnect();
    authorisation_.disconnect();
}

async::Promise<void> FirebasePushNotificationsManager::init() {
    // An exception from the kit becomes a rejected promise, so callers have one path for failure.
    try {
        kit_.init();
    } catch (...) {
        return async::Promise<void>::rejected(runtime_, std::current_exception());
    }
    return async::Promise<void>::resolved(runtime_);
}

async::Promise<PushToken> FirebasePushNotificationsManager::requestTokenId() {
    // A pending request is shared, and a rejected one is replaced by a fresh try. If the first
    // answer was "a" and a change then brought "b", the next call gets "b" from token_.
    if (request_ && !rejected_) {
        if (request_->isPending()) {
            return request_->promise();
        }
        // A registration change after the first answer must reach the next set-up.
        return async::Promise<PushToken>::resolved(runtime_, token_);
    }
    rejected_ = false;
    request_.emplace(runtime_);
    // Taken before the checks, so the caller receives their rejection through the same promise.
    auto promise = request_->promise();
    if (!kit_.isSupported()) {
        reject("PushNotifications is not supported");
        return promise;
    }
    if (!kit_.isServiceSupported(sdk::IPushKit::FCM)) {
        reject("Notifications service is not supported");
        return promise;
    }
    kit_.setupService(sdk::IPushKit::FCM);
    onStatus(kit_.authorisationStatus(), true);
    return promise;
}

// Off iOS, any status but Authorised rejects a first check. When called after an authorisation
// change, first is false, and a status without a branch of its own leaves the request open.
void FirebasePushNotificationsManager::onStatus(PushAuthorisation status, bool first) {
    if (status == PushAuthorisation::Authorised) {
        startRegistration();
    } else if (iOS_ && status == PushAuthorisation::NotDetermined) {
        authorisation_.disconnect();
        // Connected before asking, so that an answer arriving during the call is not missed.
        authorisation_ = kit_.authorisationChanged().connect([this] { onAuthorisationChanged(); });
        kit_.requestAuthorisation();
    } else if (iOS_ && status == PushAuthorisation::Denied) {
        // The request stays open: the player may allow it in the settings.
        if (kit_.canOpenDeviceSettings()) {
            kit_.openDeviceSettings();
        }
    } else if (first) {
        reject(std::string("Invalid service status: ") + sdk::toString(status));
    }
}

void FirebasePushNotificationsManager::onAuthorisationChanged() {
    debug("Authorisation ID has changed");
    // Each listener serves one change. It is dropped before onStatus, which may connect a new one
    // that must survive.
    authorisation_.disconnect();
    onStatus(kit_.authorisationStatus(), false);
}

void FirebasePushNotificationsManager::startRegistration() {
    // Once per manager: a request after a rejection must not answer twice per event.
    if (!handlersAdded_) {
        handlersAdded_ = true;
        // Connected before registering, so that events raised during registration are heard.
        events_ = kit_.events().connect([this](const PushKitEvent& event) { onEvent(event); });
    }
    kit_.registerForNotifications();
}

// Success and a changed registration both store a token, and the two failure types both reject.
// Incoming notifications and actions are only logged, and other types are ignored.
void FirebasePushNotificationsManager::onEvent(const PushKitEvent& event) {
    const std::string& type = event.type;
    if (type == PushKitEvent::REGISTERING) {
        debug("Registration started");
    } else if (type == PushKitEvent::REGISTER_SUCCESS) {
        debug("Registration succeeded");
        resolve(event.value);
    } else if (type == PushKitEvent::REGISTRATION_CHANGED) {
        debug("Registration ID has changed");
        resolve(event.value);
    } else if (type == PushKitEvent::REGISTER_FAILED) {
        error("Registration failed: {0}", event.value);
        reject("Registration failed: " + event.value);
    } else if (type == PushKitEvent::REGISTRATION_ERROR) {
        error("Registration error: {0}", event.value);
        reject("Registration error: " + event.value);
    } else if (type == PushKitEvent::NOTIFICATION || type == PushKitEvent::NOTIFICATION_SELECTED) {
        debug("Notification: [{0}] state={1} startup={2} payload={3}", type, event.state, event.startup,
              event.payload);
    } else if (type == PushKitEvent::ACTION) {
        debug("Action: [{0}] identifier={1} state={2} startup={3} payload={4}", type, event.value,
              event.state, event.startup, event.payload);
    }
}

void FirebasePushNotificationsManager::resolve(const std::string& token) {
    // Stored whatever the state of the request, because later calls to requestTokenId are answered
    // from here.
    token_ = token;
    if (request_) {
        request_->resolve(token_);
    }
}

void FirebasePushNotificationsManager::reject(const std::string& message) {
    // The flag is set only if the request took the rejection. Otherwise a failure reported after a
    // token arrived would make the next call start over instead of returning that token.
    if (request_ && request_->reject(async::makeError<std::runtime_error>(message))) {
        rejected_ = true;
    }
}

void FirebasePushNotificationsManager::subscribeToTopics(const std::string& topic) {
    if (kit_.canSubscribeToTopics()) {
        kit_.subscribeToTopic(topic);
    } else {
        error("subscribe not available");
    }
}

}  // namespace qx::notifications
