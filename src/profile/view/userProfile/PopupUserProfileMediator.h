#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/Mediator.h"
#include "profile/view/userProfile/PopupUserProfile.h"

namespace qx::profile {

// Chooses, shows and hides the pages; the close button and the overlay close the popup.
class PopupUserProfileMediator final : public inject::ViewMediator<PopupUserProfile> {
public:
    explicit PopupUserProfileMediator(inject::Injector& injector);
    ~PopupUserProfileMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void onTab(events::Event& event);
    void showStartPage();

    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserBaseModel> user_;
    std::shared_ptr<CollectionModel> collectionModel_;
    std::string startPage_;
    bool tapped_ = false;
};

}  // namespace qx::profile
