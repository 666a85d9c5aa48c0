/*
 * Measures the table picture and turns the layout's example sizes into table units by dividing
 * them by the board-to-picture scale. Construction does no measuring, so the getters give NaN
 * until init has run; refresh repeats the same pass later.
 */
#include "table/scene/table/GameObjectDescriptor.h"

#include <stdexcept>
#include <utility>

namespace qx::table::scene {

GameObjectDescriptor::GameObjectDescriptor(std::shared_ptr<const TableLayouts> layouts,
                                           std::function<qx::scene::Point()> tableSize)
    : layouts_(std::move(layouts)), tableSize_(std::move(tableSize)) {
    if (!layouts_ || !tableSize_) {
        throw std::invalid_argument("GameObjectDescriptor needs the layouts and a table measure");
    }
}

void GameObjectDescriptor::init() {
    if (initialised_) {
        return;
    }
    const qx::scene::Point size = tableSize_();
    // The negated test also turns away NaN, which a plain size <= 0 would let through.
    if (!(size.x > 0) || !(size.y > 0)) {
        // Dividing by it would leave every position infinite.
        throw std::runtime_error("GameObjectDescriptor: the table picture has no size");
    }
    tableWidth_ = size.x;
    tableHeight_ = size.y;
    // A layout board 2000 wide over a picture 500 wide gives 4, so 400 layout units become 100
    // table units.
    xScaleDiff_ = layouts_->boardWidth() / tableWidth_;
    yScaleDiff_ = layouts_->boardHeight() / tableHeight_;
    auto height = [this](const char* example) { return layouts_->exampleHeight(example) / yScaleDiff_; };
    handCardHeight_ = height("handCardExample");
    handCardWidth_ = handCardHeight_ / CARD_WIDTH_HEIGHT_PROPORTIONAL_SCALE;
    handOpenCardHeight_ = height("handOpenCardExample");
    handOpenCardWidth_ = handOpenCardHeight_ / CARD_WIDTH_HEIGHT_PROPORTIONAL_SCALE;
    boardCardHeight_ = height("boardCardExample");
    boardCardWidth_ = boardCardHeight_ / CARD_WIDTH_HEIGHT_PROPORTIONAL_SCALE;
    dealerChipSize_ = height("dealerChipExample");
    betContainerHeight_ = height("betContainerExample");
    chipSize_ = betContainerHeight_ * 1.1;
    initialised_ = true;
}

void GameObjectDescriptor::refresh() {
    if (!initialised_) {
        return;
    }
    // init returns at once while the flag is set, so it has to be cleared first.
    initialised_ = false;
    init();
}

}  // namespace qx::table::scene
