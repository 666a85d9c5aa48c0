#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "platform/scene/Geometry.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/common/SingleInstance.h"
#include "table/scene/table/TableLayouts.h"

namespace qx::table::scene {

// The run's table metrics: the layout asset's example sizes turned into table units,
// the units of the table picture. `tableSize` builds a table picture and gives its size.
class GameObjectDescriptor final : public IGameObjectDescriptor, public SingleInstance<GameObjectDescriptor> {
public:
    // The ratio of a card's height to its width.
    static constexpr double CARD_WIDTH_HEIGHT_PROPORTIONAL_SCALE = 1.5;

    GameObjectDescriptor(std::shared_ptr<const TableLayouts> layouts,
                         std::function<qx::scene::Point()> tableSize);

    void init() override;
    // Reads the metrics again for a table picture of the stage's new size; nothing before
    // init. Tables built afterwards take the new sizes.
    void refresh();

    const TableLayouts& layouts() const { return *layouts_; }

    double tableWidth() const override { return tableWidth_; }
    double tableHeight() const override { return tableHeight_; }
    double xScaleDiff() const override { return xScaleDiff_; }
    double yScaleDiff() const override { return yScaleDiff_; }
    double handCardWidth() const override { return handCardWidth_; }
    double handCardHeight() const override { return handCardHeight_; }
    double handOpenCardWidth() const override { return handOpenCardWidth_; }
    double handOpenCardHeight() const override { return handOpenCardHeight_; }
    double boardCardWidth() const override { return boardCardWidth_; }
    double boardCardHeight() const override { return boardCardHeight_; }
    double dealerChipSize() const override { return dealerChipSize_; }
    double betContainerHeight() const override { return betContainerHeight_; }
    double chipSize() const override { return chipSize_; }

private:
    std::shared_ptr<const TableLayouts> layouts_;
    std::function<qx::scene::Point()> tableSize_;
    bool initialised_ = false;
    double tableWidth_ = NAN, tableHeight_ = NAN, xScaleDiff_ = NAN, yScaleDiff_ = NAN;
    double handCardWidth_ = NAN, handCardHeight_ = NAN, handOpenCardWidth_ = NAN, handOpenCardHeight_ = NAN;
    double boardCardWidth_ = NAN, boardCardHeight_ = NAN, dealerChipSize_ = NAN, betContainerHeight_ = NAN;
    double chipSize_ = NAN;
};

}  // namespace qx::table::scene
