/*
 * Wires the side panel and the reports page into the injector, and builds the panel from injected
 * services. mapPanelViews has to run before a panel mediator is created, because that mediator
 * asks the injector for IGameSidePanelActions in its constructor.
 */
#include "table/scene/panel/PanelMappings.h"

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Stage.h"
#include "resources/AssetUtil.h"
#include "table/scene/panel/GameSidePanelActions.h"
#include "table/scene/panel/GameSidePanelViewMediator.h"
#include "table/scene/panel/ReportsViewMediator.h"

namespace qx::table::scene {

void mapPanelViews(inject::Injector& injector, inject::MediatorMap& mediators) {
    injector.map<IGameSidePanelActions>().toSingleton<GameSidePanelActions>();
    // The text and asset services are fetched right here, so they must be mapped before this call.
    // The row context built from them is one shared value that refers to both without owning them.
    const auto texts = injector.getInstance<locale::ILocaleUtil>();
    const auto assets = injector.getInstance<resources::AssetUtil>();
    injector.map<ReportRowContext>().toValue(
        std::make_shared<ReportRowContext>(ReportRowContext::of(*texts, *assets)));
    mediators.map<GameSidePanelView>().toMediator<GameSidePanelViewMediator>();
    mediators.map<ReportsView>().toMediator<ReportsViewMediator>();
}

std::unique_ptr<GameSidePanelView> createGameSidePanelView(inject::Injector& injector,
                                                           double longIPhoneIndent) {
    const auto texts = injector.getInstance<locale::ILocaleUtil>();
    GameSidePanelEnvironment environment;
    // The textures and the key dispatcher go in as bare pointers, so something else must keep them
    // alive as long as the panel. The text function captures its shared pointer and keeps the
    // locale service alive itself.
    environment.assets = injector.getInstance<resources::AssetUtil>().get();
    environment.keys = injector.getInstance<PriorityKeyDownEventDispatcher>().get();
    environment.text = [texts](const std::string& key) { return texts->getPhrase(key); };
    environment.stageHeight = qx::scene::Stage::kLogicalHeight;
    environment.longIPhoneIndent = longIPhoneIndent;
    return std::make_unique<GameSidePanelView>(std::move(environment));
}

}  // namespace qx::table::scene
