#pragma once

#include <string>

#include "core/events/EventData.h"

namespace qx::table {

// Where the player returns after leaving a table: the popup to reopen (its class
// name, empty for none) and the values for it.
struct EntryGamePointData {
    std::string popup;
    EventData payload;

    void clear() {
        popup.clear();
        payload = EventData();
    }
};

}  // namespace qx::table
