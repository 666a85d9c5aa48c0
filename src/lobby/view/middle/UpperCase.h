#pragma once

#include <string>
#include <string_view>

namespace qx::lobby {

// The text in upper case by the rules of the language (Turkish "i" → "İ").
std::string toLocaleUpperCase(std::string_view text, std::string_view languageCode);

}  // namespace qx::lobby
