/*
 * Runs the start-up and sign-in commands against a SocialHarness in which VK_MOBILE is served by a
 * scripted adapter and the other realms by the real factory. A test fills vkAnswers, vkMember and
 * vkProfileFails before signing in, because the factory copies them into each adapter it makes.
 * The commands are then judged by their outcome, by the application events in app, by the stored
 * record and by the log. Calls to the game server end in RecordingUserInfo, which keeps the
 * responder so that the test decides when and how the server replies.
 */
#include <gtest/gtest.h>

#include <deque>

#include "SocialHarness.h"
#include "base/ApplicationEvent.h"
#include "base/StartupErrors.h"
#include "core/events/EventDataOf.h"
#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"
#include "platform/storage/TempDir.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerEvent.h"
#include "social/commands/SocialCommands.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialBase.h"
#include "social/realms/SocialImplFactory.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Events = std::vector<std::string>;

// A network realm whose answers a test scripts: each auth takes the next answer.
class ScriptedSocial final : public SocialBase {
public:
    enum class Answer { Complete, Cancel, Error };
    // Taken from the front, one for each auth. An empty queue answers Error, so a sign-in the test
    // did not plan for cannot pass as a success.
    std::deque<Answer> answers;
    bool member = false;
    bool profileFails = false;

    using SocialBase::SocialBase;

    // The listener is called before auth returns, so a test can check the effects right after the
    // sign-in without advancing a runtime.
    void auth(ISocialAuthListener& listener) override {
        const Answer answer = answers.empty() ? Answer::Error : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        if (answer == Answer::Cancel) {
            listener.onAuthCancelHandler(*this);
        } else if (answer == Answer::Error) {
            listener.onAuthErrorHandler(*this, {"refused"});
        } else {
            AuthSocialData record;
            record.realm = realm();
            record.userId = "vk-1";
            record.token = "vk-secret-token";
            record.expiresInSeconds = 86400;
            // Set before the listener runs, so the adapter already has its auth data when the
            // service reacts to the completion.
            setSocialAuthData(record);
            listener.onAuthCompleteHandler(*this, record);
        }
    }
    // Accepts any record without a look at its contents or expiry.
    void authFromStoredData(const AuthSocialData& record, ISocialAuthFromStoredListener& listener) override {
        setSocialAuthData(record);
        listener.onUserAuthFromStoredCompleteHandler(*this, record);
    }
    void getMyUserModel(IGetMyUserSocialModelListener& listener) override {
        if (profileFails) {
            listener.onGetMyUserSocialModelErrorHandler(*this, {"no profile"});
            return;
        }
        UserSocialModel profile = createBaseSocialUserModel("VK");
        profile.userIdSocial = "vk-1";
        profile.nickName = "Vasya";
        // The model must be set first, because the listener is handed what
        // mutableUserSocialModel() points to and not the local profile.
        setUserModel(profile);
        listener.onGetMyUserSocialModelResultHandler(*this, *mutableUserSocialModel());
    }
    // There is no friends list to script: this realm always fails here, which the friends
    // command's test relies on.
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override {
        listener.onGetMyFriendsSocialModelErrorHandler(*this, {"no friends"});
    }
    // The id is ignored, so the answer depends on member alone.
    void groupIsMember(const std::string&, IIsGroupMemberSocialListener& listener) override {
        listener.isGroupMemberSocialListener(member);
    }
    std::string realm() const override { return "VK_MOBILE"; }
    std::string socialNetType() const override { return "VK"; }
};

// Hands out the test's scripted adapter for VK, the real adapters otherwise.
class ScriptedFactory final : public SocialImplFactory {
public:
    ScriptedFactory(inject::Injector& injector, std::function<std::unique_ptr<ISocial>()> vk)
        : SocialImplFactory(injector), vk_(std::move(vk)) {}
    std::unique_ptr<ISocial> getSocialInstanceByRealm(const std::string& realm) override {
        // vk_ runs on every request for the VK realm, so each one gets a newly made adapter with
        // the script as it stands at that moment.
        return realm == "VK_MOBILE" ? vk_() : SocialImplFactory::getSocialInstanceByRealm(realm);
    }

private:
    std::function<std::unique_ptr<ISocial>()> vk_;
};

