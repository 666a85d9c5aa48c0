#pragma once

#include <functional>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace qx::table {

// The description of a table, as the table catalogue builds it. The game model
// reads it and listens to its events; it never owns or destroys it.
class ITableModel : public virtual events::IEventDispatcher {
public:
    ~ITableModel() override = default;

    virtual int id() const = 0;
    virtual std::string name() const = 0;
    virtual int minBlind() const = 0;
    virtual double minDeposit() const = 0;
    virtual double maxDeposit() const = 0;
    virtual std::string pokerType() const = 0;  // "HOLDEM" or "OMAHA"
    virtual bool fast() const = 0;
    virtual bool video() const = 0;
    virtual int usersCount() const = 0;
    virtual int tablePlacesCount() const = 0;
    virtual bool isTourney() const = 0;
};

// A tourney table's description with its clock.
class ITourneyTableModel : public ITableModel {
public:
    using TickHandler = std::function<void(double elapsedMs)>;

    virtual std::string status() const = 0;
    // Throws for a status that is not a tourney status.
    virtual void setStatus(const std::string& status) = 0;
    virtual int timeLimit() const = 0;
    virtual std::string prizes() const = 0;
    virtual double startDateTime() const = 0;  // epoch ms, NaN when unknown
    virtual void setStartDateTime(double epochMs) = 0;
    virtual void setUsersCount(int count) = 0;
    virtual void setMinBlind(int blind) = 0;
    // One registration per owner; each registration ticks at once when the start
    // time is known and near, then every 1000 ms.
    virtual void addTickListener(const void* owner, TickHandler handler) = 0;
    virtual void removeTickListener(const void* owner) = 0;
};

}  // namespace qx::table
