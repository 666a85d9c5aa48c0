#pragma once

#include "resources/TableSceneServices.h"

namespace qx::table::scene {

// The table metrics in table units: card, chip and dealer-chip sizes read once from
// the layout asset (init, which the start-up's resources step calls). Unset values are NaN.
class IGameObjectDescriptor : public resources::IGameObjectDescriptor {
public:
    virtual double tableWidth() const = 0;
    virtual double tableHeight() const = 0;
    virtual double xScaleDiff() const = 0;
    virtual double yScaleDiff() const = 0;
    virtual double handCardWidth() const = 0;
    virtual double handCardHeight() const = 0;
    virtual double handOpenCardWidth() const = 0;
    virtual double handOpenCardHeight() const = 0;
    virtual double boardCardWidth() const = 0;
    virtual double boardCardHeight() const = 0;
    virtual double dealerChipSize() const = 0;
    virtual double betContainerHeight() const = 0;
    virtual double chipSize() const = 0;
};

}  // namespace qx::table::scene
