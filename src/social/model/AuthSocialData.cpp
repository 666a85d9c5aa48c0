#include "social/model/AuthSocialData.h"

namespace qx::social {

namespace {

void put(nlohmann::json& out, const char* key, const std::optional<std::string>& value) {
    out[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

void put(nlohmann::json& out, const char* key, const std::optional<double>& value) {
    out[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::optional<std::string> text(const nlohmann::json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<double> number(const nlohmann::json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

}  // namespace

nlohmann::json AuthSocialData::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    put(out, "userId", userId);
    put(out, "sessionSecretKey", sessionSecretKey);
    put(out, "realm", realm);
    put(out, "token", token);
    put(out, "expiresInSeconds", expiresInSeconds);
    put(out, "storedTimeSeconds", storedTimeSeconds);
    return out;
}

std::optional<AuthSocialData> AuthSocialData::fromJson(const nlohmann::json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    AuthSocialData record;
    record.userId = text(value, "userId");
    record.sessionSecretKey = text(value, "sessionSecretKey");
    record.realm = text(value, "realm");
    record.token = text(value, "token");
    record.expiresInSeconds = number(value, "expiresInSeconds");
    record.storedTimeSeconds = number(value, "storedTimeSeconds");
    return record;
}

std::string AuthSocialData::describe() const {
    return "AuthSocialData(realm: " + realm.value_or("null") + ")";
}

}  // namespace qx::social
