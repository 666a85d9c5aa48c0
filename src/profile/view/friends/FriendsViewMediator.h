#pragma once

#include <memory>
#include <vector>

#include "profile/view/components/ListPageMediator.h"
#include "profile/view/friends/FriendViewListItemRendererDataProvider.h"
#include "profile/view/friends/FriendsView.h"
#include "users/friends/FriendsCommands.h"

namespace qx::profile {

// Sorts and pages the signed-in player's friends, follows friendships that begin or
// end, and makes the rows' helpers.
class FriendsViewMediator final
    : public ListPageMediator<FriendsView, FriendViewListItemRendererDataProvider>,
      public GetPullFriendsInfoListener {
public:
    static constexpr std::size_t LIMIT = 20;

    explicit FriendsViewMediator(inject::Injector& injector);
    ~FriendsViewMediator() override;

    void initialize() override;
    void destroy() override;

    void onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) override;
    void onPullFriendsError() override;

    // Online before offline, and within each seated before not seated; stable.
    static void sortFriends(FriendsView::Friends& friends);

private:
    // Hands the command's answer to the mediator while it lives; the command may answer
    // after the page was left.
    class PullRelay;

    void onLoadPullData(std::size_t rows);

    FriendsView::Friends copy_;
    std::shared_ptr<PullRelay> relay_;
};

}  // namespace qx::profile
