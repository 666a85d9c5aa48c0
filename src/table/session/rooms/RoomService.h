/*
 * Owns the lobby rooms for as long as the service lives and offers them by name or as a whole
 * list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Injector.h"
#include "table/session/rooms/RoomModel.h"

namespace qx::table {

// The five lobby rooms, made once in this order.
class RoomService {
public:
    // These names are given to the rooms and compared by getRoomByName, so callers should use the
    // constants: ROOM_SNG is "SITNGO", without underscores.
    static constexpr const char* ROOM_HOLDEM = "HOLDEM";
    static constexpr const char* ROOM_OMAHA = "OMAHA";
    static constexpr const char* ROOM_VIDEO = "VIDEO";
    static constexpr const char* ROOM_SNG = "SITNGO";
    static constexpr const char* ROOM_SHOOTOUT = "SHOOTOUT";

    explicit RoomService(RoomModel::Parts parts);
    explicit RoomService(inject::Injector& injector);

    std::shared_ptr<RoomModel> getRoomByName(const std::string& name) const;
    const std::vector<std::shared_ptr<RoomModel>>& rooms() const { return rooms_; }

private:
    std::vector<std::shared_ptr<RoomModel>> rooms_;
};

}  // namespace qx::table
