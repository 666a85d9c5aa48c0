#pragma once

#include <functional>
#include <memory>

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::miniGames {

struct MiniGamesServices;

// The services the popup and the games read, from what the run maps.
MiniGamesServices miniGamesServicesOf(inject::Injector& injector);

// Maps the services and the mediators of the popup and its three games. The services are
// gathered when a mini-games view is first mediated (complete adds what the run alone knows).
void mapMiniGamesViews(inject::Injector& injector, inject::MediatorMap& mediators,
                       std::function<void(inject::Injector&, MiniGamesServices&)> complete);

// The popup's pages, made on the first showing of their tab.
void setPageFactory(class GamePopup& popup, std::shared_ptr<MiniGamesServices> services);

}  // namespace qx::miniGames
