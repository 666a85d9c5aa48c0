#pragma once

#include <string>

namespace qx::storage {

// Renames a file that cannot be used to "<path>.bad-<n>" (the first free n) and
// returns the new path, so that nothing of it is lost or overwritten.
std::string setAside(const std::string& path);

}  // namespace qx::storage
