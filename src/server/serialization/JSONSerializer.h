#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qx::server {

// The body codec of the request channel: JSON text in UTF-8, no prefix, no
// terminator, no byte-order mark.
class JSONSerializer {
public:
    // Invalid UTF-8 inside texts is replaced, so a body always goes out. A whole-valued
    // real is written as an integer (5000, not 5000.0).
    static std::string serialize(const nlohmann::json& value);
    // Throws nlohmann::json::parse_error with the parser's message.
    static nlohmann::json deserialize(std::string_view text);

    // Whether the bytes are well-formed UTF-8.
    static bool isValidUtf8(std::string_view bytes);
    // Length in UTF-16 code units of well-formed UTF-8.
    static std::size_t utf16Length(std::string_view text);
    // Text for log lines and error texts: invalid sequences replaced.
    static std::string printable(std::string_view bytes);
};

}  // namespace qx::server
