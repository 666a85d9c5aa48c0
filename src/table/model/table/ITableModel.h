#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace qx::table {

// The description of a table, as the table catalogue builds it. The game model
// reads it and listens to its events; it never owns or destroys it. Its events carry
// no data.
class ITableModel : public virtual events::IEventDispatcher {
public:
    ~ITableModel() override = default;

    virtual int id() const = 0;  // -1 until set
    virtual std::string name() const = 0;
    virtual int minBlind() const = 0;
    virtual double minDeposit() const = 0;
    virtual double maxDeposit() const = 0;
    virtual std::string pokerType() const = 0;  // "HOLDEM" or "OMAHA"
    virtual std::string gameType() const = 0;   // "REGULAR", "SIT_N_GO" or "SHOOTOUT"
    virtual bool fast() const = 0;
    virtual bool video() const = 0;
    virtual int usersCount() const = 0;
    // A different value raises "update_users_count".
    virtual void setUsersCount(int count) = 0;
    // For a tourney over several tables: every seat of the tourney.
    virtual int placesCount() const = 0;
    // The seats of the one table where the game is played.
    virtual int tablePlacesCount() const = 0;
    virtual double averageStack() const = 0;
    virtual void setAverageStack(double stack) = 0;  // raises nothing
    virtual bool isTourney() const = 0;
    // A confirmed friend sits here; a different value raises "friends_at_table".
    virtual bool isFriendSitting() const = 0;
    virtual void setIsFriendSitting(bool sitting) = 0;
    // An independent copy of the same class, without listeners and with no friend sitting.
    virtual std::unique_ptr<ITableModel> clone() const = 0;
    // Removes every listener.
    virtual void destroy() = 0;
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
    virtual void setMinBlind(int blind) = 0;
    // One registration per owner; each registration ticks at once when the start
    // time is known and near, then every 1000 ms.
    virtual void addTickListener(const void* owner, TickHandler handler) = 0;
    virtual void removeTickListener(const void* owner) = 0;
};

}  // namespace qx::table
