#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chat/service/ISendMessageResponder.h"
#include "platform/events/Event.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

class BaseChatPageView;
class SmilePanelViewMediator;
struct ChatViewServices;

// What the logic of both chat pages does alike while its page shows: the responder that
// the send check answers (silent once the page is gone), and the smiley panel with the
// pick that lands in the input.
class ChatPageSupport {
public:
    explicit ChatPageSupport(std::shared_ptr<const ChatViewServices> services);
    ~ChatPageSupport();
    ChatPageSupport(const ChatPageSupport&) = delete;
    ChatPageSupport& operator=(const ChatPageSupport&) = delete;

    // The page comes on stage: it gets the services and its rows' factory.
    void start(BaseChatPageView& view, theme::IItemRendererDataProviderFactory& factory);
    // The page leaves: the panel closes, the responder goes quiet, the rows lose their factory.
    void stop();

    // The responder to hand to a send; empties the input when the check passes.
    std::shared_ptr<ISendMessageResponder> responder() const;
    void messageSendSuccess();
    // Gives the input back a line whose send failed, unless the player typed on.
    void messageSendFailed(const std::string& message, const std::optional<UserBasicContract>& receiver);
    // "button_smile_panel_triggered" {smileCategory}.
    void onSmileButton(events::Event& e);
    void openSmilePanel(std::uint32_t category);
    void closeSmilePanel();

private:
    class Responder;

    std::shared_ptr<const ChatViewServices> services_;
    BaseChatPageView* view_ = nullptr;
    std::shared_ptr<Responder> responder_;
    // Lives while the page shows.
    std::shared_ptr<bool> showing_;
    std::unique_ptr<SmilePanelViewMediator> panelMediator_;
    sigc::connection picked_;
};

}  // namespace qx::chat
