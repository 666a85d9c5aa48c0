/*
 * Shows friends as list rows and signals by event when more are wanted. The mediator sets the
 * services, hands over the first page, switches the bottom pull view on, then installs the factory
 * for the rows' helpers. It answers LOAD_PULL_DATA in one of three ways: loadPullDataComplete()
 * with the next page, hidePullDataError() after a failure, or disabledBottomPullView() when no
 * friends are left to add.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"

namespace qx {
class UserFriendModel;
}
namespace qx::theme {
class CustomList;
class LoadingBar;
}  // namespace qx::theme

namespace qx::profile {

struct ProfileServices;

// The signed-in player's friends: a list of rows, 20 more each time the list is pulled
// past its last row.
class FriendsView final : public theme::BaseView, public events::EventDispatcher {
public:
    using Friends = std::vector<std::shared_ptr<UserFriendModel>>;
    static constexpr const char* CAPTION = "friends.caption";
    // The event may carry the number of rows shown as a std::size_t; FriendsViewMediator uses
    // rowCount() when it does not.
    static constexpr const char* LOAD_PULL_DATA = "load_pull_data";
    static constexpr double PULL_VIEW_DEFAULT_TIME_ROTATION = 0.5;
    static constexpr double ROW_HEIGHT_SHP = 21;
    static constexpr double ROW_GAP_SHP = 3;
    static constexpr const char* EMPTY_KEY = "popups.userProfilePopup.friends.empty";

    FriendsView(double width, double height, EventData data);
    ~FriendsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<FriendsView, BaseView>();
    }

    // What the rows and the pull view are drawn with; set before the first model.
    void setServices(std::shared_ptr<const ProfileServices> services);
    // The view keeps a bare pointer and does not own the factory, so whoever installs one must
    // reset it to nullptr before going away, as FriendsViewMediator::destroy() does.
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }
    void setModel(const Friends& friends);
    void loadPullDataComplete(const Friends& friends);
    void hidePullDataError();
    void enabledBottomPullView();
    void disabledBottomPullView();
    void addNew(const std::shared_ptr<UserFriendModel>& userFriendModel);
    void remove(const std::shared_ptr<UserFriendModel>& userFriendModel);
    void clear() override;

    std::size_t rowCount() const;
    const Friends& rows() const;
    // list_ starts as null and is dereferenced unchecked, so the list must exist before this is
    // called.
    theme::CustomList& list() const { return *list_; }
    theme::LoadingBar* pullView() const { return pullView_; }
    bool isPullViewAttached() const;

private:
    void onPulling(double ratio);
    void onPullUpdate();
    void hidePullView();
    void refreshEmpty();

    std::shared_ptr<const ProfileServices> services_;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    theme::LoadingBar* pullView_ = nullptr;
    std::unique_ptr<theme::LoadingBar> detachedPullView_;
    std::shared_ptr<ui::ListCollection> collection_;
};

}  // namespace qx::profile
