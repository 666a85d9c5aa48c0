#pragma once

#include <memory>

#include "platform/scene/Image.h"

namespace qx::table::scene {

// Where card views take their pictures from and give them back (the main asset
// manager offers the one cache of the application).
class ICardBatchProvider {
public:
    virtual ~ICardBatchProvider() = default;
    // A picture of the value drawn in the 40 x 60 box; the caller owns it until it
    // gives it back.
    virtual std::unique_ptr<qx::scene::Image> getCardBatch(int value, int limit = 1) = 0;
    virtual void returnCardBatch(int value, std::unique_ptr<qx::scene::Image> picture) = 0;
};

}  // namespace qx::table::scene
