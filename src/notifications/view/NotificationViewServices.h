#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::motion {
class Juggler;
}
namespace qx::runtime {
class IRuntime;
}

namespace qx::notifications {

class NotificationService;

// What the message button, the page and the informers work with; filled once, when first asked for.
struct NotificationViewServices {
    std::shared_ptr<NotificationService> queue;
    std::shared_ptr<IQXEventDispatcher> bus;
    const ui::IAssetManager* assets = nullptr;
    double stageHeight = 320;
    // Whether a table informer is open (shown or hidden under another popup).
    std::function<bool()> isGameInformerShowing;
    std::function<std::string()> ownGlobalUserId;
    // The sound "Sound_Click" and a short vibration.
    std::function<void()> clickFeedback;
    std::function<std::string(const std::string& key)> phrase;
    // The rows' swipes: the stage's juggler and runtime, and the asset scale (device
    // pixels per stage unit) the 40 pixels of slop are measured in.
    motion::Juggler* juggler = nullptr;
    runtime::IRuntime* runtime = nullptr;
    double assetScale = 1;
    // The device's orientation change (none: a screen that never turns).
    sigc::signal<void()>* orientationChanged = nullptr;
};

}  // namespace qx::notifications
