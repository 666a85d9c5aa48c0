/*
 * Wraps the POSIX calls for complete reads and writes, an owning descriptor, and opening files and
 * making folders with care. After openRegularFile a caller looks at failure first, then can pass
 * the descriptor and size to readAll.
 */
#include "platform/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace qx::storage {

namespace {

// Calls io until size bytes have moved, stepping on after short transfers: a request for 100 that
// yields 60 is followed by one for 40. A size of zero succeeds without a call.
template <class Byte, class Io>
bool transferAll(int fd, Byte* data, std::size_t size, Io io) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = io(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero from a read means the file ended, and leaves errno as it was.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool readAll(int fd, std::uint8_t* out, std::size_t size) {
    return transferAll(fd, out, size, [](int f, std::uint8_t* p, std::size_t n) { return ::read(f, p, n); });
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    return transferAll(fd, data, size,
                       [](int f, const std::uint8_t* p, std::size_t n) { return ::write(f, p, n); });
}

Fd::~Fd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RegularFile openRegularFile(const std::string& path) {
    RegularFile file;
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    file.fd = Fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd.get() < 0) {
        // ELOOP under O_NOFOLLOW: the path itself is a symbolic link.
        file.failure = errno == ELOOP ? RegularFile::Failure::NotRegular : RegularFile::Failure::CannotOpen;
        file.error = errno;
        return file;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file judged is the one that will be read even
    // if the path is replaced meanwhile.
    if (::fstat(file.fd.get(), &info) != 0) {
        file.failure = RegularFile::Failure::CannotOpen;
        file.error = errno;
        file.fd = Fd();
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.failure = RegularFile::Failure::NotRegular;
        file.fd = Fd();
        return file;
    }
    file.size = static_cast<std::uint64_t>(info.st_size);
    file.mode = info.st_mode & 07777;
    return file;
}

void createPrivateFolders(const std::string& folder) {
    std::filesystem::path partial;
    for (const auto& part : std::filesystem::path(folder)) {
        partial /= part;
        // For a/b this tries a, then a/b; EEXIST just moves on to the next part.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return;
        }
    }
}

}  // namespace qx::storage
