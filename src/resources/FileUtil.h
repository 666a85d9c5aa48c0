#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::resources {

// The base name and extension of an address, split as NAME_REGEX splits it.
struct UrlName {
    std::string basename;
    std::optional<std::string> extension;
};

class FileUtil {
public:
    // The last path segment of an address: a shortest run without "?", "/" and "\", an
    // optional dot and extension of word characters or "-", an optional query, the end.
    static constexpr const char* NAME_REGEX = R"(([^\?\/\\]+?)(?:\.([\w\-]+))?(?:\?.*)?$)";

    // The first match of NAME_REGEX, found by a single scan (no backtracking); none when
    // nothing matches.
    static std::optional<UrlName> matchName(std::string_view url);

    // Every file below root, depth first, each directory's entries in name order.
    // Throws std::invalid_argument "root must be a directory".
    static std::vector<std::filesystem::path> getAllFiles(const std::filesystem::path& root);
    static std::optional<std::string> getBasenameFromUrl(std::string_view url);
    static std::optional<std::string> getExtensionFromUrl(std::string_view url);
    // For the debug log: "File: <path>, size: <n>. " per file, directories expanded.
    static std::string filesToString(const std::vector<std::filesystem::path>& files);
};

}  // namespace qx::resources
