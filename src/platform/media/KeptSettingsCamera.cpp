/*
 * Measures motion between two pictures from their luma at every fourth pixel of every fourth row.
 */
#include "platform/media/KeptSettingsCamera.h"

#include <algorithm>
#include <cstdlib>

namespace qx::media {

std::optional<double> activityBetween(const VideoPicture& before, const VideoPicture& now) {
    if (before.width() != now.width() || before.height() != now.height()) {
        return std::nullopt;
    }
    long total = 0;
    long samples = 0;
    for (int y = 0; y < now.height(); y += 4) {
        for (int x = 0; x < now.width(); x += 4) {
            total +=
                std::abs(now.plane(0)[y * now.stride(0) + x] - before.plane(0)[y * before.stride(0) + x]);
            ++samples;
        }
    }
    // A mean change of 40 levels or more counts as 100, and a mean of 10 gives 25. A picture
    // without samples gives 0.
    return samples ? std::min(100.0, 100.0 * static_cast<double>(total) / (samples * 40.0)) : 0;
}

}  // namespace qx::media
