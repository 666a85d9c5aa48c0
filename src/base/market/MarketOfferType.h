#pragma once

#include <array>
#include <string>

#include "core/errors/Error.h"

namespace qx::app {

// The offer type of a catalogue product; the three values are the only ones.
enum class MarketOfferType : int {
    DEFAULT = 0,  // a regular pack; the packs of a currency price its special offers
    DOUBLE = 1,   // a double offer
    BENEFIT = 2,  // a timed special offer with an old price
};

namespace offer_type {

inline constexpr bool isValid(int value) {
    return value >= static_cast<int>(MarketOfferType::DEFAULT) &&
           value <= static_cast<int>(MarketOfferType::BENEFIT);
}

// Throws EnumError "Enum not found" for any other value.
inline MarketOfferType getEnum(int value) {
    if (!isValid(value)) {
        throw EnumError(EnumError::NOT_FOUND_STRING);
    }
    return static_cast<MarketOfferType>(value);
}

inline constexpr std::array<MarketOfferType, 3> getEnums() {
    return {MarketOfferType::DEFAULT, MarketOfferType::DOUBLE, MarketOfferType::BENEFIT};
}

inline std::string toString(MarketOfferType type) {
    return "MarketOfferType{_value=" + std::to_string(static_cast<int>(type)) + "}";
}

}  // namespace offer_type

}  // namespace qx::app
