/*
 * Lends chips by raw pointer and keeps ownership in out_, keyed by that pointer, until they return
 * to the pool. releaseChip is the way back: it stops the chip's tweens, resets it and pools it.
 */
#include "table/scene/chips/ChipsFactory.h"

#include "table/scene/chips/StackOfChips.h"

namespace qx::table::scene {

ChipsFactory::ChipsFactory(ui::IAssetManager& assets, ITweenFactory& tweens, runtime::IRuntime& runtime,
                           const IGameObjectDescriptor& metrics)
    : assets_(assets), tweens_(tweens), runtime_(runtime), metrics_(metrics), pool_(CHIPS_IN_ADVANCE, [this] {
          return makeChip();
      }) {}

ChipsFactory::~ChipsFactory() {
    // Lent chips may still be moving in containers owned by others, so they are stopped and
    // detached before they are destroyed.
    for (auto& [chip, owned] : out_) {
        tweens_.killTweensOf(owned->view());
        owned->removeFromParent();
    }
}

std::unique_ptr<Chip> ChipsFactory::makeChip() {
    ++made_;
    return std::make_unique<Chip>(assets_, metrics_.chipSize());
}

Chip* ChipsFactory::getChip(double amount) {
    auto chip = pool_.get();
    // A pooled chip may carry the size of an earlier stage.
    chip->setSize(metrics_.chipSize());
    // Throws if the texture is missing; the chip is not yet in out_, so the local pointer frees
    // it.
    chip->setAmount(amount);
    Chip* raw = chip.get();
    out_.emplace(raw, std::move(chip));
    return raw;
}

void ChipsFactory::releaseChip(Chip* chip) {
    const auto it = out_.find(chip);
    if (it == out_.end()) {
        return;
    }
    // Moved out before the erase, which would otherwise destroy the chip.
    auto owned = std::move(it->second);
    out_.erase(it);
    tweens_.killTweensOf(owned->view());
    owned->clear();
    pool_.set(std::move(owned));
}

void ChipsFactory::releaseChips(std::vector<Chip*>& chips) {
    std::size_t taken = 0;
    while (taken < chips.size() && chips[taken]) {
        releaseChip(chips[taken]);
        ++taken;
    }
    chips.clear();
}

std::unique_ptr<StackOfChips> ChipsFactory::createStackOfChips(qx::scene::Point position) {
    auto stack = std::make_unique<StackOfChips>(*this, assets_, runtime_);
    stack->setPosition(position.x, position.y);
    return stack;
}

}  // namespace qx::table::scene
