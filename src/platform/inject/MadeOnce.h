#pragma once

#include <functional>
#include <memory>

#include "platform/inject/Injector.h"

namespace qx::inject {

namespace detail {

template <class T>
auto madeOnce(Injector& injector, std::function<std::shared_ptr<T>(Injector&)> make) {
    auto made = std::make_shared<std::shared_ptr<T>>();
    return [made, make = std::move(make), &injector](Injector&) {
        if (!*made) {
            *made = make(injector);
        }
        return *made;
    };
}

}  // namespace detail

// One instance of T for the run, made by make on the first request with the injector
// that holds the mapping. The injector a factory is handed is the one that asked: a
// command's or a mediator's child, gone once the command ends, so an object kept for the
// run must never be made with it (nor keep it).
template <class T>
void mapMadeOnce(Injector& injector, std::function<std::shared_ptr<T>(Injector&)> make) {
    injector.map<T>().toFactory(detail::madeOnce<T>(injector, std::move(make)));
}

// The same, in place of a mapping T may have already (a stand-in's).
template <class T>
void remapMadeOnce(Injector& injector, std::function<std::shared_ptr<T>(Injector&)> make) {
    injector.remap<T>().toFactory(detail::madeOnce<T>(injector, std::move(make)));
}

}  // namespace qx::inject
