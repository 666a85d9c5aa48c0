#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileIo.h"
#include "platform/storage/IKeyStore.h"
#include "platform/storage/ISecureStore.h"

namespace qx::storage {

// Something wrong that opening the store found and dealt with.
struct StoreIssue {
    enum class Kind {
        DamagedStore,   // the file failed to decrypt or to parse; it was set aside
        DamagedKey,     // the key was damaged; key and store were set aside
        UnreadableKey,  // the key is there but cannot be read: nothing was moved, and
                        // the store is not supported this run
        Unavailable,    // no key and no store: the store is not supported this run
        InUse,          // another running copy holds the store: it was read, and
                        // nothing is written, made or set aside this run
    };
    Kind kind;
    std::string message;
    std::string setAsidePath;  // where the unusable file went, if it was moved
};

// The desktop form of the device's store: every item in one file, sealed with
// libsodium's secretbox (XSalsa20-Poly1305) under the installation's key. A file
// that fails to decrypt or parse is set aside and reported, never overwritten, and
// so is anything at the path that is not a regular file of at most kMaxFileBytes
// (it is refused without being followed, waited on or read); a write that would make
// the file larger than that is refused and changes nothing. Every write replaces
// the file atomically (a temporary file of its own, fsync, rename); the temporary
// files of writes cut off in an earlier run are removed at open. Missing folders
// are made 0700.
//
// One running copy of the application writes the store: the first to open it holds
// a lock on "<path>.lock" (flock) for as long as the store lives, so writes never
// interleave. A store opened while another copy holds the lock reads the file as it
// stands and refuses every write (inUseElsewhere), so that neither copy's writes are
// lost without a word.
//
// File layout: "QXS1", 24-byte nonce, secretbox of the item table (MAC first).
// Item table, big-endian: u32 count, then per item u32 key length, key bytes,
// u32 value length, value bytes.
class EncryptedFileStore final : public ISecureStore {
public:
    // Far above what the device's settings take; a larger file is damaged.
    static constexpr std::uint64_t kMaxFileBytes = 8u << 20;

    // Opens (or starts) the store at path; problems are in issues() afterwards.
    EncryptedFileStore(std::string path, IKeyStore& keys);
    ~EncryptedFileStore() override;

    bool isSupported() const override { return key_ != nullptr; }
    std::optional<Bytes> read(const std::string& key) override;
    void write(const std::string& key, const Bytes& value) override;
    void remove(const std::string& key) override;
    bool inUseElsewhere() const override { return inUseElsewhere_; }

    const std::vector<StoreIssue>& issues() const { return issues_; }
    const std::string& path() const { return path_; }

    // The sealed form of a table of items, and back; open() throws SecureStoreError.
    static Bytes seal(const std::map<std::string, Bytes>& items, const SecretKey& key);
    static std::map<std::string, Bytes> open(const Bytes& file, const SecretKey& key);

private:
    void load(IKeyStore& keys);
    void loadHeldElsewhere(IKeyStore& keys);
    void takeLock();
    void persist(const std::map<std::string, Bytes>& items);

    std::string path_;
    Fd lock_;
    bool inUseElsewhere_ = false;
    std::unique_ptr<SecretKey> key_;
    std::map<std::string, Bytes> items_;
    std::vector<StoreIssue> issues_;
};

}  // namespace qx::storage
