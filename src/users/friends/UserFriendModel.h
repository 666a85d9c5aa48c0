#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "users/IUserModel.h"
#include "users/LazySignal.h"
#include "users/records/UserContracts.h"

namespace qx {

class UserBaseModel;

// One friend entry over the friend's shared user model. Its reads of that model are
// defined beside the user model (profile/UserBaseModel.cpp), where it is complete.
class UserFriendModel final : public events::EventDispatcher, public IUserModel {
public:
    explicit UserFriendModel(std::shared_ptr<UserBaseModel> userModel) : userModel_(std::move(userModel)) {}

    const std::shared_ptr<UserBaseModel>& userModel() const { return userModel_; }
    const std::string& globalUserId() const override;
    const std::string& nickName() const;
    bool isOnline() const override;
    void setIsOnline(bool value) override;
    events::IEventDispatcher& eventSource() override { return *this; }

    bool isSocial() const { return isSocial_; }
    void setIsSocial(bool value) { isSocial_ = value; }
    bool confirmed() const { return confirmed_; }
    void setConfirmed(bool value);
    const std::optional<UserTableModel>& tableModel() const { return table_; }
    bool isSittingOnTable() const { return table_ && table_->tableId > 0; }
    // Takes the record only when no table is known or its table id differs.
    void changeTable(const UserTableModel& record);
    sigc::signal<void()>& tableChangeSignal() { return tableSignal_.get(); }
    sigc::signal<void()>& confirmedChangeSignal() { return confirmedSignal_.get(); }

private:
    std::shared_ptr<UserBaseModel> userModel_;
    bool isSocial_ = false;
    bool confirmed_ = false;
    std::optional<UserTableModel> table_;
    LazySignal<> tableSignal_;
    LazySignal<> confirmedSignal_;
};

}  // namespace qx
