#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"

namespace qx::table {

// Reads the declared fields of one server record. An absent key gives the
// field's initial value; a key of the wrong type gives it too, with a warning,
// so a bad field never throws past the record.
class RecordReader {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    RecordReader(const nlohmann::json& json, std::string_view record, logging::ILogger* log)
        : json_(json), record_(record), log_(log) {}

    bool isObject() const { return json_.is_object(); }

    double number(std::string_view key, double initial = NaN) const {
        const auto* v = find(key);
        if (v == nullptr || v->is_null()) {
            return initial;
        }
        if (!v->is_number()) {
            return wrong(key, initial);
        }
        return v->get<double>();
    }
    // A number cut to an integer; one outside the 32-bit range is refused.
    std::int32_t integer(std::string_view key, std::int32_t initial = 0) const {
        const auto* v = find(key);
        if (v == nullptr || v->is_null()) {
            return initial;
        }
        if (!v->is_number() || !std::isfinite(v->get<double>()) ||
            std::abs(v->get<double>()) >= 2147483648.0) {
            return wrong(key, initial);
        }
        return static_cast<std::int32_t>(std::trunc(v->get<double>()));
    }
    std::optional<std::string> text(std::string_view key) const {
        const auto* v = find(key);
        if (v == nullptr || v->is_null()) {
            return std::nullopt;
        }
        if (!v->is_string()) {
            return wrong(key, std::optional<std::string>());
        }
        return v->get<std::string>();
    }
    bool boolean(std::string_view key, bool initial = false) const {
        const auto* v = find(key);
        if (v == nullptr || v->is_null()) {
            return initial;
        }
        if (!v->is_boolean()) {
            return wrong(key, initial);
        }
        return v->get<bool>();
    }
    // The member for a nested record or list, or nullptr when absent or null.
    const nlohmann::json* member(std::string_view key, nlohmann::json::value_t expected) const {
        const auto* v = find(key);
        if (v == nullptr || v->is_null()) {
            return nullptr;
        }
        if (v->type() != expected) {
            wrong(key, 0);
            return nullptr;
        }
        return v;
    }

private:
    const nlohmann::json* find(std::string_view key) const {
        if (!json_.is_object()) {
            return nullptr;
        }
        const auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }
    template <class T>
    T wrong(std::string_view key, T initial) const {
        if (log_ != nullptr) {
            log_->warn("{0}.{1} has a wrong type: {2}", record_, key, *find(key));
        }
        return initial;
    }

    const nlohmann::json& json_;
    std::string_view record_;
    logging::ILogger* log_;
};

}  // namespace qx::table
