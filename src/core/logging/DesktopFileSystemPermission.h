#pragma once

#include "core/logging/IFileSystemPermission.h"

namespace qx::logging {

// The desktop build writes the export to the application's private data folder,
// which needs no permission: always granted.
// The log export's command takes this on the desktop build.
class DesktopFileSystemPermission final : public IFileSystemPermission {
public:
    bool isPermissionGranted() const override { return true; }
    std::shared_ptr<Request> requestPermission() override;
    void removeRequestPermissionListener(sigc::connection& listener) override { listener.disconnect(); }
};

}  // namespace qx::logging
