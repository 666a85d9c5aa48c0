#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/locale/ILocaleUtil.h"

namespace qx::ui {
class IAssetManager;
}

namespace qx::market {

// What the market's views draw with: the main and the market textures and the texts.
// The views read it; they never pull services.
struct MarketViewContext {
    const ui::IAssetManager* main = nullptr;
    const ui::IAssetManager* market = nullptr;
    std::shared_ptr<locale::ILocaleUtil> texts;

    template <class... Values>
    std::string phrase(std::string_view key, Values&&... values) const {
        return texts ? texts->getPhrase(key, std::forward<Values>(values)...) : std::string(key);
    }
};

// The data a caller opens a market page with: {exchange: 5} (messages) or 6 (respects).
struct MarketPageData {
    std::optional<int> exchange;
};

}  // namespace qx::market
