#pragma once

#include "table/model/evaluator/Combination.h"
#include "table/model/evaluator/HandRanking.h"
#include "table/model/evaluator/HandTables.h"

namespace qx::table {

// The two paths of seven known cards, which HandRanking::rank and nameHoldemSeven
// choose between once, by the processor. Each takes the built tables and sends what
// it refuses (a hidden, unknown or repeated card; for naming, input order choosing
// two of three cards) the general way. Named here for the tests, which hold each
// path to the general one.
struct SevenCardPaths {
    using Rank = HandRanking::RankSevenPath;
    using Name = HandRanking::NameSevenPath;
    using NamePacked = HandRanking::NamePackedPath;

    static HandRanking rankPortably(const HandTables* tables, const int* values);
    static void namePortably(const HandTables* tables, const int* pocket, const int* board, Combination& out);
    static void namePackedPortably(const HandTables* tables, std::uint64_t values, Combination& out);
    // To be called only where avx2() is true; on other processors they are the
    // portable paths.
    static HandRanking rankAvx2(const HandTables* tables, const int* values);
    static void nameAvx2(const HandTables* tables, const int* pocket, const int* board, Combination& out);
    static void namePackedAvx2(const HandTables* tables, std::uint64_t values, Combination& out);
    // The processor runs the AVX2 paths (asked of it once).
    static bool avx2();

    // The general paths, out of line in the portable unit: the AVX2 unit calls them.
    // They take what the paths take (the tables unread), so that a path hands its
    // arguments on where they are: its call of them is a jump.
    static HandRanking rankRefused(const HandTables* tables, const int* values);
    static void nameRefused(const HandTables* tables, const int* pocket, const int* board, Combination& out);
    static void namePackedRefused(const HandTables* tables, std::uint64_t values, Combination& out);

    // The paths of the first call: they choose, then take the chosen one.
    static HandRanking rankFirst(const HandTables* tables, const int* values);
    static void nameFirst(const HandTables* tables, const int* pocket, const int* board, Combination& out);
    static void namePackedFirst(const HandTables* tables, std::uint64_t values, Combination& out);
    static void choose();
};

}  // namespace qx::table
