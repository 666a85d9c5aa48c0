#pragma once

#include <memory>

#include "miniGames/view/cards/GroupCards.h"
#include "miniGames/view/components/MiniGameView.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace qx::miniGames {

// The middle panel of guess the colour: red on the left, black on the right; a tap on
// the chosen one clears the choice.
class CardsMiddlePanel final : public GamesMiddlePanel {
public:
    static constexpr std::int32_t RED_SUITE = 0;
    static constexpr std::int32_t BLACK_SUITE = 1;
    static constexpr std::int32_t NONE_SUITE = -1;

    CardsMiddlePanel(ui::IAssetManager& assets, motion::Juggler& juggler);
    ~CardsMiddlePanel() override;

    std::int32_t currentSuite() const;
    void setCurrentSuite(std::int32_t suite);
    void animateChooseSuite();
    ui::ToggleButton& redButton() const { return *red_; }
    ui::ToggleButton& blackButton() const { return *black_; }

protected:
    void layoutSides() override;

private:
    motion::Juggler& juggler_;
    ui::ToggleButton *red_ = nullptr, *black_ = nullptr;
    ui::ToggleGroup group_;
};

// Guess the colour: four cards in a fan above the frame, and the colour choice.
class MiniGameCardsView final : public MiniGameView {
public:
    static constexpr const char* TYPE = "cards";

    MiniGameCardsView(ui::IAssetManager& assets, motion::Juggler& juggler,
                      std::function<void(bool)> flipSound, double width, double height);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<MiniGameCardsView, MiniGameView>();
    }

    std::int32_t currentSuite() const { return panel_->currentSuite(); }
    void setCurrentSuite(std::int32_t suite) { panel_->setCurrentSuite(suite); }
    void animateChooseSuite() { panel_->animateChooseSuite(); }
    GroupCards& cards() const { return *cards_; }
    CardsMiddlePanel& colourPanel() const { return *panel_; }

protected:
    void layoutContent() override;

private:
    CardsMiddlePanel* panel_ = nullptr;
    GroupCards* cards_ = nullptr;
};

}  // namespace qx::miniGames
