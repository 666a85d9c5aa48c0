#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/UiFwd.h"

namespace qx::format {
class NumberFormatter;
}
namespace qx::scene {
class Texture;
}

namespace qx::market {

// What the market's views draw with: the main and the market textures, the texts and
// the number format of the current language. The views read it; they never pull services.
struct MarketViewContext {
    const ui::IAssetManager* main = nullptr;
    const ui::IAssetManager* market = nullptr;
    std::shared_ptr<locale::ILocaleUtil> texts;
    // The run's shared formatter (its language changes at run time); none: a fixed format.
    format::NumberFormatter* numbers = nullptr;

    template <class... Values>
    std::string phrase(std::string_view key, Values&&... values) const {
        return texts ? texts->getPhrase(key, std::forward<Values>(values)...) : std::string(key);
    }
    // An amount shortened with K, M, B and onwards beyond maxDigits digits.
    std::string number(double value, int maxDigits) const;
    // None without the set.
    std::shared_ptr<scene::Texture> mainTexture(std::string_view name) const;
    std::shared_ptr<scene::Texture> marketTexture(std::string_view name) const;
    // The VIP privileges of "popups.vip.vipBonuses", one a piece between its "##".
    std::vector<std::string> vipPrivileges(unsigned availableProfileCount, unsigned dailyBonusAmount) const;
};

// The data a caller opens a market page with: {exchange: 5} (messages) or 6 (respects).
struct MarketPageData {
    std::optional<int> exchange;
};

}  // namespace qx::market
