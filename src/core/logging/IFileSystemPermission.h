#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/errors/PromiseSignal.h"

namespace qx::logging {

// The right to write the exported log where the platform keeps it. At most one
// request is pending at a time; its signal calls every listener once with the
// resulting status text, and a listener added after the result at once.
class IFileSystemPermission {
public:
    static constexpr std::string_view GRANTED = "granted";

    using Request = PromiseSignal<std::string>;

    virtual ~IFileSystemPermission() = default;

    // True while the platform's status is "granted".
    virtual bool isPermissionGranted() const = 0;
    // The pending request, or a new one when none is pending. A request always
    // ends, also when the platform refuses to start it (with the status of then).
    virtual std::shared_ptr<Request> requestPermission() = 0;
    // Disconnects a listener of the pending request, if there is one.
    virtual void removeRequestPermissionListener(sigc::connection& listener) = 0;
};

}  // namespace qx::logging
