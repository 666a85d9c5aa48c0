#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Promise.h"

namespace qx::locale {

// What the load of a language needs of one entry of the resource configuration.
struct LocaleResourceEntry {
    std::string path;  // inside the resource directory, forward slashes
    std::string nameWithoutExt;
    std::string ext;
    double size = std::numeric_limits<double>::quiet_NaN();  // in bytes
};

// The resource configuration and the resource directory in application storage,
// as far as the locale files go.
class ILocaleResources {
public:
    virtual ~ILocaleResources() = default;

    // The first entry whose path contains `part`; none when no entry does.
    virtual std::optional<LocaleResourceEntry> findEntry(std::string_view part) const = 0;
    // True when the entry's file in storage is missing or of another size.
    virtual bool isInvalidResourceFile(const LocaleResourceEntry& entry) const = 0;
    // Copies the packed resource of the entry to its path in storage.
    virtual async::Promise<void> createResourceFile(const LocaleResourceEntry& entry) = 0;
    // The text of the file at `path` in storage, read as UTF-8.
    virtual async::Promise<std::string> readLocaleFile(const std::string& path) = 0;
};

}  // namespace qx::locale
