#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"

namespace qx {

// What every user entry offers (the user model, a friend entry, a rating row);
// each is also an event source that listeners attach to.
class IUserModel {
public:
    virtual ~IUserModel() = default;
    virtual const std::string& globalUserId() const = 0;
    virtual bool isOnline() const = 0;
    virtual void setIsOnline(bool value) = 0;
    virtual events::IEventDispatcher& eventSource() = 0;
};

}  // namespace qx
