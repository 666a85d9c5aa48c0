#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>

namespace qx {
class PriorityKeyDownEventDispatcher;
namespace runtime {
class IRuntime;
}
}  // namespace qx

namespace qx::chat {

class SmilePanelView;
class SmilesDataModel;

// The smiley panel's logic while it is on the stage: fills it with its group's
// smileys, and takes it off its layer on a touch outside or the back key (which it
// keeps from the screens opened before it).
class SmilePanelViewMediator {
public:
    struct Services {
        std::shared_ptr<PriorityKeyDownEventDispatcher> keys;
        std::shared_ptr<runtime::IRuntime> runtime;
        const SmilesDataModel* smiles = nullptr;
        // Takes the panel off its layer (the page keeps it for the next opening).
        std::function<void(SmilePanelView&)> takeOff;
    };

    SmilePanelViewMediator(Services services, SmilePanelView& view);
    ~SmilePanelViewMediator();

    void onRegister();
    void onRemove();

private:
    // Later: the panel's own handlers are still running.
    void close();

    Services s_;
    SmilePanelView& view_;
    sigc::connection closed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::chat
