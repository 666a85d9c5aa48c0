#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/operations/IRequest.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx::app {

using server::IPokerUserProvider;
using server::IRequest;
using server::IResponder;

// The application's own questions to the server: for now the lowest versions the
// server accepts, which the start-up's version check compares with ours. The
// application maps it as a singleton.
class ApplicationService {
public:
    static constexpr const char* GET_MOBILE_VERSION = "getMobileVersion";

    // ArgumentError for a null provider.
    explicit ApplicationService(std::shared_ptr<IPokerUserProvider> provider);
    // Takes the IPokerUserProvider mapping.
    explicit ApplicationService(inject::Injector& injector);

    // Sends "getMobileVersion" with the empty body; the reply reaches responder as
    // an AppVersionContract, or its error or time-out handler runs. timeOut is in
    // seconds. The request holds the responder until it is answered; destroy the
    // returned request to drop the answer.
    std::shared_ptr<IRequest> getMobileVersion(std::shared_ptr<IResponder> responder, double timeOut);

private:
    std::shared_ptr<IPokerUserProvider> provider_;
};

}  // namespace qx::app
