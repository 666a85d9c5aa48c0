/*
 * Keeps a whole key-value table in memory and writes it out as one encrypted file when it changes.
 * Opening runs in a fixed order: take the lock, get the key, then decrypt the file into items_.
 * Reads are answered from items_ alone; a write or removal builds a changed copy, seals and
 * persists it, and swaps it in only once the file is in place. An empty key_ makes all three
 * throw, and inUseElsewhere_ makes persist refuse. Problems met on opening are gathered in
 * issues_.
 */
#include "platform/storage/EncryptedFileStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/storage/DataStream.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/SetAside.h"

namespace qx::storage {

namespace {

constexpr std::uint8_t kMagic[4] = {'Q', 'X', 'S', '1'};
// 4 magic bytes and a 24-byte nonce make 28 bytes before the sealed part, which begins with its
// 16-byte MAC.
constexpr std::size_t kHeader = sizeof(kMagic) + crypto_secretbox_NONCEBYTES;

// Wipes the plain item table however its scope is left.
class Wiped {
public:
    explicit Wiped(Bytes& bytes) : bytes_(bytes) {}
    ~Wiped() { sodium_memzero(bytes_.data(), bytes_.size()); }
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;

private:
    Bytes& bytes_;
};

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes readStoreFile(const std::string& path) {
    RegularFile file = openRegularFile(path);
    if (file.failure == RegularFile::Failure::NotRegular) {
        throw SecureStoreError("store file is not a regular file: " + path);
    }
    if (file.failure != RegularFile::Failure::None) {
        throw SecureStoreError("cannot read " + path + ": " + std::strerror(file.error));
    }
    if (file.size > EncryptedFileStore::kMaxFileBytes) {
        throw SecureStoreError("store file is too large (" + std::to_string(file.size) + " bytes, at most " +
                               std::to_string(EncryptedFileStore::kMaxFileBytes) + "): " + path);
    }
    Bytes bytes(static_cast<std::size_t>(file.size));
    // readAll also fails at an early end of file, which sets no errno; clearing it first lets the
    // message tell that case from an I/O error.
    errno = 0;
    if (!readAll(file.fd.get(), bytes.data(), bytes.size())) {
        throw SecureStoreError("cannot read " + path + ": " +
                               (errno ? std::strerror(errno) : "it got shorter"));
    }
    return bytes;
}

// The new content goes to a temporary file in the same folder and takes the store's name by
// rename, so a reader sees the old file or the new one, not a mixture.
void writeFileAtomically(const std::string& path, const Bytes& bytes) {
    // A name of this write's own (mode 0600, made with O_EXCL): no other writer's
    // temporary file is removed or written over.
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw SecureStoreError("cannot create " + temporary + ": " + std::strerror(errno));
    }
    // fsync comes before the rename, so that the store's name is not given to content that may not
    // have reached the disk.
    const bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken now because close may change errno.
    const std::string reason = ok ? "" : std::strerror(errno);
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = "cannot write " + path + ": " + (ok ? std::strerror(errno) : reason);
        ::unlink(temporary.c_str());
        throw SecureStoreError(message);
    }
}

// The size of the sealed file of a table of items.
std::uint64_t sealedSize(const std::map<std::string, Bytes>& items) {
    // Must agree with seal: an empty table gives 28 + 16 + 4 = 48 bytes, and one item with a
    // 2-byte key and a 3-byte value adds 8 + 2 + 3 = 13, making 61.
    std::uint64_t size = kHeader + crypto_secretbox_MACBYTES + 4;
    for (const auto& [name, value] : items) {
        size += 8 + name.size() + value.size();
    }
    return size;
}

// Removes the temporary files that an earlier run's writes left when they were cut
// off ("<store>.tmp-" and mkostemp's six characters); only the lock's holder calls it.
void removeStaleTemporaryFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path store(path);
    const std::string prefix = store.filename().string() + ".tmp-";
    std::error_code ec;
    fs::directory_iterator it(store.parent_path().empty() ? fs::path(".") : store.parent_path(), ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // For a store named save.dat the prefix has 13 characters, so only names of 19 match;
        // symlink_status keeps links out.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            it->symlink_status(typeError).type() == fs::file_type::regular) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(std::string path, IKeyStore& keys) : path_(std::move(path)) {
    load(keys);
}

EncryptedFileStore::~EncryptedFileStore() {
    for (auto& [name, value] : items_) {
        sodium_memzero(value.data(), value.size());
    }
}

