/*
 * Reads a whole file through the worker and answers with its bytes or an error. load() stores both
 * callbacks with a fresh token, and the continuation holds a weak reference to that token, which
 * tells it whether its load is still the current one.
 */
#include "resources/FileLoader.h"

#include <fstream>
#include <iterator>

#include "core/errors/Error.h"
#include "resources/FileWorker.h"

namespace qx::resources {

namespace fs = std::filesystem;

FileLoader::FileLoader(IFileWorker& worker) : worker_(worker) {}

FileLoader::~FileLoader() {
    destroy();
}

void FileLoader::load(const fs::path& file, CompleteCallback onComplete, ErrorCallback onError) {
    onComplete_ = std::move(onComplete);
    onError_ = std::move(onError);
    token_ = std::make_shared<int>(0);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (onError_) {
            onError_(async::makeError<Error>(FILE_NOT_EXISTS));
        }
        return;
    }
    std::weak_ptr<int> alive = token_;
    // The job copies the path and reads no member, because the loader may be destroyed while it
    // runs. The callbacks are left to the continuation.
    worker_.run([this, alive, file]() -> IFileWorker::Done {
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open()) {
            return [this, alive] {
                // The token is checked first: once it has expired the loader may be gone, and
                // onError_ must not be read.
                if (!alive.expired() && onError_) {
                    onError_(async::makeError<Error>(OPEN_ERROR));
                }
            };
        }
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
        const bool failed = in.bad();
        return [this, alive, bytes, failed] {
            if (alive.expired()) {
                return;
            }
            if (failed) {
                if (onError_) {
                    onError_(async::makeError<Error>(IO_ERROR));
                }
            } else if (onComplete_) {
                onComplete_(*bytes);
            }
        };
    });
}

void FileLoader::destroy() {
    token_.reset();
    onComplete_ = nullptr;
    onError_ = nullptr;
}

}  // namespace qx::resources
