#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "table/scene/cards/IVisualCard.h"
#include "table/scene/common/HeldNode.h"

namespace qx::table::scene {

// Outlines the cards of a combination, also those that finish opening later.
class BaseComboBehaviour {
public:
    virtual ~BaseComboBehaviour() = default;

    // The caller's own list; its cards at this moment are listened to.
    virtual void setCards(const VisualCards* cards);
    virtual void showBackLight(std::span<const int> values);
    virtual void setVisible(bool visible);
    virtual void clear();
    bool visible() const { return visible_; }

protected:
    bool isComboCard(const IVisualCard& card) const;
    void mark(IVisualCard& card);
    void markOpened();
    void clearMarks();
    void stopListening() { listeners_.clear(); }
    // After a card has been marked because it finished opening.
    virtual void cardMarked() {}

    const VisualCards* cards_ = nullptr;
    std::vector<int> values_;
    bool visible_ = false;

private:
    std::vector<events::ScopedListener> listeners_;
};

class BoardComboBehaviour final : public BaseComboBehaviour {
public:
    void destroy() {}
};

// The seat's highlight, with the combination's name on the bottom edge of its row.
class PocketComboBehaviour final : public BaseComboBehaviour {
public:
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_middle_centered";
    static constexpr const char* LABEL_BACKGROUND = "poketView_combinationBg";

    PocketComboBehaviour(qx::scene::Container& labelContainer, ui::IAssetManager& assets);

    void setCards(const VisualCards* cards) override;
    void showBackLight(std::span<const int> values) override;
    void setVisible(bool visible) override;
    void clear() override;
    void destroy() { clear(); }
    void showHint(const std::string& name);
    void hideHint();

    // For tests: the label (made again if its container took it down).
    ui::Label& label() { return label_.get(); }

private:
    void placeLabel();
    std::unique_ptr<ui::Label> makeLabel();

    qx::scene::Container& container_;
    ui::IAssetManager& assets_;
    std::string text_;
    HeldNode<ui::Label> label_;
};

}  // namespace qx::table::scene
