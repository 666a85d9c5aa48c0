#include "social/model/LocalStorageService.h"

#include "platform/inject/Injector.h"
#include "platform/storage/ISecureStore.h"

namespace qx::social {

LocalStorageService::LocalStorageService(inject::Injector& injector)
    : store_(injector.getInstance<storage::ISecureStore>()) {}

std::optional<nlohmann::json> LocalStorageService::getData(const std::string& name) {
    const std::optional<storage::Bytes> bytes = getItem(name);
    if (!bytes) {
        return std::nullopt;
    }
    return nlohmann::json::parse(bytes->begin(), bytes->end());
}

std::optional<AuthSocialData> LocalStorageService::getRecord(const std::string& name) {
    const std::optional<nlohmann::json> value = getData(name);
    if (!value || value->is_null()) {
        return std::nullopt;
    }
    return AuthSocialData::fromJson(*value);
}

std::optional<storage::Bytes> LocalStorageService::getItem(const std::string& name) {
    return store_->read(name);
}

void LocalStorageService::setData(const std::string& name, const nlohmann::json& value) {
    const std::string text = value.dump();
    setItem(name, storage::Bytes(text.begin(), text.end()));
}

void LocalStorageService::setItem(const std::string& name, const storage::Bytes& bytes) {
    store_->write(name, bytes);
}

void LocalStorageService::removeData(const std::string& name) {
    store_->remove(name);
}

bool LocalStorageService::inUseElsewhere() const {
    return store_->inUseElsewhere();
}

}  // namespace qx::social
