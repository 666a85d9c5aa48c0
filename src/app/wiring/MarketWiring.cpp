#include "app/wiring/MarketWiring.h"

#include <functional>
#include <memory>

#include "app/root/SceneRoot.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/UserAds.h"
#include "market/MarketNeighbours.h"
#include "market/service/MarketServiceCommands.h"
#include "market/service/VIPService.h"
#include "platform/inject/CommandMap.h"
#include "platform/scene/Stage.h"
#include "theme/popups/ViewContainer.h"

namespace qx::app {

// Named, not anonymous: the unity build joins this file with the other wirings.
namespace market_wiring {

using inject::Injector;

// The configuration step, skipped once loaded in this run; it needs the server's VIP
// service, made once the providers are there.
void mapVipConfigStep(Injector& injector) {
    struct Loaded final : inject::ICommand {
        void execute() override {}
    };
    injector.remap<inject::CommandFactory>(step::GET_VIP_CONFIG)
        .toValue(
            std::make_shared<inject::CommandFactory>([](Injector& i) -> std::unique_ptr<inject::ICommand> {
                if (!market::VIPConfigReadyGuard(i).approve()) {
                    return std::make_unique<Loaded>();
                }
                return i.instantiate<market::GetVIPConfigCommand>();
            }));
}

const SceneRoot* sceneRootOf(const scene::Node& node) {
    if (const auto* root = dynamic_cast<const SceneRoot*>(&node)) {
        return root;
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (const scene::Node* child = node.childAt(i)) {
            if (const auto* root = sceneRootOf(*child)) {
                return root;
            }
        }
    }
    return nullptr;
}

// The market screen goes on the view layer of the scene root on the stage.
class SceneRootMarketLayer final : public market::IMarketScreenLayer {
public:
    explicit SceneRootMarketLayer(std::shared_ptr<scene::Stage> stage) : stage_(std::move(stage)) {}
    scene::Container* marketLayer() const override {
        const SceneRoot* root = stage_ ? sceneRootOf(*stage_) : nullptr;
        return root ? root->viewContainer() : nullptr;
    }

private:
    std::shared_ptr<scene::Stage> stage_;
};

// The rewarded video of the market's card is the shell's whole view.
class UserAdsRewardedVideo final : public market::IRewardedVideoView {
public:
    explicit UserAdsRewardedVideo(Injector& injector) : injector_(injector) {}
    bool hasRewardedVideo() const override { return injector_.hasMapping<UserAds>(); }
    async::Promise<void> watchRewardedVideo() override {
        return injector_.getInstance<UserAds>()->watchRewardedVideo();
    }

private:
    Injector& injector_;
};

}  // namespace market_wiring

void mapMarketViewsWiring(inject::Injector& injector) {
    market::mapFeatureViews(injector);
}

void mapMarketWiring(inject::Injector& injector) {
    using namespace market_wiring;
    // Made with the screen: the stage of that moment.
    injector.remap<market::IMarketScreenLayer>().toFactory([&injector](Injector&) {
        return std::make_shared<SceneRootMarketLayer>(injector.tryGetInstance<scene::Stage>());
    });
    injector.remap<market::IRewardedVideoView>().toValue(std::make_shared<UserAdsRewardedVideo>(injector));
    market::mapFeature(injector);
    mapVipConfigStep(injector);
}

}  // namespace qx::app
