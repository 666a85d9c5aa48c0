#pragma once

#include <functional>
#include <memory>

#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"

namespace qx::app {

using inject::mapMadeOnce;

// The one instance of Impl under the interface I.
template <class I, class Impl>
void mapAs(inject::Injector& injector) {
    injector.map<I>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<I> { return i.getInstance<Impl>(); });
}

}  // namespace qx::app
