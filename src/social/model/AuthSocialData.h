#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qx::social {

// The sign-in record of a realm, as adopted by its adapter and kept on the device.
// A field without a value is written as null and read back as none.
struct AuthSocialData {
    std::optional<std::string> userId;
    std::optional<std::string> sessionSecretKey;
    std::optional<std::string> realm;
    std::optional<std::string> token;
    std::optional<double> expiresInSeconds;  // -1: the token does not expire
    std::optional<double> storedTimeSeconds;

    nlohmann::json toJson() const;
    // Members of another JSON type than declared, like missing ones, leave the field
    // without a value; unknown members are ignored. Not an object: none.
    static std::optional<AuthSocialData> fromJson(const nlohmann::json& value);

    // For logs: the record's kind, never its token or keys.
    std::string describe() const;
};

}  // namespace qx::social
