#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/locale/ILocaleResources.h"

namespace qx::runtime {
class IRuntime;
}

namespace qx::locale {

// The locale files of the resource configuration, kept in a resource directory:
// copied there from the packed resources and read back. The entries and the
// packed bytes come from the resources subsystem through the two sources.
//
// An entry whose path leaves the directory (absolute, or with "..") is refused.
class LocaleResourceFiles final : public ILocaleResources {
public:
    using Entries = std::function<std::vector<LocaleResourceEntry>()>;
    // The packed bytes of an entry in the current scale set, or none.
    using Packed = std::function<std::optional<std::span<const std::uint8_t>>(const LocaleResourceEntry&)>;

    // A failed copy is tried once more.
    static constexpr int kCopyAttempts = 2;
    // The error id of a copy or read failure.
    static constexpr int kAssetsErrorId = 3;

    LocaleResourceFiles(runtime::IRuntime& runtime, std::string directory, Entries entries, Packed packed);

    std::optional<LocaleResourceEntry> findEntry(std::string_view part) const override;
    bool isInvalidResourceFile(const LocaleResourceEntry& entry) const override;
    async::Promise<void> createResourceFile(const LocaleResourceEntry& entry) override;
    async::Promise<std::string> readLocaleFile(const std::string& path) override;

private:
    // The file's place in the directory, or none for a path that would leave it.
    std::optional<std::string> locate(const std::string& path) const;
    // The reason of a failed copy, or none.
    std::optional<std::string> copyOnce(const LocaleResourceEntry& entry, const std::string& target) const;

    runtime::IRuntime& runtime_;
    std::string directory_;
    Entries entries_;
    Packed packed_;
};

}  // namespace qx::locale
