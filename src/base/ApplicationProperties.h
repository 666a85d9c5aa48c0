#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/errors/Error.h"

namespace qx {

// The system's static configuration: text values by key, read from a properties file
// ("key = value" lines, "#" comments, "$[key]" references to other keys). The values
// keep no types; a caller that needs a number converts the text. One store serves the
// run; it is mapped into the injector as a value.
class ApplicationProperties {
public:
    // The longest value once its references are filled in.
    static constexpr std::size_t kMaxValueLength = 64 * 1024;

    // Parses a whole properties file into the store and resolves its references. On an
    // unknown or cyclic reference, or a value that would grow beyond kMaxValueLength, it
    // throws an Error naming the key and leaves the store as it was. Reading the same
    // file again leaves the store as it was. A later file's value replaces an earlier
    // one, and references to it, in either file, read the later value.
    void prepareConfigs(std::string_view text);

    bool hasProperty(std::string_view key) const;
    // Throws qx::Error "Properties '<key>' not found" for a missing key.
    const std::string& getProperty(std::string_view key) const;

    std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::string, std::less<>> raw_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qx
