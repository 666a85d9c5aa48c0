/*
 * Starts a whole application context on a hand-driven runtime, checks what its command and
 * mediator maps hold, and runs two core commands from input to result. AppContextFixture builds
 * the context either with the server wiring over fake network parts or with the no-server options.
 * The map tests take the first way and read the maps without dispatching anything; the core
 * command tests take the second and drive the run with touches and events. start has to run before
 * the context or the injector is used, and results that take time are read after runtime.advance.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/TypeName.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "resources/TempDir.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "theme/popups/PromptManager.h"
#include "theme/popups/PromptView.h"

namespace qx::app {
namespace {

namespace fs = std::filesystem;

// "Name" of "qx::table::Name".
std::string unqualified(std::type_index type) {
    const std::string name = inject::typeName(type);
    // The last "::" is the cut, so nested namespaces go in one step: in "qx::table::Name" it is
    // found at offset 9 and substr(11) leaves "Name". A name without "::" comes back whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Owns what the context is given. Members are destroyed in reverse order of declaration, so the
// context, declared last, goes first, while the runtime, stage, screen, console and fakes still
// exist. Keep it last when you add a member.
class AppContextFixture : public ::testing::Test {
protected:
    // The storage root is set before the context is built, so that files written from its start on
    // land in the temporary folder and not in a shared place.
    void start(bool withServer) {
        runtime.setStorageRoot(storage.root().string());
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), ""}};
        if (withServer) {
            // The lambda holds this, and the options move into the context, so the fixture has to
            // outlive the context; it does, since the context is its member. The wiring is the
            // application's own, and only the platform parts under it are fakes.
            options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform); };
        } else {
            // Replaces the options built above as a whole. Anything set on them before the branch
            // is lost here and has to be set again.
            options = testing::noServerOptions(PropertiesSource{std::string(Config::devConfig()), ""});
        }
        context = std::make_unique<ApplicationContext>(runtime, stage, &screen, console, std::move(options));
    }
    // Valid after start only: until then the context is null.
    inject::Injector& injector() { return context->context().injector(); }

    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    // pressBothCorners derives its scale from this size, so change the two together.
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    // Stands after the runtime because the fake HTTP client takes the runtime in its constructor.
    const ServerPlatform platform{
        std::make_shared<net::FakeTcpSocketFactory>(), std::make_shared<net::FakeHttpClient>(runtime),
        std::make_shared<sdk::FakeNetworkInformation>(), std::make_shared<sdk::RecordingUrlOpener>()};
    std::unique_ptr<ApplicationContext> context;
};

// The entries of the application's maps that the foundation, the shell, the server link,
// sign-in, user data, the table, its session, video and the table scene own, against the
// configurations as the desktop client applies them (with its server wiring).
class EventMapsTest : public AppContextFixture {
protected:
    void SetUp() override { start(true); }
};

// Looks each event type up in the command map and dispatches nothing, so no command runs. Missing
// pairs are gathered and compared once at the end, so one failure lists them all. The check goes
// one way: a command that is mapped but has no row here does not fail it.
TEST_F(EventMapsTest, EveryEventTypeRunsItsCommand) {
    // Both sides are plain text, with the command named as unqualified gives it. The test
    // therefore needs no header for each command, and a renamed class shows up as a missing row
    // instead of a compile error.
    struct Row {
        const char* type;
        const char* command;
    };
    // The types go to the map exactly as written, upper case included. Two types may share a
    // command, as on_restore_reserved_place and on_take_place do with TakePlaceCommand.
    const std::vector<Row> rows = {
        // Life cycle, session, language and log.
        {"init_application", "InitApplicationWrapperCommand"},
        {"destroy_session", "DestroySessionCommand"},
        {"try_to_reconnect_again", "ServerReconnectCommand"},
        {"change_language", "ChangeLanguageCommand"},
        {"save_log_file", "SaveLogToFileCommand"},
        {"on_user_social_change", "SocialAuthTypeChangeCommand"},
        {"on_user_logout", "LogoutCommand"},
        // Tables and the game.
        {"enter_game", "EnterGameCommand"},
        {"leave_game", "LeaveGameCommand"},
        {"restore_game_after_reconnect", "RestoreGameAfterReconnectCommand"},
        {"get_room_tables", "GetRoomBudgetTablesCommand"},
        {"get_table_by_id", "GetTableByIdCommand"},
        {"take_look_like_tables", "TakeLookLikeTablesCommand"},
        {"goto_friend_table", "GoToFriendTableCommand"},
        {"on_restore_reserved_place", "TakePlaceCommand"},
        {"on_take_place", "TakePlaceCommand"},
        {"on_leave_place", "LeavePlaceCommand"},
        {"player_do_action", "DoPlayerActionCommand"},
        {"simulate_game", "SimulateGameCommand"},
        // Live video.
        {"get_stream_by_player_index", "GetStreamByPlayerIndexCommand"},
        {"claim_video_user", "ClaimVideoUserCommand"},
        {"anonse_stream_play", "AnnounceStreamPlayer"},
        {"camera_error", "CameraErrorCommand"},
        {"get_all_active_streams", "GetAllActiveStreamsCommand"},
        // Users, friends and ratings.
        {"get_user_avatar_model", "GetUserAvatarModelCommand"},
        {"get_user_profile_model", "GetUserProfileCommand"},
        {"get_full_user_profile", "GetFullUserProfileCommand"},
        {"unlock_social_profile", "UnlockUserSocialCommand"},
        {"on_user_change_nickname_request", "ChangeNickNameCommand"},
        {"on_user_change_anonymity_request", "ChangeAnonymityCommand"},
        {"ON_GET_USERS_ONLINE", "GetUsersOnlineCommand"},
        {"get_user_top", "GetUserTopCommand"},
        {"ask_for_friendship", "AskForFriendshipCommand"},
        {"on_cancel_friendship", "CancelFriendshipCommand"},
        // Chat.
        {"send_message", "SendMessageCommand"},
        {"send_private_message", "SendPrivateMessageCommand"},
        {"open_private_chat_popup", "OpenPrivateChatTopicCommand"},
        {"get_private_message_history", "GetPrivateMessageHistoryCommand"},
        {"on_new_private_message", "PrivateMessageNotificationCommand"},
        // Bonuses, the wheel, gifts, respects, achievements and collections.
        {"on_collect_bonus", "CollectBonusCommand"},
        {"on_wheel_spin", "WheelSpinCommand"},
        {"get_user_gifts", "GetUserGiftsCommand"},
        {"subscribe_on_accept_gift", "SubscribeOnAcceptGiftCommand"},
        {"delete_user_gift", "DeleteUserGiftCommand"},
        {"send_gift", "SendGiftCommand"},
        {"get_user_collections", "GetUserCollectionsCommand"},
        {"on_exchange_collections", "ExchangeCollectionCommand"},
        {"get_user_respects", "GetUserRespectsCommand"},
        {"get_available_respects", "GetUserAvailableRespectsCommand"},
        {"send_respect", "SendRespectCommand"},
        {"get_user_achievements", "GetUserAchievementsCommand"},
        // Market, currencies and VIP.
        {"exchange_currency", "ExchangeCurrencyCommand"},
        {"become_vip", "BecomeVIPCommand"},
    };
    const inject::CommandMap& commands = context->context().commandMap();
    std::vector<std::string> unmapped;
    for (const Row& row : rows) {
        std::vector<std::string> names;
        // An event type can have several commands. The row passes if its own is among them at any
        // position, and an empty list makes the row count as unmapped.
        for (const std::type_index& command : commands.commandsFor(row.type)) {
            names.push_back(unqualified(command));
        }
        if (std::find(names.begin(), names.end(), row.command) == names.end()) {
            unmapped.push_back(std::string(row.type) + " -> " + row.command);
        }
    }
    EXPECT_THAT(unmapped, ::testing::IsEmpty());
}

// Compares the pair of view and mediator as one text, so a view with a different mediator is
// reported just like a view with none. As above, mappings without a row pass unnoticed, and
// namespaces play no part in the comparison.
TEST_F(EventMapsTest, EveryViewGetsItsMediator) {
    struct Row {
        const char* view;
        const char* mediator;
    };
    const std::vector<Row> rows = {
        // Shell and start-up.
        {"SceneRoot", "SceneRootMediator"},
        {"MainViewContainer", "MainViewContainerMediator"},
        {"PreloaderView", "PreloaderViewMediator"},
        {"PreloaderProgressView", "PreloaderProgressViewMediator"},
        // Session notices.
        {"GameBanPopupView", "GameBanPopupViewMediator"},
        {"PopupTechnicalWorksView", "PopupTechnicalWorksViewMediator"},
        {"PopupDestroySession", "PopupDestroySessionMediator"},
        // Sign-in.
        {"SocialAuthPanel", "SocialAuthPanelMediator"},
        // User data and ratings: the binding runs the popup's mediator.
        {"PopupTopView", "PopupTopViewMediatorBinding"},
        // Table session.
        {"PopupBuyInView", "PopupBuyInViewMediator"},
        {"PopupRebuyView", "PopupRebuyViewMediator"},
        {"TestGameView", "TestGameViewMediator"},
        // Live video and avatars.
        {"Avatar", "AvatarMediator"},
        {"GameAvatar", "GameAvatarMediator"},
        {"AvatarGiftView", "AvatarGiftViewMediator"},
        {"PopupClaimVideo", "PopupClaimVideoMediator"},
        // Table scene: the seats' mediators bind the seat logic to the mediator map.
        {"PlaceView", "PlaceViewMediatorBinding"},
        {"VideoPlaceView", "VideoPlaceViewMediatorBinding"},
        {"NewTableView", "NewTableViewMediatorBinding"},
        {"BoardCardsComponent", "BoardCardsComponentMediatorBinding"},
        {"CroupierBanksView", "CroupierBanksViewMediatorBinding"},
        {"ActionPanelView", "ActionPanelViewMediatorBinding"},
        {"GameSidePanelView", "GameSidePanelViewMediator"},
        {"ReportsView", "ReportsViewMediator"},
        // Rewards.
        {"PopupDailyBonusView", "PopupDailyBonusViewMediator"},
        // Profile screens.
        {"PopupUserProfile", "PopupUserProfileMediator"},
        {"ProfileView", "ProfileViewMediator"},
        {"GiftsView", "GiftsViewMediator"},
        {"AchievementsView", "AchievementsViewMediator"},
        {"PopupAchievementItemView", "PopupAchievementItemViewMediator"},
        {"OpenedProfilesView", "OpenedProfilesViewMediator"},
        {"CollectionsView", "CollectionsViewMediator"},
        {"PopupCollectionItemView", "PopupCollectionItemViewMediator"},
        {"BlackListView", "BlackListViewMediator"},
        {"PopupScreenshotView", "PopupScreenshotViewMediator"},
        {"PopupInviteFriendAfterReceiveLevel", "PopupInviteFriendAfterReceiveLevelMediator"},
        {"FriendsView", "FriendsViewMediator"},
        {"PopupAddFriendView", "PopupAddFriendViewMediator"},
        {"PopupRemoveFriendView", "PopupRemoveFriendViewMediator"},
        {"PopupUnlockUserSocialView", "PopupUnlockUserSocialViewMediator"},
    };
    std::vector<std::string> mapped;
    // The map is turned into text once, in the same "View -> Mediator" form as the rows, for
    // example "Avatar -> AvatarMediator", and each row then searches that list.
    for (const auto& [view, mediator] : context->context().mediatorMap().mappings()) {
        mapped.push_back(unqualified(view) + " -> " + unqualified(mediator));
    }
    std::vector<std::string> unmapped;
    for (const Row& row : rows) {
        const std::string entry = std::string(row.view) + " -> " + row.mediator;
        if (std::find(mapped.begin(), mapped.end(), entry) == mapped.end()) {
            unmapped.push_back(entry);
        }
    }
    EXPECT_THAT(unmapped, ::testing::IsEmpty());
}

// The two commands of the core as a player reaches them, on a run without a server.
class CoreCommandsTest : public AppContextFixture {
protected:
    // The toasts are texts.
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }
    // The order matters: the tap on the local realm is arranged before time moves, so that a
    // sign-in panel coming up during the 2000 ms is answered and the run gets on to the lobby.
    void SetUp() override {
        start(false);
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        runtime.advance(2000);  // to the lobby
    }
    // One finger held in each bottom corner for the gesture's two seconds.
    void pressBothCorners() {
        // Touches are given in stage units, so the pixel points are divided by k: (1270, 710)
        // becomes about (564.4, 315.6). Each finger is 10 pixels from the bottom edge and 10 from
        // its side.
        const double k = 2.25;  // screen pixels per stage unit at 1280 x 720
        // Read before time moves. The end touches carry t + 2100, which matches the 2100 ms the
        // runtime advances in between, so touch stamps and runtime agree.
        const auto t = runtime.millisecondsSinceStart();
        stage.processTouch(1, scene::TouchPhase::Began, {10 / k, 710 / k}, t);
        stage.processTouch(2, scene::TouchPhase::Began, {1270 / k, 710 / k}, t);
        runtime.advance(2100);
        stage.processTouch(1, scene::TouchPhase::Ended, {10 / k, 710 / k}, t + 2100);
        stage.processTouch(2, scene::TouchPhase::Ended, {1270 / k, 710 / k}, t + 2100);
        // Leaves time for what the gesture set off, so callers can read the folder and the prompts
        // straight away.
        runtime.advance(100);
    }
    // A missing folder gives an empty list; without the exists check the iterator would throw. The
    // order of the entries is not fixed, so callers should count them or take the only one.
    std::vector<fs::path> logFiles() const {
        std::vector<fs::path> files;
        const fs::path folder = fs::path(runtime.storagePath(runtime::StorageLocation::Data)) / "qx-log";
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                files.push_back(entry.path());
            }
        }
        return files;
    }
    // Shows the prompts on the manager's stack at this moment; one that has already left it is not
    // listed.
    std::vector<std::string> prompts() {
        std::vector<std::string> texts;
        for (const theme::PromptView* view : injector().getInstance<theme::PromptManager>()->stack()) {
            texts.push_back(view->label());
        }
        return texts;
    }
};

TEST_F(CoreCommandsTest, TheLogGestureWritesTheBufferToAFileAndEmptiesIt) {
    // A precondition: the word must be in the buffer now, or finding it later in the file and no
    // longer in the buffer would prove nothing.
    ASSERT_NE(context->logBuffer().localeCache().find("initApplication"), std::string::npos);
    pressBothCorners();
    const auto files = logFiles();
    ASSERT_EQ(files.size(), 1u);
    // rfind with a start of 0 can match at offset 0 only, so this tests how the name begins. The
    // same form is used on the content below.
    EXPECT_EQ(files[0].filename().string().rfind("VERizozi1Zud_", 0), 0u) << files[0];
    std::ifstream in(files[0]);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.rfind("logFile: ", 0), 0u);
    EXPECT_NE(content.find("\nSession ID: null\n"), std::string::npos) << "no server session";
    EXPECT_NE(content.find("\nVersionSDK: -\n"), std::string::npos);
    EXPECT_NE(content.find("initApplication"), std::string::npos) << "the buffer follows the header";
    EXPECT_EQ(context->logBuffer().localeCache().find("initApplication"), std::string::npos) << "emptied";
    EXPECT_THAT(prompts(), ::testing::Contains("Complete save log to file..."));

    // Within ten seconds a second gesture writes nothing, and the entry is back for later.
    pressBothCorners();
    EXPECT_EQ(logFiles().size(), 1u);
    EXPECT_TRUE(context->context().commandMap().hasMappingsFor("save_log_file"));
    // Ten full seconds on top of what the second gesture took, so the pause is over whichever of
    // the two gestures it is counted from.
    runtime.advance(10'000);
    pressBothCorners();
    // Two files also show that the later save has a name of its own and did not overwrite the
    // first.
    EXPECT_EQ(logFiles().size(), 2u);
}

// The two halves depend on each other: the bad code is tried while German is in use, so the test
// can tell "unchanged" from "back to the first language".
TEST_F(CoreCommandsTest, ChangeLanguageSwitchesTextsAndSettingOrReportsABadCode) {
    auto device = injector().getInstance<locale::IDeviceService>();
    auto texts = injector().getInstance<locale::ILocaleUtil>();
    // The phrase is remembered instead of written out, so the test survives a rewording. It does
    // need this phrase to differ between the two languages.
    const std::string english = texts->getPhrase("errors.auth");
    std::vector<std::string> announced;
    // The listener stays for the whole test, so the count runs on over both changes: 1 after "de",
    // and still 1 after "xx".
    context->dispatcher().addEventListener(ApplicationEvent::ON_LANGUAGE_CHANGED,
                                           [&](events::Event& e) { announced.push_back(e.type()); });

    context->dispatcher().dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CHANGE_LANGUAGE,
                                                                   locale::ChangeLanguageData{"de"});
    runtime.advance(1000);
    EXPECT_EQ(device->currentLocaleCode(), "de");
    EXPECT_NE(texts->getPhrase("errors.auth"), english);
    EXPECT_EQ(
        injector().getInstance<device::SettingsManager>()->getSettingValue(device::SettingName::LANGUAGE),
        device::SettingValue("de"));
    EXPECT_EQ(announced.size(), 1u);

    // Taken after the good change as the reference for the bad one, which has to leave the locale,
    // the phrase and the count as they are and add only a prompt.
    const std::string german = texts->getPhrase("errors.auth");
    context->dispatcher().dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CHANGE_LANGUAGE,
                                                                   locale::ChangeLanguageData{"xx"});
    runtime.advance(1000);
    EXPECT_EQ(device->currentLocaleCode(), "de");
    EXPECT_EQ(texts->getPhrase("errors.auth"), german);
    // The expected message is looked up in the language now in use, so it is the German text here.
    EXPECT_THAT(prompts(), ::testing::Contains(texts->getPhrase("Errors.changeLanguage")));
    EXPECT_EQ(announced.size(), 1u);
}

}  // namespace
}  // namespace qx::app
