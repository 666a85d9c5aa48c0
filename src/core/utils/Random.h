#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/ArgumentError.h"

namespace qx {

// Uniform reals in [0, 1): what every random value is drawn from.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual double next() = 0;
};

// A 64-bit Mersenne twister: the same seed gives the same draws.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    // Seeded from the system's entropy, for the run.
    SeededRandomSource();
    ~SeededRandomSource() override;
    double next() override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

// Random values from one source. An ordinary object: the context owns the one of
// the run; a test gives it a seeded or scripted source.
class Random {
public:
    static constexpr std::string_view ALPHABET =
        "qwertyuiopasdfghjklzxcvbnm123456789QWERTYUIOPASDFGHJKLZXCVBNM";
    static constexpr const char* INVALID_ARRAY = "Invalid arr value, or count";

    explicit Random(std::unique_ptr<IRandomSource> source);
    explicit Random(std::uint64_t seed) : Random(std::make_unique<SeededRandomSource>(seed)) {}

    double draw() { return source_->next(); }

    bool getBoolean() { return draw() > 0.5; }
    // min to max, both included.
    std::int64_t getInt(std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX);
    // From min up to, not including, max.
    double getNumber(double min = std::numeric_limits<double>::denorm_min(),
                     double max = std::numeric_limits<double>::max());
    std::string getString(std::size_t length = 10);
    // count fields under random names, each a random boolean, int, number or text.
    nlohmann::json getObject(std::size_t count);
    // 0 to 254 per channel, packed as 0xRRGGBB.
    std::uint32_t getColor();

    template <class T, class... Rest>
    T getRand(T first, Rest... rest) {
        T values[] = {std::move(first), static_cast<T>(std::move(rest))...};
        return values[static_cast<std::size_t>(getInt(0, static_cast<std::int64_t>(sizeof...(Rest))))];
    }

    template <class T>
    const T& getElementFromArray(const std::vector<T>& list) {
        if (list.empty()) {
            throw ArgumentError(INVALID_ARRAY);
        }
        return list[static_cast<std::size_t>(getInt(0, static_cast<std::int64_t>(list.size()) - 1))];
    }

    // count distinct elements in the order drawn (the list itself when count is
    // its length); -1 draws the count. A count below 0 or above length - 1 throws.
    template <class T>
    std::vector<T> getArrayFromArray(const std::vector<T>& list, std::int64_t count = -1) {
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

private:
    std::unique_ptr<IRandomSource> source_;
};

}  // namespace qx
