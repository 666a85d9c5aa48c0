#pragma once

#include <sigc++/signal.h>

#include <array>
#include <functional>
#include <span>
#include <typeindex>

namespace qx::inject {

using ViewClassChain = std::span<const std::type_index>;

// The class chain a view declares: its own class first, then the ancestor classes that
// may have mediators.   viewClasses<GameAvatar, ExtendedAvatar, Avatar>()
template <class... Classes>
ViewClassChain viewClasses() {
    static const std::array<std::type_index, sizeof...(Classes)> chain{std::type_index(typeid(Classes))...};
    return chain;
}

// What the mediator map needs of a view of the scene.
class IMediatedView {
public:
    virtual ~IMediatedView() = default;

    virtual ViewClassChain viewClassChain() const = 0;
    virtual IMediatedView* mediationParent() const = 0;
    virtual void forEachMediationChild(const std::function<void(IMediatedView&)>& visit) const = 0;
    virtual bool isOnStage() const = 0;
    // Emitted once when the view is disposed or destroyed, on the stage or not, before
    // it is gone; its mediators go with it.
    virtual sigc::signal<void()>& disposing() = 0;
};

// The stage the mediated views live on. A notice names the root of the subtree that
// arrived or left; the mediator map walks the subtree itself (so a notice per node is
// also fine). A view leaves the stage (and says so) before it is destroyed.
class IViewStage {
public:
    virtual ~IViewStage() = default;

    virtual sigc::signal<void(IMediatedView&)>& viewAddedToStage() = 0;
    virtual sigc::signal<void(IMediatedView&)>& viewRemovedFromStage() = 0;
    // The top of the display tree, for mediating what is there when mediation starts.
    virtual IMediatedView* stageRoot() = 0;
};

}  // namespace qx::inject
