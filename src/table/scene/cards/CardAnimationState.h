#pragma once

namespace qx::table::scene {

// The animation states a card view carries (as texts, as listeners compare them).
struct CardAnimationState {
    static constexpr const char* CLOSED = "animation_state_closed";
    static constexpr const char* TAKING = "animation_state_taking";
    static constexpr const char* OPENING = "animation_state_opening";
    static constexpr const char* OPENED = "animation_state_opened";
    static constexpr const char* REFUNDING = "animation_state_refunding";
    static constexpr const char* REFUNDED = "animation_state_refunded";
    static constexpr const char* CLOSING = "animation_state_closing";
};

}  // namespace qx::table::scene
