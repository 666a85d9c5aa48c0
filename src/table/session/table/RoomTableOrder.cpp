/*
 * Orders the list in place, using only stable steps after the shuffle so that the shuffle decides
 * ties.
 */
#include "table/session/table/RoomTableOrder.h"

#include <algorithm>

namespace qx::table {

void orderRoomTables(std::vector<std::unique_ptr<TableModel>>& tables, double balance, Random& random) {
    // Swaps from the back; stopping at i > 1 means an empty list never asks for a range ending at
    // -1.
    for (std::size_t i = tables.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.getInt(0, static_cast<std::int64_t>(i) - 1));
        std::swap(tables[i - 1], tables[j]);
    }
    auto empties = std::stable_partition(tables.begin(), tables.end(),
                                         [](const auto& t) { return t->usersCount() != 0; });
    // With a balance of 100, empty tables of 50, 200, 100 and 400 end as 100, 50, 200, 400.
    auto unaffordable = std::stable_partition(
        empties, tables.end(), [balance](const auto& t) { return t->minDeposit() <= balance; });
    std::stable_sort(empties, unaffordable,
                     [](const auto& a, const auto& b) { return a->minDeposit() > b->minDeposit(); });
    std::stable_sort(unaffordable, tables.end(),
                     [](const auto& a, const auto& b) { return a->minDeposit() < b->minDeposit(); });
}

}  // namespace qx::table
