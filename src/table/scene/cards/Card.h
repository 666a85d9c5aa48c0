/*
 * Presents a CardModel and a CardView as one card: value, suit and quality are read from the
 * model, and changes of look are forwarded to the view. Opening goes through the flip behaviour
 * instead. Since init and clear each act on both model and view, a recycled card should be cleared
 * and then initialised, not changed through its view alone.
 */
#pragma once

#include <memory>

#include "table/model/cards/CardModel.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/IVisualCard.h"
#include "table/scene/cards/OpenCardBehaviour.h"
#include "table/scene/common/HeldNode.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

// A drawable card. Made once by the card factory and recycled through its pool.
class Card final : public IVisualCard {
public:
    static constexpr const char* ANIMATION_STATE_CHANGED = CardView::ANIMATION_STATE_CHANGED;

    Card(ICardBatchProvider& pictures, ITweenFactory& tweens, ISoundEffects* sounds);
    ~Card() override;

    void init(int value) override;
    // Value -1, view off its parent with its pictures back in the cache.
    void clear() override;
    std::string toString() const override { return model_.toString(); }
    double value() const override { return model_.value(); }
    int suit() const override { return model_.suit(); }
    int quality() const override { return model_.quality(); }

    // Does nothing when the card is already open.
    void open(bool animate) override;
    void hide() override { view().hide(); }
    // Swaps the back for the face but leaves the open flag as it was, whereas hide changes both.
    void openState() override { view().openState(); }
    void showAsCombo() override { view().showAsCombo(); }
    void clearComboView() override { view().clearComboView(); }
    void setComboVisible(bool visible) override { view().setComboVisible(visible); }
    void showWinCombo() override { view().showWinCombo(); }
    void hideWinCombo() override { view().hideWinCombo(); }
    void showAsFold() override { view().showAsFold(); }
    void showAsRewardNoCombo() override { view().showAsRewardNoCombo(); }
    void clearAfterShowdown() override { view().clearAfterShowdown(); }
    bool isOpen() const override;
    // Changes the flag only, not the pictures shown; open relies on this flag to decide whether
    // there is anything to do.
    void setIsOpen(bool open) override { view().setIsOpen(open); }
    const std::string& animationState() const override;
    void setAnimationState(const std::string& state) override { view().setAnimationState(state); }

    CardView& view() override { return view_.get(); }
    void addTo(qx::scene::Container& parent, std::optional<std::size_t> index = {}) override {
        view_.addTo(parent, index);
    }
    void removeFromParent() override { view_.removeFromParent(); }

private:
    ITweenFactory& tweens_;
    // Not used here, only passed on to the flip behaviour.
    ISoundEffects* sounds_;
    table::CardModel model_;
    // Made by the first open that finds the card closed, then kept for later ones; clear leaves it
    // in place.
    std::unique_ptr<IOpenCardBehaviour> flip_;
    HeldNode<CardView> view_;
};

}  // namespace qx::table::scene
