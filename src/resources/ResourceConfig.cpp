/*
 * Turns the configuration text into entries in array order. Only text that is not a JSON array
 * fails as a whole; below that level a bad value costs one field, not the list.
 */
#include "resources/ResourceConfig.h"

#include <nlohmann/json.hpp>

namespace qx::resources {

namespace {
void text(const nlohmann::json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_string())
        out = it->get<std::string>();
}
// A size written as text, such as "120", is not a number here and leaves the NaN that stands for
// unknown.
void number(const nlohmann::json& o, const char* key, double& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_number())
        out = it->get<double>();
}
}  // namespace

std::vector<ResourceConfig> parseResourceConfigs(std::string_view json) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // check turns into ResourceConfigError.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded())
        throw ResourceConfigError("resource configuration is not JSON");
    if (!doc.is_array())
        throw ResourceConfigError("resource configuration is not a list");
    std::vector<ResourceConfig> out;
    out.reserve(doc.size());
    for (const auto& item : doc) {
        ResourceConfig c;
        // An item that is not an object still adds an entry with its defaults, so the result is as
        // long as the array.
        if (item.is_object()) {
            text(item, "name", c.name);
            text(item, "nameWithoutExt", c.nameWithoutExt);
            text(item, "ext", c.ext);
            text(item, "path", c.path);
            number(item, "size", c.size);
            number(item, "version", c.version);
            text(item, "type", c.type);
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace qx::resources
