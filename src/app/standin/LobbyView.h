#pragma once

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx::app {

// Stand-in of the lobby screen: an empty container.
class LobbyView final : public scene::Container {
public:
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<LobbyView>(); }
};

}  // namespace qx::app
