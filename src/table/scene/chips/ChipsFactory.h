#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Geometry.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Pool.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/chips/Chip.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/common/SingleInstance.h"

namespace qx::table::scene {

class StackOfChips;

// The one lender of chips. It owns every chip; a taker uses one until it hands it back.
class ChipsFactory final : public SingleInstance<ChipsFactory> {
public:
    static constexpr std::size_t CHIPS_IN_ADVANCE = 10;

    ChipsFactory(ui::IAssetManager& assets, ITweenFactory& tweens, runtime::IRuntime& runtime,
                 const IGameObjectDescriptor& metrics);
    ~ChipsFactory();

    Chip* getChip(double amount = 1);
    // Nothing for none or a chip already back; else its tweens stop and it is cleared.
    void releaseChip(Chip* chip);
    // Front to back until the list is empty (a none entry ends it).
    void releaseChips(std::vector<Chip*>& chips);
    std::unique_ptr<StackOfChips> createStackOfChips(qx::scene::Point position);

    const IGameObjectDescriptor& metrics() const { return metrics_; }
    ITweenFactory& tweens() { return tweens_; }

    // For tests and the benchmark.
    std::size_t freeCount() const { return pool_.length(); }
    std::size_t outCount() const { return out_.size(); }
    std::size_t madeCount() const { return made_; }

private:
    std::unique_ptr<Chip> makeChip();

    ui::IAssetManager& assets_;
    ITweenFactory& tweens_;
    runtime::IRuntime& runtime_;
    const IGameObjectDescriptor& metrics_;
    std::size_t made_ = 0;
    ui::Pool<Chip> pool_;
    std::unordered_map<Chip*, std::unique_ptr<Chip>> out_;
};

}  // namespace qx::table::scene
