/*
 * Stands in for an ad network kit by writing each request as a line of text to a shared call log,
 * in the order received. Listeners are kept in one signal per event name, and nothing reaches them
 * until fire() is called for that name; the requests themselves raise no events.
 */
#include "platform/sdk/IAdNetworkKit.h"

namespace qx::sdk {
namespace {

std::string placementText(const std::optional<std::string>& placement) {
    // Makes an absent placement visible in the log, as in "showOfferwall <default>".
    return placement ? *placement : "<default>";
}

}  // namespace

sigc::connection ScriptedAdNetworkKit::addEventListener(const std::string& eventName, Listener listener) {
    if (refuseListeners) {
        // The empty connection refers to no slot, and the listener is not stored.
        return {};
    }
    // The first listener for a name creates its signal.
    return events_[eventName].connect(std::move(listener));
}

void ScriptedAdNetworkKit::shouldTrackNetworkState(bool track) {
    calls.push_back(std::string("shouldTrackNetworkState ") + (track ? "true" : "false"));
}

void ScriptedAdNetworkKit::setDynamicUserId(const std::string& userId) {
    calls.push_back("setDynamicUserId " + userId);
}

void ScriptedAdNetworkKit::showRewardedVideo(const std::optional<std::string>& placement) {
    calls.push_back("showRewardedVideo " + placementText(placement));
}

void ScriptedAdNetworkKit::setUserId(const std::string& userId) {
    calls.push_back("setUserId " + userId);
}

void ScriptedAdNetworkKit::setOfferwallCustomParams(const std::string& json) {
    calls.push_back("setOfferwallCustomParams " + json);
}

void ScriptedAdNetworkKit::setRewardedVideoServerParameters(const std::string& json) {
    calls.push_back("setRewardedVideoServerParameters " + json);
}

void ScriptedAdNetworkKit::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::string line = "init " + appKey;
    // Units follow the key in the given order: key "k" with units "a" and "b" logs "init k a b".
    for (const std::string& unit : adUnits) {
        line += " " + unit;
    }
    calls.push_back(line);
}

void ScriptedAdNetworkKit::showOfferwall(const std::optional<std::string>& placement) {
    calls.push_back("showOfferwall " + placementText(placement));
}

void ScriptedAdNetworkKit::fire(const std::string& eventName, const std::string& payload) {
    // Looking up with find() avoids creating a signal for a name nobody has listened to.
    auto it = events_.find(eventName);
    if (it != events_.end()) {
        // A copy: a listener may disconnect itself or others.
        auto signal = it->second;
        signal.emit(payload);
    }
}

std::size_t ScriptedAdNetworkKit::listenerCount(const std::string& eventName) const {
    auto it = events_.find(eventName);
    return it == events_.end() ? 0 : it->second.size();
}

}  // namespace qx::sdk
