#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/ViewEvents.h"

namespace qx::motion {
class Juggler;
class DelayedCall;
}  // namespace qx::motion

namespace qx::scene {
class Renderer;
}

namespace qx::miniGames {

// The back and the faces of the row's cards, each flattened once into one picture (one draw
// per card), kept by value for the cards' current size.
class CardPictures {
public:
    explicit CardPictures(const ui::IAssetManager& assets);
    ~CardPictures();
    CardPictures(const CardPictures&) = delete;
    CardPictures& operator=(const CardPictures&) = delete;

    std::shared_ptr<scene::Texture> back(double w, double h);
    std::shared_ptr<scene::Texture> face(std::int32_t value, double w, double h);
    // The parts of a face before they are flattened: the background, the rank, the small
    // and the big suit.
    std::unique_ptr<scene::Container> faceLayers(std::int32_t value, double w, double h) const;
    // Pictures flattened so far.
    std::size_t drawnCount() const { return drawn_; }

private:
    void resize(double w, double h);
    std::shared_ptr<scene::Texture> flatten(const scene::Node& layers);

    const ui::IAssetManager& assets_;
    std::unique_ptr<scene::Renderer> renderer_;
    double w_ = 0, h_ = 0;
    std::shared_ptr<scene::Texture> back_;
    std::map<std::int32_t, std::shared_ptr<scene::Texture>> faces_;
    std::size_t drawn_ = 0;
};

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

    CardView(CardPictures& pictures, motion::Juggler& juggler, std::function<void(bool)> sound);
    ~CardView() override;

    void init(std::int32_t value);
    std::int32_t value() const { return value_; }
    bool isOpen() const { return open_; }
    const std::string& animationState() const { return state_; }
    void open(bool animate);
    void close(bool animate);
    void setIsTriggerEnabled(bool enabled);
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

    CardPictures& pictures_;
    motion::Juggler& juggler_;
    std::function<void(bool)> sound_;
    scene::Container* body_ = nullptr;
    scene::Image* back_ = nullptr;
    scene::Image* face_ = nullptr;
    ui::Button* trigger_ = nullptr;
    std::int32_t value_ = -1;
    bool open_ = false;
    bool openedOnce_ = false, closedOnce_ = false;
    std::string state_ = CLOSED;
    double w_ = 0, h_ = 0;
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
    const CardPictures& pictures() const { return pictures_; }

protected:
    void draw() override;

private:
    CardView* at(std::size_t index) const { return index < cards_.size() ? cards_[index] : nullptr; }
    void layoutFan(bool animate);

    CardPictures pictures_;
    motion::Juggler& juggler_;
    std::function<void(bool)> sound_;
    std::vector<CardView*> cards_;
    std::shared_ptr<motion::DelayedCall> deal_;
};

}  // namespace qx::miniGames
