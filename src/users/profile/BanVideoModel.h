#pragma once

#include <optional>
#include <string>

#include "core/time/Date.h"

namespace qx {

// The signed-in player's ban from the video tables.
struct BanVideoModel {
    std::optional<Date> tillDate;
    std::optional<std::string> banReasonTag;

    // True while the end lies after the given server time (milliseconds).
    bool isBanned(double serverNowMs) const {
        return tillDate && static_cast<double>(toMilliseconds(*tillDate)) > serverNowMs;
    }
    void cancel() {
        tillDate.reset();
        banReasonTag.reset();
    }
};

}  // namespace qx