// Stands in for the server's user service. It answers nothing by itself, so a command that waits
// for a reply stays running until the test calls the kept responder.
class RecordingUserInfo final : public server::IUserInfoService {
public:
    // Holds the latest request only. A test has to answer it before the next updateSocialProfile
    // replaces it.
    std::shared_ptr<server::IResponder> responder;
    nlohmann::json body;
    double timeOut = 0;
    int joins = 0;
    void updateSocialProfile(std::shared_ptr<server::IResponder> r, const nlohmann::json& user,
                             double t) override {
        responder = std::move(r);
        body = user;
        timeOut = t;
    }
    void joinSocialGroup() override { ++joins; }
    // The sign-in sends nothing else.
    void createUser(std::shared_ptr<server::IResponder>, double, const nlohmann::json&, bool) override {}
    void getMyUserInfo(std::shared_ptr<server::IResponder>, const std::string&, const std::string&,
                       const std::optional<std::string>&, double) override {}
    void updateTutorialStep() override {}
    void getUserAvatar(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserProfile(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserStatistics(std::shared_ptr<server::IResponder>, double) override {}
    void getUsersAvatarList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void unlockUserSocial(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUsersOnlineList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
};

class SocialCommandsTest : public ::testing::Test {
protected:
    SocialCommandsTest() {
        // The mapping is made before any test body runs, so the service finds the scripted factory
        // when it first needs an adapter.
        h.injector.map<SocialImplFactory>().toFactory([this](inject::Injector& injector) {
            return std::make_shared<ScriptedFactory>(
                injector, [this, &injector]() -> std::unique_ptr<ISocial> {
                    auto social = std::make_unique<ScriptedSocial>(injector);
                    // A copy: the adapter empties its own queue and vkAnswers keeps its contents.
                    // Changing the fixture's fields later does not reach an adapter that already
                    // exists.
                    social->answers = vkAnswers;
                    social->member = vkMember;
                    social->profileFails = vkProfileFails;
                    return social;
                });
        });
        h.injector.map<server::IUserInfoService>().toValue(userInfo);
    }

    // Runs the command as the command map would: it lives until it completes.
    template <class C>
    std::unique_ptr<C> run() {
        auto command = h.injector.instantiate<C>();
        // The command may still be running when this returns, so the caller has to hold the
        // pointer for as long as it wants the command to react.
        command->execute();
        return command;
    }

    // Plays the user's choice on the panel. The event is mapped under its base type in a child
    // injector, so the command can be given it while h.injector stays without an event mapping.
    // The command is destroyed at the end of its statement, so the sign-in has to answer within
    // execute.
    void choose(const std::string& realm) {
        auto child = h.injector.createChild();
        ApplicationEvent event(ApplicationEvent::ON_USER_SOCIAL_CHANGE, SocialChangeData{realm});
        child->mapEvent(typeid(events::Event), event);
        child->instantiate<SocialAuthTypeChangeCommand>()->execute();
    }

    SocialHarness h;
    std::deque<ScriptedSocial::Answer> vkAnswers;
    bool vkMember = false;
    bool vkProfileFails = false;
    std::shared_ptr<RecordingUserInfo> userInfo = std::make_shared<RecordingUserInfo>();
    // Declared after h because it listens on h's dispatcher, and destroyed before it for the same
    // reason. The recorded order of these four events is part of what the tests compare.
    EventRecorder app{h.dispatcher,
                      {ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, ApplicationEvent::SOCIAL_COMPLETE_AUTH,
                       ApplicationEvent::SOCIAL_ERROR_AUTH, ApplicationEvent::SOCIAL_CANCEL_AUTH}};
};

TEST_F(SocialCommandsTest, AStoredRecordSignsInWithoutThePanel) {
    // Leaves a record in h.store. The second harness then shares that store but has its own
    // service, as a later launch would.
    h.service().auth("LOCAL_MOBILE");
    SocialHarness next;
    next.store = h.store;
    // The injected classes get their store from this mapping, so it has to point to the shared one
    // before the step is made.
    next.injector.remap<storage::ISecureStore>().toValue(next.store);
    EventRecorder nextApp(next.dispatcher, {ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL});
    auto step = next.injector.instantiate<BootstrapSocialAuthCommand>();
    step->execute();
    ASSERT_TRUE(step->isCompleted());
    EXPECT_TRUE(step->outcome()->success);
    EXPECT_TRUE(nextApp.types.empty());
}

TEST_F(SocialCommandsTest, ASecondCopyOnTheStoreIsToldOfAParallelLaunchAndGoesNoFurther) {
    h.service().auth("LOCAL_MOBILE");
    storage::testing::TempDir dir;
    storage::FileKeyStore firstKeys(dir.file("device.key"));
    // Stays open to the end of the test, so the second store below meets a file that is already in
    // use.
    storage::EncryptedFileStore first(dir.file("device.store"), firstKeys);
    // Copies a valid record into the file. Without it the second launch would have no record to
    // sign in with, and its not being authorised would prove less.
    first.write(SocialHarness::STORAGE_KEY, *h.store->read(SocialHarness::STORAGE_KEY));

    SocialHarness next;
    storage::FileKeyStore keys(dir.file("device.key"));
    auto second = std::make_shared<storage::EncryptedFileStore>(dir.file("device.store"), keys);
    next.injector.remap<storage::ISecureStore>().toValue(second);
    EventRecorder told(next.dispatcher,
                       {server::ServerEvent::DESTROY_SESSION, ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL});
    auto step = next.injector.instantiate<BootstrapSocialAuthCommand>();
    step->execute();
    // Comparing the whole list also shows that the panel was not offered in place of the sign-in.
    EXPECT_EQ(told.types, Events{server::ServerEvent::DESTROY_SESSION});
    EXPECT_TRUE(step->isRunning()) << "the start-up goes no further";
    EXPECT_FALSE(next.service().isAuthorized());
}

TEST_F(SocialCommandsTest, WithoutARecordThePanelOffersTheRealmsAndWaitsForAChoice) {
    std::vector<std::string> offered;
    // Has to listen before the command runs, since the panel event is sent during execute.
    events::ScopedListener panel(h.dispatcher, ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                                 [&](events::Event& e) {
                                     for (const auto& type : dataOf<SocialAuthPanelData>(e)->authTypes) {
                                         offered.push_back(type.name());
                                     }
                                 });
    auto step = run<BootstrapSocialAuthCommand>();
    // VK_MOBILE is not among the offers, yet other tests pick it, because choose runs the change
    // command directly and does not consult this list.
    EXPECT_EQ(offered, (std::vector<std::string>{"LOCAL_MOBILE", "FB_MOBILE"}));
    EXPECT_TRUE(step->isRunning());
    choose("LOCAL_MOBILE");
    ASSERT_TRUE(step->isCompleted());
    EXPECT_TRUE(step->outcome()->success);
    EXPECT_EQ(app.types,
              (Events{ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, ApplicationEvent::SOCIAL_COMPLETE_AUTH}));
    EXPECT_NE(h.storedText().find("LOCAL_MOBILE"), std::string::npos);
}

TEST_F(SocialCommandsTest, TwoCancelsThenTheLocalRealmSignsInWithThatRealm) {
    // One answer for each of the two VK choices below. A cancel must leave the step waiting for
    // another choice.
    vkAnswers = {ScriptedSocial::Answer::Cancel, ScriptedSocial::Answer::Cancel};
    auto step = run<BootstrapSocialAuthCommand>();
    choose("VK_MOBILE");
    choose("VK_MOBILE");
    EXPECT_TRUE(step->isRunning());
    choose("LOCAL_MOBILE");
    ASSERT_TRUE(step->isCompleted());
    EXPECT_TRUE(step->outcome()->success);
    // The panel event appears once although three choices were made, so a cancel does not make the
    // step send it again.
    EXPECT_EQ(app.types,
              (Events{ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, ApplicationEvent::SOCIAL_CANCEL_AUTH,
                      ApplicationEvent::SOCIAL_CANCEL_AUTH, ApplicationEvent::SOCIAL_COMPLETE_AUTH}));
    EXPECT_EQ(nlohmann::json::parse(h.storedText()).at("realm"), "LOCAL_MOBILE");
}

TEST_F(SocialCommandsTest, ASignInErrorEndsTheStepWithTheUserAuthError) {
    vkAnswers = {ScriptedSocial::Answer::Error};
    auto step = run<BootstrapSocialAuthCommand>();
    choose("VK_MOBILE");
    ASSERT_TRUE(step->isCompleted());
    EXPECT_FALSE(step->outcome()->success);
    // Rethrowing is the way to reach the typed error. An exception of another type would pass this
    // catch and fail the test.
    try {
        std::rethrow_exception(step->outcome()->error);
    } catch (const SocialError& error) {
        EXPECT_EQ(error.errorID(), SocialError::USER_AUTH);
    }
    EXPECT_EQ(app.types.back(), ApplicationEvent::SOCIAL_ERROR_AUTH);
    // Later answers reach no handler of the finished step.
    choose("LOCAL_MOBILE");
    EXPECT_EQ(app.types.back(), ApplicationEvent::SOCIAL_ERROR_AUTH);
}

TEST_F(SocialCommandsTest, CancellingTheStepRemovesItsHandlers) {
    auto step = run<BootstrapSocialAuthCommand>();
    step->cancel();
    // The choice still runs its own command, but with the handlers gone no completion event
    // follows the panel event.
    choose("LOCAL_MOBILE");
    EXPECT_EQ(app.types, Events{ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL});
}

TEST_F(SocialCommandsTest, ProfileStepFailsWithTheProfileError) {
    struct Case {
        bool fails;
        bool success;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        vkAnswers = {ScriptedSocial::Answer::Complete};
        vkProfileFails = c.fails;
        // The first pass leaves the service signed in. Logging out and signing in again yields an
        // adapter that was made with the new vkProfileFails, as the old one keeps its copy of the
        // flag.
        if (h.service().isAuthorized()) {
            h.service().logout();
        }
        h.service().auth("VK_MOBILE");
        auto step = run<BootstrapGetMyUserSocialModelCommand>();
        ASSERT_TRUE(step->isCompleted());
        EXPECT_EQ(step->outcome()->success, c.success);
        if (!c.success) {
            try {
                std::rethrow_exception(step->outcome()->error);
            } catch (const SocialError& error) {
                EXPECT_EQ(error.errorID(), SocialError::GET_MY_USER_SOCIAL);
            }
        }
    }
}

TEST_F(SocialCommandsTest, ProfileUpdateNeverStopsTheStartUp) {
    h.service().auth("LOCAL_MOBILE");
    // The update sends the user's profile, so it is loaded before the first step runs. The guest
    // id expected in the body comes from it.
    h.service().getMyUserModel();
    enum class Reply { Result, Error, TimeOut };
    // All three replies must end in success, so the outcome cannot tell them apart. The warnings
    // checked after the loop show that the error and the timeout were noticed.
    for (Reply reply : {Reply::Result, Reply::Error, Reply::TimeOut}) {
        auto step = run<BootstrapUpdateSocialProfileCommand>();
        EXPECT_EQ(userInfo->timeOut, 5);
        EXPECT_EQ(userInfo->body.at("userIdSocial"), "TestGuest");
        // The step waits for the server here, as RecordingUserInfo has only stored the responder.
        EXPECT_TRUE(step->isRunning());
        if (reply == Reply::Result) {
            userInfo->responder->resultHandler(server::Result());
        } else if (reply == Reply::Error) {
            userInfo->responder->errorHandler(server::OperationError(server::OperationError::ERROR_STATUS));
        } else {
            userInfo->responder->timeOutHandler();
        }
        ASSERT_TRUE(step->isCompleted());
        EXPECT_TRUE(step->outcome()->success);
    }
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Warn, "Non critical time out error"));
    EXPECT_TRUE(h.log->contains(logging::LogLevel::Warn, "Non critical error: "));
}

TEST_F(SocialCommandsTest, GroupMembershipJoinsTheGroupAtTheServer) {
    // The count is taken over both passes: false adds nothing and true adds one, so a join sent
    // regardless of membership would give 2.
    for (bool member : {false, true}) {
        vkAnswers = {ScriptedSocial::Answer::Complete};
        vkMember = member;
        if (h.service().isAuthorized()) {
            h.service().logout();
        }
        h.service().auth("VK_MOBILE");
        h.service().getMyUserModel();
        auto step = run<CheckGroupIsMemberCommand>();
        ASSERT_TRUE(step->isCompleted());
        EXPECT_TRUE(step->outcome()->success);
    }
    EXPECT_EQ(userInfo->joins, 1);
}

TEST_F(SocialCommandsTest, FriendsErrorFailsWithoutAnError) {
    vkAnswers = {ScriptedSocial::Answer::Complete};
    h.service().auth("VK_MOBILE");
    auto step = run<GetMySocialFriendCommand>();
    ASSERT_TRUE(step->isCompleted());
    EXPECT_FALSE(step->outcome()->success);
    // A failed outcome with a null error is a valid combination for this step, so code reading the
    // outcome must test the pointer before rethrowing it.
    EXPECT_FALSE(step->outcome()->error);
    // ScriptedSocial puts this token in its auth record, so any log line that prints the whole
    // record would be caught.
    EXPECT_FALSE(h.logHolds("vk-secret-token"));
}

TEST_F(SocialCommandsTest, GuardsFollowTheSignIn) {
    EXPECT_FALSE(h.injector.instantiate<IsSocialAuthGuard>()->approve());
    EXPECT_TRUE(h.injector.instantiate<NeedAuthGuard>()->approve());
    h.service().auth("LOCAL_MOBILE");
    EXPECT_TRUE(h.injector.instantiate<IsSocialAuthGuard>()->approve());
    // The returned command is dropped at once, so the logout has to be finished when execute
    // returns.
    run<SocialLogoutCommand>();
    EXPECT_FALSE(h.service().isAuthorized());
    EXPECT_EQ(h.storedText(), "");
}

}  // namespace
}  // namespace qx::social
