/*
 * Tracks who occupies each seat of a table and announces changes. A seat is empty, reserved or
 * taken; a reserved seat watches its occupant's status and turns into a taken one at the next
 * status update. The seats raise their own events, and the collection passes the reserve, take and
 * free ones on under table-wide names, so a view can listen in one place. init() has to run before
 * any lookup by index.
 */
#include "table/model/players/PlaceModel.h"

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "core/events/DataEvent.h"
#include "table/model/events/TableEvents.h"

namespace qx::table {

PlaceModel::~PlaceModel() {
    stopWatching();
}

void PlaceModel::raise(std::string_view type, const PlaceData& data) {
    if (hasEventListener(type)) {
        DataEvent event{std::string(type), data};
        dispatchEvent(event);
    }
}

// An id of 0 means no watch is active, so repeated calls are harmless.
void PlaceModel::stopWatching() {
    if (occupant_ && statusListener_ != 0) {
        occupant_->removeEventListener(PokerPlayerEvent::UPDATE_STATUS, statusListener_);
    }
    statusListener_ = 0;
}

// Raises no event: an occupant replaced through reserved() or take() leaves without ON_FREE, which
// only free() sends.
void PlaceModel::release() {
    if (!occupant_) {
        return;
    }
    stopWatching();
    // Emptying the seat first means it no longer holds the player when setIsSitting(false) runs;
    // the local pointer keeps the player alive until then.
    const auto player = std::move(occupant_);
    occupant_.reset();
    player->setIsSitting(false);
}

void PlaceModel::reserved(const PokerPlayerModelPtr& player) {
    if (!player) {
        throw ArgumentError("pokerPlayerModel is not valid");
    }
    // Runs even if the same player is reserved again, so the old watch is removed before a new one
    // is added.
    release();
    occupant_ = player;
    // Any change of a reserved occupant's status takes the seat for it.
    statusListener_ = player->addEventListener(PokerPlayerEvent::UPDATE_STATUS, [this](events::Event&) {
        if (occupant_) {
            // take() receives a reference, so it gets a local copy rather than the member it
            // assigns to.
            const auto occupant = occupant_;
            take(occupant);
        }
    });
    raise(ON_RESERVED, PlaceData{index_, player->globalUserId()});
}

void PlaceModel::take(const PokerPlayerModelPtr& player) {
    if (!player) {
        throw ArgumentError("pokerPlayerModel is not valid");
    }
    if (occupant_ && occupant_ != player) {
        // A new occupant: the former one no longer sits here.
        release();
    }
    // Ends the reservation's watch; later status changes no longer trigger take().
    stopWatching();
    occupant_ = player;
    player->setIsSitting(true);
    raise(ON_TAKE, PlaceData{index_, player->globalUserId()});
}

void PlaceModel::free() {
    if (!occupant_) {
        throw Error("This place is free: " + std::to_string(index_));
    }
    // Read before release() drops the occupant. The index sent is the player's own: a player whose
    // index is now 5 is reported as 5 even when leaving seat 3.
    PlaceData data{index_, occupant_->globalUserId()};
    data.index = static_cast<int>(occupant_->index());
    release();
    raise(ON_FREE, data);
}

void PlaceModel::setIsDealer(bool value) {
    if (value == isDealer_) {
        return;
    }
    isDealer_ = value;
    if (hasEventListener(ON_UPDATE_DEALER)) {
        DataEvent event{std::string(ON_UPDATE_DEALER), value};
        dispatchEvent(event);
    }
}

void PlaceModel::destroy() {
    isDealer_ = false;
    removeAllListeners();
    release();
}

void PlacesModel::init(int placesCount) {
    placesCount_ = placesCount;
    for (int i = 0; i < placesCount; ++i) {
        auto place = placeModelFactory(i);
        const std::pair<std::string_view, std::string_view> relays[] = {
            {PlaceModel::ON_RESERVED, "reserved_place"},
            {PlaceModel::ON_TAKE, "take_place"},
            {PlaceModel::ON_FREE, "free_place"}};
        for (const auto& [from, to] : relays) {
            place->addEventListener(from, [this, to = std::string(to)](events::Event& event) {
                if (hasEventListener(to)) {
                    // The cast relies on raise() sending a DataEvent for these three types.
                    DataEvent relay{to, static_cast<DataEvent&>(event).data()};
                    dispatchEvent(relay);
                }
            });
        }
        places_.push_back(std::move(place));
    }
}

void PlacesModel::addPlayer(const PokerPlayerModelPtr& player) {
    PlaceModel& place = getPlaceByIndex(player->index());
    if (player->status() == PokerPlayerStatus::RESERVED) {
        log_->info("reserved: {0}, index: {1}", player->globalUserId(), player->index());
        place.reserved(player);
    } else {
        log_->info("take: {0}, index: {1}", player->globalUserId(), player->index());
        place.take(player);
    }
}

void PlacesModel::getPlayerOffSeat(const PokerPlayerModelPtr& player) {
    PlaceModel& place = getPlaceByIndex(player->index());
    // An empty seat is skipped because free() throws on one.
    if (place.isBusy()) {
        place.free();
    }
}

const PlaceModel& PlacesModel::getPlaceByIndex(long long index) const {
    // With 5 seats, 0 to 4 pass while -1 and 5 throw. The size check matters during init(), which
    // sets the count before the seats exist.
    if (index < 0 || index >= placesCount_ || index >= static_cast<long long>(places_.size())) {
        throw Error("Index is invalid: " + std::to_string(index) + ", placesCount " +
                    std::to_string(placesCount_));
    }
    return *places_[static_cast<std::size_t>(index)];
}

// Resets only the dealer mark; occupants keep their seats.
void PlacesModel::clear() {
    for (const auto& place : places_) {
        place->setIsDealer(false);
    }
}

void PlacesModel::destroy() {
    removeAllListeners();
    for (const auto& place : places_) {
        place->destroy();
    }
    places_.clear();
    placesCount_ = 0;
}

}  // namespace qx::table
