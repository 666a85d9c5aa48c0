#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qx::resources {

// One entry of the resource configuration: a packed file of one scale set, or a locale file.
struct ResourceConfig {
    std::string name;            // file name with extension
    std::string nameWithoutExt;  // with ext, names the pack member "nameWithoutExt$ext"
    std::string ext;
    std::string path;  // inside the resource directory, forward slashes
    double size = std::numeric_limits<double>::quiet_NaN();
    double version = std::numeric_limits<double>::quiet_NaN();
    std::string type;

    std::string memberName() const { return nameWithoutExt + "$" + ext; }
    bool operator==(const ResourceConfig&) const = default;
};

class ResourceConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps the configuration's JSON array field by field; a missing key or one of the wrong type
// leaves its field unset. Throws ResourceConfigError when the text is not JSON or not an array.
std::vector<ResourceConfig> parseResourceConfigs(std::string_view json);

}  // namespace qx::resources
