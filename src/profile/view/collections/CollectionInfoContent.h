#pragma once

#include <optional>
#include <string>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "users/currency/Currency.h"

namespace qx::theme {
class CurrencyContainer;
}

namespace qx::profile {

// What a complete collection is exchanged for: a text and the reward's icon and amount,
// in a band on the prompt's background.
class CollectionInfoContent final : public ui::LayoutGroup {
public:
    static constexpr double HEIGHT_SHP = 10;

    CollectionInfoContent(const ui::IAssetManager& assets, std::string caption);
    // Chips and coins show their icon and amount; the widget draws no other currency,
    // so another reward (or none) shows the text alone.
    void setExchangeCost(const std::optional<Currency>& currency);

    ui::Label& caption() const { return *caption_; }
    theme::CurrencyContainer* cost() const { return cost_; }

private:
    ui::Label* caption_ = nullptr;
    theme::CurrencyContainer* cost_ = nullptr;
};

}  // namespace qx::profile
