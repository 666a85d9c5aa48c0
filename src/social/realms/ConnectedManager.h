#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/errors/Handler.h"
#include "social/realms/INetworkManager.h"

namespace qx::social {

// A manager's API reads over the connector its token made, the same on the desktop
// and on the phones: Reads (FBReads, VKReads, OKReads) names the network's requests.
// Before any token there is no connector and a read hears `missing_`.
template <class Base, class Reads>
class ConnectedManager : public Base {
public:
    using Connector = typename Reads::Connector;
    using Base::Base;

    void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) override {
        Base::readWith(
            connector_.get(), std::move(handler), [&](Connector& api) { return Reads::profile(api, fields); },
            missing_);
    }
    void getFriendsAsync(Handler<nlohmann::json> handler) override {
        Base::readWith(
            connector_.get(), std::move(handler), [](Connector& api) { return Reads::friends(api); },
            missing_);
    }
    // A network without a group test answers "not a member".
    void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                             Handler<nlohmann::json> handler) override {
        if constexpr (requires(Connector & api, const std::string& id) { Reads::groupMember(api, id, id); }) {
            Base::readWith(
                connector_.get(), std::move(handler),
                [&](Connector& api) { return Reads::groupMember(api, groupId, userId); }, missing_);
        } else {
            handler.onResult(nlohmann::json(0));
        }
    }

    bool hasConnector() const { return connector_ != nullptr; }

protected:
    std::unique_ptr<Connector> connector_;
    const char* missing_ = INetworkManager::NO_ACCESS_TOKEN;
};

}  // namespace qx::social
