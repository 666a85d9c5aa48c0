/*
 * Keeps table ids unique in insertion order and folds a drifting position back into range on
 * reading.
 */
#include "table/scene/screen/GamesIterator.h"

#include <algorithm>
#include <stdexcept>

namespace qx::table::scene {

void GamesIterator::addGame(std::uint32_t id) {
    if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) {
        ids_.push_back(id);
    }
}

std::uint32_t GamesIterator::current() {
    if (ids_.empty()) {
        throw std::logic_error(EMPTY_IDS);
    }
    // The folded value is stored: with 3 ids, -1 becomes 2, and 3 becomes 0.
    if (position_ < 0) {
        position_ = static_cast<std::int32_t>(ids_.size()) - 1;
    } else if (static_cast<std::size_t>(position_) >= ids_.size()) {
        position_ = 0;
    }
    return ids_[static_cast<std::size_t>(position_)];
}

}  // namespace qx::table::scene
