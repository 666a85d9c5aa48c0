#pragma once

#include <sigc++/signal.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"

namespace qx::profile {

// Fills the page from the signed-in player's profile at each showing; a tapped player's
// profile replaces the own one.
class OpenedProfilesViewMediator final : public inject::ViewMediator<OpenedProfilesView> {
public:
    explicit OpenedProfilesViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
