/*
 * Test doubles for the notification service and the social network. The notification fake turns
 * calls into short texts in call order, so a test can compare a whole sequence at once, and it
 * also tracks which friendship requests are still held. The social fake answers from public fields
 * that a test may change between calls.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/StringUtil.h"
#include "device/Analytics.h"
#include "server/session/Neighbours.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingPrompts.h"
#include "theme/popups/IPromptManager.h"
#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserBaseModel.h"

// Recording fakes of the neighbours user data calls, for unit and integration tests.
namespace qx::users::test {

using RecordingPrompts = qx::testing::IconFirstPrompts;

class RecordingNotifications final : public INotificationService {
public:
    void addOurSocialProfileUnlocked(const std::shared_ptr<UserBaseModel>& user) override {
        added.push_back("unlocked " + user->globalUserId());
    }
    void addVisitBonus(const std::shared_ptr<Currency>& c) override {
        added.push_back("visit " + describe(c));
    }
    void addMobileInstall(const std::shared_ptr<Currency>& c) override {
        added.push_back("install " + describe(c));
    }
    void addOnOpenUserSocial(const std::shared_ptr<UserBaseModel>& user) override {
        added.push_back("opened " + user->globalUserId());
    }
    // The entry is kept as well as logged, so that a later removal can find it. Duplicates are not
    // filtered: an entry added twice takes two removals.
    void addAskOurFriendship(const std::shared_ptr<UserFriendModel>& entry) override {
        added.push_back("ask " + entry->globalUserId());
        asking.push_back(entry);
    }
    // Removes the first entry with this id and returns at once, which matters because erase
    // invalidates the iterator. An unknown id gives false and leaves no text in the log.
    bool removeAskOurFriendship(const std::string& id) override {
        for (auto it = asking.begin(); it != asking.end(); ++it) {
            if ((*it)->globalUserId() == id) {
                asking.erase(it);
                added.push_back("removed ask " + id);
                return true;
            }
        }
        return false;
    }
    void addApplicationConfirmed(const std::shared_ptr<UserFriendModel>& entry) override {
        added.push_back("confirmed " + entry->globalUserId());
    }
    // Request notifications held (shown or being prepared).
    std::vector<std::shared_ptr<UserFriendModel>> asking;
    // Writes the id, "=" and the amount, or "none" for a null currency, so a missing bonus can be
    // checked too.
    static std::string describe(const std::shared_ptr<Currency>& c) {
        return c ? std::to_string(c->id) + "=" + StringUtil::numberText(c->amount) : "none";
    }
    // Grows with each recorded call and is never trimmed here, whereas asking shrinks again on
    // removal.
    std::vector<std::string> added;
};

using RecordingAnalytics = qx::testing::RecordingAnalytics;

// A signed-in realm with scripted friends on its network.
class ScriptedSocial final : public server::ISocialService {
public:
    std::string realmName = "LOCAL_MOBILE";
    std::vector<std::string> ids;
    bool answers = true;
    // Built anew on each call, so a changed realmName shows from the next call on.
    server::AuthData authData() const override { return {realmName, "social-id", "auth-key", true, {}}; }
    bool isAuthorized() const override { return true; }
    std::string realm() const override { return realmName; }
    std::string socialNetType() const override { return "LOCAL"; }
    std::string userIdSocial() const override { return "social-id"; }
    nlohmann::json userSocialModel() const override { return nlohmann::json::object(); }
    std::string composeSocialURL(const std::string& socialId, const std::string&,
                                 const std::optional<std::string>& link) const override {
        // A given link wins even when it is an empty string; the social id counts just when no
        // link is passed.
        return link ? *link : "https://social/" + socialId;
    }
    std::vector<std::string> friendsIds() const override { return ids; }
    // Calls onComplete before returning, so callers must be ready for an immediate answer. With
    // answers set to false neither callback runs, as if the lookup were still pending, yet it is
    // counted. The ids are not passed along but read through friendsIds().
    void getMyFriends(std::function<void()> onComplete, std::function<void(const std::string&)>) override {
        ++lookups;
        if (answers) {
            onComplete();
        }
    }
    int lookups = 0;
};

}  // namespace qx::users::test
