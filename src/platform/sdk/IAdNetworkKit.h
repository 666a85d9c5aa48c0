#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::sdk {

// The advertising network's client library as the application uses it: one
// instance, events by name with a text payload (empty or a JSON object), rewarded
// videos by placement and the offer wall.
class IAdNetworkKit {
public:
    using Listener = sigc::slot<void(const std::string& payload)>;

    virtual ~IAdNetworkKit() = default;

    // Fails (returns an empty connection) when the kit cannot listen.
    virtual sigc::connection addEventListener(const std::string& eventName, Listener listener) = 0;

    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void setDynamicUserId(const std::string& userId) = 0;
    // No placement: the network's default one.
    virtual void showRewardedVideo(const std::optional<std::string>& placement) = 0;

    virtual void setUserId(const std::string& userId) = 0;
    virtual void setOfferwallCustomParams(const std::string& json) = 0;
    virtual void setRewardedVideoServerParameters(const std::string& json) = 0;
    virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;

    virtual bool isOfferwallAvailable() const = 0;
    virtual void showOfferwall(const std::optional<std::string>& placement) = 0;
};

// The kit where the network has no library (the desktop build) and in tests: a
// script says what is available, the test (or nobody) fires the events, and every
// call is recorded as one line.
class ScriptedAdNetworkKit final : public IAdNetworkKit {
public:
    sigc::connection addEventListener(const std::string& eventName, Listener listener) override;
    void shouldTrackNetworkState(bool track) override;
    bool isRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    void setDynamicUserId(const std::string& userId) override;
    void showRewardedVideo(const std::optional<std::string>& placement) override;
    void setUserId(const std::string& userId) override;
    void setOfferwallCustomParams(const std::string& json) override;
    void setRewardedVideoServerParameters(const std::string& json) override;
    void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool isOfferwallAvailable() const override { return offerwallAvailable; }
    void showOfferwall(const std::optional<std::string>& placement) override;

    // Delivers an event as the network would, to the listeners of its name.
    void fire(const std::string& eventName, const std::string& payload = {});
    std::size_t listenerCount(const std::string& eventName) const;

    bool rewardedVideoAvailable = false;
    bool offerwallAvailable = false;
    bool refuseListeners = false;
    std::vector<std::string> calls;

private:
    std::map<std::string, sigc::signal<void(const std::string&)>> events_;
};

}  // namespace qx::sdk
