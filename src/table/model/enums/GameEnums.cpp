/*
 * Lists the instances of each closed set and finds one by its text. Lookups return pointers to the
 * constants themselves, so callers own nothing.
 */
#include "table/model/enums/GameEnums.h"

namespace qx::table {
namespace {

template <class T, std::size_t N>
const T* find(const std::array<const T*, N>& all, std::string_view value) {
    // The comparison is exact, case included. ANY is found here as well, although isValid refuses
    // it.
    for (const T* type : all) {
        if (type->value() == value) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace

const std::array<const PokerType*, 3>& PokerType::values() {
    static constexpr std::array<const PokerType*, 3> all = {&ANY, &HOLDEM, &OMAHA};
    return all;
}

const PokerType* PokerType::getTypeByValue(std::string_view value) {
    return find(values(), value);
}

const std::array<const GameType*, 4>& GameType::values() {
    static constexpr std::array<const GameType*, 4> all = {&ANY, &REGULAR, &SIT_N_GO, &SHOOTOUT};
    return all;
}

const GameType* GameType::getTypeByValue(std::string_view value) {
    return find(values(), value);
}

}  // namespace qx::table
