#pragma once

#include <memory>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/friends/FriendsView.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "users/friends/FriendsCommands.h"

namespace qx::profile {

struct ProfileServices;

// Sorts and pages the signed-in player's friends, follows friendships that begin or
// end, and makes the rows' helpers.
class FriendsViewMediator final : public inject::ViewMediator<FriendsView>,
                                  public theme::IItemRendererDataProviderFactory,
                                  public GetPullFriendsInfoListener {
public:
    static constexpr std::size_t LIMIT = 20;

    explicit FriendsViewMediator(inject::Injector& injector);
    ~FriendsViewMediator() override;

    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;
    void onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) override;
    void onPullFriendsError() override;

    // Online before offline, and within each seated before not seated; stable.
    static void sortFriends(FriendsView::Friends& friends);

private:
    // Hands the command's answer to the mediator while it lives; the command may answer
    // after the page was left.
    class PullRelay;

    void onLoadPullData(std::size_t rows);

    std::shared_ptr<const ProfileServices> services_;
    FriendsView::Friends copy_;
    std::shared_ptr<PullRelay> relay_;
};

}  // namespace qx::profile
