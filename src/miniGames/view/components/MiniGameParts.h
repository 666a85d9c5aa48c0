#pragma once

#include <memory>
#include <string>

#include "platform/scene/Image.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "theme/controls/BetStepper.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::scene {
class Quad;
}

namespace qx::miniGames {

// A picture of the named texture at its own size; an empty one when the set lacks it.
std::unique_ptr<scene::Image> picture(const ui::IAssetManager& assets, const std::string& name);

// The bet stepper: minus and plus at the two ends and, between them, the balance and the
// bet, each an amount with its currency icon under its caption. It knows nothing of money.
class BetStepper final : public theme::BetStepper {
public:
    static constexpr double BUTTON_GAP = 20;
    static constexpr double AMOUNT_HEIGHT = 17;
    static constexpr double AMOUNT_BOTTOM = 3;
    static constexpr double AMOUNT_PADDING = 2;

    explicit BetStepper(ui::IAssetManager& assets);

    void setLabelBalanceText(const std::string& text);
    void setLabelBetText(const std::string& text);
    void setBalance(const std::string& text, const std::string& iconTexture);
    void setBet(const std::string& text, const std::string& iconTexture);

    CurrencyContainer& balanceAmount() const { return *balance_; }
    CurrencyContainer& betAmount() const { return *bet_; }
    ui::Label& balanceCaption() const { return *balanceCaption_; }
    ui::Label& betCaption() const { return *betCaption_; }

protected:
    void draw() override;

private:
    void setAmount(CurrencyContainer& amount, std::string& iconName, const std::string& text,
                   const std::string& icon);

    ui::IAssetManager& assets_;
    scene::Image *balanceBg_ = nullptr, *betBg_ = nullptr;
    CurrencyContainer *balance_ = nullptr, *bet_ = nullptr;
    ui::Label *balanceCaption_ = nullptr, *betCaption_ = nullptr;
    std::string balanceIcon_, betIcon_;
};

// Chips toggle, play button, coins toggle, on the footer strip.
class BottomPanel final : public theme::AnnouncingGroup {
public:
    static constexpr const char* BET_CURRENCY_CHANGE = "bet_currency_change";
    static constexpr const char* PLAY_BUTTON_TRIGGERED = "play_button_triggered";

    explicit BottomPanel(ui::IAssetManager& assets);
    ~BottomPanel() override;

    bool isChipsSelected() const;
    void setIsChipsSelected(bool chips);
    bool buttonPlayIsEnabled() const;
    void setButtonPlayIsEnabled(bool enabled);
    void setButtonPlayLabel(const std::string& label);
    void setButtonPlayStyleName(const std::string& style);

    theme::GoodLuckButton& playButton() const { return *play_; }
    theme::MiniGamesToggleButton& chipsToggle() const { return *chips_; }
    theme::MiniGamesToggleButton& coinsToggle() const { return *coins_; }

protected:
    void draw() override;

private:
    scene::Image* background_ = nullptr;
    theme::MiniGamesToggleButton *chips_ = nullptr, *coins_ = nullptr;
    theme::GoodLuckButton* play_ = nullptr;
    ui::ToggleGroup group_;
};

// The message and, after a win, the amount won with its icon to its right.
class GamesMiddlePanel : public theme::AnnouncingGroup {
public:
    static constexpr const char* BUTTON_CHANGE = "button_change";
    static constexpr double ICON_SIZE = 35;
    static constexpr double ICON_GAP = 6;
    static constexpr double AMOUNT_GAP = 3;

    explicit GamesMiddlePanel(ui::IAssetManager& assets, double labelWidthPart = 0.6);

    void setLabelText(const std::string& text);
    void setLabelStyleName(const std::string& style);
    void setCurrency(const std::string& text, const std::string& iconTexture);
    void setShowCurrencyContainer(bool show);
    bool showCurrencyContainer() const { return showCurrency_; }

    ui::Label& label() const { return *label_; }
    CurrencyContainer& amount() const { return *amount_; }
    const std::string& currencyIconTexture() const { return iconName_; }

protected:
    void draw() override;
    // The two side decorations; the colour panel has its own.
    virtual void layoutSides();

    ui::IAssetManager& assets_;
    scene::Image *left_ = nullptr, *right_ = nullptr;

private:
    double labelWidthPart_;
    scene::Quad* background_ = nullptr;
    scene::Image *top_ = nullptr, *bottom_ = nullptr;
    ui::Label* label_ = nullptr;
    CurrencyContainer* amount_ = nullptr;
    std::string iconName_;
    bool showCurrency_ = false;
};

}  // namespace qx::miniGames
