#include "core/logging/DesktopFileSystemPermission.h"

namespace qx::logging {

std::shared_ptr<IFileSystemPermission::Request> DesktopFileSystemPermission::requestPermission() {
    // Granted already: the request ends at once and nothing stays pending.
    auto request = std::make_shared<Request>();
    request->dispatch(std::string(GRANTED));
    return request;
}

}  // namespace qx::logging
