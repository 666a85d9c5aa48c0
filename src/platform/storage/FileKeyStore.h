#pragma once

#include <string>

#include "platform/storage/IKeyStore.h"

namespace qx::storage {

// The desktop keystore: 32 random bytes in a file that only its owner may read
// or write (mode 0600), beside the store it unlocks.
class FileKeyStore final : public IKeyStore {
public:
    explicit FileKeyStore(std::string path);

    SecretKey loadOrCreate() override;
    // Moves a damaged key file aside (it is kept for inspection, not deleted).
    void discard() override;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace qx::storage
