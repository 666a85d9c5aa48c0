/*
 * Finds locale files in the resource configuration, copies them from the packed resources into the
 * resource directory and reads them back. The path of an entry goes through locate before the disk
 * is touched, and a path it refuses counts as invalid, cannot be copied and reads as not existing.
 * The disk work is done within the call itself, so the returned promises are already settled.
 */
#include "core/locale/LocaleResourceFiles.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/errors/DataError.h"
#include "core/errors/Error.h"

namespace qx::locale {

namespace fs = std::filesystem;

namespace {

// Wraps the message in the one error id used for failed copies and failed reads.
async::Error assetsError(const std::string& message) {
    return std::make_exception_ptr(DataError(LocaleResourceFiles::kAssetsErrorId, nullptr, message));
}

}  // namespace

LocaleResourceFiles::LocaleResourceFiles(runtime::IRuntime& runtime, std::string directory, Entries entries,
                                         Packed packed)
    : runtime_(runtime),
      directory_(std::move(directory)),
      entries_(std::move(entries)),
      packed_(std::move(packed)) {}

// An unset source gives no entry. The source returns its list by value, so the hit can be moved
// out of that temporary list.
std::optional<LocaleResourceEntry> LocaleResourceFiles::findEntry(std::string_view part) const {
    if (!entries_) {
        return std::nullopt;
    }
    for (LocaleResourceEntry& entry : entries_()) {
        if (entry.path.find(part) != std::string::npos) {
            return std::move(entry);
        }
    }
    return std::nullopt;
}

// Judges the path by its text alone. "a/../b" is refused although it would end inside the
// directory, while "a..b" passes, since only a whole part equal to ".." counts.
std::optional<std::string> LocaleResourceFiles::locate(const std::string& path) const {
    const fs::path relative(path);
    // A root name is tested separately because on Windows "C:file" is not absolute, yet joining it
    // would replace the directory.
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    for (const fs::path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return (fs::path(directory_) / relative).string();
}

bool LocaleResourceFiles::isInvalidResourceFile(const LocaleResourceEntry& entry) const {
    const std::optional<std::string> file = locate(entry.path);
    if (!file) {
        return true;
    }
    // The error_code overloads keep file system errors from being thrown; they make the file count
    // as invalid instead.
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        return true;
    }
    const std::uintmax_t size = fs::file_size(*file, ec);
    // An entry without a size holds NaN and is therefore always invalid, so its file is copied
    // again on each load.
    return ec || std::isnan(entry.size) || static_cast<double>(size) != entry.size;
}

// One attempt: fetch the packed bytes, create the folders, write the ".part" file, rename it. The
// returned text is the reason of the failure, so an empty optional means success.
std::optional<std::string> LocaleResourceFiles::copyOnce(const LocaleResourceEntry& entry,
                                                         const std::string& target) const {
    const std::string member = entry.nameWithoutExt + "$" + entry.ext;
    const auto bytes = packed_ ? packed_(entry) : std::nullopt;
    if (!bytes) {
        return "no packed resource " + member;
    }
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    if (ec) {
        return ec.message();
    }
    // Written beside the target and renamed, so a broken copy never has the target's name.
    const std::string partial = target + ".part";
    {
        // An earlier partial file is truncated, so nothing of an interrupted attempt remains in
        // it.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        // Closed before the check, since buffered bytes may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            fs::remove(partial, ec);
            return "cannot write " + partial;
        }
    }
    // The rename replaces an older file of the target's name, which stays untouched until the new
    // content is fully written.
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        return ec.message();
    }
    return std::nullopt;
}

async::Promise<void> LocaleResourceFiles::createResourceFile(const LocaleResourceEntry& entry) {
    const std::optional<std::string> target = locate(entry.path);
    if (!target) {
        return async::Promise<void>::rejected(
            runtime_, assetsError("resource path outside the directory: " + entry.path));
    }
    std::string reason;
    // Any reason leads to the second attempt, a missing packed resource included; only the last
    // reason is reported.
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
        const std::optional<std::string> failure = copyOnce(entry, *target);
        if (!failure) {
            return async::Promise<void>::resolved(runtime_);
        }
        reason = *failure;
    }
    return async::Promise<void>::rejected(runtime_, assetsError("cannot copy " + entry.path + ": " + reason));
}

// A missing file or refused path rejects with a plain Error, a file that cannot be opened or read
// with a DataError. The bytes are passed on unconverted, and an empty file resolves with an empty
// text.
async::Promise<std::string> LocaleResourceFiles::readLocaleFile(const std::string& path) {
    const std::optional<std::string> file = locate(path);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) {
        return async::Promise<std::string>::rejected(
            runtime_, std::make_exception_ptr(Error("Locale file '" + path + "' not exists")));
    }
    std::ifstream in(*file, std::ios::binary);
    std::string text;
    if (in.is_open()) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!in.is_open() || in.bad()) {
        return async::Promise<std::string>::rejected(runtime_, assetsError("cannot read " + path));
    }
    return async::Promise<std::string>::resolved(runtime_, std::move(text));
}

}  // namespace qx::locale
