#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx::resources {

// A selection rule over configuration entries: the path must contain `path`; an entry whose path
// contains any excluded file text, or whose type equals an excluded type, is dropped.
class ResourcePattern {
public:
    using TextList = std::optional<std::vector<std::string>>;

    explicit ResourcePattern(std::string path, TextList excludeFiles = std::nullopt,
                             TextList excludeTypes = std::nullopt)
        : _path(std::move(path)),
          _excludeFiles(std::move(excludeFiles)),
          _excludeTypes(std::move(excludeTypes)) {}

    const std::string& path() const { return _path; }
    void setPath(std::string path) { _path = std::move(path); }
    const TextList& excludeFiles() const { return _excludeFiles; }
    void setExcludeFiles(TextList files) { _excludeFiles = std::move(files); }
    const TextList& excludeTypes() const { return _excludeTypes; }
    void setExcludeTypes(TextList types) { _excludeTypes = std::move(types); }

private:
    std::string _path;
    TextList _excludeFiles;
    TextList _excludeTypes;
};

// The selections the start-up and the screen asset sets make, for a scale factor of 1, 2 or 3.
namespace patterns {
std::vector<ResourcePattern> device(int scale);
std::vector<ResourcePattern> mainSet(int scale);
std::vector<ResourcePattern> lobbySet(int scale);
std::vector<ResourcePattern> marketSet(int scale);
std::vector<ResourcePattern> miniGamesSet(int scale);
}  // namespace patterns

}  // namespace qx::resources
