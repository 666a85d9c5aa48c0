/*
 * Declares a card that shows its back or its face, and a row that drives several such cards by
 * index. A card keeps its value, its open flag and its animation state, and offers two callbacks
 * through which its owner can hear of state changes and taps. The row has event names of its own
 * for its listeners. Both classes borrow the asset manager and the juggler by reference, so those
 * two must outlive them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/ViewEvents.h"

namespace qx::motion {
// Forward declarations are enough, since this header uses these types at most through references
// and a shared_ptr. Code that calls into them needs their full headers.
class Juggler;
class Tween;
class DelayedCall;
}  // namespace qx::motion
namespace qx::ui {
class IAssetManager;
}

namespace qx::miniGames {

// One card: its back, or its face with the rank and the suits; flips turn about its centre.
class CardView final : public scene::Container {
public:
    static constexpr const char* ANIMATION_STATE_CHANGED = "animation_state_changed";
    static constexpr const char* CLOSED = "animation_state_closed";
    static constexpr const char* OPENING = "animation_state_opening";
    static constexpr const char* OPENED = "animation_state_opened";
    static constexpr const char* CLOSING = "animation_state_closing";
    static constexpr double DEFAULT_WIDTH = 40;
    static constexpr double DEFAULT_HEIGHT = 60;

    CardView(const ui::IAssetManager& assets, motion::Juggler& juggler, std::function<void(bool)> sound);
    ~CardView() override;

    void init(std::int32_t value);
    std::int32_t value() const { return value_; }
    bool isOpen() const { return open_; }
    const std::string& animationState() const { return state_; }
    void open(bool animate);
    void close(bool animate);
    void setIsTriggerEnabled(bool enabled);
    // Dereferences trigger_ without a check, so the button must have been built before this is
    // asked.
    bool isTriggerEnabled() const { return trigger_->isEnabled(); }
    void setCardSize(double w, double h);
    double cardWidth() const { return w_; }
    double cardHeight() const { return h_; }
    void stopTweens();
    std::function<void(const std::string&)> onStateChange;
    std::function<void()> onTap;

private:
    void setState(const char* state);
    void redraw();
    void flip(bool opening);

    const ui::IAssetManager& assets_;
    motion::Juggler& juggler_;
    std::function<void(bool)> sound_;
    // Null until the parts are built; plain pointers, so they free nothing when the card goes.
    scene::Container* body_ = nullptr;
    scene::Image* back_ = nullptr;
    scene::Container* face_ = nullptr;
    ui::Button* trigger_ = nullptr;
    // -1 lies outside the card values 0 to 51, so a card without a value cannot be mistaken for
    // the two of clubs, which is 0.
    std::int32_t value_ = -1;
    bool open_ = false;
    bool openedOnce_ = false, closedOnce_ = false;
    // Holds a copy of one of the state names above and starts in step with open_ being false.
    // Compare it by content, not by pointer.
    std::string state_ = CLOSED;
    double w_ = DEFAULT_WIDTH, h_ = DEFAULT_HEIGHT;
};

// The row of four cards in a fan: the pulse of the card to tap, the flips, and at the end of
// a round the gathering and the new deal. It animates and reports; the page decides.
class GroupCards final : public theme::AnnouncingGroup {
public:
    static constexpr const char* ON_OPEN_CARD_COMPLETE = "on_card_opened";
    static constexpr const char* ON_DISTRIBUTE_CARD_COMPLETE = "on_card_distributed";
    static constexpr const char* ON_TRIGGER_CURRENT_CARD = "on_trigger_current_card";

    GroupCards(const ui::IAssetManager& assets, motion::Juggler& juggler, std::function<void(bool)> sound);
    ~GroupCards() override;

    void addCards(std::size_t count);
    void setCardValue(std::size_t index, std::int32_t value);
    void openCard(std::size_t index);
    void fastOpenCard(std::size_t index);
    void closeCard(std::size_t index);
    void animateCard(std::size_t index);
    void enableTrigger(std::size_t index);
    void disableTrigger(std::size_t index);
    void animateCollectCards();
    void clear();
    const std::vector<CardView*>& cards() const { return cards_; }

protected:
    void draw() override;

private:
    // Gives null for an index past the end, such as 4 in a row of four, so callers must test the
    // pointer before using it.
    CardView* at(std::size_t index) const { return index < cards_.size() ? cards_[index] : nullptr; }
    void layoutFan(bool animate);

    const ui::IAssetManager& assets_;
    motion::Juggler& juggler_;
    std::function<void(bool)> sound_;
    std::vector<CardView*> cards_;
    // Empty until a delayed call is stored in it; being shared, the handle keeps that call alive
    // while the row holds it.
    std::shared_ptr<motion::DelayedCall> deal_;
};

}  // namespace qx::miniGames
