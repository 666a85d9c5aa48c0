#include "resources/FileUtil.h"

#include <algorithm>
#include <stdexcept>

namespace qx::resources {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
    return c == '?' || c == '/' || c == '\\';
}

bool isExtensionChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A query runs to the end; "." of the pattern stops at line ends.
bool isQueryTail(std::string_view rest) {
    return rest.find_first_of("\n\r") == std::string_view::npos;
}

}  // namespace

std::optional<UrlName> FileUtil::matchName(std::string_view url) {
    const std::size_t n = url.size();
    // The leftmost match starts a run of non-separators whose end is the text's end or a
    // "?" with a query after it; the name and extension cannot cross a separator.
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = start;
        while (end < n && !isSeparator(url[end])) {
            ++end;
        }
        const bool usable =
            end > start && (end == n || (url[end] == '?' && isQueryTail(url.substr(end + 1))));
        if (!usable) {
            start = end + 1;
            continue;
        }
        // The shortest name takes the extension when one ends the run: the trailing run
        // of extension characters, after a dot that is not the name's first character.
        std::size_t tail = end;
        while (tail > start && isExtensionChar(url[tail - 1])) {
            --tail;
        }
        if (tail < end && tail >= start + 2 && url[tail - 1] == '.') {
            return UrlName{std::string(url.substr(start, tail - 1 - start)),
                           std::string(url.substr(tail, end - tail))};
        }
        return UrlName{std::string(url.substr(start, end - start)), std::nullopt};
    }
    return std::nullopt;
}

std::vector<fs::path> FileUtil::getAllFiles(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        throw std::invalid_argument("root must be a directory");
    }
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
        entries.push_back(entry.path());
    }
    std::sort(entries.begin(), entries.end());
    std::vector<fs::path> files;
    for (const fs::path& entry : entries) {
        if (fs::is_directory(entry, ec)) {
            std::vector<fs::path> below = getAllFiles(entry);
            files.insert(files.end(), below.begin(), below.end());
        } else {
            files.push_back(entry);
        }
    }
    return files;
}

std::optional<std::string> FileUtil::getBasenameFromUrl(std::string_view url) {
    std::optional<UrlName> name = matchName(url);
    if (!name) {
        return std::nullopt;
    }
    return std::move(name->basename);
}

std::optional<std::string> FileUtil::getExtensionFromUrl(std::string_view url) {
    std::optional<UrlName> name = matchName(url);
    if (!name) {
        return std::nullopt;
    }
    return std::move(name->extension);
}

std::string FileUtil::filesToString(const std::vector<fs::path>& files) {
    std::string out;
    std::error_code ec;
    for (const fs::path& file : files) {
        if (file.empty()) {
            throw std::invalid_argument("Invalid type off elements");
        }
        if (fs::is_directory(file, ec)) {
            out += filesToString(getAllFiles(file));
        } else if (fs::exists(file, ec)) {
            out += "File: " + file.string() + ", size: " + std::to_string(fs::file_size(file, ec)) + ". ";
        } else {
            out += "File: " + file.string() + " does not exist.";
        }
    }
    return out;
}

}  // namespace qx::resources
