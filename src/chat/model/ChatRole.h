#pragma once

#include <cstdint>

namespace qx::chat {

// The chat roles the server assigns; 3 is no role.
struct ChatRole {
    static constexpr std::uint32_t PLAYER_ROLE = 0;
    static constexpr std::uint32_t MODERATOR_ROLE = 1;
    static constexpr std::uint32_t ADMINISTRATOR_ROLE = 2;
    static constexpr std::uint32_t SUPER_ADMINISTRATOR_ROLE = 4;

    static constexpr bool isValid(std::uint32_t type) {
        return type == PLAYER_ROLE || type == MODERATOR_ROLE || type == ADMINISTRATOR_ROLE ||
               type == SUPER_ADMINISTRATOR_ROLE;
    }
};

}  // namespace qx::chat
