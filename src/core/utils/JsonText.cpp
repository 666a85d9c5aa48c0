/*
 * Serialises JSON so that whole-valued reals come out as integers: one recursive pass looks for
 * such a real, and only if there is one does a second pass rewrite them in a copy before the dump.
 */
#include "core/utils/JsonText.h"

#include <cmath>
#include <cstdint>

namespace qx {

namespace {

// A real that a 64-bit integer holds exactly.
bool isWholeReal(const nlohmann::json& value) {
    if (!value.is_number_float()) {
        return false;
    }
    const double v = value.get<double>();
    // The upper bound is exclusive because 2^63 itself does not fit a signed 64-bit integer; the
    // cast in writeWholeRealsAsIntegers relies on this range. 5000.0 passes, while 0.5 and 1e300
    // stay reals.
    return std::isfinite(v) && v == std::trunc(v) && v >= -0x1p63 && v < 0x1p63;
}

bool holdsWholeReal(const nlohmann::json& value) {
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (holdsWholeReal(item)) {
                return true;
            }
        }
        return false;
    }
    return isWholeReal(value);
}

void writeWholeRealsAsIntegers(nlohmann::json& value) {
    if (value.is_structured()) {
        for (auto& item : value) {
            writeWholeRealsAsIntegers(item);
        }
    } else if (isWholeReal(value)) {
        value = static_cast<std::int64_t>(value.get<double>());
    }
}

std::string dump(const nlohmann::json& value, bool replaceInvalidUtf8) {
    // An indent of -1 puts everything on one line.
    return value.dump(-1, ' ', false,
                      replaceInvalidUtf8 ? nlohmann::json::error_handler_t::replace
                                         : nlohmann::json::error_handler_t::strict);
}

}  // namespace

std::string jsonText(const nlohmann::json& value, bool replaceInvalidUtf8) {
    // Most values hold none, and go out without a copy.
    if (!holdsWholeReal(value)) {
        return dump(value, replaceInvalidUtf8);
    }
    nlohmann::json copy = value;
    writeWholeRealsAsIntegers(copy);
    return dump(copy, replaceInvalidUtf8);
}

}  // namespace qx
