#pragma once

#include <string>
#include <string_view>

namespace qx::social {

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits (RFC 1321).
std::string md5Hex(std::string_view bytes);

}  // namespace qx::social
