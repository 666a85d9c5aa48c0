#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "device/SettingsManager.h"
#include "platform/inject/Injector.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/ISecureStore.h"

namespace qx::device::testing {

// Makes settings managers the way the application does, through an injector that
// outlives them; each start over a store is one run of the application.
class SettingsHarness {
public:
    SettingsHarness(IQXEventDispatcher& dispatcher, logging::LoggerPtr logger,
                    storage::Amf3ClassRegistry& classes) {
        injector_.map<IQXEventDispatcher>().toValue(dispatcher);
        injector_.map<logging::ILogger>().toValue(std::move(logger));
        injector_.map<storage::Amf3ClassRegistry>().toValue(classes);
    }

    std::unique_ptr<SettingsManager> start(storage::ISecureStore& store) {
        injector_.remap<storage::ISecureStore>().toValue(store);
        return injector_.instantiate<SettingsManager>();
    }

    inject::Injector& injector() { return injector_; }

private:
    inject::Injector injector_;
};

}  // namespace qx::device::testing
