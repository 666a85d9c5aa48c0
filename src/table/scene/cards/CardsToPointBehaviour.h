/*
 * Declares a shared flight and two thin variants of it that supply the event name and the flight's
 * settings. A caller listens for the variant's event, then calls fold or refund, which both end in
 * the protected fly. The list is only read: the cards are neither owned nor released here.
 */
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Geometry.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/IVisualCard.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

// Cards flying off to one point one fifth of a second apart, fading and turning,
// with one event when the last has arrived: the fold and the return to the deck.
class CardsToPointBehaviour : public events::EventDispatcher {
public:
    static constexpr const char* SOUND = "Sound_Discard";
    static constexpr double SPACING = 0.2;

protected:
    // Only the pointer to the event name is kept, so it must stay valid as long as the object;
    // both variants pass string constants.
    CardsToPointBehaviour(qx::scene::Point to, ITweenFactory& tweens, ISoundEffects* sounds,
                          const char* event)
        : to_(to), tweens_(tweens), sounds_(sounds), event_(event) {}

    // The tween callbacks hold this object, so it must outlive the flights it starts.
    void fly(const VisualCards& cards, double duration, double rotation);

private:
    qx::scene::Point to_;
    ITweenFactory& tweens_;
    // May be null, in which case the cards fly silently.
    ISoundEffects* sounds_;
    const char* event_;
    // Cards of the latest fly call that have not landed yet.
    std::size_t left_ = 0;
};

class FoldToPointBehaviour : public CardsToPointBehaviour {
public:
    static constexpr const char* FOLD_COMPLETE = "fold_complete";
    // Takes sounds before tweens, the reverse of the base and of the refund variant.
    FoldToPointBehaviour(qx::scene::Point to, ISoundEffects* sounds, ITweenFactory& tweens)
        : CardsToPointBehaviour(to, tweens, sounds, FOLD_COMPLETE) {}
    void fold(const VisualCards& cards);
};

class IGameObjectDescriptor;

class RefundCardsToDeckBehavior : public CardsToPointBehaviour {
public:
    static constexpr const char* REFUND_CARDS_COMPLETE = "refund_cards_complete";
    static constexpr double START_ALPHA = 0.5;
    RefundCardsToDeckBehavior(qx::scene::Point to, ITweenFactory& tweens, ISoundEffects* sounds,
                              const IGameObjectDescriptor& metrics)
        : CardsToPointBehaviour(to, tweens, sounds, REFUND_CARDS_COMPLETE), metrics_(metrics) {}
    void refund(const VisualCards& cards);
    void clear() {}
    void dispose() { removeAllListeners(); }

private:
    const IGameObjectDescriptor& metrics_;
};

}  // namespace qx::table::scene
