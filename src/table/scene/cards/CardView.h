#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "table/scene/cards/ICardBatchProvider.h"

namespace qx::table::scene {

// One card on the table: the back or the face, with up to three overlays (the
// combination outline and the winning glow behind it, the fold shade on top). Its
// origin is the top centre of the card. Pictures come from the card picture cache
// and go back there only through clear().
class CardView : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr int COMBO_VIEW_VALUE = -2;
    static constexpr int WIN_COMBO_VIEW_VALUE = -3;
    static constexpr int FOLD_VIEW_VALUE = -4;
    static constexpr double DEFAULT_WIDTH = 40;
    static constexpr double DEFAULT_HEIGHT = 60;
    static constexpr int BACK_LIMIT = 41;
    static constexpr int FACE_LIMIT = 1;
    static constexpr int COMBO_LIMIT = 5;
    static constexpr int WIN_COMBO_LIMIT = 5;
    static constexpr int FOLD_LIMIT = 10;
    static constexpr const char* ANIMATION_STATE_CHANGED = "animation_state_changed";

    explicit CardView(ICardBatchProvider& pictures);

    void init(int value);
    // Pictures back to the cache, transform reset, size unset. The view stays where
    // it is in the tree: its holder takes it off.
    void clear();
    void hide();
    void openState();
    void showAsCombo();
    void clearComboView();
    void showWinCombo();
    void hideWinCombo();
    void showAsFold();
    void showAsRewardNoCombo() { showAsFold(); }
    // The shade goes off the card but is kept for the next showAsFold.
    void clearAfterShowdown();
    void setComboVisible(bool visible);

    // The card's logical size; NaN until init.
    double cardWidth() const { return width_.value_or(std::nan("")); }
    double cardHeight() const { return height_.value_or(std::nan("")); }
    // std::invalid_argument "Invalid card width <w>" for NaN, 0 or less.
    void setCardWidth(double w);
    void setCardHeight(double h);
    void setWidth(double w) override { setCardWidth(w); }
    void setHeight(double h) override { setCardHeight(h); }

    int value() const { return value_; }
    bool isOpen() const { return open_; }
    void setIsOpen(bool open) { open_ = open; }
    const std::string& animationState() const { return state_; }
    // Dispatches ANIMATION_STATE_CHANGED on a real change.
    void setAnimationState(const std::string& state);

    // For tests and the layout: what shows now.
    const qx::scene::Image* backPicture() const { return back_.on; }
    const qx::scene::Image* facePicture() const { return face_.on; }
    const qx::scene::Image* comboPicture() const { return combo_.on; }
    const qx::scene::Image* winComboPicture() const { return winCombo_.on; }
    const qx::scene::Image* foldPicture() const { return fold_.on; }

    // 0.5 % of the stage height: how far the outline and the glow stand out.
    static double comboOutlineMargin();

private:
    // A picture held by the view: on it (owned by the view's children) or off it.
    struct Picture {
        std::unique_ptr<qx::scene::Image> off;
        qx::scene::Image* on = nullptr;
        bool held() const { return off || on; }
        qx::scene::Image* get() const { return on ? on : off.get(); }
    };
    void put(Picture& picture, bool onTop);
    void takeOff(Picture& picture);
    void giveBack(Picture& picture, int value);
    void fitToCard(Picture& picture);
    void fitAround(Picture& picture);

    ICardBatchProvider& pictures_;
    Picture back_, face_, combo_, winCombo_, fold_;
    std::optional<double> width_, height_;
    int value_ = -1;
    bool open_ = false;
    std::string state_;
};

}  // namespace qx::table::scene
