#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::market {

// The setting that holds the application's public key of the Play store (Base64).
inline constexpr const char* STORE_PUBLIC_KEY = "googlePlay.publicKey";

// Maps the market's models, services, commands and screen: the store manager of the
// platform, the currencies, the market and VIP services, the respects purchase, the
// start-up's subscriptions and the one market screen of the run behind the interfaces of
// the screens that open it. What the market needs from folders above it it reads from the
// injector as its neighbour interfaces (MarketNeighbours.h), which the shell maps.
void mapFeature(inject::Injector& injector);

// The view services and the mediators of the market's screen, pages and offer popups,
// from the injector's mediator map. Separate: the shell maps them with the other screens'
// mediators, in its order.
void mapFeatureViews(inject::Injector& injector);

// The mediators alone, on a map of the caller's.
void mapFeatureMediators(inject::MediatorMap& mediators);

}  // namespace qx::market
