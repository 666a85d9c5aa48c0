#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace qx::server {

// The header table of one message: name -> value. A value sent by the client is
// a text, an integer or none (null); headers that arrive keep whatever kind the
// broker gave them (long strings already turned into text). Setting a name again
// replaces its value.
class Headers {
public:
    using Map = std::map<std::string, nlohmann::json, std::less<>>;

    Headers() = default;
    virtual ~Headers() = default;
    Headers(const Headers&) = default;
    Headers& operator=(const Headers&) = default;
    Headers(Headers&&) noexcept = default;
    Headers& operator=(Headers&&) noexcept = default;

    void addHeader(std::string name, nlohmann::json value);
    // Copies every entry of the source over this one.
    void addHeaders(const Headers& source);
    void addHeaders(const Map& source);
    // A plain object of name-value pairs; null is refused with "Headers must be
    // non null", anything but an object with "Unsupported headers type".
    void addHeaders(const nlohmann::json& source);

    // nullptr when absent.
    const nlohmann::json* getHeader(std::string_view name) const;
    // The value as text when it is one, else empty.
    std::string getText(std::string_view name) const;
    bool has(std::string_view name) const { return map_.find(name) != map_.end(); }
    bool remove(std::string_view name);

    // A new object of the same class with the same entries.
    virtual std::unique_ptr<Headers> clone() const { return std::make_unique<Headers>(*this); }

    const Map& getHeaders() const { return map_; }
    Map& getHeaders() { return map_; }

    // The table as a JSON object, as log lines and error texts show it.
    nlohmann::json toJson() const;
    bool operator==(const Headers& other) const { return map_ == other.map_; }

private:
    Map map_;
};

}  // namespace qx::server
