#pragma once

#include <memory>

#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

class IVisualCard;

// The flip of one card: squeezed to a sliver, the face put on top, widened again.
// Its two tweens are made at the first animated opening and replayed afterwards.
class IOpenCardBehaviour {
public:
    virtual ~IOpenCardBehaviour() = default;
    virtual void setCard(IVisualCard* card) = 0;
    virtual void open(bool animate) = 0;
    virtual void clear() = 0;
    virtual void dispose() = 0;
};

class OpenCardBehaviour final : public IOpenCardBehaviour {
public:
    static constexpr const char* SOUND = "Sound_OpenCards";
    static constexpr double FIRST_HALF_DELAY = 0.1;
    static constexpr double SQUEEZED_SCALE = 0.1;
    static constexpr double SQUEEZED_ALPHA = 0.2;

    OpenCardBehaviour(ITweenFactory& tweens, ISoundEffects* sounds) : tweens_(&tweens), sounds_(sounds) {}
    ~OpenCardBehaviour() override { clear(); }

    void setCard(IVisualCard* card) override;
    void open(bool animate) override;
    void clear() override;
    void dispose() override;

private:
    void secondHalf();

    ITweenFactory* tweens_;
    ISoundEffects* sounds_;
    IVisualCard* card_ = nullptr;
    TweenHandle first_, second_;
    // The view the handles were made on; a new view needs new handles.
    std::weak_ptr<void> tweened_;
};

}  // namespace qx::table::scene
