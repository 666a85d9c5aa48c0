// The address name scanner against the pattern it stands for: on every input both
// find a match or neither does, with the same name and extension.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "resources/FileUtil.h"

using qx::resources::FileUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // std::regex recurses per character; longer inputs would only test its stack.
    if (size > 256) {
        return 0;
    }
    static const std::regex pattern(FileUtil::NAME_REGEX);
    const std::string url(reinterpret_cast<const char*>(data), size);
    std::smatch m;
    const bool found = std::regex_search(url, m, pattern);
    const auto name = FileUtil::matchName(url);
    if (found != name.has_value()) {
        std::abort();
    }
    if (found && (m[1].str() != name->basename || m[2].matched != name->extension.has_value() ||
                  (m[2].matched && m[2].str() != *name->extension))) {
        std::abort();
    }
    return 0;
}
