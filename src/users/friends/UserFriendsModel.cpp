/*
 * Keeps the signed-in player's friends in a vector and tells the list's owner when an entry joins
 * or leaves it. Both public ways of adding set the entry's flags and then go through add(), which
 * refuses a second entry with the same global user id. Entries are matched by that id, not by
 * pointer. After destroy() the list is empty and has no owner, so a later addition raises no
 * event.
 */
#include "users/friends/UserFriendsModel.h"

#include <algorithm>

#include "core/errors/Error.h"
#include "users/FriendsEvent.h"

namespace qx {

void UserFriendModel::setConfirmed(bool value) {
    if (value != confirmed_) {
        confirmed_ = value;
        confirmedSignal_.emit();
    }
}

void UserFriendModel::changeTable(const UserTableModel& record) {
    // A record for the known table is dropped whole, other fields included. With table 7 stored,
    // another record for 7 emits nothing, while one with id 0 is stored and makes
    // isSittingOnTable() false.
    if (table_ && table_->tableId == record.tableId) {
        return;
    }
    table_ = record;
    tableSignal_.emit();
}

void UserFriendsModel::addSocialFriend(const std::shared_ptr<UserFriendModel>& entry) {
    // Both flags are set before add(), so handlers of the added event already see them.
    entry->setIsSocial(true);
    entry->setConfirmed(true);
    add(entry);
}

void UserFriendsModel::addPokerFriend(const std::shared_ptr<UserFriendModel>& entry, bool confirmed) {
    entry->setConfirmed(confirmed);
    add(entry);
}

void UserFriendsModel::add(const std::shared_ptr<UserFriendModel>& entry) {
    if (find(entry->globalUserId())) {
        throw Error("Friends already added: " + entry->globalUserId());
    }
    list_.push_back(entry);
    if (owner_ != nullptr) {
        owner_->dispatchEventClassWith<FriendsEvent>(FriendsEvent::ON_ADDED_NEW_FRIEND,
                                                     FriendsEntryData{entry});
    }
}

void UserFriendsModel::deleteFriend(const std::shared_ptr<UserFriendModel>& entry) {
    const auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& e) {
        return entry && e->globalUserId() == entry->globalUserId();
    });
    if (it == list_.end()) {
        throw Error("User not found");
    }
    // Copied before erase() invalidates the iterator. The event carries the listed entry, which
    // may be another object than the argument.
    const auto removed = *it;
    list_.erase(it);
    if (owner_ != nullptr) {
        owner_->dispatchEventClassWith<FriendsEvent>(FriendsEvent::ON_DELETE_FRIEND,
                                                     FriendsEntryData{removed});
    }
}

void UserFriendsModel::cancelFriendship(const std::shared_ptr<UserBaseModel>& user,
                                        const std::string& globalUserId) {
    if (!user || !find(globalUserId)) {
        throw Error("User not found: " + globalUserId);
    }
    eventDispatcher().dispatchEventClassWith<FriendsEvent>(FriendsEvent::ON_CANCEL_FRIENDSHIP,
                                                           FriendsUserData{user});
}

bool UserFriendsModel::isSittingFriendAtTable(std::int32_t tableId) const {
    return std::any_of(list_.begin(), list_.end(), [&](const auto& e) {
        return e->confirmed() && e->tableModel() && e->tableModel()->tableId == tableId;
    });
}

bool UserFriendsModel::isUserSocialFriend(const std::string& globalUserId) const {
    const auto entry = find(globalUserId);
    return entry && entry->isSocial();
}

std::shared_ptr<UserFriendModel> UserFriendsModel::find(const std::string& globalUserId) const {
    for (const auto& e : list_) {
        if (e->globalUserId() == globalUserId) {
            return e;
        }
    }
    return nullptr;
}

void UserFriendsModel::destroy() {
    owner_ = nullptr;
    list_.clear();
}

}  // namespace qx
