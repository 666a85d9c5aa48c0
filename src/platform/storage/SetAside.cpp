/*
 * Moves an unusable file out of the way by trying numbered names until one is free, and reports
 * every failure as SecureStoreError.
 */
#include "platform/storage/SetAside.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/ISecureStore.h"

namespace qx::storage {

std::string setAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string target = path + ".bad-" + std::to_string(n);
        // symlink_status looks at the entry itself, so even a dangling link counts as taken.
        if (fs::exists(fs::symlink_status(target, ec))) {
            continue;
        }
        fs::rename(path, target, ec);
        if (ec) {
            throw SecureStoreError("cannot set aside " + path + ": " + ec.message());
        }
        return target;
    }
    throw SecureStoreError("cannot set aside " + path + ": too many set-aside copies");
}

}  // namespace qx::storage
