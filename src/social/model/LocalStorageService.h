#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/inject/InjectFwd.h"
#include "platform/storage/Bytes.h"
#include "social/model/AuthSocialData.h"

namespace qx::storage {
class ISecureStore;
}

namespace qx::social {

// JSON values in the device's encrypted store, as UTF-8 text. Errors of the store
// and of the parser reach the caller.
class LocalStorageService {
public:
    explicit LocalStorageService(inject::Injector& injector);
    explicit LocalStorageService(std::shared_ptr<storage::ISecureStore> store) : store_(std::move(store)) {}

    // None when the item is missing.
    std::optional<nlohmann::json> getData(const std::string& name);
    // The item as a sign-in record; none when it is missing, null or not an object.
    std::optional<AuthSocialData> getRecord(const std::string& name);
    std::optional<storage::Bytes> getItem(const std::string& name);
    void setData(const std::string& name, const nlohmann::json& value);
    void setItem(const std::string& name, const storage::Bytes& bytes);
    void removeData(const std::string& name);
    // Another running copy of the game holds the store: reads work, writes fail.
    bool inUseElsewhere() const;

private:
    std::shared_ptr<storage::ISecureStore> store_;
};

}  // namespace qx::social
