#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::storage {

// Reads or writes exactly size bytes on fd, again when interrupted; false when the
// call fails (errno tells why) or the file ends first.
bool readAll(int fd, std::uint8_t* out, std::size_t size);
bool writeAll(int fd, const std::uint8_t* data, std::size_t size);

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A file opened for reading only when it is a regular file. A symbolic link is
// refused rather than followed, and a FIFO or device is refused without blocking
// in open or being read: the caller never waits on, or reads without end from,
// what someone put at the path.
struct RegularFile {
    enum class Failure { None, CannotOpen, NotRegular };
    Fd fd;
    Failure failure = Failure::None;
    int error = 0;  // errno of CannotOpen
    std::uint64_t size = 0;
    unsigned mode = 0;  // permission bits
};
RegularFile openRegularFile(const std::string& path);

// Creates the folder and any missing parents with mode 0700 (owner only); folders
// already there are left as they are. Failures show when the folder is used.
void createPrivateFolders(const std::string& folder);

}  // namespace qx::storage