void EncryptedFileStore::load(IKeyStore& keys) {
    namespace fs = std::filesystem;
    if (sodium_init() < 0) {
        issues_.push_back({StoreIssue::Kind::Unavailable, "libsodium cannot be initialised", {}});
        return;
    }
    takeLock();
    if (inUseElsewhere_) {
        loadHeldElsewhere(keys);
        return;
    }
    // Without a lock, for example in a folder that cannot be written, another copy's write might
    // be under way, so temporary files are left alone.
    if (lock_.get() >= 0) {
        removeStaleTemporaryFiles(path_);
    }
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at the path still counts as a file
    // that must not be lost.
    const bool fileExists = fs::exists(fs::symlink_status(path_, ec));
    try {
        // KeyUnreadableError derives from KeyStoreError, so its handler has to come first;
        // otherwise a key that is merely out of reach would be discarded.
        key_ = std::make_unique<SecretKey>(keys.loadOrCreate());
    } catch (const KeyUnreadableError& unreadable) {
        // A new key would lose what the store holds for good; the user can give the
        // access back. Until then there is no store.
        issues_.push_back({StoreIssue::Kind::UnreadableKey, unreadable.what(), {}});
        return;
    } catch (const KeyStoreError& keyError) {
        if (!fileExists) {
            // Nothing to lose: try once more with a fresh key.
            try {
                keys.discard();
                key_ = std::make_unique<SecretKey>(keys.loadOrCreate());
                issues_.push_back({StoreIssue::Kind::DamagedKey, keyError.what(), {}});
                return;
            } catch (const std::exception& again) {
                issues_.push_back({StoreIssue::Kind::Unavailable, again.what(), {}});
                return;
            }
        }
        // The store's data cannot be read without its key: keep both for inspection.
        try {
            // The key goes first: if it cannot be dropped, the store file is still in its place. A
            // new key is made only after both steps, and a failure in any of them leaves key_
            // empty.
            keys.discard();
            const std::string moved = setAside(path_);
            key_ = std::make_unique<SecretKey>(keys.loadOrCreate());
            issues_.push_back({StoreIssue::Kind::DamagedKey, keyError.what(), moved});
        } catch (const std::exception& again) {
            key_.reset();
            issues_.push_back(
                {StoreIssue::Kind::Unavailable, std::string(keyError.what()) + "; " + again.what(), {}});
        }
        return;
    }
    if (!fileExists) {
        return;
    }
    try {
        items_ = open(readStoreFile(path_), *key_);
    } catch (const SecureStoreError& damaged) {
        try {
            const std::string moved = setAside(path_);
            issues_.push_back({StoreIssue::Kind::DamagedStore, damaged.what(), moved});
        } catch (const SecureStoreError& cannotMove) {
            // Writing over it would destroy what is left: run without the store.
            key_.reset();
            issues_.push_back(
                {StoreIssue::Kind::Unavailable, std::string(damaged.what()) + "; " + cannotMove.what(), {}});
        }
    }
}

// Ends in one of three states: lock_ held, inUseElsewhere_ set, or neither when locking failed for
// another reason; in the last case the store still opens and may write.
void EncryptedFileStore::takeLock() {
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        createPrivateFolders(parent.string());
    }
    // The lock sits on a file of its own because each write replaces the store file by rename, and
    // a lock on the old file would not cover its successor.
    const std::string lockPath = path_ + ".lock";
    Fd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        return;  // no lock to be had (a folder that cannot be written): writes will say so
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        inUseElsewhere_ = errno == EWOULDBLOCK;
        return;
    }
    lock_ = std::move(fd);
}

// If the key loads but the file does not, key_ stays set and reads find nothing; if the key fails,
// the store is unsupported. An InUse issue is recorded either way.
void EncryptedFileStore::loadHeldElsewhere(IKeyStore& keys) {
    // The other copy owns the files: whatever is wrong with them is its to find and set aside.
    std::string problem;
    try {
        key_ = std::make_unique<SecretKey>(keys.loadOrCreate());
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
            items_ = open(readStoreFile(path_), *key_);
        }
    } catch (const std::exception& error) {
        items_.clear();
        problem = std::string("; it could not be read: ") + error.what();
    }
    issues_.push_back({StoreIssue::Kind::InUse,
                       "the store is in use by another running copy of the game: " + path_ + problem,
                       {}});
}

