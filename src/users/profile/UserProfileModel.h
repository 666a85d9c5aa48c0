/*
 * Holds what is known about one user and serves both as the requester of that data and as the
 * listener for the answers. Reads work at any time and give NaN or empty values for statistics not
 * loaded yet; writes create the statistics block when it is first needed. Changes to the nickname,
 * level, best combo, reputation and some figures are announced by signals, the rest are stored
 * silently. The object must be owned by a shared_ptr, since most requests carry a shared pointer
 * to it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "users/LazySignal.h"
#include "users/UserListeners.h"
#include "users/UserSubModel.h"

namespace qx {

class IUserModel;

// A user's identity, level, statistics and social attributes, loaded at three
// levels (avatar, profile, full profile), each on demand.
class UserProfileModel final : public UserSubModel,
                               public IGetUserAvatarListener,
                               public IGetUserProfileListener,
                               public IGetFullUserProfileListener,
                               public IUnlockUserSocialListener,
                               public std::enable_shared_from_this<UserProfileModel> {
public:
    // These texts are the errors thrown by the record and reputation setters; the completion
    // handlers write most of them to the log.
    static constexpr const char* INVALID_BASIC = "Invalid user basic contract";
    // Thrown when a record names another id than the valid one already stored.
    static constexpr const char* NEW_GLOBAL_USER_ID = "Fatal error. New global user id.";
    static constexpr const char* INVALID_AVATAR = "Invalid user avatar contract";
    static constexpr const char* INVALID_PROFILE = "Invalid user profile contract";
    static constexpr const char* INVALID_SOCIAL = "Social attributes model is not valid";
    // Thrown for the type "GUEST" as well as for "LOCAL".
    static constexpr const char* LOCAL_SOCIAL = "Social type = LOCAL, incorrect opened social profile";
    // Shared by setReputation and addReputation, for NaN or a value below zero.
    static constexpr const char* INVALID_REPUTATION = "reputation value is not valid";

    UserProfileModel(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    // Loads; each is dropped while one of its kind is under way (the unlock never is).
    void getAvatarModel();
    void getProfileModel();
    void getFullUserProfile();
    void unlockSocial();

    // The handlers catch what the setters throw, so a bad record ends in a log line and, apart
    // from the social attributes, an error event.
    void onGetUserAvatarComplete(const UserAvatarContract* record) override;
    void onGetUserAvatarError(const Error& error) override;
    void onGetUserProfileComplete(const UserProfileContract* record) override;
    // Does not touch the profile flag, so it may come before or after onGetUserProfileComplete.
    void onGetSocialAttributesComplete(const SocialAttributesContract* attributes) override;
    void onGetUserProfileError(const Error& error) override;
    void onGetFullUserProfileComplete() override;
    void onGetFullUserProfileError(const Error& error) override;
    void onUnlockSocialComplete(const SocialAttributesContract* attributes) override;
    void onUnlockSocialError(const Error& error) override;

    // Apply a record; a bad one throws, and what was set before the failing step stays.
    void setBasicModel(const UserBasicContract* record);
    void setAvatarModel(const UserAvatarContract* record);
    // Applies the avatar part first, so isAvatarModelReady() can be true even if a later profile
    // field throws.
    void setProfileModel(const UserProfileContract* record);
    void setSocialAttributes(const SocialAttributesContract* attributes);
    // Updates a part of the statistics from a separate record; it sends no event and does not
    // check whose record it is.
    void onGetUserStatisticsModelResult(const UserStatisticsContract& record);
    void addOpenedProfile(const std::string& globalUserId, const std::string& nickName);

    const std::string& globalUserId() const override { return globalUserId_; }
    // Stores the id without the check that setBasicModel makes. Once a valid id is set here, a
    // record for another user is refused.
    void setGlobalUserId(std::string id) { globalUserId_ = std::move(id); }
    const std::string& nickName() const override;
    void setNickName(const std::string& value);
    const std::string& photoBigUrl() const { return photoBigUrl_; }
    const std::string& photoSmallUrl() const { return photoSmallUrl_; }
    bool allowOpenProfile() const { return allowOpenProfile_; }
    void setAllowOpenProfile(bool value) { allowOpenProfile_ = value; }
    // NaN until a value arrives, so test with std::isnan; comparing with NaN by == is false even
    // for NaN itself.
    double experience() const { return stats().experience; }
    void setExperience(double value);
    const std::string& bestCombo() const;
    void setBestCombo(const std::string& value);
    double gamesPlayed() const { return stats().gamesPlayed; }
    void setGamesPlayed(double value);
    double gamesWon() const { return stats().gamesWon; }
    // Stores without a signal; a view of games won has to read it again.
    void setGamesWon(double value) { madeStats().gamesWon = value; }
    double maxWin() const { return stats().maxWin; }
    void setMaxWin(double value);
    double pokerLevel() const { return pokerLevel_; }
    void setPokerLevel(double value);
    double reputation() const { return reputation_; }
    // A record's value: replaces the stored one.
    void setReputation(double value);
    // A gain the server reported: added to the stored one.
    void addReputation(double gain);
    double tourneysPlayed() const { return stats().tourneysPlayed; }
    void setTourneysPlayed(double value) { madeStats().tourneysPlayed = value; }
    double tourneysWon() const { return stats().tourneysWon; }
    void setTourneysWon(double value) { madeStats().tourneysWon = value; }
    // Before any statistics exist this refers to the shared empty map. A reference kept from then
    // does not follow later entries, so call it again after a load.
    const std::map<std::string, std::string>& openedUsers() const { return stats().openedUsers; }
    const std::map<std::string, std::string>& viewers() const { return stats().viewers; }
    // Creates the statistics block if needed; a viewer seen again only has the nickname replaced.
    void addViewer(const std::string& globalUserId, const std::string& nickName) {
        madeStats().viewers[globalUserId] = nickName;
    }
    double visitsInARowCounter() const { return stats().visitsInARowCounter; }
    bool isVip() const { return isVip_; }
    const std::string& socialId() const { return stats().socialId; }
    const std::string& socialType() const { return stats().socialType; }
    const std::string& link() const { return stats().link; }
    bool groupMember() const { return stats().groupMember; }
    // Turns true after the first avatar or profile record whose avatar part was applied in full,
    // and stays true, also after destroy().
    bool isAvatarModelReady() const { return isAvatarModelReady_; }

    sigc::signal<void()>& updateNicknameSignal() { return nicknameSignal_.get(); }
    sigc::signal<void()>& updateExperienceSignal() { return experienceSignal_.get(); }
    sigc::signal<void()>& updateBestComboSignal() { return bestComboSignal_.get(); }
    sigc::signal<void()>& updateGamesPlayedSignal() { return gamesPlayedSignal_.get(); }
    sigc::signal<void()>& updateMaxWinSignal() { return maxWinSignal_.get(); }
    sigc::signal<void()>& updatePokerLevelSignal() { return pokerLevelSignal_.get(); }
    // Carries the whole value after setReputation but only the gain after addReputation; read
    // reputation() for the total.
    sigc::signal<void(double)>& updateReputationSignal() { return reputationSignal_.get(); }

    void destroy() override;

private:
    // What only a loaded profile has: a user known by id, nickname and picture (a
    // stranger at a table, a row of a list) holds none of it.
    struct Statistics {
        // NaN means not known yet, which keeps an unloaded figure apart from a real 0.
        double experience = kNaN;
        // Optional, so that an empty combo from the server still differs from none and is
        // signalled once.
        std::optional<std::string> bestCombo;
        double gamesPlayed = kNaN;
        double gamesWon = kNaN;
        double maxWin = kNaN;
        // Global user id to nickname; a profile record replaces the whole map, including entries
        // added since the last one.
        std::map<std::string, std::string> openedUsers;
        double tourneysPlayed = kNaN;
        double tourneysWon = kNaN;
        std::map<std::string, std::string> viewers;
        double visitsInARowCounter = kNaN;
        std::string socialId;
        std::string socialType;
        std::string link;
        bool groupMember = false;
    };
    // Read access that does not allocate; use madeStats() to write.
    const Statistics& stats() const;
    Statistics& madeStats();
    // The field must belong to this model, as it is changed in place before the signal is emitted.
    void setNumber(double& field, double value, LazySignal<>& signal);

    std::string globalUserId_;
    // Unset until the first setNickName; nickName() then gives an empty string.
    std::optional<std::string> nickName_;
    std::string photoBigUrl_;
    std::string photoSmallUrl_;
    bool allowOpenProfile_ = false;
    double pokerLevel_ = kNaN;
    // Starts at 0 and not NaN, because addReputation adds to it and NaN plus a gain would stay
    // NaN.
    double reputation_ = 0;
    bool isVip_ = false;
    // Null until the first write through madeStats().
    std::unique_ptr<Statistics> stats_;
    // One flag for each kind of load, so an avatar load does not hold back a profile load. The
    // matching complete or error handler clears it.
    bool avatarInFlight_ = false;
    bool profileInFlight_ = false;
    bool fullProfileInFlight_ = false;
    bool isAvatarModelReady_ = false;

    LazySignal<> nicknameSignal_;
    LazySignal<> experienceSignal_;
    LazySignal<> bestComboSignal_;
    LazySignal<> gamesPlayedSignal_;
    LazySignal<> maxWinSignal_;
    LazySignal<> pokerLevelSignal_;
    LazySignal<double> reputationSignal_;
};

}  // namespace qx
