#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qx::social {

// The player's profile in the network; also the member "user" of the server's
// "createUser" and "updateSocialProfile". Gender: 0 not given, 1 female, 2 male.
struct UserSocialModel {
    std::optional<std::string> userIdSocial;
    std::string firstName;
    std::string lastName;
    std::string nickName;
    std::optional<std::string> photoOriginal;
    std::optional<std::string> photoBig;
    std::optional<std::string> photoSmall;
    std::optional<std::string> socialNetType;
    std::optional<std::string> birthDate;
    std::int32_t gender = 0;
    std::optional<std::string> locale;
    std::optional<std::string> link;
    std::optional<std::string> email;

    // Every member, in order; a field without a value is null.
    nlohmann::json toJson() const;
};

}  // namespace qx::social
