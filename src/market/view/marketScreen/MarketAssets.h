#pragma once

#include <functional>

#include "platform/inject/InjectFwd.h"

namespace qx::market {

// The market's textures loaded, then the call. A failed load still calls: the market and
// its popups then show without their pictures.
void whenMarketAssetsReady(inject::Injector& injector, std::function<void()> ready);

}  // namespace qx::market
