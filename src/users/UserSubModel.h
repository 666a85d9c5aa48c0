#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "base/Model.h"

namespace qx {

class UserBaseModel;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The base of a user's sub-models: made by the user model with itself as owner,
// they raise their answers on that owner (only where somebody listens).
class UserSubModel : public Model {
public:
    UserSubModel(inject::Injector& injector, UserBaseModel* owner) : Model(injector), owner_(owner) {}

    UserBaseModel* owner() const { return owner_; }
    // The owner goes; later answers reach nobody.
    void destroy() override { owner_ = nullptr; }

protected:
    // Raises an answer without data on the owner.
    void reply(std::string_view type);
    // The owner's id, empty without owner.
    const std::string& ownerId() const;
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
};

}  // namespace qx

#include "users/UserEvent.h"

namespace qx {
template <class D>
void UserSubModel::dispatchRequest(std::string_view type, D&& data) {
    eventDispatcher().dispatchEventClassWith<UserEvent>(type, std::forward<D>(data));
}
}  // namespace qx
