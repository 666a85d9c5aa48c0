/*
 * Finds the style functions for a control and runs them. applyStyles asks findRegistry for the one
 * registry that serves the control's slot, then looks the control's names up there. Registries are
 * keyed by the address of the slot, so two slots with equal contents stay apart.
 */
#include "platform/ui/Theme.h"

namespace qx::ui {

void StyleRegistry::set(std::string name, Function fn) {
    functions_[std::move(name)] = std::move(fn);
}

const StyleRegistry::Function* StyleRegistry::find(std::string_view name) const {
    auto it = functions_.find(name);
    return it == functions_.end() ? nullptr : &it->second;
}

Theme::Theme() = default;
Theme::~Theme() = default;

StyleRegistry& Theme::registry(const StyleSlot& slot) {
    auto& r = registries_[&slot];
    if (!r) {
        r = std::make_unique<StyleRegistry>();
    }
    return *r;
}

bool Theme::hasRegistry(const StyleSlot& slot) const {
    return registries_.contains(&slot);
}

const StyleRegistry* Theme::findRegistry(const StyleSlot& slot) const {
    // The first registry on the chain wins even when it is empty, so calling registry() for a slot
    // cuts that slot off from its fallback.
    for (const StyleSlot* s = &slot; s; s = s->fallback) {
        auto it = registries_.find(s);
        if (it != registries_.end()) {
            return it->second.get();
        }
    }
    return nullptr;
}

void Theme::applyStyles(Control& control) const {
    const StyleRegistry* registry = findRegistry(control.styleSlot());
    if (!registry) {
        return;
    }
    // Names are copied: a style function may change the list (it is styled again then).
    const auto names = control.styleNames();
    bool matched = false;
    for (const auto& name : names) {
        if (const auto* fn = registry->find(name)) {
            matched = true;
            (*fn)(control);
        }
    }
    // One matching name keeps the default from running; names not registered are passed over.
    if (!matched && registry->hasDefault()) {
        registry->defaultFunction()(control);
    }
}

}  // namespace qx::ui
