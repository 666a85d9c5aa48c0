#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/ArgumentError.h"

namespace qx {

// Random values, every draw from one uniform source of reals in [0, 1).
// Class-wide operations only. seed() makes the draws repeatable in tests.
class Random {
public:
    static constexpr std::string_view ALPHABET =
        "qwertyuiopasdfghjklzxcvbnm123456789QWERTYUIOPASDFGHJKLZXCVBNM";
    static constexpr const char* INVALID_ARRAY = "Invalid arr value, or count";

    Random() = delete;

    static double draw();
    static void seed(std::uint64_t value);

    static bool getBoolean() { return draw() > 0.5; }
    // min to max, both included.
    static std::int64_t getInt(std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX);
    // From min up to, not including, max.
    static double getNumber(double min = std::numeric_limits<double>::denorm_min(),
                            double max = std::numeric_limits<double>::max());
    static std::string getString(std::size_t length = 10);
    // count fields under random names, each a random boolean, int, number or text.
    static nlohmann::json getObject(std::size_t count);
    // 0 to 254 per channel, packed as 0xRRGGBB.
    static std::uint32_t getColor();

    template <class T, class... Rest>
    static T getRand(T first, Rest... rest) {
        T values[] = {std::move(first), static_cast<T>(std::move(rest))...};
        return values[static_cast<std::size_t>(getInt(0, static_cast<std::int64_t>(sizeof...(Rest))))];
    }

    template <class T>
    static const T& getElementFromArray(const std::vector<T>& list) {
        if (list.empty()) {
            throw ArgumentError(INVALID_ARRAY);
        }
        return list[static_cast<std::size_t>(getInt(0, static_cast<std::int64_t>(list.size()) - 1))];
    }

    // count distinct elements in the order drawn (the list itself when count is
    // its length); -1 draws the count. A count below 0 or above length - 1 throws.
    template <class T>
    static std::vector<T> getArrayFromArray(const std::vector<T>& list, std::int64_t count = -1) {
        if (list.empty()) {
            throw ArgumentError(INVALID_ARRAY);
        }
        const auto length = static_cast<std::int64_t>(list.size());
        if (count != -1 && (count < 0 || count > length - 1)) {
            throw ArgumentError("Count must be more 0, and less arr.length. Count: " + std::to_string(count));
        }
        if (count == -1) {
            count = getInt(0, length);
        }
        if (count == length) {
            return list;
        }
        std::vector<T> result;
        std::vector<bool> taken(list.size(), false);
        result.reserve(static_cast<std::size_t>(count));
        while (static_cast<std::int64_t>(result.size()) < count) {
            const auto at = static_cast<std::size_t>(getInt(0, length - 1));
            if (!taken[at]) {
                taken[at] = true;
                result.push_back(list[at]);
            }
        }
        return result;
    }
};

}  // namespace qx