Bytes EncryptedFileStore::seal(const std::map<std::string, Bytes>& items, const SecretKey& key) {
    std::size_t size = 4;
    for (const auto& [name, value] : items) {
        size += 8 + name.size() + value.size();
    }
    DataOutput out;
    // Reserved whole, so that no copy of the plain table is left behind by growing.
    out.reserve(size);
    out.writeUnsignedInt(static_cast<std::uint32_t>(items.size()));
    for (const auto& [name, value] : items) {
        out.writeUnsignedInt(static_cast<std::uint32_t>(name.size()));
        out.writeBytes(bytesOf(name));
        out.writeUnsignedInt(static_cast<std::uint32_t>(value.size()));
        out.writeBytes(value);
    }
    Bytes table = out.take();
    const Wiped wiped(table);
    Bytes file(kHeader + crypto_secretbox_MACBYTES + table.size());
    std::memcpy(file.data(), kMagic, sizeof(kMagic));
    std::uint8_t* nonce = file.data() + sizeof(kMagic);
    // A fresh random nonce for every sealing: secretbox loses its secrecy if a nonce is used twice
    // under one key.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(file.data() + kHeader, table.data(), table.size(), nonce, key.data());
    return file;
}

std::map<std::string, Bytes> EncryptedFileStore::open(const Bytes& file, const SecretKey& key) {
    // Also keeps the subtractions below from wrapping: 28 + 16 = 44 bytes is the least that can be
    // taken apart.
    if (file.size() < kHeader + crypto_secretbox_MACBYTES) {
        throw SecureStoreError("store file is truncated");
    }
    if (std::memcmp(file.data(), kMagic, sizeof(kMagic)) != 0) {
        throw SecureStoreError("store file has an unknown format");
    }
    const std::uint8_t* nonce = file.data() + sizeof(kMagic);
    const std::size_t sealedSize = file.size() - kHeader;
    Bytes table(sealedSize - crypto_secretbox_MACBYTES);
    const Wiped wiped(table);
    // Checks the MAC before decrypting, so nothing from a changed file or one sealed under another
    // key is parsed.
    if (crypto_secretbox_open_easy(table.data(), file.data() + kHeader, sealedSize, nonce, key.data()) != 0) {
        throw SecureStoreError("store file fails authentication (damaged, altered or another key)");
    }
    std::map<std::string, Bytes> items;
    DataInput in(table);
    try {
        // The count is not used to allocate anything; if it promises more items than there are, a
        // read runs past the end and throws DecodeError.
        const std::uint32_t count = in.readUnsignedInt();
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto name = in.readBytes(in.readUnsignedInt());
            const auto value = in.readBytes(in.readUnsignedInt());
            // emplace reports a repeated key. The SecureStoreError thrown then is not a
            // DecodeError, so it passes the handler below unchanged.
            if (!items.emplace(std::string(name.begin(), name.end()), Bytes(value.begin(), value.end()))
                     .second) {
                throw SecureStoreError("store item table repeats a key");
            }
        }
    } catch (const DecodeError&) {
        throw SecureStoreError("store item table is truncated");
    }
    if (in.bytesAvailable() != 0) {
        throw SecureStoreError("store item table has trailing bytes");
    }
    return items;
}

std::optional<Bytes> EncryptedFileStore::read(const std::string& key) {
    if (!key_) {
        throw SecureStoreError("the store is not available");
    }
    const auto it = items_.find(key);
    if (it == items_.end()) {
        return std::nullopt;
    }
    // A copy; an item stored with no bytes comes back as an empty value, not as nullopt.
    return it->second;
}

void EncryptedFileStore::write(const std::string& key, const Bytes& value) {
    if (!key_) {
        throw SecureStoreError("the store is not available");
    }
    // The change is made on a copy: if persist throws, items_ is still what it was before the
    // call.
    auto next = items_;
    next[key] = value;
    persist(next);
    items_ = std::move(next);
}

void EncryptedFileStore::remove(const std::string& key) {
    if (!key_) {
        throw SecureStoreError("the store is not available");
    }
    // Nothing to remove means no file write, and so no error even when another copy holds the
    // store.
    if (items_.find(key) == items_.end()) {
        return;
    }
    auto next = items_;
    next.erase(key);
    persist(next);
    items_ = std::move(next);
}

// Both refusals come before anything on disk is touched. A file of exactly kMaxFileBytes, 8388608
// bytes, passes here and in readStoreFile.
void EncryptedFileStore::persist(const std::map<std::string, Bytes>& items) {
    if (inUseElsewhere_) {
        throw SecureStoreError("the store is in use by another running copy of the game: " + path_);
    }
    // A file the next open would refuse as damaged would cost every item: refuse this write.
    if (const std::uint64_t size = sealedSize(items); size > kMaxFileBytes) {
        throw SecureStoreError("the store would be too large (" + std::to_string(size) + " bytes, at most " +
                               std::to_string(kMaxFileBytes) + "): " + path_);
    }
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        createPrivateFolders(parent.string());
    }
    writeFileAtomically(path_, seal(items, *key_));
}

}  // namespace qx::storage
