#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace qx::ui {

class DebugUtils {
public:
    // "@" and the address: two live objects differ, one object keeps its tag. None for null.
    static std::optional<std::string> getObjectMemoryHash(const void* object) {
        if (!object) {
            return std::nullopt;
        }
        std::ostringstream out;
        out << '@' << std::hex << reinterpret_cast<std::uintptr_t>(object);
        return out.str();
    }
};

}  // namespace qx::ui
