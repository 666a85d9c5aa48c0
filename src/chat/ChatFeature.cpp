/*
 * Wires the chat into the injector: the services first, then the commands and the views' mediators
 * where the injector offers the maps for them. completeChatViews is handed to mapChatViews as a
 * callback that fills in the fields of ChatViewServices taken from the run.
 */
#include "chat/ChatFeature.h"

#include <memory>
#include <string>

#include "chat/ChatNeighbours.h"
#include "chat/service/ChatConfig.h"
#include "chat/view/ChatViewMappings.h"
#include "chat/view/ChatViewServices.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/ILogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Toolkit.h"
#include "resources/AssetUtil.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::chat {

namespace {

using inject::Injector;

// What the chat's views take from the run alone: textures, layers, avatars, stamps.
void completeChatViews(Injector& i, ChatViewServices& services) {
    const auto assets = i.getInstance<resources::AssetUtil>();
    const auto stage = i.getInstance<scene::Stage>();
    const auto clock = i.getInstance<CurrentDateTimeUtil>();
    const auto formatters = i.getInstance<locale::LocaleFormatters>();
    // Stored as a bare pointer, like the toolkit below, so services owns neither and both must
    // outlive the views.
    services.assets = assets.get();
    services.toolkit = i.getInstance<ui::Toolkit>().get();
    // Copied as a number: a later change of the stage width does not reach services.
    services.stageWidth = stage->stageWidth();
    services.stageHeight = scene::Stage::kLogicalHeight;
    // The layer is asked for at each call, not here, because it may not exist yet; the result is
    // null both then and when no IChatSmileLayer is mapped.
    services.smileLayer = [layer = i.tryGetInstance<IChatSmileLayer>()]() -> scene::Container* {
        return layer ? layer->smileLayer() : nullptr;
    };
    // Server time is read anew for each stamp, so a message is dated against the moment of the
    // call, not of the wiring.
    services.stamp = [clock, dates = formatters->dates](const std::string& iso) {
        return messageTimeStamp(*dates, iso, clock->serverUTCDateTime());
    };
    services.avatars = video::runAvatarEnvironment(i);
}

}  // namespace

void mapFeature(Injector& injector) {
    mapChatServices(injector);
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        mapChatCommands(*commands);
    }
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mapChatViews(injector, *mediators, completeChatViews);
    }
}

}  // namespace qx::chat
