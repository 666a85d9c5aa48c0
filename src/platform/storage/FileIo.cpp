#include "platform/storage/FileIo.h"

#include <unistd.h>

#include <cerrno>

namespace qx::storage {

namespace {

template <class Byte, class Io>
bool transferAll(int fd, Byte* data, std::size_t size, Io io) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = io(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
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

}  // namespace qx::storage
