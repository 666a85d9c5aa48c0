#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace qx::ui {

// The style functions of one control class: a default and functions by name.
// Setting a name again replaces its function.
class StyleRegistry {
public:
    using Function = std::function<void(Control&)>;

    void setDefault(Function fn) { default_ = std::move(fn); }
    void set(std::string name, Function fn);
    // Typed forms: the function takes the control's own class.
    template <class T, class F>
    void setDefaultFor(F fn) {
        default_ = [fn = std::move(fn)](Control& c) { fn(static_cast<T&>(c)); };
    }
    template <class T, class F>
    void setFor(std::string name, F fn) {
        set(std::move(name), [fn = std::move(fn)](Control& c) { fn(static_cast<T&>(c)); });
    }

    const Function* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Function& defaultFunction() const { return default_; }
    bool hasDefault() const { return static_cast<bool>(default_); }
    std::size_t size() const { return functions_.size(); }

private:
    Function default_;
    std::map<std::string, Function, std::less<>> functions_;
};

// Looks by name: one style registry per control class (StyleSlot).
//
// How a control finds its style:
//  1. it uses the registry of its own slot only (a slot's fallback when the theme made
//     no registry for that slot), so a name of another class does nothing;
//  2. on initialisation every name of its list registered there runs, in list order;
//     only when none is registered does the registry's default run (also for a control
//     without names);
//  3. a change of its list after it was styled styles it again from the new list;
//  4. setting a name that is there already replaces its function.
class Theme {
public:
    Theme();
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    // The registry of a slot, made on first use.
    StyleRegistry& registry(const StyleSlot& slot);
    template <class T>
    StyleRegistry& registryOf() {
        return registry(T::classStyleSlot());
    }
    // The registry a control of that slot uses (rule 1), or nullptr.
    const StyleRegistry* findRegistry(const StyleSlot& slot) const;
    bool hasRegistry(const StyleSlot& slot) const;

    // Runs the style functions for the control (rules 1 and 2).
    virtual void applyStyles(Control& control) const;

private:
    std::map<const StyleSlot*, std::unique_ptr<StyleRegistry>> registries_;
};

}  // namespace qx::ui
