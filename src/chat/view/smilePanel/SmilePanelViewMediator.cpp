/*
 * Runs the panel from registration to removal: a touch outside and the back key both end in
 * close(), which posts a job asking the owner, through takeOff, to take the panel off.
 */
#include "chat/view/smilePanel/SmilePanelViewMediator.h"

#include "chat/model/SmilesDataModel.h"
#include "chat/view/smilePanel/SmilePanelView.h"
#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/runtime/IRuntime.h"

namespace qx::chat {

SmilePanelViewMediator::SmilePanelViewMediator(Services services, SmilePanelView& view)
    : s_(std::move(services)), view_(view) {}

SmilePanelViewMediator::~SmilePanelViewMediator() {
    onRemove();
}

void SmilePanelViewMediator::onRegister() {
    closed_ = view_.closed.connect([this] {
        view_.removeOverlayListener();
        close();
    });
    s_.keys->addEventListener(this, [this](KeyboardEvent& e) {
        if (e.isDefaultPrevented() || !e.isBack()) {
            return;
        }
        e.preventDefault();
        close();
    });
    view_.clear();
    view_.setSmiles(s_.smiles->getSmilesByGroup(view_.smileCategory()));
    view_.addOverlayListener();
}

void SmilePanelViewMediator::onRemove() {
    closed_.disconnect();
    if (s_.keys) {
        s_.keys->removeEventListener(this);
    }
    *alive_ = false;
}

void SmilePanelViewMediator::close() {
    // The job may run after this mediator is gone, so it holds its own share of the flag and reads
    // it before any member. onRemove() leaves the flag false for good, so a removed mediator has
    // to be replaced, not registered again.
    s_.runtime->post([this, alive = alive_] {
        if (*alive && s_.takeOff) {
            s_.takeOff(view_);
        }
    });
}

}  // namespace qx::chat
