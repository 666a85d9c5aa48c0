/*
 * Creates and ends mediators as views come and go, driven by the stage's signals or by direct
 * calls. mediate() matches the entries against a view's class chain and keeps each new mediator,
 * with its child injector, in views_ under the view's address. unmediate() takes that record out,
 * ends its mediators and passes them to buried_ to be freed later. Mediators may call back into
 * this map from their hooks, so views_ is looked up afresh after initialize().
 */
#include "platform/inject/MediatorMap.h"

namespace qx::inject {

MediatorMap::MediatorMap(Injector& injector, runtime::IRuntime& runtime)
    : injector_(injector), buried_(runtime) {}

MediatorMap::~MediatorMap() {
    stopObserving();
    unmediateAll();
}

void MediatorMap::add(std::type_index viewClass, std::type_index mediatorClass, Factory factory) {
    // Each entry has its own allocation, so the Entry pointers kept in Held stay valid when the
    // vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{viewClass, mediatorClass, std::move(factory)}));
}

std::vector<std::pair<std::type_index, std::type_index>> MediatorMap::mappings() const {
    std::vector<std::pair<std::type_index, std::type_index>> out;
    for (const auto& entry : entries_) {
        out.emplace_back(entry->viewClass, entry->mediatorClass);
    }
    return out;
}

void MediatorMap::observe(IViewStage& stage) {
    stopObserving();
    added_ = stage.viewAddedToStage().connect([this](IMediatedView& view) { mediateTree(view); });
    removed_ = stage.viewRemovedFromStage().connect([this](IMediatedView& view) { unmediateTree(view); });
    // Connected before this walk, so views added while it runs are signalled too; a view met twice
    // gets no second mediator, as mediate() skips entries it already holds.
    if (IMediatedView* root = stage.stageRoot()) {
        mediateTree(*root);
    }
}

void MediatorMap::stopObserving() {
    added_.disconnect();
    removed_.disconnect();
}

void MediatorMap::mediate(IMediatedView& view) {
    const ViewClassChain chain = view.viewClassChain();
    for (const auto& entryPtr : entries_) {
        const Entry& entry = *entryPtr;
        if (std::find(chain.begin(), chain.end(), entry.viewClass) == chain.end()) {
            continue;
        }
        auto found = views_.find(&view);
        if (found != views_.end() &&
            std::any_of(found->second.mediators.begin(), found->second.mediators.end(),
                        [&](const Held& held) { return held.entry == &entry; })) {
            continue;
        }
        auto injector = injector_.createChild();
        injector->map<IMediatedView>().toValue(view);
        std::unique_ptr<Mediator> mediator = entry.factory(*injector, view);
        Mediator* made = mediator.get();
        auto [it, inserted] = views_.try_emplace(&view);
        if (inserted) {
            // Connected once per view, with its first mediator. The connection lives in the view's
            // record, so erasing the record also ends it.
            it->second.disposing = view.disposing().connect([this, &view] { unmediate(view); });
        }
        // Stored before initialize(), so that an unmediate() made from there finds this mediator
        // and ends it.
        it->second.mediators.push_back(Held{&entry, std::move(injector), std::move(mediator)});
        made->initialize();
        // The mediator's start may have taken the view off the stage again.
        auto still = views_.find(&view);
        // A view that left and came back during initialize() has a record again, but with new
        // mediators. Looking for this very one tells the two cases apart and stops the older pass.
        if (still == views_.end() ||
            std::none_of(still->second.mediators.begin(), still->second.mediators.end(),
                         [made](const Held& held) { return held.mediator.get() == made; })) {
            return;
        }
    }
}

void MediatorMap::unmediate(IMediatedView& view) {
    auto it = views_.find(&view);
    if (it == views_.end()) {
        return;
    }
    // Taken out of views_ before any destroy() runs, so a nested unmediate() of the same view
    // finds nothing and no mediator is ended twice.
    std::vector<Held> mediators = std::move(it->second.mediators);
    views_.erase(it);
    // The newest first, so a mediator never outlives one made after it.
    std::reverse(mediators.begin(), mediators.end());
    for (auto& held : mediators) {
        held.mediator->destroy();
        held.mediator->release();
    }
    bury(std::move(mediators));
}

void MediatorMap::unmediateAll() {
    // Starts from begin() each round, because unmediate() erases the record and a destroy() hook
    // may change views_ further.
    while (!views_.empty()) {
        auto* view = const_cast<IMediatedView*>(views_.begin()->first);
        unmediate(*view);
    }
    buried_.releaseNow();
}

std::size_t MediatorMap::mediatorCount(const IMediatedView& view) const {
    auto it = views_.find(&view);
    return it == views_.end() ? 0 : it->second.mediators.size();
}

void MediatorMap::mediateTree(IMediatedView& view) {
    // A view with an empty class chain gets no mediator itself, but its children are still walked.
    if (!view.viewClassChain().empty()) {
        // A mediator's start may close its view (and so destroy it): then there is no
        // subtree left to walk.
        bool gone = false;
        ScopedConnection watch = view.disposing().connect([&gone] { gone = true; });
        mediate(view);
        if (gone || !view.isOnStage()) {
            return;
        }
    }
    view.forEachMediationChild([this](IMediatedView& child) { mediateTree(child); });
}

void MediatorMap::unmediateTree(IMediatedView& view) {
    view.forEachMediationChild([this](IMediatedView& child) { unmediateTree(child); });
    unmediate(view);
}

void MediatorMap::bury(std::vector<Held> mediators) {
    // Freed on the next turn: the notice that ends a mediator may come from its own handler.
    for (auto& held : mediators) {
        // Held declares the mediator after its injector, so the mediator is destroyed first and
        // its reference to the injector holds until then.
        buried_.add(std::move(held));
    }
}

}  // namespace qx::inject
