#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace qx::table::scene {

// The authored layout asset in its own units: the board's span, the heights of the
// example objects and, per layout label, the named points. Read once; every lookup of
// a name the asset lacks fails naming it, since there is no sensible fallback point.
class TableLayouts {
public:
    // Throws std::runtime_error naming what is malformed.
    static TableLayouts parse(std::string_view json);

    double boardWidth() const { return boardWidth_; }
    double boardHeight() const { return boardHeight_; }
    double exampleHeight(const std::string& name) const;
    qx::scene::Point point(const std::string& layout, const std::string& name) const;

private:
    double boardWidth_ = 0;
    double boardHeight_ = 0;
    std::map<std::string, double, std::less<>> examples_;
    std::map<std::string, std::map<std::string, qx::scene::Point, std::less<>>, std::less<>> layouts_;
};

// The layout label of a table kind: seats, plus 10 at a video table, plus 10 more for a
// VIP user there ("usual_5", "video_9", "vip_video_2"). Throws for another seat count.
std::string layoutLabel(int placesCount, bool video, bool isVIP);

// The layouts shipped with the build ("table_layouts$json" beside the packs).
std::shared_ptr<const TableLayouts> embeddedTableLayouts();

}  // namespace qx::table::scene
