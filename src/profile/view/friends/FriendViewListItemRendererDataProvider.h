/*
 * Declares the logic behind one friends row, kept apart from the row's drawing. It holds three
 * groups of subscriptions with different lifetimes: the row's taps last until disposal, the
 * friend's signals until the next bind, and the avatar listener until the result arrives or the
 * friend changes.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/events/ListenerGroup.h"
#include "platform/inject/ScopedConnection.h"
#include "profile/model/PlayedTable.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx {
class UserFriendModel;
}

namespace qx::profile {

class FriendViewListItemRenderer;
struct ProfileServices;

// The logic of one friends row: binds the row to a friend, keeps his status current
// and answers the row's buttons.
class FriendViewListItemRendererDataProvider final : public theme::IItemRendererDataProvider,
                                                     public theme::BaseItemRendererDataProvider {
public:
    explicit FriendViewListItemRendererDataProvider(std::shared_ptr<const ProfileServices> services);
    ~FriendViewListItemRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    // Ends all watching and forgets both friend and row; after it, data commits are ignored until
    // a renderer is set again.
    void dispose() override;

    // Null before the first bind and after clear() or dispose().
    const std::shared_ptr<UserFriendModel>& boundFriend() const { return friend_; }
    std::optional<int> currentTableId() const { return playedTable_.id(); }

    // Handlers for the row's events. Each does nothing while no friend is bound.
    void onAvatar();
    void onMessage();
    void onGift();
    void onRemove();
    void onJoin();

protected:
    void clear() override;

private:
    void bind(const std::shared_ptr<UserFriendModel>& entry);
    void updateStatus();
    void stopWatchingGame();

    std::shared_ptr<const ProfileServices> services_;
    // Not owned. Null until setRenderer() receives a friends row, and null again after dispose().
    FriendViewListItemRenderer* renderer_ = nullptr;
    events::ListenerGroup rowListeners_;
    std::shared_ptr<UserFriendModel> friend_;
    // Replaced on each bind, so a reused row stops following its former friend.
    std::vector<inject::ScopedConnection> friendSignals_;
    events::ListenerGroup avatarListener_;
    // Zero means that no listener is mapped.
    events::ListenerId createGame_ = 0;
    PlayedTable playedTable_;
};

}  // namespace qx::profile
