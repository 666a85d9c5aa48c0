#pragma once

#include <functional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/ui/UiFwd.h"

namespace qx::scene {
class AssetManager;
}
namespace qx::motion {
class Juggler;
}
namespace qx::runtime {
class IRuntime;
}

namespace qx::video {

struct VideoFrameServices;

// What every avatar view draws and animates with: the main asset manager (looked up,
// and where a made placeholder texture is registered), the stage's juggler, the
// runtime, the locale texts, and for video avatars the shared frame services. Sizes in percent of the stage
// height use stageHeight.
struct AvatarEnvironment {
    ui::IAssetManager* assets = nullptr;
    scene::AssetManager* textures = nullptr;
    motion::Juggler* juggler = nullptr;
    runtime::IRuntime* runtime = nullptr;
    std::function<std::string(const std::string& key)> phrase;
    logging::LoggerPtr logger;
    VideoFrameServices* video = nullptr;
    double stageHeight = 320;

    double shp(double percent) const { return stageHeight / 100 * percent; }
    std::string text(const std::string& key) const { return phrase ? phrase(key) : key; }
};

// The environment from the run's own asset manager, juggler, runtime and texts, at the
// stage's logical height, with no frame services.
AvatarEnvironment runAvatarEnvironment(inject::Injector& injector);

}  // namespace qx::video
