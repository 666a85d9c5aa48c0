/*
 * Keeps a sorted list of the player's friends and feeds it to the view in pages of up to 20. A
 * pull in the view becomes a command for the ids of the next page, and the answer comes back
 * through a relay to the view. The view's row count serves as the index into copy_, so friendships
 * that begin or end must change both together. destroy() undoes what initialize() set up.
 */
#include "profile/view/friends/FriendsViewMediator.h"

#include <algorithm>

#include "core/events/EventDataOf.h"
#include "platform/inject/DirectCommandMap.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friends/FriendViewListItemRendererDataProvider.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/FriendsEvent.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::profile {

// The command's payload shares ownership of the relay, so it can outlive the mediator; once owner_
// is null, a late answer is dropped.
class FriendsViewMediator::PullRelay final : public GetPullFriendsInfoListener {
public:
    explicit PullRelay(FriendsViewMediator* owner) : owner_(owner) {}
    void detach() { owner_ = nullptr; }
    void onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) override {
        if (owner_) {
            owner_->onPullFriendsComplete(page);
        }
    }
    void onPullFriendsError() override {
        if (owner_) {
            owner_->onPullFriendsError();
        }
    }

private:
    FriendsViewMediator* owner_;
};

FriendsViewMediator::FriendsViewMediator(inject::Injector& injector) : ListPageMediator(injector) {}

FriendsViewMediator::~FriendsViewMediator() {
    if (relay_) {
        relay_->detach();
    }
}

// For example, offline seated A, online B and online seated C come out as C, B, A.
void FriendsViewMediator::sortFriends(FriendsView::Friends& friends) {
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
        if (a->isOnline() != b->isOnline()) {
            return a->isOnline();
        }
        // False when both are seated or both are not, which keeps the order strict, as
        // std::stable_sort requires, and leaves ties where they were.
        return a->isSittingOnTable() && !b->isSittingOnTable();
    });
}

void FriendsViewMediator::initialize() {
    relay_ = std::make_shared<PullRelay>(this);
    view().setServices(services_);
    addViewListener(view(), FriendsView::LOAD_PULL_DATA, [this](events::Event& e) {
        const auto* rows = dataOf<std::size_t>(e);
        onLoadPullData(rows ? *rows : view().rowCount());
    });
    // copy_ is the mediator's own vector, so sorting it leaves the order of the model's list
    // alone; the friend records themselves are shared.
    copy_ = services_->me->friendsCopy();
    sortFriends(copy_);
    // The minimum keeps the end iterator inside copy_: with 45 friends the first page has 20, with
    // 7 it has 7.
    view().setModel(FriendsView::Friends(copy_.begin(),
                                         copy_.begin() + static_cast<long>(std::min(LIMIT, copy_.size()))));
    view().enabledBottomPullView();
    view().setItemRendererDataProviderFactory(this);
    addViewListener(*services_->me, FriendsEvent::ON_ADDED_NEW_FRIEND, [this](events::Event& e) {
        const auto* data = dataOf<FriendsEntryData>(e);
        if (data && data->userFriendModel) {
            // A new friend goes to the front without a new sort. With 20 rows shown and one added,
            // the next page starts at copy_[21], the entry that was copy_[20] before.
            copy_.insert(copy_.begin(), data->userFriendModel);
            view().addNew(data->userFriendModel);
        }
    });
    addViewListener(*services_->me, FriendsEvent::ON_DELETE_FRIEND, [this](events::Event& e) {
        const auto* data = dataOf<FriendsEntryData>(e);
        if (!data || !data->userFriendModel) {
            return;
        }
        std::erase(copy_, data->userFriendModel);
        view().remove(data->userFriendModel);
    });
}

void FriendsViewMediator::destroy() {
    if (relay_) {
        relay_->detach();
        // A later initialize() makes a fresh relay, so an answer to an old request cannot reach
        // the next showing.
        relay_.reset();
    }
    // This mediator is the factory, so the view must not keep the pointer after it.
    view().setItemRendererDataProviderFactory(nullptr);
    view().clear();
    copy_.clear();
}

void FriendsViewMediator::onLoadPullData(std::size_t rows) {
    std::size_t count = LIMIT;
    // With 45 friends, 20 rows ask for 20 more, 40 rows for the last 5, and 45 rows for none.
    // Comparing the sizes before subtracting keeps the unsigned result from wrapping when the view
    // has more rows than copy_.
    if (rows + LIMIT > copy_.size()) {
        count = copy_.size() > rows ? copy_.size() - rows : 0;
    }
    if (count == 0) {
        view().disabledBottomPullView();
        return;
    }
    std::vector<std::string> ids;
    for (std::size_t i = rows; i < rows + count; ++i) {
        ids.push_back(copy_[i]->globalUserId());
    }
    // Without a command map the pull ends as a failed one, so the view does not go on waiting for
    // an answer.
    if (!services_->direct) {
        onPullFriendsError();
        return;
    }
    services_->direct->map<GetPullFriendsAvatarCommand>()
        .withPayload(PullFriendsPayload{std::move(ids), relay_})
        .execute();
}

void FriendsViewMediator::onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) {
    view().loadPullDataComplete(page);
}

void FriendsViewMediator::onPullFriendsError() {
    view().hidePullDataError();
    services_->prompts->showPrompt(services_->phrase("popups.userProfilePopup.friends.loadError"),
                                   theme::PromptIcon::ICON_ERROR);
}

}  // namespace qx::profile
