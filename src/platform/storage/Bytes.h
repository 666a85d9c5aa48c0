#pragma once

#include <cstdint>
#include <vector>

namespace qx::storage {

using Bytes = std::vector<std::uint8_t>;

}  // namespace qx::storage
