/*
 * Lays out a caption and a currency amount side by side on a prompt background. The constructor
 * creates both widgets, and setExchangeCost then either fills the amount or takes it away.
 */
#include "profile/view/collections/CollectionInfoContent.h"

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/CurrencyContainer.h"

namespace qx::profile {

namespace {
constexpr double kInfoStageHeight = 320;
constexpr double kInfoPadding = 8;
constexpr double kInfoGap = 6;
}  // namespace

CollectionInfoContent::CollectionInfoContent(const ui::IAssetManager& assets, std::string caption) {
    // A tenth of the stage height: 320 / 100 * 10 = 32.
    setHeight(kInfoStageHeight / 100 * HEIGHT_SHP);
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    layout->setGap(kInfoGap);
    layout->setPaddingLeft(kInfoPadding);
    layout->setPaddingRight(kInfoPadding);
    setLayout(layout);
    setBackgroundSkin(assets.getScale9Image("prompt_background"));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName("theme_style_name_label_semilarge_centered");
    label->setText(std::move(caption));
    caption_ = &addChild(std::move(label));
    auto cost = std::make_unique<theme::CurrencyContainer>(assets);
    cost->setLabelStyleName("theme_style_name_label_large");
    cost_ = &addChild(std::move(cost));
}

void CollectionInfoContent::setExchangeCost(const std::optional<Currency>& currency) {
    // The currency is tested for presence first, so its id is not read from an empty optional.
    const bool drawable = currency && (currency->id == theme::CurrencyContainer::CHIPS_ID ||
                                       currency->id == theme::CurrencyContainer::COINS_ID);
    if (!drawable) {
        if (cost_) {
            (void)removeChild(*cost_);
            // Cleared along with the widget, so cost() reports null. The removal is lasting: a
            // later call with chips finds no widget to fill, so each showing needs a fresh object.
            cost_ = nullptr;
        }
        return;
    }
    if (cost_) {
        cost_->setCurrency(currency->id, currency->amount);
    }
}

}  // namespace qx::profile
