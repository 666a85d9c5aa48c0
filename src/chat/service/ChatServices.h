#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/time/Date.h"

namespace qx::server {
class IChatProvider;
class IPokerUserProvider;
}  // namespace qx::server

namespace qx::chat {

// The providers are the connection's: none before the first connection, and none in
// a run without a server, where the chat stays silent.
using ChatProviderSource = std::function<std::shared_ptr<server::IChatProvider>()>;
using PokerUserProviderSource = std::function<std::shared_ptr<server::IPokerUserProvider>()>;

// An end of ban as the current language's short date and short time, in local time.
using ShortDateTime = std::function<std::string(Date)>;

}  // namespace qx::chat
