#pragma once

#include <functional>
#include <string>
#include <vector>

#include "users/records/UserContracts.h"

namespace qx {

// What the user data needs of the social sign-in: the realm, the address of a
// user's page, and the player's friends on the network.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // The sign-in realm: "LOCAL_MOBILE", "VK_MOBILE", "GUEST", ...
    virtual std::string realm() const = 0;
    // The record's link where present, else one built from the type and the id;
    // throws for a type the service does not support.
    virtual std::string composeSocialURL(const SocialAttributesContract& attributes) const = 0;
    // The social ids of the player's friends on the network, as last loaded.
    virtual std::vector<std::string> friendsIds() const = 0;
    // Loads the friends; exactly one of the callbacks runs.
    virtual void getMyFriends(std::function<void()> onComplete,
                              std::function<void(const std::string&)> onError) = 0;
};

}  // namespace qx
