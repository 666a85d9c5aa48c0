#pragma once

#include <map>

#include "platform/storage/ISecureStore.h"

namespace qx::storage {

// The device store kept in memory, for tests and for runs without a usable store.
// It can play an unavailable store or one whose reads or writes fail.
class MemorySecureStore final : public ISecureStore {
public:
    explicit MemorySecureStore(bool supported = true) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    std::optional<Bytes> read(const std::string& key) override;
    void write(const std::string& key, const Bytes& value) override;
    void remove(const std::string& key) override;

    void setSupported(bool supported) { supported_ = supported; }
    void setFailReads(bool fail) { failReads_ = fail; }
    void setFailWrites(bool fail) { failWrites_ = fail; }
    int writeCount() const { return writes_; }
    const std::map<std::string, Bytes>& items() const { return items_; }

private:
    bool supported_;
    bool failReads_ = false;
    bool failWrites_ = false;
    int writes_ = 0;
    std::map<std::string, Bytes> items_;
};

}  // namespace qx::storage
