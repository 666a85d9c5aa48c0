/*
 * Keeps items in a map and throws SecureStoreError, as the supported and fail switches say, before
 * touching any item.
 */
#include "platform/storage/MemorySecureStore.h"

namespace qx::storage {

std::optional<Bytes> MemorySecureStore::read(const std::string& key) {
    if (!supported_ || failReads_) {
        throw SecureStoreError("read failed: " + key);
    }
    const auto it = items_.find(key);
    if (it == items_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemorySecureStore::write(const std::string& key, const Bytes& value) {
    if (!supported_ || failWrites_) {
        throw SecureStoreError("write failed: " + key);
    }
    // Counts only writes that got past the check; removals are not counted.
    ++writes_;
    items_[key] = value;
}

void MemorySecureStore::remove(const std::string& key) {
    if (!supported_ || failWrites_) {
        throw SecureStoreError("remove failed: " + key);
    }
    items_.erase(key);
}

}  // namespace qx::storage
