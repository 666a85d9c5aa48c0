#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "base/Model.h"
#include "users/UserEvent.h"

namespace qx {

class UserBaseModel;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The base of a user's sub-models: made by the user model with itself as owner,
// they raise their answers on that owner (only where somebody listens). The parts
// that reach the owner are defined beside the user model (profile/UserBaseModel.cpp),
// so a feature's sub-model needs only this header.
class UserSubModel : public Model {
public:
    UserSubModel(inject::Injector& injector, UserBaseModel* owner);

    UserBaseModel* owner() const { return owner_; }
    // The owner goes; later answers reach nobody.
    void destroy() override {
        owner_ = nullptr;
        ownerEvents_ = nullptr;
    }

protected:
    // Raises an answer without data on the owner.
    void reply(std::string_view type) { raise(type); }
    // Raises an answer on the owner, while there is one.
    template <class D = std::nullptr_t>
    void raise(std::string_view type, D&& data = nullptr) {
        if (ownerEvents_ != nullptr) {
            ownerEvents_->dispatchEventClassWith<UserEvent>(type, std::forward<D>(data));
        }
    }
    // The owner's id, empty without owner.
    const std::string& ownerId() const;
    // The owner as shared, none without owner.
    std::shared_ptr<UserBaseModel> ownerShared() const;
    // Sets the in-flight mark and sends the request unless one is under way.
    template <class D>
    void startLoad(bool& inFlight, std::string_view type, D&& data) {
        if (inFlight) {
            return;
        }
        inFlight = true;
        dispatchRequest(type, std::forward<D>(data));
    }
    template <class D>
    void dispatchRequest(std::string_view type, D&& data);

private:
    UserBaseModel* owner_;
    QXEventDispatcher* ownerEvents_;
};

template <class D>
void UserSubModel::dispatchRequest(std::string_view type, D&& data) {
    eventDispatcher().dispatchEventClassWith<UserEvent>(type, std::forward<D>(data));
}
}  // namespace qx
