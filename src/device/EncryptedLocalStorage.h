#pragma once

#include "device/IStorage.h"
#include "platform/storage/ISecureStore.h"

namespace qx::device {

// Keeps each value as its JSON text (UTF-8, nothing before or after) in the
// device's encrypted store.
class EncryptedLocalStorage final : public IStorage {
public:
    explicit EncryptedLocalStorage(storage::ISecureStore& store) : store_(store) {}

    bool safeMode() const override { return safeMode_; }
    void setSafeMode(bool safeMode) override { safeMode_ = safeMode; }
    nlohmann::json getValue(const std::string& key) override;
    void setValue(const std::string& key, const nlohmann::json& value) override;

private:
    storage::ISecureStore& store_;
    bool safeMode_ = false;
};

// A facade over another store; its safe mode is the wrapped store's.
class StorageManager final : public IStorage {
public:
    explicit StorageManager(IStorage& storage, bool safeMode = true) : storage_(storage) {
        storage_.setSafeMode(safeMode);
    }

    bool safeMode() const override { return storage_.safeMode(); }
    void setSafeMode(bool safeMode) override { storage_.setSafeMode(safeMode); }
    nlohmann::json getValue(const std::string& key) override { return storage_.getValue(key); }
    void setValue(const std::string& key, const nlohmann::json& value) override {
        storage_.setValue(key, value);
    }

private:
    IStorage& storage_;
};

}  // namespace qx::device
