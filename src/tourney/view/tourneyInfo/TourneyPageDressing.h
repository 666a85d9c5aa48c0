#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class TourneyPage;

// What a page's mediator hands its page before it fills it: the popups' environment
// (textures and texts) and the run's amount formatter.
class TourneyPageDressing {
public:
    explicit TourneyPageDressing(inject::Injector& injector);
    void dress(TourneyPage& page) const;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::tourney
