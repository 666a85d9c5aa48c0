#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}
namespace qx::scene {
class Quad;
class TapGesture;
class VectorText;
}  // namespace qx::scene

namespace qx::app {

class QuickGameEntry;

// Stand-in of the lobby screen: the felt and one line saying that it stands in, so that
// a player who left a table does not face an empty black screen.
class LobbyView final : public scene::Container {
public:
    static constexpr const char* TEXT = "Lobby (stand-in): tap to play";

    LobbyView();
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<LobbyView>(); }

    void layout(double width, double height);
    const std::string& text() const;

private:
    scene::Quad* felt_ = nullptr;
    scene::VectorText* label_ = nullptr;
};

// The stand-in lobby's logic: a tap asks for a quick game, as the lobby's "play now"
// will (once per lobby); the Back key, which the lobby's exit prompt will take, is only
// said to have come.
class LobbyViewMediator final : public inject::ViewMediator<LobbyView> {
public:
    explicit LobbyViewMediator(inject::Injector& injector);
    ~LobbyViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void play();

    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<QuickGameEntry> quickGame_;
    logging::LoggerPtr logger_;
    std::unique_ptr<scene::TapGesture> tap_;
    bool played_ = false;
};

}  // namespace qx::app
