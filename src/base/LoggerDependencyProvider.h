#pragma once

#include "core/logging/ILoggerFactory.h"
#include "platform/inject/Injector.h"

namespace qx {

// Maps ILogger so that every class made by the injector gets the logger of its own
// class name from the factory (which must outlive the mapping); a request outside an
// instantiation gets the logger named "Application".
inline void mapLoggerProvider(inject::Injector& injector, logging::ILoggerFactory& factory) {
    injector.map<logging::ILogger>().toProvider(
        [&factory](inject::Injector&, const inject::InjectionTarget& target) {
            return factory.getLogger(target.empty() ? std::string("Application") : target.className());
        });
}

}  // namespace qx
