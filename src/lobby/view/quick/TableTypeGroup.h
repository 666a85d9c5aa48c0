#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Node;
}
namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

// A row's strip of type pictures; each picture made once and reused.
class TableTypeGroup final : public ui::LayoutGroup {
public:
    static constexpr const char* FRIEND_ICON = "tourneyInfo_icon_placesCount";
    static constexpr const char* VIDEO_ICON = "tourneyInfo_icon_video";
    static constexpr const char* FAST_ICON = "tourneyInfo_icon_speed";
    static constexpr double GAP_SHP = 0.5;

    TableTypeGroup(const ui::IAssetManager& assets, double stageHeight, double iconSize);
    ~TableTypeGroup() override;
    // At the position (the end by default), limited to the pictures shown; a shown one moves.
    void showIcon(const std::string& texture, int position = -1);
    void hideIcon(const std::string& texture);
    void clearAll();
    std::vector<std::string> shownIcons() const;

private:
    const ui::IAssetManager& assets_;
    double iconSize_;
    std::map<std::string, std::unique_ptr<scene::Node>> spare_;
    std::vector<std::pair<std::string, scene::Node*>> shown_;
};

}  // namespace qx::lobby
