/*
 * Turns JSON values into bytes for the secure store and back, and reduces any std::exception on
 * the way to one outcome chosen by safe mode.
 */
#include "device/EncryptedLocalStorage.h"

#include "device/StorageError.h"

namespace qx::device {

nlohmann::json EncryptedLocalStorage::getValue(const std::string& key) {
    try {
        const auto bytes = store_.read(key);
        if (!bytes) {
            return nullptr;
        }
        // The parser checks the UTF-8 as it goes.
        return nlohmann::json::parse(bytes->begin(), bytes->end());
    } catch (const std::exception&) {
        if (safeMode_) {
            return nullptr;
        }
        throw StorageError("Get property: '" + key + "'");
    }
}

void EncryptedLocalStorage::setValue(const std::string& key, const nlohmann::json& value) {
    try {
        // dump() throws on text that is not valid UTF-8; running before write(), it then leaves
        // the stored value untouched.
        const std::string text = value.dump();
        store_.write(key, storage::Bytes(text.begin(), text.end()));
    } catch (const std::exception&) {
        if (safeMode_) {
            return;
        }
        throw StorageError("Set property: '" + key + "'");
    }
}

}  // namespace qx::device
