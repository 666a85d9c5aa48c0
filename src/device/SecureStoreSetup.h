#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/storage/IKeyStore.h"
#include "platform/storage/ISecureStore.h"

namespace qx::device {

// The device store of the run with its key store, opened at start-up.
struct SecureStoreSetup {
    std::unique_ptr<storage::IKeyStore> keys;
    std::unique_ptr<storage::ISecureStore> store;
};

// Opens the desktop store "<folder>/device.store" with its key "<folder>/device.key"
// and logs what opening found (a damaged file is set aside, reported as an error).
// A store that cannot be opened at all gives an unavailable one: the settings then
// keep their defaults for the run.
SecureStoreSetup openDesktopSecureStore(const std::string& folder, logging::ILogger& log);

}  // namespace qx::device
