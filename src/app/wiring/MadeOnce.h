#pragma once

#include <functional>
#include <memory>

#include "platform/inject/Injector.h"

namespace qx::app {

// One instance of T for the run, made by make on the first request with the injector
// that holds the mapping. The injector a factory is handed is the one that asked: a
// command's or a mediator's child, gone once the command ends, so an object kept for the
// run must never be made with it (nor keep it).
template <class T>
void mapMadeOnce(inject::Injector& injector, std::function<std::shared_ptr<T>(inject::Injector&)> make) {
    auto made = std::make_shared<std::shared_ptr<T>>();
    injector.map<T>().toFactory([made, make = std::move(make), &injector](inject::Injector&) {
        if (!*made) {
            *made = make(injector);
        }
        return *made;
    });
}

// The one instance of Impl under the interface I.
template <class I, class Impl>
void mapAs(inject::Injector& injector) {
    injector.map<I>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<I> { return i.getInstance<Impl>(); });
}

}  // namespace qx::app
