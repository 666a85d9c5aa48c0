/*
 * Maps configuration entries to files under the resource folder, judges whether a stored copy is
 * current, supplies the packed bytes and builds picture addresses. Entry paths are resolved by
 * getResFileByPath, on which both the validity check and the file list depend. The
 * ILocaleResources overrides convert between the locale entry type and ResourceConfig and leave
 * copying and reading to commands that receive this service. Until prepareResourcesDirectory has
 * fixed the folder, path queries compute the same location without creating it.
 */
#include "resources/ResourceService.h"

#include <cmath>
#include <stdexcept>

#include "base/ApplicationProperties.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/CommandKeeper.h"
#include "resources/CreateResourceFileCommand.h"
#include "resources/FileUtil.h"
#include "resources/LoadLocaleFileCommand.h"
#include "resources/ResPack.h"
#include "resources/ResourcesModel.h"

namespace qx::resources {

namespace fs = std::filesystem;

// The runtime and the worker are kept by reference and must outlive the service. A null logger is
// replaced by the shared NullLogger.
ResourceService::ResourceService(runtime::IRuntime& runtime, IFileWorker& worker, fs::path storageRoot,
                                 std::shared_ptr<ResourcesModel> model, std::function<int()> scale,
                                 logging::LoggerPtr logger)
    : runtime_(runtime),
      worker_(worker),
      storageRoot_(std::move(storageRoot)),
      model_(std::move(model)),
      scale_(std::move(scale)),
      log_(logger ? std::move(logger) : logging::NullLogger::shared()),
      keeper_(std::make_unique<inject::CommandKeeper>(runtime)) {}

// Defined here because the header only forward-declares CommandKeeper, and unique_ptr needs the
// complete type to delete it.
ResourceService::~ResourceService() = default;

std::optional<std::span<const std::uint8_t>> ResourceService::packed(const ResourceConfig& config) const {
    const int scale = scaleFactor();
    // A pack source that has been set replaces the embedded packs entirely: when it returns none,
    // they are not tried.
    if (packs_) {
        return packs_(config, scale);
    }
    const ResPack* pack = packForScale(scale);
    if (!pack) {
        return std::nullopt;
    }
    return pack->get(config.memberName());
}

void ResourceService::prepareResourcesDirectory() {
    const fs::path folder = storageRoot_ / DIRECTORY;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        // The second test catches a path that is still no directory although no error was
        // reported; the message then carries no system reason.
        if (ec || !fs::is_directory(folder)) {
            throw std::runtime_error("cannot make the resource directory " + folder.string() +
                                     (ec ? ": " + ec.message() : std::string()));
        }
    }
    // Set only after success, so a failed call leaves the earlier state unchanged.
    directory_ = folder;
}

std::string ResourceService::resourcesNativePath() const {
    return (directory_ ? *directory_ : storageRoot_ / DIRECTORY).string();
}

// A failed query counts as 0 bytes free, not as an error. Without a probe the volume is found
// through the folder itself, so prepare the folder first.
double ResourceService::resourcesPathSpaceAvailable() const {
    const fs::path folder(resourcesNativePath());
    if (space_) {
        return space_(folder);
    }
    std::error_code ec;
    const fs::space_info info = fs::space(folder, ec);
    return ec ? 0.0 : static_cast<double>(info.available);
}

