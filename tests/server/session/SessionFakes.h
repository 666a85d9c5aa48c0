/*
 * Replaces the services around the session with small objects whose public fields a test sets
 * beforehand and reads afterwards. Most of them just hold values, but two act on the rest of the
 * fixture: one sends a request through the connection's user provider, the other raises network
 * events on the dispatcher. Those two keep plain references, so the connection and the dispatcher
 * must outlive them.
 */
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/IUserProvider.h"
#include "server/session/Neighbours.h"

// The neighbours of the session as tests script them.
namespace qx::server::testing {

// The getters read the fields at the time of the call, so a test can swap auth or authorized
// between two commands without mapping a new object.
class FakeSocialService final : public ISocialService {
public:
    AuthData authData() const override { return auth; }
    bool isAuthorized() const override { return authorized; }
    std::string realm() const override { return auth.realm; }
    std::string socialNetType() const override { return netType; }
    std::string userIdSocial() const override { return auth.socialId; }
    // The nested braces build a JSON object with one member, not an array.
    nlohmann::json userSocialModel() const override { return {{"userIdSocial", auth.socialId}}; }
    // The session reads no user pages nor friends.
    std::string composeSocialURL(const std::string&, const std::string&,
                                 const std::optional<std::string>& link) const override {
        return link.value_or(std::string());
    }
    std::vector<std::string> friendsIds() const override { return {}; }
    void getMyFriends(std::function<void()> onComplete, std::function<void(const std::string&)>) override {
        // Completes before the call returns, and the error callback is not used.
        onComplete();
    }

    // The realm differs from netType below on purpose of comparison: a test can tell from the text
    // which of the two was sent. The last value, the session key, is absent by default.
    AuthData auth{"LOCAL_MOBILE", "dev-7", "local-secret-key", true, std::nullopt};
    std::string netType = "LOCAL";
    bool authorized = true;
};

class FakeUserModel final : public IUserApplicationModel {
public:
    // Getter, setter and the public field share one value, so a test can plant an id beforehand or
    // read the one that was stored.
    std::string globalUserId() const override { return id; }
    void setGlobalUserId(const std::string& value) override { id = value; }
    void setIsFirstGameSession(bool value) override { firstSession = value; }
    std::string id;
    bool firstSession = false;
};

// Sends "createUser" as the user-information service does.
class UserInfoOnProvider final : public IUserInfoService {
public:
    explicit UserInfoOnProvider(IConnectionService& connection) : connection_(connection) {}
    void createUser(std::shared_ptr<IResponder> responder, double timeOut, const nlohmann::json& user,
                    bool anonymous) override {
        // The provider is looked up at the time of the call, because this object is built before
        // any provider is registered.
        connection_.getProviderAs<IUserProvider>("UserProvider")
            ->createUser(user, anonymous)
            .addResponder(std::move(responder))
            .timeOut(timeOut)
            .execute();
    }
    // The session sends nothing else.
    void getMyUserInfo(std::shared_ptr<IResponder>, const std::string&, const std::string&,
                       const std::optional<std::string>&, double) override {}
    void updateTutorialStep() override {}
    void getUserAvatar(std::shared_ptr<IResponder>, const std::string&, double) override {}
    void getUserProfile(std::shared_ptr<IResponder>, const std::string&, double) override {}
    void getUserStatistics(std::shared_ptr<IResponder>, double) override {}
    void getUsersAvatarList(std::shared_ptr<IResponder>, const std::string&, double) override {}
    void unlockUserSocial(std::shared_ptr<IResponder>, const std::string&, double) override {}
    void getUsersOnlineList(std::shared_ptr<IResponder>, const std::string&, double) override {}
    void updateSocialProfile(std::shared_ptr<IResponder>, const nlohmann::json&, double) override {}
    void joinSocialGroup() override {}

private:
    IConnectionService& connection_;
};

// Keeps the arguments of the latest sign-in and counts the calls, so a repeated report shows in
// the count even when its values are the same.
class RecordingTracker final : public ISignInTracker {
public:
    void signedIn(const std::string& id, const Properties& given) override {
        userId = id;
        properties = given;
        ++calls;
    }
    std::string userId;
    Properties properties;
    int calls = 0;
};

// The device's network, scripted; the watch raises the application's events.
class ScriptedNetwork final : public IMobileStatusService {
public:
    explicit ScriptedNetwork(IQXEventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    // Counts the questions from the start of the object. With upOnSecondAsk the second one turns
    // the network on for good, without an event, as if it had come up between two checks.
    bool isNetworkConnected() override {
        ++asked;
        if (upOnSecondAsk && asked == 2) {
            up = true;
        }
        return up;
    }
    void subscribeOnNetworkState() override { watching = true; }
    void unSubscribeOnNetworkState() override { watching = false; }
    // Stores the new state before dispatching, so a listener that asks at once gets the new
    // answer. Without a watch the state changes silently, and with one the event is sent even if
    // the value is the same as before.
    void set(bool value) {
        up = value;
        if (watching) {
            dispatcher_.dispatchEventWith(value ? ApplicationEvent::NETWORK_CONNECTED
                                                : ApplicationEvent::NETWORK_NOT_CONNECTED);
        }
    }
    bool up = true;
    bool watching = false;
    bool upOnSecondAsk = false;
    int asked = 0;

private:
    IQXEventDispatcher& dispatcher_;
};

}  // namespace qx::server::testing
