/*
 * Connects one tile to the stream service. commitData() binds the tile to a stream name, and the
 * tile's visibility events then play or stop that name; the service reports back through the
 * stream handlers, which pass on just the events of the bound name. setRenderer() has to come
 * first, since the other methods need the tile pointer it stores, and dispose() undoes it. Taps
 * and menu choices look up the stream's record afresh and hand its details to the popups, the
 * event bus or the player registry.
 */
#include "lobby/view/middle/LobbyWebCamItemRendererDataProvider.h"

#include "core/events/IQXEventDispatcher.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/LobbyWebCamItemRenderer.h"
#include "lobby/view/middle/WebCamListCollectionDataDescriptor.h"
#include "platform/media/VideoDisplay.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "video/avatar/AvatarMenu.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/service/ILobbyVideoService.h"
#include "video/stream/VideoStream.h"

namespace qx::lobby {

using Tile = LobbyWebCamItemRenderer;

LobbyWebCamItemRendererDataProvider::LobbyWebCamItemRendererDataProvider(WebCamTileLogicServices services)
    : services_(std::move(services)) {}

LobbyWebCamItemRendererDataProvider::~LobbyWebCamItemRendererDataProvider() {
    dispose();
}

void LobbyWebCamItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // A renderer of another type leaves renderer_ null, and nothing is subscribed.
    renderer_ = dynamic_cast<Tile*>(&renderer);
    if (!renderer_) {
        return;
    }
    if (services_.streams) {
        services_.streams->addStreamListener(this);
        listening_ = true;
    }
    listeners_.add(*renderer_, Tile::TRIGGERED, [this](events::Event&) { onTap(); });
    listeners_.add(*renderer_, Tile::CHANGE_VISIBILITY_EVENT, [this](events::Event&) { onVisibility(); });
    listeners_.add(*renderer_, Tile::AVATAR_BUTTON_TRIGGERED, [this](events::Event& e) {
        if (const auto* chosen = dynamic_cast<video::AvatarMenuEvent*>(&e)) {
            onAvatarButton(chosen->item().name);
        }
    });
    if (services_.popups) {
        listeners_.add(*services_.popups, theme::PopupManager::OPEN,
                       [this](events::Event&) { updatePause(); });
        listeners_.add(*services_.popups, theme::PopupManager::CLOSE,
                       [this](events::Event&) { updatePause(); });
    }
    // A popup may already be open when the tile is made, and no OPEN event would tell of it.
    updatePause();
}

// May run more than once, as the destructor calls it again; listening_ makes sure the service is
// told once. The service is shared and may outlive this object, so the listener pointer must be
// taken back here.
void LobbyWebCamItemRendererDataProvider::dispose() {
    listeners_.clear();
    if (listening_ && services_.streams) {
        services_.streams->removeStreamListener(this);
    }
    listening_ = false;
    stopWatchingRenderer();
    renderer_ = nullptr;
}

void LobbyWebCamItemRendererDataProvider::updatePause() {
    if (renderer_) {
        // Goes by the number of open popups, not by the event, so closing one of two keeps the
        // video frozen.
        renderer_->setPauseVideo(services_.popups && services_.popups->popupsCount() > 0);
    }
}

void LobbyWebCamItemRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* item = data.get<WebCamListItem>();
    if (!item || !renderer_ || item->name == name_) {
        return;
    }
    // The name changes before the old stream is stopped, so a stop reported for the old name no
    // longer matches isBound() and cannot touch the tile's new content.
    const std::string previous = std::exchange(name_, item->name);
    renderer_->clearStream();
    if (services_.streams) {
        if (!previous.empty()) {
            services_.streams->stopStreamByName(previous);
        }
        // A hidden tile is bound without playing; onVisibility() starts the stream once it shows.
        if (renderer_->isShowing()) {
            services_.streams->playStreamByName(name_);
        }
    }
    const auto record = boundRecord();
    if (!record) {
        return;
    }
    renderer_->setTableName(record->tableName);
    renderer_->setNickName(record->nickname);
    // A blind of 0.25 stays 0.25 at a REGULAR table and becomes 25 for the other game types.
    renderer_->setTableMinBlind(record->gameType == REGULAR
                                    ? record->tableMinBlind
                                    : record->tableMinBlind * NON_REGULAR_BLIND_FACTOR);
}

