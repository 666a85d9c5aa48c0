#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"

namespace qx::table::scene {

class GameSidePanelView;

// What the shell maps for the side drawer and the reports page: their mediators, the
// drawer's actions (GameSidePanelActions) and the rows' texts and textures (the run's
// ILocaleUtil and main textures, resources::AssetUtil).
void mapPanelViews(inject::Injector& injector, inject::MediatorMap& mediators);

// The side drawer as the main view container makes it: textures, back key
// (PriorityKeyDownEventDispatcher) and texts from the injector.
std::unique_ptr<GameSidePanelView> createGameSidePanelView(inject::Injector& injector,
                                                           double longIPhoneIndent = 0);

}  // namespace qx::table::scene
