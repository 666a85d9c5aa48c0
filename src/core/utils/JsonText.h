#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qx {

// JSON text as this system writes it, in request bodies and error texts alike: a
// whole-valued real as an integer ("5000", not "5000.0"), as the server's other
// clients write numbers. Invalid UTF-8 inside a text is replaced when
// replaceInvalidUtf8 holds; otherwise it throws nlohmann::json::type_error.
std::string jsonText(const nlohmann::json& value, bool replaceInvalidUtf8 = true);

}  // namespace qx
