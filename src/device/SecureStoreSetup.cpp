/*
 * Opens a folder's encrypted store on top of its key store, logs one error per issue found, and
 * returns both together.
 */
#include "device/SecureStoreSetup.h"

#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"

namespace qx::device {

SecureStoreSetup openDesktopSecureStore(const std::string& folder, logging::ILogger& log) {
    SecureStoreSetup setup;
    // The key store is on the heap, so the object handed to the store keeps its address when setup
    // is moved; being declared first in the struct, it is also destroyed last.
    setup.keys = std::make_unique<storage::FileKeyStore>(folder + "/device.key");
    auto store = std::make_unique<storage::EncryptedFileStore>(folder + "/device.store", *setup.keys);
    for (const auto& issue : store->issues()) {
        if (issue.setAsidePath.empty()) {
            log.error("device store problem: {0}", issue.message);
        } else {
            log.error("device store problem: {0}; the unreadable file was kept as {1}", issue.message,
                      issue.setAsidePath);
        }
    }
    setup.store = std::move(store);
    return setup;
}

}  // namespace qx::device
