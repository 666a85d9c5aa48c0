#include "market/view/MarketViewContext.h"

#include "core/format/NumberFormatter.h"
#include "platform/ui/IAssetManager.h"

namespace qx::market {

std::string MarketViewContext::number(double value, int maxDigits) const {
    if (numbers) {
        return numbers->format(value, maxDigits);
    }
    return format::NumberFormatter().format(value, maxDigits);
}

std::shared_ptr<scene::Texture> MarketViewContext::mainTexture(std::string_view name) const {
    return main ? main->getTexture(name) : nullptr;
}

std::shared_ptr<scene::Texture> MarketViewContext::marketTexture(std::string_view name) const {
    return market ? market->getTexture(name) : nullptr;
}

}  // namespace qx::market
