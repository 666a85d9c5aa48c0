/*
 * Saves the buffered log as a text file in the data folder, headed by facts about the user, build
 * and platform. save() checks the buffer's delay, prepares the folder, builds and masks the
 * content, writes it, and only then empties the buffer. The outcome comes back through a promise
 * that is already settled on return: the file's path, or a LogExportError. Failures while
 * preparing the folder or writing the file travel as an optional text, where no value means
 * success.
 */
#include "core/logging/LogExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/format/DateTimeFormatter.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/SecretMasker.h"
#include "platform/runtime/IRuntime.h"

namespace qx::logging {

namespace {

// The day stands before the month, so file names do not sort by date across months.
constexpr std::string_view kStampPattern = "yyyy_dd_MM__HH_mm_ss";

std::string orNull(const std::optional<std::string>& value) {
    return value ? *value : std::string("null");
}

std::string platformKind(runtime::Platform platform) {
    switch (platform) {
        case runtime::Platform::Android:
            return "Android";
        case runtime::Platform::IOS:
            return "iOS";
        case runtime::Platform::Desktop:
            return "Desktop";
    }
    return "Desktop";
}

// Writes the whole text to a new private file; the error kind on failure.
std::optional<std::string> writePrivateFile(const std::string& path, const std::string& content) {
    ::unlink(path.c_str());
    // O_EXCL makes the open fail if the name exists again after the unlink, O_NOFOLLOW refuses a
    // symbolic link in its place, and 0600 lets only the owner read or write the log.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return std::string(std::strerror(errno));
    }
    std::size_t written = 0;
    while (written < content.size()) {
        // write may take fewer bytes than asked, so the loop resumes at the first unwritten one; a
        // call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Read before close, which may overwrite errno.
            const std::string kind = std::strerror(errno);
            ::close(fd);
            return kind;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on close, so this counts as a failure too.
    if (::close(fd) != 0) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

}  // namespace

// The runtime, buffer and formatter are kept as references and must outlive this object. The facts
// source and the toast may be empty; save() tests both before calling them.
LogExport::LogExport(runtime::IRuntime& runtime, LocaleLogManager& buffer, format::DateTimeFormatter& dates,
                     std::function<std::int64_t()> now, FactsSource facts, Toast toast)
    : runtime_(runtime),
      buffer_(buffer),
      dates_(dates),
      now_(std::move(now)),
      facts_(std::move(facts)),
      toast_(std::move(toast)) {}

std::string LogExport::fileName(std::int64_t epochMs) const {
    return std::string(kFilePrefix) + dates_.patternFormat(epochMs, kStampPattern) + ".txt";
}

std::string LogExport::header(const std::string& stamp, const LogExportFacts& facts) const {
    const runtime::PlatformFacts& platform = runtime_.platform();
    std::string languages;
    for (const std::string& language : platform.preferredLanguages) {
        languages += (languages.empty() ? "" : ",") + language;
    }
    std::string text;
    text += "logFile: " + stamp + "\n";
    text += "UserName: " + orNull(facts.userName) + "\n";
    // Shows only whether a session exists, never its id.
    text += "Session ID: " + std::string(facts.sessionId ? "***" : "null") + "\n";
    text += "GUID: " + orNull(facts.globalUserId) + "\n";
    text += "ReleaseStage: " + facts.releaseStage + "\n";
    text += "GameVersionCode: 1\n";
    text += "OS: " + platform.osName + "\n";
    text += "RuntimeVersion: " + platform.runtimeVersion + "\n";
    text += "RuntimeKind: " + platformKind(platform.platform) + "\n";
    text += std::string("Debugger: ") + (platform.debug ? "true" : "false") + "\n";
    text += "Language: " + platform.language + "\n";
    text += "Languages: " + languages + "\n";
    text += "VersionCode: " + std::to_string(facts.versionCode) + "\n";
    text += "App version: " + facts.versionNumber + "\n";
    text += "ApplicationID: " + facts.applicationId + "\n";
    text += "VersionSDK: " + facts.versionSdk + "\n";
    text += std::string(43, '-') + "\n";
    return text;
}

bool LogExport::isSaveEnable() const {
    return buffer_.isSaveEnable();
}

async::Promise<std::string> LogExport::save() {
    async::Deferred<std::string> done(runtime_);
    // Refused before any file is touched; only the promise tells the caller, as no toast is shown
    // here.
    if (!buffer_.isSaveEnable()) {
        done.reject(LogExportError("a log was saved less than 10 seconds ago"));
        return done.promise();
    }
    // A single clock reading serves both the header and the file name, so their stamps agree.
    const std::int64_t now = now_();
    const std::string stamp = dates_.patternFormat(now, kStampPattern);
    const std::filesystem::path directory =
        std::filesystem::path(runtime_.storagePath(runtime::StorageLocation::Data)) / kDirectory;
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Skipped after a failed creation, since this call would overwrite ec and lose the first
    // error. An error from either step prevents the write below.
    if (!ec) {
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, ec);
    }
    const std::string path = (directory / fileName(now)).string();
    std::string content = header(stamp, facts_ ? facts_() : LogExportFacts{}) + buffer_.localeCache();
    // Lines are masked as they are logged; this also covers text added to the buffer directly.
    maskSecretsInPlace(content);
    const std::optional<std::string> failure =
        ec ? std::optional<std::string>(ec.message()) : writePrivateFile(path, content);
    if (failure) {
        if (toast_) {
            toast_(std::string(kToastError) + *failure);
        }
        done.reject(LogExportError(std::string(kToastError) + *failure));
        return done.promise();
    }
    // Reached only after a complete write: a failed save keeps the lines and does not start the
    // delay, so it can be retried at once.
    buffer_.clearCache();
    if (toast_) {
        toast_(std::string(kToastDone));
    }
    done.resolve(path);
    return done.promise();
}

}  // namespace qx::logging
