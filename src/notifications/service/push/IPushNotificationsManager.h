#pragma once

#include <optional>
#include <string>

#include "platform/async/Promise.h"

namespace qx::notifications {

// The platform's push registration: its token and its topics.
using PushToken = std::optional<std::string>;

class IPushNotificationsManager {
public:
    virtual ~IPushNotificationsManager() = default;
    virtual async::Promise<void> init() = 0;
    virtual async::Promise<PushToken> requestTokenId() = 0;
    virtual void subscribeToTopics(const std::string& topic) = 0;
    virtual PushToken token() const = 0;
};

}  // namespace qx::notifications
