#pragma once

#include <cstdint>
#include <vector>

namespace qx::table::scene {

// The cyclic list of table ids a swipe walks: the position moves without bound and
// is brought back into the list when the current id is read.
class GamesIterator {
public:
    static constexpr const char* EMPTY_IDS = "Empty ids";

    // Appended unless already held.
    void addGame(std::uint32_t id);
    // The position stays.
    void clear() { ids_.clear(); }
    void next() { ++position_; }
    void prev() { --position_; }
    // Throws std::logic_error EMPTY_IDS on an empty list; below 0 wraps to the last id,
    // at or past the end to the first.
    std::uint32_t current();

    const std::vector<std::uint32_t>& ids() const { return ids_; }
    std::int32_t position() const { return position_; }

private:
    std::vector<std::uint32_t> ids_;
    std::int32_t position_ = 0;
};

}  // namespace qx::table::scene
