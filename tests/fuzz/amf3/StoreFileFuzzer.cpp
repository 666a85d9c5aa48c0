// Feeds arbitrary bytes to the reader of the encrypted store file. The first byte
// chooses how: 0, the bytes are the file as found on disk (almost always refused by
// the authentication); else they are the plain item table, sealed here under a fixed
// key so that the table parser behind the authentication is reached. Every item read
// is then decoded as a stored setting.
#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/storage/Amf3.h"
#include "platform/storage/EncryptedFileStore.h"

namespace {

const qx::storage::SecretKey& key() {
    static const qx::storage::SecretKey k = [] {
        if (sodium_init() < 0) {
            __builtin_trap();
        }
        std::array<std::uint8_t, qx::storage::SecretKey::kSize> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        return qx::storage::SecretKey(bytes);
    }();
    return k;
}

qx::storage::Bytes sealTable(const std::uint8_t* table, std::size_t size) {
    static constexpr char kMagic[] = {'Q', 'X', 'S', '1'};
    qx::storage::Bytes file(sizeof(kMagic) + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + size);
    std::memcpy(file.data(), kMagic, sizeof(kMagic));
    std::uint8_t* nonce = file.data() + sizeof(kMagic);
    std::memset(nonce, 0x5A, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, table, size, nonce, key().data());
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const qx::storage::Bytes file =
        data[0] == 0 ? qx::storage::Bytes(data + 1, data + size) : sealTable(data + 1, size - 1);
    try {
        const auto items = qx::storage::EncryptedFileStore::open(file, key());
        const qx::storage::Amf3ClassRegistry none;
        for (const auto& [name, value] : items) {
            try {
                (void)qx::storage::decodeAmf3(value, none);
            } catch (const qx::storage::DecodeError&) {
            }
        }
    } catch (const qx::storage::SecureStoreError&) {
    }
    return 0;
}
