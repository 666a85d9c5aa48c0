/*
 * Fills an AvatarEnvironment from the injector's services, using one asset manager both to look
 * textures up and to register them.
 */
#include "video/avatar/AvatarEnvironment.h"

#include <typeinfo>

#include "core/locale/ILocaleUtil.h"
#include "platform/inject/Injector.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "resources/AssetUtil.h"

namespace qx::video {

AvatarEnvironment runAvatarEnvironment(inject::Injector& injector) {
    const auto assets = injector.getInstance<resources::AssetUtil>();
    const auto texts = injector.getInstance<locale::ILocaleUtil>();
    AvatarEnvironment avatars;
    // These are plain pointers that keep nothing alive, so the services must outlive every copy of
    // the environment.
    avatars.assets = assets.get();
    avatars.textures = assets.get();
    avatars.juggler = injector.getInstance<motion::Juggler>().get();
    avatars.runtime = injector.getInstance<runtime::IRuntime>().get();
    // The lambda holds the shared pointer itself, so the texts live as long as any copy of phrase.
    avatars.phrase = [texts](const std::string& key) { return texts->getPhrase(key); };
    avatars.logger =
        injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(AvatarEnvironment)));
    avatars.stageHeight = scene::Stage::kLogicalHeight;
    return avatars;
}

}  // namespace qx::video
