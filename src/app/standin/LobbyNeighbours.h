#pragma once

// Stand-ins of what the lobby calls in features not built yet: the mini-games popup, the
// sit-and-go popups and the notifications' message button.
// Each call says it is a stand-in; a step completes at once.

#include "app/standin/SessionListenerStandIns.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/scene/Node.h"

namespace qx::app {

class TourneyPopups final : public StandInNeighbour<lobby::ITourneyPopups> {
public:
    explicit TourneyPopups(inject::Injector& injector)
        : StandInNeighbour(injector, "PopupQuickTourneyView") {}
    void showPopupSnGGameView() override { said(); }
    void showPopupQuickTourneyView() override { said(); }
    void showPopupTourneyInfo(int) override { said(); }
};

// The notifications' message button: none, so the top bar's button slot stays empty.
class NotificationButton final : public StandInNeighbour<lobby::INotificationButton> {
public:
    explicit NotificationButton(inject::Injector& injector)
        : StandInNeighbour(injector, "NotificationEnterView") {}
    std::unique_ptr<qx::scene::Node> createNotificationEnterView(double) override {
        said();
        return nullptr;
    }
    void showNotificationPopup() override { said(); }
};

}  // namespace qx::app
