#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::storage {

// Reads or writes exactly size bytes on fd, again when interrupted; false when the
// call fails (errno tells why) or the file ends first.
bool readAll(int fd, std::uint8_t* out, std::size_t size);
bool writeAll(int fd, const std::uint8_t* data, std::size_t size);

}  // namespace qx::storage
