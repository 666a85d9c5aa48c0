#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/errors/Handler.h"
#include "core/events/EventData.h"
#include "platform/events/EventDispatcher.h"
#include "social/model/AuthSocialData.h"
#include "social/realms/ManagerAnswer.h"

namespace qx::social {

// The shape the VK, Facebook and Odnoklassniki managers share: an event dispatcher
// that answers init, login and logout with its realm's event class (possibly inside
// the call), and the API reads through handlers once a token is known.
class INetworkManager : public events::EventDispatcher {
public:
    static constexpr const char* NO_ACCESS_TOKEN = "No access token";

    ~INetworkManager() override = default;

    virtual void init() = 0;
    virtual void initFromStoredData(const AuthSocialData& record) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) = 0;
    virtual void getFriendsAsync(Handler<nlohmann::json> handler) = 0;
    virtual void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                                     Handler<nlohmann::json> handler) = 0;

protected:
    // Sends the answer under the type the realm's event class E gives it. A login
    // success carries the record; failures carry a text, never a token.
    template <class E>
    void raise(ManagerAnswer answer, EventData data = {}) {
        E event(E::typeOf(answer), std::move(data));
        dispatchEvent(event);
    }

    // The answer of an API read asked before any token is known.
    static void noToken(const Handler<nlohmann::json>& handler, const char* message = NO_ACCESS_TOKEN) {
        handler.onError(std::make_exception_ptr(std::runtime_error(message)));
    }

    // An API read over the connector a token made, its reply to the handler; before any
    // token there is no connector and the handler hears `missing`.
    template <class Connector, class Read>
    static void readWith(Connector* connector, Handler<nlohmann::json> handler, Read read,
                         const char* missing = NO_ACCESS_TOKEN) {
        if (!connector) {
            noToken(handler, missing);
            return;
        }
        read(*connector)->onResultHandler(std::move(handler)).execute();
    }
};

using IVKManager = INetworkManager;
using IFBManager = INetworkManager;
using IOKManager = INetworkManager;

}  // namespace qx::social
