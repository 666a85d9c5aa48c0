#pragma once

#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/Context.h"

namespace qx {

// Makes the one application-wide dispatcher injectable as IQXEventDispatcher (the very
// instance, also the context's own event dispatcher).
class QXEventDispatcherExtension : public inject::IExtension {
public:
    explicit QXEventDispatcherExtension(IQXEventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    void extend(inject::Context& context) override {
        context.injector().map<IQXEventDispatcher>().toValue(dispatcher_);
    }

private:
    IQXEventDispatcher& dispatcher_;
};

}  // namespace qx
