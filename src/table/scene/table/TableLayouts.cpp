/*
 * Turns the layout JSON into lookup tables and picks the label under which a table's points are
 * stored. parse() checks the whole structure before it returns, so the lookups only have to deal
 * with names that are absent. Both report failure by throwing with the offending name in the text.
 */
#include "table/scene/table/TableLayouts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "resources/ResPack.h"

namespace qx::table::scene {
namespace {

// Zero, negative, missing and non-numeric values are all refused; the text in what tells the
// reader which object was at fault.
double positiveNumber(const nlohmann::json& object, const char* key, const std::string& what) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number() || !(it->get<double>() > 0)) {
        throw std::runtime_error("table layouts: " + what + " needs a positive \"" + key + "\"");
    }
    return it->get<double>();
}

}  // namespace

TableLayouts TableLayouts::parse(std::string_view json) {
    // With exceptions switched off, broken JSON yields a discarded value, which is not an object
    // and so ends in the same error as a wrong structure.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    // Each key is tested with contains() before it is read, because operator[] on a const object
    // must not be given a missing key.
    if (!root.is_object() || !root.contains("board") || !root["board"].is_object() ||
        !root.contains("examples") || !root["examples"].is_object() || !root.contains("layouts") ||
        !root["layouts"].is_object()) {
        throw std::runtime_error("table layouts: expected an object with board, examples and layouts");
    }
    TableLayouts out;
    out.boardWidth_ = positiveNumber(root["board"], "width", "board");
    out.boardHeight_ = positiveNumber(root["board"], "height", "board");
    for (const auto& [name, example] : root["examples"].items()) {
        if (!example.is_object()) {
            throw std::runtime_error("table layouts: example " + name + " is not an object");
        }
        out.examples_[name] = positiveNumber(example, "height", "example " + name);
    }
    for (const auto& [label, layout] : root["layouts"].items()) {
        if (!layout.is_object()) {
            throw std::runtime_error("table layouts: layout " + label + " is not an object");
        }
        // Creates the entry even for a layout without points, so point() then reports the missing
        // point and not a missing layout.
        auto& points = out.layouts_[label];
        for (const auto& [name, p] : layout.items()) {
            // [120, -4.5] is accepted, since coordinates may be negative; [120] and [120, "4"] are
            // not.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                throw std::runtime_error("table layouts: " + label + "." + name + " is not [x, y]");
            }
            points[name] = {p[0].get<double>(), p[1].get<double>()};
        }
    }
    return out;
}

double TableLayouts::exampleHeight(const std::string& name) const {
    const auto it = examples_.find(name);
    if (it == examples_.end()) {
        throw std::runtime_error("table layouts: no example " + name);
    }
    return it->second;
}

qx::scene::Point TableLayouts::point(const std::string& layout, const std::string& name) const {
    const auto l = layouts_.find(layout);
    if (l == layouts_.end()) {
        throw std::runtime_error("table layouts: no layout " + layout);
    }
    const auto p = l->second.find(name);
    if (p == l->second.end()) {
        throw std::runtime_error("table layouts: " + layout + " has no " + name);
    }
    return p->second;
}

// The VIP flag counts only with video: (5, false, true) gives "usual_5", (9, true, false)
// "video_9" and (2, true, true) "vip_video_2".
std::string layoutLabel(int placesCount, bool video, bool isVIP) {
    if (placesCount != 2 && placesCount != 5 && placesCount != 9) {
        throw std::invalid_argument("no table layout for " + std::to_string(placesCount) + " seats");
    }
    const std::string seats = std::to_string(placesCount);
    if (!video) {
        return "usual_" + seats;
    }
    return (isVIP ? "vip_video_" : "video_") + seats;
}

std::shared_ptr<const TableLayouts> embeddedTableLayouts() {
    const auto bytes = resources::ResEmbedded::get("table_layouts$json");
    if (!bytes) {
        throw std::runtime_error("table layouts: not embedded in this build");
    }
    // The length is passed along, so the bytes need no terminating zero. Each call parses anew; a
    // caller with repeated lookups should keep the pointer.
    return std::make_shared<const TableLayouts>(
        TableLayouts::parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}));
}

}  // namespace qx::table::scene
