/*
 * Derives integers, reals, texts, JSON objects and colours from a source of uniform reals in [0,
 * 1). The Random methods go through draw(), directly or by way of getInt, and scale the result, so
 * with a seeded source the values depend on the seed and on the order of calls. Adding or moving a
 * draw changes the values that follow.
 */
#include "core/utils/Random.h"

#include <cmath>
#include <random>

namespace qx {

struct SeededRandomSource::Engine {
    std::mt19937_64 generator;
};

SeededRandomSource::SeededRandomSource(std::uint64_t seed)
    : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

SeededRandomSource::SeededRandomSource() : SeededRandomSource(std::random_device{}()) {}

// Defined here, where Engine is complete, because unique_ptr needs the full type to delete it.
SeededRandomSource::~SeededRandomSource() = default;

double SeededRandomSource::next() {
    // generate_canonical may round up to 1 itself; the range leaves it out.
    const double value = std::generate_canonical<double, 53>(engine_->generator);
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

Random::Random(std::unique_ptr<IRandomSource> source) : source_(std::move(source)) {
    // Tests the member, since the move has left the parameter empty.
    if (!source_) {
        throw ArgumentError("Random needs a source");
    }
}

std::int64_t Random::getInt(std::int64_t min, std::int64_t max) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    // For -1 to 1 the span is 3, so a draw of 0.5 gives floor(1.5) - 1 = 0.
    return static_cast<std::int64_t>(std::floor(draw() * span)) + min;
}

double Random::getNumber(double min, double max) {
    // (max - min) overflows for the full range; the halves keep it finite.
    const double value = draw() * (max / 2 - min / 2) * 2 + min;
    // Rounding may land on max itself, which the range leaves out.
    return value >= max && max > min ? std::nextafter(max, min) : value;
}

std::string Random::getString(std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        text += ALPHABET[static_cast<std::size_t>(getInt(0, static_cast<std::int64_t>(ALPHABET.size()) - 1))];
    }
    return text;
}

nlohmann::json Random::getObject(std::size_t count) {
    nlohmann::json object = nlohmann::json::object();
    // Counts fields, not rounds: a repeated name overwrites its field and the loop goes on.
    while (object.size() < count) {
        const std::string name = getString();
        switch (getInt(0, 3)) {
            case 0:
                object[name] = getBoolean();
                break;
            case 1:
                object[name] = getInt();
                break;
            case 2:
                object[name] = getNumber();
                break;
            default:
                object[name] = getString();
                break;
        }
    }
    return object;
}

std::uint32_t Random::getColor() {
    const auto channel = [this] { return static_cast<std::uint32_t>(std::floor(draw() * 255)); };
    // Separate statements fix the order red, green, blue; inside one expression the order of the
    // calls would be unspecified.
    const std::uint32_t red = channel();
    const std::uint32_t green = channel();
    const std::uint32_t blue = channel();
    return red * 65536 + green * 256 + blue;
}

}  // namespace qx
