/*
 * Draws an amount as a single chip picture, chosen by denomination. The picture is a child of a
 * view that can be remade, so the pointer to it and the shown denomination are reset together with
 * the view.
 */
#include "table/scene/chips/Chip.h"

#include <cstdio>
#include <string>

namespace qx::table::scene {

Chip::Chip(ui::IAssetManager& assets, double size)
    : assets_(assets), size_(size), view_([this] {
          // A fresh view (its old one went with a container) draws the shown denomination again.
          picture_ = nullptr;
          shown_ = std::nan("");
          return std::make_unique<qx::scene::Container>();
      }) {}

double Chip::denominationOf(double amount) {
    // 730 shows 500. NaN fails every comparison and so stays at the first entry.
    double chosen = DENOMINATIONS[0];
    for (const double d : DENOMINATIONS) {
        if (d <= amount) {
            chosen = d;
        }
    }
    return chosen;
}

void Chip::setAmount(double amount) {
    amount_ = amount;
    const double d = denominationOf(amount);
    // Fetched before the comparison: a remade view resets picture_ and shown_, and the picture
    // must then be built again.
    auto& v = view();
    if (d == shown_ && picture_) {
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "chips_%.0f", d);
    auto texture = assets_.getTexture(name);
    if (!texture) {
        throw std::runtime_error(std::string(name) + " -- no such texture");
    }
    if (!picture_) {
        picture_ = &v.addChild(std::make_unique<qx::scene::Image>(texture));
        picture_->setSize(size_, size_);
        // Half the size back on both axes puts the centre on the view's origin: size 20 gives -10,
        // -10.
        picture_->setPosition(-size_ / 2, -size_ / 2);
        picture_->setTouchable(false);
    } else {
        picture_->setTexture(texture);
    }
    shown_ = d;
}

void Chip::setSize(double size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    if (picture_) {
        picture_->setSize(size_, size_);
        picture_->setPosition(-size_ / 2, -size_ / 2);
    }
}

void Chip::clear() {
    // shown_ is kept, so the next amount of the same denomination needs no texture lookup.
    amount_ = std::nan("");
    auto& v = view();
    v.setScale(1);
    v.setAlpha(1);
    removeFromParent();
}

}  // namespace qx::table::scene
