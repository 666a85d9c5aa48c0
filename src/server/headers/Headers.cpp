/*
 * Stores message headers in one map ordered by name, into which single entries, other tables and
 * JSON objects are merged. Lookups take a string_view and search without building a string, thanks
 * to the map's transparent comparison.
 */
#include "server/headers/Headers.h"

#include "core/errors/ArgumentError.h"

namespace qx::server {

void Headers::addHeader(std::string name, nlohmann::json value) {
    map_.insert_or_assign(std::move(name), std::move(value));
}

void Headers::addHeaders(const Headers& source) {
    addHeaders(source.map_);
}

void Headers::addHeaders(const Map& source) {
    for (const auto& [name, value] : source) {
        map_.insert_or_assign(name, value);
    }
}

void Headers::addHeaders(const nlohmann::json& source) {
    // Both checks run before the first insert, so a refused source leaves the table unchanged.
    if (source.is_null()) {
        throw ArgumentError("Headers must be non null");
    }
    if (!source.is_object()) {
        throw ArgumentError("Unsupported headers type");
    }
    for (auto it = source.begin(); it != source.end(); ++it) {
        map_.insert_or_assign(it.key(), it.value());
    }
}

const nlohmann::json* Headers::getHeader(std::string_view name) const {
    const auto it = map_.find(name);
    return it == map_.end() ? nullptr : &it->second;
}

std::string Headers::getText(std::string_view name) const {
    const nlohmann::json* value = getHeader(name);
    // A number or a null gives the same empty text as a missing name; getHeader tells these cases
    // apart.
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

bool Headers::remove(std::string_view name) {
    const auto it = map_.find(name);
    if (it == map_.end()) {
        return false;
    }
    map_.erase(it);
    return true;
}

nlohmann::json Headers::toJson() const {
    // Created as an object explicitly, so an empty table gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : map_) {
        out[name] = value;
    }
    return out;
}

}  // namespace qx::server
