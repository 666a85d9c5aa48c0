#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Promise.h"

namespace qx::resources {

class IFileWorker;

// Reads a whole file on the file worker and answers on the loop through one of two
// callbacks. A missing file is reported before load() returns.
class FileLoader {
public:
    using CompleteCallback = std::function<void(const std::string& bytes)>;
    using ErrorCallback = std::function<void(const async::Error&)>;

    static constexpr const char* FILE_NOT_EXISTS = "File not exists";
    static constexpr const char* OPEN_ERROR = "Error with open file";
    static constexpr const char* IO_ERROR = "IOErrorEvent";

    explicit FileLoader(IFileWorker& worker);
    ~FileLoader();
    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    void load(const std::filesystem::path& file, CompleteCallback onComplete, ErrorCallback onError);
    // Drops the callbacks: nothing is reported afterwards.
    void destroy();

private:
    IFileWorker& worker_;
    CompleteCallback onComplete_;
    ErrorCallback onError_;
    // Replaced by each load and by destroy, so an answer of an earlier read is dropped.
    std::shared_ptr<int> token_;
};

}  // namespace qx::resources
