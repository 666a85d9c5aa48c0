/*
 * Keeps a horizontal strip of pictures keyed by texture name. A picture is either shown, when the
 * group owns it as a child and shown_ holds a plain pointer, or hidden, when spare_ owns it.
 * showIcon and hideIcon move it between the two, and shown_ stays in the same order as the
 * children because both change at the same index.
 */
#include "lobby/view/quick/TableTypeGroup.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"

namespace qx::lobby {

TableTypeGroup::TableTypeGroup(const ui::IAssetManager& assets, double stageHeight, double iconSize)
    : assets_(assets), iconSize_(iconSize) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    // The gap is a percentage of the stage height: a stage 800 high gives 800 / 100 * 0.5 = 4.
    layout->setGap(stageHeight / 100 * GAP_SHP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);
}

TableTypeGroup::~TableTypeGroup() = default;

void TableTypeGroup::showIcon(const std::string& texture, int position) {
    // Sends a picture already on show back to the spares, so the lookup below finds it instead of
    // making a second one, and the count below leaves it out.
    hideIcon(texture);
    std::unique_ptr<scene::Node> picture;
    if (auto spare = spare_.find(texture); spare != spare_.end()) {
        picture = std::move(spare->second);
        spare_.erase(spare);
    } else {
        auto image = std::make_unique<scene::Image>(assets_.getTexture(texture));
        image->setSize(iconSize_, iconSize_);
        picture = std::move(image);
    }
    const auto count = static_cast<int>(shown_.size());
    // A negative or too large position means the end: with three shown, 1 stays 1, while -1 and 7
    // both become 3.
    const int at = position < 0 || position > count ? count : position;
    scene::Node& placed = addChildAt(std::move(picture), static_cast<std::size_t>(at));
    shown_.insert(shown_.begin() + at, {texture, &placed});
}

void TableTypeGroup::hideIcon(const std::string& texture) {
    const auto found =
        std::find_if(shown_.begin(), shown_.end(), [&](const auto& s) { return s.first == texture; });
    if (found == shown_.end()) {
        return;
    }
    // Must come before the erase: clearAll passes a reference to the name inside this very entry,
    // and erasing the entry would leave that reference dangling.
    spare_[texture] = removeChild(*found->second);
    shown_.erase(found);
}

void TableTypeGroup::clearAll() {
    // The front name is always found, so each pass shortens the list by one and the loop ends.
    while (!shown_.empty()) {
        hideIcon(shown_.front().first);
    }
}

std::vector<std::string> TableTypeGroup::shownIcons() const {
    std::vector<std::string> names;
    for (const auto& [name, node] : shown_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace qx::lobby
