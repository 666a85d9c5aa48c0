/*
 * Runs the callback at once, inside the call, when the textures are already there, and otherwise
 * when loading ends; callers must be ready for both.
 */
#include "market/view/marketScreen/MarketAssets.h"

#include <utility>

#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "resources/AssetUtil.h"

namespace qx::market {

void whenMarketAssetsReady(inject::Injector& injector, std::function<void()> ready) {
    auto& set = injector.getInstance<resources::AssetUtil>()->marketAssetManager();
    if (set.isAssetsReady()) {
        ready();
        return;
    }
    set.load(*injector.getInstance<inject::DirectCommandMap>()).always(std::move(ready));
}

}  // namespace qx::market
