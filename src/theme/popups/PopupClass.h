#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "theme/popups/IPopup.h"

namespace qx::theme {

class IPopup;
struct PopupEnvironment;

// A popup class as the popup manager knows it: one token per class, compared by
// identity, that makes new instances. Whether a popup is an instance of a class is
// asked of the popup (IPopup::isInstanceOf), which knows its own declared chain.
class PopupClass {
public:
    using Factory = std::function<std::unique_ptr<IPopup>(const PopupEnvironment&)>;

    // The token of T; T is made from the environment when it takes one, else with no arguments.
    template <class T>
    static const PopupClass& of() {
        static const PopupClass token(typeid(T), [](const PopupEnvironment& environment) {
            if constexpr (std::is_constructible_v<T, const PopupEnvironment&>) {
                return std::unique_ptr<IPopup>(std::make_unique<T>(environment));
            } else {
                (void)environment;
                return std::unique_ptr<IPopup>(std::make_unique<T>());
            }
        });
        return token;
    }

    PopupClass(const PopupClass&) = delete;
    PopupClass& operator=(const PopupClass&) = delete;

    std::type_index type() const { return type_; }
    std::string name() const;
    std::unique_ptr<IPopup> create(const PopupEnvironment& environment) const {
        return factory_(environment);
    }

    friend bool operator==(const PopupClass& a, const PopupClass& b) { return &a == &b; }

private:
    PopupClass(std::type_index type, Factory factory) : type_(type), factory_(std::move(factory)) {}

    std::type_index type_;
    Factory factory_;
};

}  // namespace qx::theme
