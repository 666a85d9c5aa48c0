#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx::assetgen {

// One file of a resource pack, as the configuration lists it.
struct PackedFile {
    std::string type;  // "font", "texture" or "locale"
    std::string path;  // inside the resource directory, forward slashes
    std::string nameWithoutExt;
    std::string ext;
    std::filesystem::path file;  // where the bytes were written
    std::uintmax_t size = 0;
    int scale = 0;  // 0 for files shared by every scale set
};

void writeFile(const std::filesystem::path& path, const std::string& bytes);
void writeFile(const std::filesystem::path& path, const std::vector<char>& bytes);

// The resource configuration: one JSON object per packed file, keys in their fixed order.
std::string resourceConfigJson(const std::vector<PackedFile>& files);

struct EmbeddedFile {
    std::string member;  // "name$ext"
    std::filesystem::path file;
};

// C++ source embedding the packs (per scale set), the configuration and the other embedded files,
// through the assembler's .incbin so that tens of megabytes cost no compile time.
std::string packSource(const std::vector<PackedFile>& files, const std::filesystem::path& config,
                       const std::vector<EmbeddedFile>& embedded);

}  // namespace qx::assetgen
