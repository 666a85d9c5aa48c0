#pragma once

#include <cstdint>
#include <string>

namespace sandbox::dealer {

// A moment as the server's records write it: UTC, ISO 8601, with milliseconds.
std::string isoTime(std::int64_t epochMs);

}  // namespace sandbox::dealer
