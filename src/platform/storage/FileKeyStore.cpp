/*
 * Keeps the key as raw bytes in one file: loadOrCreate first tries to create it, and reads it only
 * when it already exists. The exception type tells the caller what to do next: KeyUnreadableError
 * means the key is to be left alone, while after a plain KeyStoreError discard may clear the way
 * for a new one. SecretKey carries the bytes and wipes them on destruction.
 */
#include "platform/storage/FileKeyStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/storage/FileIo.h"
#include "platform/storage/SetAside.h"

namespace qx::storage {

namespace {

std::string systemError(const std::string& what, const std::string& path, int error = errno) {
    return what + " " + path + ": " + std::strerror(error);
}

void ensureSodium() {
    if (sodium_init() < 0) {
        throw KeyStoreError("libsodium cannot be initialised");
    }
}

}  // namespace

SecretKey::SecretKey() {
    bytes_.fill(0);
}
SecretKey::SecretKey(const std::array<std::uint8_t, kSize>& bytes) : bytes_(bytes) {}
SecretKey::SecretKey(const SecretKey& other) : bytes_(other.bytes_) {}
SecretKey& SecretKey::operator=(const SecretKey& other) {
    bytes_ = other.bytes_;
    return *this;
}
SecretKey::~SecretKey() {
    // sodium_memzero is used since a plain fill just before destruction could be optimised away.
    sodium_memzero(bytes_.data(), bytes_.size());
}

FileKeyStore::FileKeyStore(std::string path) : path_(std::move(path)) {}

SecretKey FileKeyStore::loadOrCreate() {
    ensureSodium();
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        createPrivateFolders(parent.string());
    }
    SecretKey key;
    // O_EXCL: a key appears once; a second process racing us reads the winner's key.
    {
        Fd fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() >= 0) {
            randombytes_buf(key.data(), SecretKey::kSize);
            // fsync before returning, so that nothing is sealed under a key that may not be on
            // disk; a partly written file is removed, or the next start would find it damaged.
            if (!writeAll(fd.get(), key.data(), SecretKey::kSize) || ::fsync(fd.get()) != 0) {
                // Built first, as unlink may change errno.
                const std::string message = systemError("cannot write key file", path_);
                ::unlink(path_.c_str());
                throw KeyStoreError(message);
            }
            return key;
        }
        if (errno != EEXIST) {
            throw KeyStoreError(systemError("cannot create key file", path_));
        }
    }
    RegularFile file = openRegularFile(path_);
    if (file.failure == RegularFile::Failure::NotRegular) {
        throw KeyStoreError("key file is not a regular file: " + path_);
    }
    if (file.failure != RegularFile::Failure::None) {
        throw KeyUnreadableError(systemError("cannot open key file", path_, file.error));
    }
    if (file.size != SecretKey::kSize) {
        throw KeyStoreError("key file is damaged (wrong size): " + path_);
    }
    // A key others can read is no secret: take the access back.
    if ((file.mode & 0077) != 0 && ::fchmod(file.fd.get(), 0600) != 0) {
        throw KeyStoreError(systemError("cannot restrict key file", path_));
    }
    if (!readAll(file.fd.get(), key.data(), SecretKey::kSize)) {
        throw KeyUnreadableError(systemError("cannot read key file", path_));
    }
    return key;
}

void FileKeyStore::discard() {
    std::error_code ec;
    // symlink_status also finds a dangling link, which would otherwise keep O_EXCL from creating
    // the new file. With nothing there, discard does nothing.
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
        setAside(path_);
    }
}

}  // namespace qx::storage
