#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qx::storage {

class KeyStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key is there but cannot be read now (no permission, an I/O error). Nothing says
// it is damaged: it is neither replaced nor is the store it unlocks set aside.
class KeyUnreadableError : public KeyStoreError {
public:
    using KeyStoreError::KeyStoreError;
};

// A secret key that is wiped from memory when it goes.
class SecretKey {
public:
    static constexpr std::size_t kSize = 32;

    SecretKey();
    explicit SecretKey(const std::array<std::uint8_t, kSize>& bytes);
    SecretKey(const SecretKey& other);
    SecretKey& operator=(const SecretKey& other);
    ~SecretKey();

    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }

private:
    std::array<std::uint8_t, kSize> bytes_;
};

// Where the key of the encrypted store is kept: a file of the user's own on the
// desktop, the platform keystore on phones. The key is made once per install.
class IKeyStore {
public:
    virtual ~IKeyStore() = default;

    // The installation's key, made and kept on the first call. Throws KeyStoreError
    // when no key can be had (KeyUnreadableError when it exists but cannot be read);
    // a damaged key is reported, never silently replaced.
    virtual SecretKey loadOrCreate() = 0;
    // Drops the kept key so that the next loadOrCreate makes a new one (after a
    // damaged key was reported and its data set aside).
    virtual void discard() = 0;
};

}  // namespace qx::storage
