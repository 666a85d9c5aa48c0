#pragma once

#include <cmath>
#include <memory>
#include <optional>

#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "table/scene/common/HeldNode.h"

namespace qx::table::scene {

// One chip picture standing for an amount: the largest denomination the amount
// reaches. Its view's position is the chip's centre.
class Chip {
public:
    static constexpr double DENOMINATIONS[] = {
        1,      5,      10,      25,      100,      500,      1000,      5000,      10000,     50000,
        100000, 500000, 1000000, 5000000, 10000000, 50000000, 100000000, 500000000, 1000000000};

    Chip(ui::IAssetManager& assets, double size);

    // The denomination an amount shows: below 1, or not a number, shows 1.
    static double denominationOf(double amount);

    double amount() const { return amount_; }
    void setAmount(double amount);
    double shownDenomination() const { return shown_; }
    // Amount NaN, scale and alpha 1, off its parent; place and picture stay.
    void clear();
    // A pooled chip takes the table's chip size again when the stage has changed.
    void setSize(double size);
    double size() const { return size_; }

    qx::scene::Container& view() { return view_.get(); }
    const qx::scene::Image* picture() const { return picture_; }
    void addTo(qx::scene::Container& parent) { view_.addTo(parent); }
    void removeFromParent() { view_.removeFromParent(); }

private:
    ui::IAssetManager& assets_;
    double size_;
    double amount_ = std::nan("");
    double shown_ = std::nan("");
    qx::scene::Image* picture_ = nullptr;
    HeldNode<qx::scene::Container> view_;
};

}  // namespace qx::table::scene