std::optional<fs::path> ResourceService::getResFileByPath(std::string_view path) const {
    const fs::path relative{std::string(path)};
    // The root name test catches a Windows path such as "C:a.png", which is not absolute yet would
    // replace the folder when joined to it.
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    // Whole components are compared: "a/../b" is refused even though it would end inside the
    // folder, while a name like "a..b" passes.
    for (const fs::path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return fs::path(resourcesNativePath()) / relative;
}

// Entries with a refused path are skipped, so the result can be shorter than configs and its
// indexes need not match.
std::vector<fs::path> ResourceService::getFilesByResourcesConfig(
    const std::vector<ResourceConfig>& configs) const {
    std::vector<fs::path> files;
    for (const ResourceConfig& config : configs) {
        if (std::optional<fs::path> file = getResFileByPath(config.path)) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

bool ResourceService::isInvalidResourceFile(const ResourceConfig& config) const {
    const std::optional<fs::path> file = getResFileByPath(config.path);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) {
        return true;
    }
    // Length alone decides; contents and version are not compared. With a configured size of 1200,
    // a file of 1199 bytes is invalid, and an entry of unknown size is never current.
    const std::uintmax_t size = fs::file_size(*file, ec);
    return ec || std::isnan(config.size) || static_cast<double>(size) != config.size;
}

std::string ResourceService::getRelativePath(const fs::path& file) const {
    return file.lexically_relative(resourcesNativePath()).generic_string();
}

std::vector<fs::path> ResourceService::getAllResourcesFiles() const {
    return FileUtil::getAllFiles(resourcesNativePath());
}

std::string ResourceService::getLocaleFileNameByCode(std::string_view code) {
    return "Locale_" + std::string(code);
}

// Reads the scale 1 pack whatever the current scale is. The view points into embedded bytes, so it
// stays valid for the run; a missing member gives an empty view.
std::string_view ResourceService::preloaderLocaleXML() {
    const auto bytes = ResPack1x::get("Preloader_locale$xml");
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())
                 : std::string_view();
}

// Joins the parts without adding a separator or escaping the name, so the property must bring its
// own trailing slash. For a small gift "rose" the part after the property is "gifts/rose_150.png".
std::string ResourceService::address(const char* folder, std::string_view name, const char* suffix) const {
    if (!properties_) {
        throw std::runtime_error(std::string("Properties '") + ASSET_ADDRESS + "' not found");
    }
    return properties_->getProperty(ASSET_ADDRESS) + folder + std::string(name) + suffix;
}

std::string ResourceService::getSmallAchievementURL(std::string_view name) const {
    return address(ACHIEVEMENTS, name, SMALL_SUFFIX);
}
std::string ResourceService::getBigAchievementURL(std::string_view name) const {
    return address(ACHIEVEMENTS, name, BIG_SUFFIX);
}
std::string ResourceService::getSmallCollectionURL(std::string_view name) const {
    return address(COLLECTIONS, name, SMALL_SUFFIX);
}
std::string ResourceService::getBigCollectionURL(std::string_view name) const {
    return address(COLLECTIONS, name, BIG_SUFFIX);
}
std::string ResourceService::getSmallGiftURL(std::string_view name) const {
    return address(GIFTS, name, SMALL_SUFFIX);
}
// Big gifts have a suffix of their own, _300 instead of the _256 of achievements and collections.
std::string ResourceService::getBigGiftURL(std::string_view name) const {
    return address(GIFTS, name, BIG_GIFT_SUFFIX);
}

// The version stays NaN and the type empty. The validity check needs only path and size, and the
// pack lookup only nameWithoutExt and ext.
ResourceConfig ResourceService::configOf(const locale::LocaleResourceEntry& entry) const {
    ResourceConfig config;
    config.path = entry.path;
    config.nameWithoutExt = entry.nameWithoutExt;
    config.ext = entry.ext;
    config.name = entry.nameWithoutExt + "." + entry.ext;
    config.size = entry.size;
    return config;
}

std::optional<locale::LocaleResourceEntry> ResourceService::findEntry(std::string_view part) const {
    if (!model_) {
        return std::nullopt;
    }
    // This is a substring search in which the first match wins, so the part must be specific
    // enough not to occur in an earlier path.
    const std::optional<ResourceConfig> config = model_->getResourceConfigByPath(part, true);
    if (!config) {
        return std::nullopt;
    }
    return locale::LocaleResourceEntry{config->path, config->nameWithoutExt, config->ext, config->size};
}

bool ResourceService::isInvalidResourceFile(const locale::LocaleResourceEntry& entry) const {
    return isInvalidResourceFile(configOf(entry));
}

async::Promise<void> ResourceService::createResourceFile(const locale::LocaleResourceEntry& entry) {
    return CreateResourceFileCommand::run(*this, configOf(entry));
}

async::Promise<std::string> ResourceService::readLocaleFile(const std::string& path) {
    return LoadLocaleFileCommand::run(*this, path);
}

}  // namespace qx::resources