std::optional<video::StreamContract> LobbyWebCamItemRendererDataProvider::boundRecord() const {
    if (name_.empty() || !services_.streams) {
        return std::nullopt;
    }
    return services_.streams->getStreamAdditionalDataByName(name_);
}

void LobbyWebCamItemRendererDataProvider::onVisibility() {
    if (!renderer_ || name_.empty() || !services_.streams) {
        return;
    }
    if (renderer_->isShowing()) {
        services_.streams->playStreamByName(name_);
    } else {
        renderer_->clearStream();
        services_.streams->stopStreamByName(name_);
    }
}

// An unnamed stream or an unbound tile never matches, and a match implies that renderer_ is set,
// so the handlers use it without a check of their own.
bool LobbyWebCamItemRendererDataProvider::isBound(const video::VideoStream& stream) const {
    return renderer_ && !name_.empty() && stream.name() && *stream.name() == name_;
}

void LobbyWebCamItemRendererDataProvider::streamAddedHandler(video::VideoStream&) {}
void LobbyWebCamItemRendererDataProvider::streamPlayStartingHandler(video::VideoStream&) {}

void LobbyWebCamItemRendererDataProvider::streamPlayHandler(video::VideoStream& stream) {
    if (isBound(stream)) {
        renderer_->showStream(stream.streamRawData());
    }
}

void LobbyWebCamItemRendererDataProvider::streamStopHandler(video::VideoStream& stream) {
    if (isBound(stream)) {
        renderer_->clearStream();
    }
}

// An error leaves name_ bound, so a later play event for the same stream brings the picture back.
void LobbyWebCamItemRendererDataProvider::streamErrorHandler(video::VideoStream& stream, const EventData&) {
    if (isBound(stream)) {
        renderer_->clearStream();
    }
}

void LobbyWebCamItemRendererDataProvider::streamRemoveHandler(int, const std::string& name) {
    if (renderer_ && !name_.empty() && name == name_) {
        renderer_->clearStream();
        // Forgetting the name lets commitData() bind the same name again; its equal-name test
        // would otherwise skip it.
        name_.clear();
    }
}

void LobbyWebCamItemRendererDataProvider::onTap() {
    const auto record = boundRecord();
    if (!record) {
        return;
    }
    if (record->gameType == SIT_N_GO) {
        if (services_.tourneyPopups) {
            services_.tourneyPopups->showPopupTourneyInfo(static_cast<int>(record->tableId),
                                                          record->tableName);
        }
        // Returns even without tourneyPopups, so a tap on a SIT_N_GO tile never falls through to
        // entering the table.
        return;
    }
    if (services_.bus) {
        table::EnterGameEvent enter(
            table::EnterGameTablePayload::withTableID(static_cast<std::int32_t>(record->tableId)));
        services_.bus->dispatchEvent(enter);
    }
}

void LobbyWebCamItemRendererDataProvider::onAvatarButton(const std::string& item) {
    using Items = video::AvatarMenuItems;
    const auto record = boundRecord();
    UserService* users = services_.users.get();
    table::scene::ISeatPopups* seats = services_.seats.get();
    // Checked before the registry is asked for a model, so returning here leaves nothing to
    // release.
    if (!record || !users || !services_.me || !seats || !renderer_) {
        return;
    }
    const auto user = users->getOrCreateUserBaseModel(record->guid);
    if (!user) {
        return;
    }
    if (item == Items::SHOW_PROFILE) {
        seats->showUserProfile(user);
    } else if (item == Items::SEND_GIFT) {
        user->setNickName(record->nickname);
        seats->showGiftsShop(user);
    } else if (item == Items::SEND_RESPECT) {
        // With no respects left, the same button opens the market's exchange instead.
        if (services_.me->availableRespectsAmount() > 0) {
            user->sendRespect();
        } else {
            seats->showMarket(table::scene::ISeatPopups::MARKET_EXCHANGE,
                              table::scene::ISeatPopups::EXCHANGE_RESPECTS);
        }
    } else if (item == Items::CLAIM_VIDEO) {
        const media::VideoDisplay* video = renderer_->claimVideoData();
        // With no video frame, no picture yet or a null bitmap, the button does nothing.
        if (video && video->hasPicture() && !video->bitmap().isNull()) {
            seats->showClaimVideo(record->guid, static_cast<int>(record->tableId), video->bitmap());
        }
    }
    // The registry retained the model for this action alone; the popups hold their own.
    users->releaseUser(user.get());
}

}  // namespace qx::lobby
