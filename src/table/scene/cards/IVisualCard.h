#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Container.h"
#include "table/model/cards/CardModel.h"
#include "table/scene/cards/CardView.h"

namespace qx::table::scene {

// A card value joined to its view: what the card animations move.
class IVisualCard : public table::ICard {
public:
    // Does nothing on an open card.
    virtual void open(bool animate) = 0;
    virtual void hide() = 0;
    virtual void openState() = 0;
    virtual void showAsCombo() = 0;
    virtual void clearComboView() = 0;
    virtual void setComboVisible(bool visible) = 0;
    virtual void showWinCombo() = 0;
    virtual void hideWinCombo() = 0;
    virtual void showAsFold() = 0;
    virtual void showAsRewardNoCombo() = 0;
    virtual void clearAfterShowdown() = 0;
    virtual bool isOpen() const = 0;
    virtual void setIsOpen(bool open) = 0;
    virtual const std::string& animationState() const = 0;
    virtual void setAnimationState(const std::string& state) = 0;

    // The display object: animations tween it, listeners hear "animation_state_changed" on it.
    virtual CardView& view() = 0;
    // Moves the view into parent (on top, or at index); it stays the card's.
    virtual void addTo(qx::scene::Container& parent, std::optional<std::size_t> index = {}) = 0;
    // Takes the view off its parent; it keeps its transform.
    virtual void removeFromParent() = 0;
};

using VisualCards = std::vector<IVisualCard*>;

}  // namespace qx::table::scene
