#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale/ILocaleResources.h"
#include "core/logging/ILogger.h"
#include "resources/ResourceConfig.h"

namespace qx {
class ApplicationProperties;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::inject {
class CommandKeeper;
}

namespace qx::resources {

class IFileWorker;
class ResourcesModel;

// Where resources live: the folder "res" in application storage that the packed files
// are copied into, the stored file of an entry and whether it is current, the locale
// file names, and the picture server's addresses. One instance for the run.
//
// An entry path that would leave the folder (absolute, or with "..") has no file: it is
// always invalid, and copying or reading it fails.
class ResourceService final : public locale::ILocaleResources {
public:
    static constexpr const char* DIRECTORY = "res";
    static constexpr const char* GIFTS = "gifts/";
    static constexpr const char* COLLECTIONS = "collections/";
    static constexpr const char* ACHIEVEMENTS = "achievements/";
    static constexpr const char* SMALL_SUFFIX = "_150.png";
    static constexpr const char* BIG_SUFFIX = "_256.png";
    static constexpr const char* BIG_GIFT_SUFFIX = "_300.png";
    static constexpr const char* ASSET_ADDRESS = "assetAddress";

    using SpaceProbe = std::function<double(const std::filesystem::path&)>;
    // The packed bytes of an entry in a scale set, or none.
    using PackSource =
        std::function<std::optional<std::span<const std::uint8_t>>(const ResourceConfig&, int)>;
    using Writer = std::function<std::string(const std::filesystem::path&, std::span<const std::uint8_t>)>;

    // storageRoot: the application's data folder; scale: the scale set whose pack the
    // copies read (the main asset manager's factor, asked at each copy).
    ResourceService(runtime::IRuntime& runtime, IFileWorker& worker, std::filesystem::path storageRoot,
                    std::shared_ptr<ResourcesModel> model, std::function<int()> scale,
                    logging::LoggerPtr logger = nullptr);
    ~ResourceService() override;

    void setProperties(std::shared_ptr<const ApplicationProperties> properties) {
        properties_ = std::move(properties);
    }
    // Measures free space; the volume's own by default.
    void setSpaceProbe(SpaceProbe probe) { space_ = std::move(probe); }
    // The embedded packs by default.
    void setPackSource(PackSource source) { packs_ = std::move(source); }
    // How copies are written (FileSaver's default when empty).
    void setWriter(Writer writer) { writer_ = std::move(writer); }
    const Writer& writer() const { return writer_; }
    std::optional<std::span<const std::uint8_t>> packed(const ResourceConfig& config) const;

    // Resolves the folder and makes it when missing. Throws std::runtime_error when it
    // cannot be made (a file of that name, no permission).
    void prepareResourcesDirectory();
    std::string resourcesNativePath() const;
    double resourcesPathSpaceAvailable() const;

    // res/<path>, or none for a path that would leave the folder.
    std::optional<std::filesystem::path> getResFileByPath(std::string_view path) const;
    std::vector<std::filesystem::path> getFilesByResourcesConfig(
        const std::vector<ResourceConfig>& configs) const;
    bool isInvalidResourceFile(const ResourceConfig& config) const;
    std::string getRelativePath(const std::filesystem::path& file) const;
    std::vector<std::filesystem::path> getAllResourcesFiles() const;
    static std::string getLocaleFileNameByCode(std::string_view code);
    // The preloader texts, read from the pack itself (the start-up needs them before the
    // folder exists): root "lan", one child per language.
    static std::string_view preloaderLocaleXML();

    std::string getSmallAchievementURL(std::string_view name) const;
    std::string getBigAchievementURL(std::string_view name) const;
    std::string getSmallCollectionURL(std::string_view name) const;
    std::string getBigCollectionURL(std::string_view name) const;
    std::string getSmallGiftURL(std::string_view name) const;
    std::string getBigGiftURL(std::string_view name) const;

    int scaleFactor() const { return scale_ ? scale_() : 1; }
    runtime::IRuntime& runtime() const { return runtime_; }
    IFileWorker& worker() const { return worker_; }
    const logging::LoggerPtr& logger() const { return log_; }
    // Keeps the copies and reads run for ILocaleResources until they end.
    inject::CommandKeeper& keeper() const { return *keeper_; }

    // ILocaleResources, through CreateResourceFileCommand and LoadLocaleFileCommand.
    std::optional<locale::LocaleResourceEntry> findEntry(std::string_view part) const override;
    bool isInvalidResourceFile(const locale::LocaleResourceEntry& entry) const override;
    async::Promise<void> createResourceFile(const locale::LocaleResourceEntry& entry) override;
    async::Promise<std::string> readLocaleFile(const std::string& path) override;

private:
    std::string address(const char* folder, std::string_view name, const char* suffix) const;
    ResourceConfig configOf(const locale::LocaleResourceEntry& entry) const;

    runtime::IRuntime& runtime_;
    IFileWorker& worker_;
    std::filesystem::path storageRoot_;
    std::optional<std::filesystem::path> directory_;
    std::shared_ptr<ResourcesModel> model_;
    std::function<int()> scale_;
    std::shared_ptr<const ApplicationProperties> properties_;
    SpaceProbe space_;
    logging::LoggerPtr log_;
    PackSource packs_;
    Writer writer_;
    std::unique_ptr<inject::CommandKeeper> keeper_;
};

}  // namespace qx::resources
