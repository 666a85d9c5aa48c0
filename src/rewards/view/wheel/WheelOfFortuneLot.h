#pragma once

#include <memory>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "rewards/model/bonus/Bonus.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class CurrencyContainer;
}

namespace qx::rewards {

// One segment of the drum: a row from the drum's centre to its rim, the prize at the
// rim end. Its pivot is the middle of its inner end, so turning it points it outwards.
class WheelOfFortuneLot final : public ui::LayoutGroup {
public:
    WheelOfFortuneLot(const ui::IAssetManager* mainAssets, const locale::ILocaleUtil* locale,
                      format::NumberFormatterUtil* amounts, double length, double stageHeight);
    ~WheelOfFortuneLot() override;

    // Chips as a short number, coins with their icon, VIP days, a multiplier; else nothing.
    void setModel(const std::shared_ptr<const Bonus>& prize);
    ui::Label* label() const { return label_; }
    theme::CurrencyContainer* coins() const { return coins_; }
    bool isEmpty() const;

private:
    void show(scene::Node* shown);

    const ui::IAssetManager* assets_;
    const locale::ILocaleUtil* locale_;
    format::NumberFormatterUtil* amounts_;
    double stageHeight_;
    // Made on first use, then shown or taken out.
    std::unique_ptr<ui::Label> spareLabel_;
    std::unique_ptr<theme::CurrencyContainer> spareCoins_;
    ui::Label* label_ = nullptr;
    theme::CurrencyContainer* coins_ = nullptr;
};

}  // namespace qx::rewards
