#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "social/realms/ISocial.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}

namespace qx::social {

class LocalStorageService;

// A user's social attributes as the server sends them.
struct SocialAttributesContract {
    std::optional<std::string> socialId;
    std::optional<std::string> socialType;
    std::optional<std::string> link;
};

// The current sign-in: at most one adapter, its answers turned into SocialEvents sent
// on this service, and the sign-in record kept in the encrypted store.
class SocialService : public QXEventDispatcher,
                      public ISocialAuthListener,
                      public ISocialAuthFromStoredListener,
                      public IGetMyUserSocialModelListener,
                      public IGetMyFriendsSocialModelListener {
public:
    static constexpr const char* STORAGE_KEY_PREFIX = "QXVAuthData_";
    static constexpr const char* SOCIAL_NULL = "Social must be non null";
    static constexpr const char* UNSUPPORTED_SOCIAL_TYPE = "Unsupported social type: ";
    static constexpr std::size_t NICKNAME_UNITS = 20;

    explicit SocialService(inject::Injector& injector);
    ~SocialService() override;

    void auth(const std::string& realm);
    void authFromStoredData();
    void getMyUserModel();
    void getMyFriends();
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener);
    void logout();

    bool isAuthorized() const;
    server::AuthData authData() const;
    std::string realm() const;
    std::string socialNetType() const;
    const std::optional<UserSocialModel>& userSocialModel() const;
    std::vector<std::string>& friendsIds() const;
    std::string userIdSocial() const;

    const std::string& storageKey() const { return storageKey_; }

    static std::optional<std::string> composeSocialURL(const SocialAttributesContract& contract);
    // The first units of the text counted in UTF-16, never half of a surrogate pair.
    static std::string cutToUtf16Units(const std::string& text, std::size_t units);

    // ISocialAuthListener
    void onAuthCompleteHandler(ISocial& social, const AuthSocialData& record) override;
    void onAuthErrorHandler(ISocial& social, const SocialFailure& error) override;
    void onAuthCancelHandler(ISocial& social) override;
    // ISocialAuthFromStoredListener
    void onUserAuthFromStoredCompleteHandler(ISocial& social, const AuthSocialData& record) override;
    void onUserAuthFromStoredErrorHandler(ISocial& social, const SocialFailure& error) override;
    // IGetMyUserSocialModelListener
    void onGetMyUserSocialModelResultHandler(ISocial& social, UserSocialModel& profile) override;
    void onGetMyUserSocialModelErrorHandler(ISocial& social, const SocialFailure& error) override;
    // IGetMyFriendsSocialModelListener
    void onGetMyFriendsSocialModelResultHandler(ISocial& social,
                                                const std::vector<std::string>& ids) override;
    void onGetMyFriendsSocialModelErrorHandler(ISocial& social, const SocialFailure& error) override;

private:
    ISocial& social() const;
    // Keeps the current adapter when it has the realm; false when none could be made.
    bool chooseSocial(const std::string& realm);
    void removeRecord();
    void send(const char* type);

    inject::Injector& injector_;
    std::shared_ptr<LocalStorageService> storage_;
    logging::LoggerPtr logger_;
    std::string storageKey_;
    // The adapters' sign-in dialogs listen to the back key: kept until they are gone.
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::unique_ptr<ISocial> social_;
    // Dropped adapters wait here: one may be answering inside its own call.
    std::vector<std::unique_ptr<ISocial>> dropped_;
};

}  // namespace qx::social
