/*
 * Models the seats of a table and who occupies them. PlacesModel owns the seats and hands out
 * references to them, while each PlaceModel shares ownership of the player sitting there. Whether
 * a seat is busy is not stored separately but read from the occupant pointer, so the two answers
 * cannot disagree. Both classes are event dispatchers, so a listener can follow one seat or the
 * table as a whole.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/players/PokerPlayerModel.h"

namespace qx::table {

// The data of a seat's occupant events.
struct PlaceData {
    int index = 0;
    std::string globalUserId;
    std::string toString() const {
        return "{index: " + std::to_string(index) + ", globalUserId: " + globalUserId + "}";
    }
};

class IPlaceModel {
public:
    virtual ~IPlaceModel() = default;
    virtual void reserved(const PokerPlayerModelPtr& player) = 0;
    virtual void take(const PokerPlayerModelPtr& player) = 0;
    virtual void free() = 0;
    virtual int index() const = 0;
    virtual bool isBusy() const = 0;
    virtual bool isFree() const = 0;
    virtual bool isDealer() const = 0;
    virtual void setIsDealer(bool value) = 0;
    // Returns a reference to the seat's own pointer, which is null on a free seat. Copy the
    // pointer if the player must outlive a change of occupant.
    virtual const PokerPlayerModelPtr& pokerPlayerModel() const = 0;
};

// One seat: free, reserved (watching its occupant's status) or taken.
class PlaceModel : public events::EventDispatcher, public IPlaceModel {
public:
    static constexpr std::string_view ON_RESERVED = "on_reserved";
    static constexpr std::string_view ON_TAKE = "on_take";
    static constexpr std::string_view ON_FREE = "on_free";
    static constexpr std::string_view ON_UPDATE_DEALER = "on_update_dealer";

    explicit PlaceModel(int index) : index_(index) {}
    ~PlaceModel() override;

    void reserved(const PokerPlayerModelPtr& player) override;
    void take(const PokerPlayerModelPtr& player) override;
    // Error "This place is free: <index>" without an occupant.
    void free() override;
    int index() const override { return index_; }
    bool isBusy() const override { return occupant_ != nullptr; }
    bool isFree() const override { return occupant_ == nullptr; }
    bool isDealer() const override { return isDealer_; }
    void setIsDealer(bool value) override;
    const PokerPlayerModelPtr& pokerPlayerModel() const override { return occupant_; }

    void destroy();

private:
    void release();
    void stopWatching();
    void raise(std::string_view type, const PlaceData& data);

    int index_;
    bool isDealer_ = false;
    PokerPlayerModelPtr occupant_;
    events::ListenerId statusListener_ = 0;
};

// The table's seats, in index order; re-sends the occupant events as
// "reserved_place", "take_place" and "free_place" with the seat's data.
class PlacesModel : public events::EventDispatcher {
public:
    explicit PlacesModel(logging::LoggerPtr log) : log_(std::move(log)) {}

    static constexpr bool isValidTablePlacesCount(long long n) { return n == 2 || n == 5 || n == 9; }
    // Checks against the largest table only, not against placesCount_. On a table of 5, index 7
    // passes here although the seats end at 4.
    static constexpr bool isValidPlaceIndex(long long i) { return i >= 0 && i <= 8; }

    void init(int placesCount);
    void addPlayer(const PokerPlayerModelPtr& player);
    void getPlayerOffSeat(const PokerPlayerModelPtr& player);
    // Error "Index is invalid: <i>, placesCount <n>" outside the seats.
    const PlaceModel& getPlaceByIndex(long long index) const;
    // std::as_const selects the const overload, which holds the range check; without it this
    // method would call itself forever. The cast only takes off the const added here.
    PlaceModel& getPlaceByIndex(long long index) {
        return const_cast<PlaceModel&>(std::as_const(*this).getPlaceByIndex(index));
    }
    int placesCount() const { return placesCount_; }

    void clear();
    void destroy();

protected:
    // Being virtual, it lets a subclass supply its own kind of seat. A call from the PlacesModel
    // constructor would not reach such an override.
    virtual std::unique_ptr<PlaceModel> placeModelFactory(int index) {
        return std::make_unique<PlaceModel>(index);
    }

private:
    logging::LoggerPtr log_;
    std::vector<std::unique_ptr<PlaceModel>> places_;
    int placesCount_ = 0;
};

}  // namespace qx::table
