#include "app/wiring/MarketWiring.h"

#include <functional>
#include <memory>

#include "app/root/SceneRoot.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/UserAds.h"
#include "lobby/LobbyNeighbours.h"
#include "market/MarketNeighbours.h"
#include "market/service/MarketServiceCommands.h"
#include "market/view/MarketViewServices.h"
#include "market/view/marketScreen/MarketAssets.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "platform/inject/CommandMap.h"
#include "platform/scene/Stage.h"
#include "theme/popups/ViewContainer.h"

namespace qx::app {

// Named, not anonymous: the unity build joins this file with the other wirings.
namespace market_wiring {

using inject::Injector;

// I answers with the one T, or none while T is not mapped (a run without a server).
template <class I, class T>
void remapAs(Injector& injector) {
    injector.remap<I>().toFactory(
        [&injector](Injector&) -> std::shared_ptr<I> { return injector.tryGetInstance<T>(); });
}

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

// The lobby's first offer popups and its special-offer banner, over the market's popups.
// A wait for the market's textures holds this weakly: the set's load outlives a run
// that ends first, and then shows nothing.
class LobbyOfferPopups final : public lobby::IShowPopupBenefitOfferWallCommand,
                               public lobby::IShowPopupBenefitCommand,
                               public lobby::IPopupBenefit,
                               public std::enable_shared_from_this<LobbyOfferPopups> {
public:
    explicit LobbyOfferPopups(Injector& injector) : injector_(injector) {}
    void showPopupBenefitOfferWall(lobby::StepDone done) override {
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)] {
            if (const auto popups = self.lock()) {
                market::ShowPopupBenefitOfferWallCommand(popups->services()).execute(done);
            }
        });
    }
    void showPopupBenefit(lobby::StepDone done) override {
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), done = std::move(done)]() mutable {
            if (const auto popups = self.lock()) {
                market::ShowPopupBenefitCommand(popups->services()).execute(std::move(done));
            }
        });
    }
    void showPopupBenefit(const std::shared_ptr<MarketProductModel>& product) override {
        market::whenMarketAssetsReady(injector_, [self = weak_from_this(), product] {
            if (const auto popups = self.lock()) {
                market::showPopupBenefit(*popups->services(), product);
            }
        });
    }

private:
    // Found at the call: the view services are mapped with the mediators, after this.
    std::shared_ptr<market::MarketViewServices> services() const {
        return injector_.getInstance<market::MarketViewServices>();
    }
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

    injector.remap<LobbyOfferPopups>().toValue(std::make_shared<LobbyOfferPopups>(injector));
    remapAs<lobby::IShowPopupBenefitOfferWallCommand, LobbyOfferPopups>(injector);
    remapAs<lobby::IShowPopupBenefitCommand, LobbyOfferPopups>(injector);
    remapAs<lobby::IPopupBenefit, LobbyOfferPopups>(injector);
}

}  // namespace qx::app
