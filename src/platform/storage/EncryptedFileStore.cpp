#include "platform/storage/EncryptedFileStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/storage/FileIo.h"
#include "platform/storage/SetAside.h"

namespace qx::storage {

namespace {

constexpr std::uint8_t kMagic[4] = {'Q', 'X', 'S', '1'};
constexpr std::size_t kHeader = sizeof(kMagic) + crypto_secretbox_NONCEBYTES;

void putU32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

class TableReader {
public:
    explicit TableReader(const Bytes& bytes) : bytes_(bytes) {}

    std::uint32_t u32() {
        need(4);
        const std::uint32_t v = (std::uint32_t{bytes_[pos_]} << 24) |
                                (std::uint32_t{bytes_[pos_ + 1]} << 16) |
                                (std::uint32_t{bytes_[pos_ + 2]} << 8) | std::uint32_t{bytes_[pos_ + 3]};
        pos_ += 4;
        return v;
    }
    Bytes take(std::uint32_t size) {
        need(size);
        Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        return out;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) {
            throw SecureStoreError("store item table is truncated");
        }
    }
    const Bytes& bytes_;
    std::size_t pos_ = 0;
};

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SecureStoreError("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileAtomically(const std::string& path, const Bytes& bytes) {
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw SecureStoreError("cannot create " + temporary + ": " + std::strerror(errno));
    }
    const bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const std::string reason = ok ? "" : std::strerror(errno);
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = "cannot write " + path + ": " + (ok ? std::strerror(errno) : reason);
        ::unlink(temporary.c_str());
        throw SecureStoreError(message);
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
    std::error_code ec;
    const bool fileExists = fs::exists(fs::symlink_status(path_, ec));
    try {
        key_ = std::make_unique<SecretKey>(keys.loadOrCreate());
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
        items_ = open(readFile(path_), *key_);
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

Bytes EncryptedFileStore::seal(const std::map<std::string, Bytes>& items, const SecretKey& key) {
    Bytes table;
    putU32(table, static_cast<std::uint32_t>(items.size()));
    for (const auto& [name, value] : items) {
        putU32(table, static_cast<std::uint32_t>(name.size()));
        table.insert(table.end(), name.begin(), name.end());
        putU32(table, static_cast<std::uint32_t>(value.size()));
        table.insert(table.end(), value.begin(), value.end());
    }
    Bytes file(kHeader + crypto_secretbox_MACBYTES + table.size());
    std::memcpy(file.data(), kMagic, sizeof(kMagic));
    std::uint8_t* nonce = file.data() + sizeof(kMagic);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(file.data() + kHeader, table.data(), table.size(), nonce, key.data());
    sodium_memzero(table.data(), table.size());
    return file;
}

std::map<std::string, Bytes> EncryptedFileStore::open(const Bytes& file, const SecretKey& key) {
    if (file.size() < kHeader + crypto_secretbox_MACBYTES) {
        throw SecureStoreError("store file is truncated");
    }
    if (std::memcmp(file.data(), kMagic, sizeof(kMagic)) != 0) {
        throw SecureStoreError("store file has an unknown format");
    }
    const std::uint8_t* nonce = file.data() + sizeof(kMagic);
    const std::size_t sealedSize = file.size() - kHeader;
    Bytes table(sealedSize - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(table.data(), file.data() + kHeader, sealedSize, nonce, key.data()) != 0) {
        throw SecureStoreError("store file fails authentication (damaged, altered or another key)");
    }
    std::map<std::string, Bytes> items;
    TableReader reader(table);
    const std::uint32_t count = reader.u32();
    for (std::uint32_t i = 0; i < count; ++i) {
        const Bytes name = reader.take(reader.u32());
        Bytes value = reader.take(reader.u32());
        if (!items.emplace(std::string(name.begin(), name.end()), std::move(value)).second) {
            throw SecureStoreError("store item table repeats a key");
        }
    }
    if (!reader.atEnd()) {
        throw SecureStoreError("store item table has trailing bytes");
    }
    sodium_memzero(table.data(), table.size());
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
    return it->second;
}

void EncryptedFileStore::write(const std::string& key, const Bytes& value) {
    if (!key_) {
        throw SecureStoreError("the store is not available");
    }
    auto next = items_;
    next[key] = value;
    persist(next);
    items_ = std::move(next);
}

void EncryptedFileStore::remove(const std::string& key) {
    if (!key_) {
        throw SecureStoreError("the store is not available");
    }
    if (items_.find(key) == items_.end()) {
        return;
    }
    auto next = items_;
    next.erase(key);
    persist(next);
    items_ = std::move(next);
}

void EncryptedFileStore::persist(const std::map<std::string, Bytes>& items) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    writeFileAtomically(path_, seal(items, *key_));
}

}  // namespace qx::storage
