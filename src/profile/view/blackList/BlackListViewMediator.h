/*
 * Declares the mediator that fills the black list page and answers its touches; its signal
 * connections are made in initialize() and it empties the view in destroy().
 */
#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/blackList/BlackListView.h"

namespace qx::profile {

class BlackListViewMediator final : public inject::ViewMediator<BlackListView> {
public:
    explicit BlackListViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
