#pragma once

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::app {

// The setting that holds the application's public key of the Play store (Base64).
inline constexpr const char* STORE_PUBLIC_KEY = "googlePlay.publicKey";

// The market: the store manager of the platform, the currencies, the market and
// VIP services, their commands and the start-up's VIP configuration step; the
// neighbours the market calls (notifications, the respects purchase).
void mapMarketWiring(inject::Injector& injector);

// The market screen and its pages: the one market of the run behind the neighbour
// interfaces of the screens that open it, and the mediators of its views.
void mapMarketViewsWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
