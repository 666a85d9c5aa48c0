/*
 * Loads a user's data on request, checks what comes back and announces the outcome. A load goes
 * out through startLoad with an in-flight flag; the avatar and profile handlers clear that flag,
 * apply the record and reply with a result or an error event. The record setters are nested:
 * profile calls avatar, avatar calls basic, so the id check runs before anything is stored. Loaded
 * figures live in a Statistics block made at the first write, and a setter that has a signal emits
 * it after storing.
 */
#include "users/profile/UserProfileModel.h"

#include <cmath>

#include "core/utils/StringUtil.h"
#include "server/session/Neighbours.h"
#include "users/profile/UserBaseModel.h"

namespace qx {

namespace {

// The first value always differs from the unset one; two unset values do not.
bool differs(double stored, double value) {
    // Plain != calls NaN different from NaN, so without this test a second record with no level
    // would signal a change. NaN to 5 and 5 to NaN count as changes; 5 to 5 does not.
    if (std::isnan(stored) && std::isnan(value)) {
        return false;
    }
    return stored != value;
}

// Accessors that return a reference hand this out when nothing is stored; a local string would
// dangle.
const std::string kEmpty;

}  // namespace

void UserProfileModel::getAvatarModel() {
    // Without an owner there is no user to pass on, so the call ends with no request and no event.
    if (owner() != nullptr) {
        startLoad(avatarInFlight_, UserEvent::GET_USER_AVATAR_MODEL, owner()->shared());
    }
}

void UserProfileModel::getProfileModel() {
    // The user is named by ownerId() alone here. shared_from_this needs this model to be owned by
    // a shared_ptr and throws otherwise, even if the load would be dropped, since the argument is
    // built before startLoad runs.
    startLoad(profileInFlight_, UserEvent::GET_USER_PROFILE_MODEL,
              UserRequestData<IGetUserProfileListener>{nullptr, ownerId(), shared_from_this()});
}

void UserProfileModel::getFullUserProfile() {
    startLoad(fullProfileInFlight_, UserEvent::GET_FULL_USER_PROFILE,
              UserRequestData<IGetFullUserProfileListener>{owner() ? owner()->shared() : nullptr, ownerId(),
                                                           shared_from_this()});
}

void UserProfileModel::unlockSocial() {
    dispatchRequest(UserEvent::UNLOCK_SOCIAL_PROFILE,
                    UserRequestData<IUnlockUserSocialListener>{owner() ? owner()->shared() : nullptr,
                                                               ownerId(), shared_from_this()});
}

void UserProfileModel::onGetUserAvatarComplete(const UserAvatarContract* record) {
    // Cleared before the record is applied, so neither a record that throws nor a listener that
    // loads again on the reply finds the load still marked as under way.
    avatarInFlight_ = false;
    try {
        setAvatarModel(record);
    } catch (const std::exception& e) {
        logger().error("get user avatar model error, globalUserId: {0}, message: {1}", globalUserId_,
                       e.what());
        reply(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR);
        // Keeps the result event from following the error event.
        return;
    }
    reply(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT);
}

void UserProfileModel::onGetUserAvatarError(const Error& error) {
    avatarInFlight_ = false;
    logger().error("get user avatar model error, globalUserId: {0}, error: {1}", globalUserId_, error.what());
    reply(UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR);
}

void UserProfileModel::onGetUserProfileComplete(const UserProfileContract* record) {
    profileInFlight_ = false;
    try {
        setProfileModel(record);
    } catch (const std::exception& e) {
        logger().error("get user profile model error, globalUserId: {0}, message: {1}", globalUserId_,
                       e.what());
        reply(UserEvent::ON_GET_USER_PROFILE_MODEL_ERROR);
        return;
    }
    reply(UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT);
}

void UserProfileModel::onGetSocialAttributesComplete(const SocialAttributesContract* attributes) {
    try {
        // A rejected record is logged and sends no event, so it does not turn a profile load into
        // a failed one.
        setSocialAttributes(attributes);
    } catch (const std::exception& e) {
        logger().error("Social attributes is not valid. guid {0}, attr: {1}", globalUserId_,
                       attributes ? nlohmann::json(*attributes).dump() : std::string("null"));
    }
}

void UserProfileModel::onGetUserProfileError(const Error& error) {
    profileInFlight_ = false;
    logger().error("get user profile model error, globalUserId: {0}, message: {1}", globalUserId_,
                   error.what());
    reply(UserEvent::ON_GET_USER_PROFILE_MODEL_ERROR);
}

void UserProfileModel::onGetFullUserProfileComplete() {
    // No record comes with this call, so nothing is stored here.
    fullProfileInFlight_ = false;
    reply(UserEvent::ON_GET_FULL_USER_PROFILE_RESULT);
}

void UserProfileModel::onGetFullUserProfileError(const Error& error) {
    fullProfileInFlight_ = false;
    logger().error("get full user profile error, globalUserId: {0}, message: {1}", globalUserId_,
                   error.what());
    reply(UserEvent::ON_GET_FULL_USER_PROFILE_ERROR);
}

void UserProfileModel::onUnlockSocialComplete(const SocialAttributesContract* attributes) {
    try {
        setSocialAttributes(attributes);
    } catch (const std::exception& e) {
        // A null record is one of the cases that throw, hence the test before it is dumped.
        logger().error("Unlock social attributes is not valid. guid {0}, social: {1}", globalUserId_,
                       attributes ? nlohmann::json(*attributes).dump() : std::string("null"));
        reply(UserEvent::ON_UNLOCK_SOCIAL_ERROR);
        return;
    }
    reply(UserEvent::ON_UNLOCK_SOCIAL_RESULT);
}

void UserProfileModel::onUnlockSocialError(const Error&) {
    reply(UserEvent::ON_UNLOCK_SOCIAL_ERROR);
}

void UserProfileModel::setBasicModel(const UserBasicContract* record) {
    if (record == nullptr || !record->globalUserId || !StringUtil::isTextValid(*record->globalUserId)) {
        throw Error(INVALID_BASIC);
    }
    // The first valid id binds the model: with "7" stored, a record for "7" passes and one for "8"
    // throws, so one user's data cannot overwrite another's. While the stored id is not valid
    // text, any valid id is taken.
    if (StringUtil::isTextValid(globalUserId_) && *record->globalUserId != globalUserId_) {
        throw Error(NEW_GLOBAL_USER_ID);
    }
    globalUserId_ = *record->globalUserId;
    setNickName(record->nickName);
}

void UserProfileModel::setAvatarModel(const UserAvatarContract* record) {
    if (record == nullptr) {
        throw Error(INVALID_AVATAR);
    }
    // Comes first because it can throw: a bad id then leaves the photos, level and flags
    // untouched.
    setBasicModel(record);
    if (record->photoBig) {
        photoBigUrl_ = *record->photoBig;
    }
    if (record->photoSmall) {
        photoSmallUrl_ = *record->photoSmall;
    }
    setPokerLevel(record->pokerLevel);
    allowOpenProfile_ = record->anonymous;
    isVip_ = record->vip;
    // Set last, so a record that throws does not make the model ready.
    isAvatarModelReady_ = true;
}

void UserProfileModel::setProfileModel(const UserProfileContract* record) {
    if (record == nullptr) {
        throw Error(INVALID_PROFILE);
    }
    setAvatarModel(record);
    setExperience(record->experience);
    if (record->bestCombo) {
        setBestCombo(*record->bestCombo);
    }
    setGamesPlayed(record->gamesPlayed);
    // The reference stays good across the setters below, because stats_ is made once and not
    // replaced afterwards.
    Statistics& stats = madeStats();
    stats.gamesWon = record->gamesWon;
    setMaxWin(record->maxWin);
    // Throws for NaN or a negative value. The avatar part, experience, combo and games are applied
    // by then; the fields below keep their former values.
    setReputation(record->reputation);
    stats.tourneysPlayed = record->tourneysPlayed;
    stats.tourneysWon = record->tourneysWon;
    stats.openedUsers = record->openedUsers;
    stats.viewers = record->viewers;
    stats.visitsInARowCounter = record->visitsInARowCounter;
    // NaN here means the record brought no counter; it is logged and counted as a first visit, so
    // readers get 1 and not NaN.
    if (std::isnan(stats.visitsInARowCounter)) {
        logger().fatal("setProfileModel():  visitsInARowCounter is NaN");
        stats.visitsInARowCounter = 1;
    }
    stats.groupMember = record->groupMember;
}

void UserProfileModel::setSocialAttributes(const SocialAttributesContract* attributes) {
    if (attributes == nullptr || !StringUtil::isTextValid(attributes->socialId) ||
        !StringUtil::isTextValid(attributes->socialType)) {
        throw Error(INVALID_SOCIAL);
    }
    // Both checks run before any write, so a refused record leaves the earlier social data as it
    // was.
    if (attributes->socialType == "GUEST" || attributes->socialType == "LOCAL") {
        throw Error(LOCAL_SOCIAL);
    }
    Statistics& stats = madeStats();
    stats.socialId = attributes->socialId;
    stats.socialType = attributes->socialType;
    // Asked when needed: the sign-in is made only once a run uses it, and a user model
    // may outlive it at the end of a run.
    if (const auto social = injector().tryGetInstance<server::ISocialService>()) {
        stats.link = social->composeSocialURL(attributes->socialId, attributes->socialType, attributes->link);
    } else if (attributes->link) {
        // With neither a service nor a link in the record, the link stored before stays.
        stats.link = *attributes->link;
    }
}

void UserProfileModel::onGetUserStatisticsModelResult(const UserStatisticsContract& record) {
    // The counts are widened from 32-bit integers to double without loss. Games won and tourneys
    // won are stored without a signal, the other three with one.
    setGamesPlayed(record.gamesPlayed);
    if (record.bestCombo) {
        setBestCombo(*record.bestCombo);
    }
    setMaxWin(record.maxWin);
    setGamesWon(record.gamesWon);
    setTourneysWon(record.tourneysWon);
}

void UserProfileModel::addOpenedProfile(const std::string& globalUserId, const std::string& nickName) {
    // An id already in the map gets the new nickname, not a second entry.
    madeStats().openedUsers[globalUserId] = nickName;
}

const std::string& UserProfileModel::nickName() const {
    return nickName_ ? *nickName_ : kEmpty;
}

void UserProfileModel::setNickName(const std::string& value) {
    // An unset optional differs from any string, so the first nickname emits even when it is
    // empty.
    if (nickName_ != value) {
        nickName_ = value;
        nicknameSignal_.emit();
    }
}

const UserProfileModel::Statistics& UserProfileModel::stats() const {
    // One block shared by every model without statistics. Reading through it gives NaN and empty
    // values and allocates nothing.
    static const Statistics none;
    return stats_ ? *stats_ : none;
}

UserProfileModel::Statistics& UserProfileModel::madeStats() {
    if (!stats_) {
        stats_ = std::make_unique<Statistics>();
    }
    return *stats_;
}

const std::string& UserProfileModel::bestCombo() const {
    return stats().bestCombo ? *stats().bestCombo : kEmpty;
}

void UserProfileModel::setBestCombo(const std::string& value) {
    // Compared through stats(), so the test itself creates no block.
    if (stats().bestCombo != value) {
        madeStats().bestCombo = value;
        bestComboSignal_.emit();
    }
}

void UserProfileModel::setNumber(double& field, double value, LazySignal<>& signal) {
    if (differs(field, value)) {
        // Stored before the signal, so a listener that reads the model back sees the new value.
        field = value;
        signal.emit();
    }
}

void UserProfileModel::setExperience(double value) {
    // The block is made before the comparison, so even a NaN experience creates it.
    setNumber(madeStats().experience, value, experienceSignal_);
}
void UserProfileModel::setGamesPlayed(double value) {
    setNumber(madeStats().gamesPlayed, value, gamesPlayedSignal_);
}
void UserProfileModel::setMaxWin(double value) {
    setNumber(madeStats().maxWin, value, maxWinSignal_);
}
void UserProfileModel::setPokerLevel(double value) {
    // The level lives outside Statistics, so an avatar record alone creates no block.
    setNumber(pokerLevel_, value, pokerLevelSignal_);
}

void UserProfileModel::setReputation(double value) {
    if (std::isnan(value) || value < 0) {
        throw Error(INVALID_REPUTATION);
    }
    reputation_ = value;
    // Emits even when the value is unchanged, and passes the whole value.
    reputationSignal_.emit(value);
}

void UserProfileModel::addReputation(double gain) {
    if (std::isnan(gain) || gain < 0) {
        throw Error(INVALID_REPUTATION);
    }
    reputation_ += gain;
    // Listeners get the gain, not the total: with 10 stored, a gain of 5 stores 15 and emits 5.
    reputationSignal_.emit(gain);
}

void UserProfileModel::destroy() {
    UserSubModel::destroy();
    // With the id gone, setBasicModel would accept any valid id again. The statistics, photos and
    // level are kept and stay readable.
    globalUserId_.clear();
    nicknameSignal_.reset();
    experienceSignal_.reset();
    bestComboSignal_.reset();
    gamesPlayedSignal_.reset();
    maxWinSignal_.reset();
    pokerLevelSignal_.reset();
    reputationSignal_.reset();
}

}  // namespace qx
