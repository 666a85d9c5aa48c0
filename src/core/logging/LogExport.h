#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/async/Promise.h"

namespace qx::format {
class DateTimeFormatter;
}

namespace qx::logging {

class LocaleLogManager;

// The session and device facts the exported file starts with; a missing value
// is written as "null".
struct LogExportFacts {
    std::optional<std::string> userName;
    std::optional<std::string> sessionId;  // never written: only whether there is one
    std::optional<std::string> globalUserId;
    std::string releaseStage = "production";
    std::int64_t versionCode = 0;
    std::string versionNumber;
    std::string applicationId;
    std::string versionSdk = "-";  // the API level on Android
};

// Writes the log buffer to "qx-log/VERizozi1Zud_<yyyy_dd_MM__HH_mm_ss>.txt" in
// the application's private data folder (mode 0600), and empties the buffer
// once the file is written.
class LogExport {
public:
    static constexpr std::string_view kDirectory = "qx-log";
    static constexpr std::string_view kFilePrefix = "VERizozi1Zud_";
    static constexpr std::string_view kToastDone = "Complete save log to file...";
    static constexpr std::string_view kToastError = "Logs save error, type: ";

    using Toast = std::function<void(const std::string& text)>;
    using FactsSource = std::function<LogExportFacts()>;

    // `now` gives the client clock in epoch milliseconds; `dates` formats the
    // stamp in local time.
    LogExport(runtime::IRuntime& runtime, LocaleLogManager& buffer, format::DateTimeFormatter& dates,
              std::function<std::int64_t()> now, FactsSource facts, Toast toast);

    // Rejects without writing within 10 seconds of the last export and on an
    // input or output error (the buffer then stays); resolves with the path.
    async::Promise<std::string> save();

    // False within 10 seconds of the last successful export.
    bool isSaveEnable() const;
    // Shows a toast the way the export shows its own.
    void showToast(const std::string& text) const {
        if (toast_) {
            toast_(text);
        }
    }

    // "VERizozi1Zud_2021_03_04__09_05_07.txt" for 09:05:07 on 3 April 2021.
    std::string fileName(std::int64_t epochMs) const;
    std::string header(const std::string& stamp, const LogExportFacts& facts) const;

private:
    runtime::IRuntime& runtime_;
    LocaleLogManager& buffer_;
    format::DateTimeFormatter& dates_;
    std::function<std::int64_t()> now_;
    FactsSource facts_;
    Toast toast_;
};

// Why a log export failed.
class LogExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qx::logging
