#pragma once

#include <memory>
#include <vector>

#include "app/standin/StandInStep.h"
#include "core/events/EventDataOf.h"
#include "users/UserEvent.h"

namespace qx::app {

// Stand-in of a user load whose feature is not built yet: it says so and, on the
// next turn, answers the asking user with an empty list.
template <class Listener, class Item, void (Listener::*Complete)(const std::vector<std::shared_ptr<Item>>*)>
class StandInUserLoad : public StandInStep {
public:
    StandInUserLoad(inject::Injector& injector, std::string name) : StandInStep(injector, std::move(name)) {
        if (auto event = injector.tryGetInstance<events::Event>()) {
            if (const auto* data = dataOf<UserRequestData<Listener>>(*event)) {
                listener_ = data->listener;
            }
        }
    }

protected:
    void work() override {
        if (listener_) {
            const std::vector<std::shared_ptr<Item>> none;
            ((*listener_).*Complete)(&none);
        }
        dispatchComplete(true);
    }

private:
    std::shared_ptr<Listener> listener_;
};

}  // namespace qx::app
