#pragma once

#include <any>
#include <memory>
#include <string>

#include "notifications/model/Notification.h"
#include "notifications/model/kinds/AvatarPreparation.h"

namespace qx::notifications {

// A kind about one other player: his avatar in the picture square, prepared by his
// avatar record, shown on the avatar again at each commit.
class PlayerNotification : public Notification {
public:
    explicit PlayerNotification(std::shared_ptr<UserBaseModel> user);

    void prepare(Completion handler) override;
    void onCommitData(INotificationRow& row, double width, double height) override;
    void remove() override;
    bool compareTo(const std::any& data) const override;

protected:
    const std::shared_ptr<UserBaseModel>& user() const { return user_; }
    std::string cutNickName() const;
    std::string nickName() const;
    void openProfile() const;

private:
    std::shared_ptr<UserBaseModel> user_;
    AvatarPreparation avatar_;
};

}  // namespace qx::notifications
