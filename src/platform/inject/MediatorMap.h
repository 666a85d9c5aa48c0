#pragma once

#include <sigc++/trackable.h>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/inject/StageTree.h"
#include "platform/runtime/IRuntime.h"
#include "platform/runtime/NextTurnRelease.h"

namespace qx::inject {

// View class -> mediator class. A view gets one mediator for every entry whose class is
// in its declared class chain (its own class and mapped ancestors), in the order the
// entries were made. Mediators are made when the view reaches the stage (parent before
// child) and destroyed when it leaves or is disposed (children first), with their
// listeners and timers; a view added again gets new ones. Manual mediation makes them at
// once, on the stage or not; a view never has two mediators of one entry.
class MediatorMap : public sigc::trackable {
public:
    template <class V>
    class Target {
    public:
        template <class M>
        void toMediator() {
            static_assert(std::is_base_of_v<Mediator, M>, "a mediator derives from Mediator");
            map_.add(
                typeid(V), typeid(M),
                [](Injector& injector, IMediatedView& view) -> std::unique_ptr<Mediator> {
                    auto* typed = dynamic_cast<V*>(&view);
                    if (typed == nullptr) {
                        throw InjectionError("a view declares the class '" + typeName<V>() + "' but is none");
                    }
                    injector.map<V>().toValue(*typed);
                    return injector.instantiate<M>();
                });
        }

    private:
        friend class MediatorMap;
        explicit Target(MediatorMap& map) : map_(map) {}
        MediatorMap& map_;
    };

    MediatorMap(Injector& injector, runtime::IRuntime& runtime);
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class V>
    Target<V> map() {
        return Target<V>(*this);
    }

    // Mediates the views on the stage now and those that arrive; unmediates those that leave.
    void observe(IViewStage& stage);
    void stopObserving();

    // Manual mediation of one view (not its children).
    void mediate(IMediatedView& view);
    // Destroys the mediators of one view (not its children).
    void unmediate(IMediatedView& view);
    // Destroys every mediator.
    void unmediateAll();

    // The entries as (view class, mediator class), in the order they were made.
    std::vector<std::pair<std::type_index, std::type_index>> mappings() const;

    std::size_t mediatorCount(const IMediatedView& view) const;
    bool isMediated(const IMediatedView& view) const { return mediatorCount(view) != 0; }
    // The view's mediator of class M, or nullptr.
    template <class M>
    M* mediatorOf(const IMediatedView& view) const {
        auto it = views_.find(&view);
        if (it == views_.end()) {
            return nullptr;
        }
        for (const auto& held : it->second.mediators) {
            if (auto* typed = dynamic_cast<M*>(held.mediator.get())) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    using Factory = std::function<std::unique_ptr<Mediator>(Injector&, IMediatedView&)>;
    struct Entry {
        std::type_index viewClass;
        std::type_index mediatorClass;
        Factory factory;
    };
    struct Held {
        const Entry* entry;
        std::unique_ptr<Injector> injector;
        std::unique_ptr<Mediator> mediator;
    };
    struct Mediated {
        std::vector<Held> mediators;
        ScopedConnection disposing;
    };

    void add(std::type_index viewClass, std::type_index mediatorClass, Factory factory);
    void mediateTree(IMediatedView& view);
    void unmediateTree(IMediatedView& view);
    void bury(std::vector<Held> mediators);

    Injector& injector_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const IMediatedView*, Mediated> views_;
    runtime::NextTurnRelease<Held> buried_;
    ScopedConnection added_, removed_;
};

}  // namespace qx::inject
