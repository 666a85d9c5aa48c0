#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/storage/Bytes.h"

namespace qx::storage {

// A failed operation of the device's store (I/O, encryption, a store that is not available).
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's encrypted key-value store: a flat map from text keys to byte
// strings that survives restarts. How items are encrypted and where they live is
// the implementation's concern.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    // Whether the store can be used on this device at all.
    virtual bool isSupported() const = 0;
    // The bytes of a key; nothing for a key never written or removed.
    virtual std::optional<Bytes> read(const std::string& key) = 0;
    // Replaces any earlier item of the key. Throws SecureStoreError when it cannot be kept.
    virtual void write(const std::string& key, const Bytes& value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Another running copy of the application holds the store: it reads what was
    // kept, and every write fails.
    virtual bool inUseElsewhere() const { return false; }
};

}  // namespace qx::storage
