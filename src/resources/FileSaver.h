#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/async/Promise.h"

namespace qx::resources {

class IFileWorker;

// Writes a byte block to a file on the file worker and reports on the loop: each save
// ends in exactly one "complete" or one "error" (a DataError), after a "progress".
//
// The bytes go to a temporary file beside the target, are flushed to the disk and the
// temporary file is renamed over the target, so an interrupted write never leaves a
// file of the target's name with wrong content. Missing folders are made.
class FileSaver {
public:
    struct Progress {
        std::uint64_t bytesPending = 0;
        std::uint64_t bytesTotal = 0;
    };

    static constexpr const char* SAVE_AFTER_DESTROY = "not save after destroy";
    // Runs on the worker; the reason of a failure, or empty.
    using Writer = std::function<std::string(const std::filesystem::path&, std::span<const std::uint8_t>)>;

    // writer: writeFileReplacing unless given.
    explicit FileSaver(IFileWorker& worker, Writer writer = {});
    ~FileSaver();
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    // Throws std::logic_error SAVE_AFTER_DESTROY after destroy().
    void save(const std::filesystem::path& file, std::span<const std::uint8_t> data);
    void destroy();

    sigc::signal<void()>& complete() { return complete_; }
    sigc::signal<void(const async::Error&)>& error() { return error_; }
    sigc::signal<void(const Progress&)>& progress() { return progress_; }

private:
    IFileWorker& worker_;
    Writer writer_;
    bool destroyed_ = false;
    std::shared_ptr<int> token_;
    sigc::signal<void()> complete_;
    sigc::signal<void(const async::Error&)> error_;
    sigc::signal<void(const Progress&)> progress_;
};

// The write FileSaver makes, on the calling thread; the reason of a failure, or empty.
std::string writeFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> data);

}  // namespace qx::resources
