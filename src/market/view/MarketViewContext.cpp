/*
 * Gives the market's views their number format, textures and split VIP texts. A missing part of
 * the context is no error: without the shared formatter a default one is made for the call, and
 * without a texture set the texture is null.
 */
#include "market/view/MarketViewContext.h"

#include <cstddef>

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

std::vector<std::string> MarketViewContext::vipPrivileges(unsigned availableProfileCount,
                                                          unsigned dailyBonusAmount) const {
    const std::string text = phrase("popups.vip.vipBonuses", availableProfileCount, dailyBonusAmount);
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // Each "##" ends a piece, so "a##b##" gives "a", "b" and an empty last piece, and a text
    // without the separator comes back whole as one piece.
    while (true) {
        const std::size_t at = text.find("##", from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return pieces;
        }
        from = at + 2;
    }
}

}  // namespace qx::market
