/*
 * Turns the screen's staff and room calls into a provider request and two directly run commands,
 * keeping no state from one call to the next.
 */
#include "table/scene/screen/ScreenAdapters.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "server/Result.h"
#include "table/session/away/AwayCommands.h"

namespace qx::table::scene {

void GameProviderStaffRequests::definePlayersPlaces(
    int gameTableId, std::function<void(const std::optional<std::string>& places)> result) {
    auto request = provider_->definePlayersPlaces(gameTableId);
    // The handler holds the callback and not the adapter, and it is set before the request runs. A
    // reply of {"places": 5} still calls back, but with none, since a number is no text.
    request.addResultHandler([result = std::move(result)](const server::Result& reply) {
        const auto* body = reply.get<nlohmann::json>();
        std::optional<std::string> places;
        if (body && body->is_object()) {
            const auto found = body->find("places");
            if (found != body->end() && found->is_string()) {
                places = found->get<std::string>();
            }
        }
        result(places);
    });
    request.execute();
}

void DirectRoomRequests::movePlayerBack(const PokerGameModelPtr& game) {
    // The game travels as the command's payload, so the caller chooses the room on each call.
    commands_.map<MovePlayerBackCommand>().withPayload<PokerGameModel>(game).execute();
}

void DirectRoomRequests::sendTips(const PokerGameModelPtr& game) {
    commands_.map<SendTipsCommand>().withPayload<PokerGameModel>(game).execute();
}

}  // namespace qx::table::scene
