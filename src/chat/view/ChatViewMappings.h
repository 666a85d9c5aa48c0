#pragma once

#include <functional>
#include <string>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"

namespace qx::format {
class DateTimeFormatter;
}

namespace qx::chat {

struct ChatViewServices;

// A message's time line from its ISO 8601 time: the short time on the server clock's
// present day, else the short date and time; empty for a time that does not read.
std::string messageTimeStamp(format::DateTimeFormatter& formatter, const std::string& iso, double serverNow);

// The services the chat's views read, from what the run maps; the textures, layers
// and avatars' environment are left to the caller.
ChatViewServices chatViewServicesOf(inject::Injector& injector);

// Maps the services and the mediators of the chat pages (ChatView "chat.caption",
// PrivateChatView "privatechat.caption", and the popups, callout and panels they
// open). The informer popups host the pages by their class
// (theme::PageClass::of<ChatView>()), the private one opened with PrivateChatPageData. The services are
// gathered when a chat view is first mediated (complete adds what the run alone knows).
void mapChatViews(inject::Injector& injector, inject::MediatorMap& mediators,
                  std::function<void(inject::Injector&, ChatViewServices&)> complete);

}  // namespace qx::chat
