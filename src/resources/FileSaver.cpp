/*
 * Saves a copy of the given bytes through the worker and reports the outcome by signals. save()
 * hands the job a writer, the path and the bytes, and the writer answers with a reason that is
 * empty on success. The continuation turns that reason into complete or error, provided the token
 * of its save is still alive. After destroy() no further save is accepted.
 */
#include "resources/FileSaver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/errors/DataError.h"
#include "resources/FileWorker.h"

namespace qx::resources {

namespace fs = std::filesystem;

namespace {

std::string lastError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace

std::string writeFileReplacing(const fs::path& file, std::span<const std::uint8_t> data) {
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            return "cannot make " + folder.string() + ": " + ec.message();
        }
    }
    const fs::path partial = file.string() + ".part";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return lastError("cannot open " + partial.string());
    }
    std::size_t written = 0;
    while (written < data.size()) {
        // write() may take fewer bytes than asked for. With 10 bytes and a first result of 6, the
        // next call starts at offset 6 with 4 left; an interrupted call is repeated from the same
        // offset.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The text is built before close() and remove(), since either may overwrite errno.
            const std::string reason = lastError("cannot write " + partial.string());
            ::close(fd);
            fs::remove(partial, ec);
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    // On the disk before the rename: a crash then leaves the old file or the new one.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = lastError("cannot flush " + partial.string());
        fs::remove(partial, ec);
        return reason;
    }
    fs::rename(partial, file, ec);
    if (ec) {
        fs::remove(partial, ec);
        return "cannot rename to " + file.string() + ": " + ec.message();
    }
    // The rename changes the folder, so the folder is flushed as well. Failures here are ignored,
    // as the file already has its final name.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

FileSaver::FileSaver(IFileWorker& worker, Writer writer)
    : worker_(worker), writer_(writer ? std::move(writer) : Writer(writeFileReplacing)) {}

FileSaver::~FileSaver() {
    destroy();
}

void FileSaver::save(const fs::path& file, std::span<const std::uint8_t> data) {
    if (destroyed_) {
        throw std::logic_error(SAVE_AFTER_DESTROY);
    }
    token_ = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token_;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(data.begin(), data.end());
    // The writer is copied into the job, so the write needs nothing from the saver: destroy()
    // silences the report but does not stop a write that has been handed over.
    worker_.run([this, alive, file, bytes, writer = writer_]() -> IFileWorker::Done {
        std::string reason = writer(file, *bytes);
        return [this, alive, reason = std::move(reason), total = bytes->size()] {
            if (alive.expired()) {
                return;
            }
            progress_.emit(Progress{0, total});
            // A progress handler may have called destroy(), so the token is checked again before
            // the final signal.
            if (alive.expired()) {
                return;
            }
            if (reason.empty()) {
                complete_.emit();
            } else {
                error_.emit(std::make_exception_ptr(DataError(0, nullptr, reason)));
            }
        };
    });
}

void FileSaver::destroy() {
    destroyed_ = true;
    token_.reset();
    complete_.clear();
    error_.clear();
    progress_.clear();
}

}  // namespace qx::resources
