/*
 * Supplies the test environment of the table session: real game and table services on a manually
 * advanced runtime, with fakes at the edges. Requests of the three providers collect in one fake
 * client, and a test answers the newest one through the helpers, which feed the reply back into
 * the owning provider. Calls to neighbouring services go to one recording object instead. The game
 * service is wrapped so that its calls land in that same list, which lets a test check the order
 * across both.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/DelayedCall.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/pots/PotModel.h"
#include "table/session/game/GameService.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "theme/popups/IPromptManager.h"

namespace qx::table::test {

// Stands in for the user service. Each lookup builds a new User, so two calls with the same id
// return different objects; compare ids, not pointers.
class SessionUsers final : public IPokerUserService {
public:
    class User final : public IUserBaseModel {
    public:
        // The nickname follows from the id: "f1" becomes "nick_f1". It is built from the member,
        // because the parameter has already been moved from.
        explicit User(std::string id) : id_(std::move(id)), nick_("nick_" + id_) {}
        const std::string& globalUserId() const override { return id_; }
        const std::string& nickName() const override { return nick_; }
        void addGift(const std::shared_ptr<UserGiftItemModel>&) override {}

    private:
        // The order of these two matters: members are initialised as declared, and nick_ reads
        // id_.
        std::string id_, nick_;
    };
    // Separate from `guid` in RecordingNeighbours, which starts with the same text. A test that
    // plays another own user has to change both to keep them in step.
    std::string me = "me";
    std::shared_ptr<IUserBaseModel> getOrCreateUserModel(const std::string& id) override {
        return std::make_shared<User>(id);
    }
    bool isApplicationGlobalUserId(std::string_view id) const override { return id == me; }
    std::string applicationGlobalUserId() const override { return me; }
};

// Every neighbour of the table session in one recording fake; `calls` lists what was
// asked, in order.
class RecordingNeighbours final : public IBoardChatService,
                                  public IBoardChatUsersService,
                                  public ITableVideoService,
                                  public ICameraService,
                                  public ITourneyService,
                                  public ISnGTourneyGameService,
                                  public ILobbyService,
                                  public IEntryPointPopups,
                                  public IKeyDownBlocker,
                                  public ISessionUser,
                                  public theme::IPromptManager,
                                  public IHandFlowServices,
                                  public ICurrencyService,
                                  public IPlayerActionService {
public:
    // Entries are a call name plus, for some calls, an argument, such as "chat.subscribe 3".
    // RecordingGameService appends to this same vector, so clearing it also drops the noted game
    // calls.
    std::vector<std::string> calls;
    // Kept apart from `calls`, each as "icon: text", so a prompt does not show up in an expected
    // call sequence.
    std::vector<std::string> prompts;
    // Camera.
    std::string permission = GRANTED;
    bool cameraAvailable = true;
    // Permission requests stay open until the test invokes the stored answer itself; changing
    // `permission` answers none of them.
    std::vector<PermissionAnswer> permissionAsks;
    // Tourneys.
    bool tourneyAvailable = false;
    std::string status = "REGISTRATION";
    bool tourneyIsComingApproves = true;
    // Decides both takeSngPlace and validateRegisterSnG, so a test cannot fail just one of them
    // without changing it in between.
    bool sngSucceeds = true;
    // Seat releases ("validateFreePlayer"): answered at once unless held.
    bool holdLeave = false;
    // Read only when a release is answered at once. Held releases take their outcome from the
    // argument the test passes to answerRelease.
    bool leaveSucceeds = true;
    // Filled only while holdLeave is set. Entries are not removed when answered, so a test picks
    // the one it means.
    std::vector<ActionResponder> heldLeaves;
    // The player.
    std::string guid = "me";
    bool vip = false;
    double chipsAmount = 10000;
    bool banned = false;
    bool rebuy = true;
    // Table ids for which isSittingFriendAtTable says yes. Changing the set sends no event;
    // whoever caches the answer has to be told separately.
    std::set<std::int32_t> friendTables;
    // The own-record requests ("getPlayerByGuid").
    std::vector<ActionResponder> playerRequests;

    void note(std::string text) { calls.push_back(std::move(text)); }
    bool called(const std::string& text) const {
        // Compares whole entries: after "chat.subscribe 3", asking for "chat.subscribe" finds
        // nothing.
        return std::find(calls.begin(), calls.end(), text) != calls.end();
    }
    int count(const std::string& text) const {
        // Matches whole entries as well, which suits checks that something ran exactly once or not
        // at all.
        return static_cast<int>(std::count(calls.begin(), calls.end(), text));
    }

    void subscribe(std::int32_t id) override { note("chat.subscribe " + std::to_string(id)); }
    void unSubscribe(std::int32_t id) override { note("chat.unSubscribe " + std::to_string(id)); }
    void getChatBoardUsers(std::int32_t id) override { note("chatUsers.get " + std::to_string(id)); }
    void removeUserBoardActivityListener() override { note("chatUsers.removeActivity"); }
    void destroy() override { note("video.destroy"); }
    void stopFrameRateSensor() override { note("video.stopSensor"); }
    void removeAllFrames() override { note("video.removeAllFrames"); }
    std::string permissionStatus() const override { return permission; }
    bool isCameraAvailable() const override { return cameraAvailable; }
    std::string description() const override { return "fake camera"; }
    void requestPermission(PermissionAnswer answer) override {
        note("camera.request");
        // Noted first, then parked: the caller returns without an answer, as it would while the
        // user is still deciding.
        permissionAsks.push_back(std::move(answer));
    }
    void subscribeOnTourneyStatusTopic() override { note("tourney.subscribeStatus"); }
    void addSnGTourneyGameUpdateListeners(std::int32_t id, const std::shared_ptr<PokerGameModel>&) override {
        note("tourney.addListeners " + std::to_string(id));
    }
    void addGameNotificationHandler() override { note("tourney.addNotification"); }
    void removeOnGameNotification() override { note("tourney.removeNotification"); }
    void unSubscribeOnTourneyGameUpdate(std::int32_t id, const std::shared_ptr<PokerGameModel>&) override {
        note("tourney.unSubscribe " + std::to_string(id));
    }
    bool isTourneyAvailable() const override { return tourneyAvailable; }
    std::string tourneyStatus() const override { return status; }
    bool approveTourneyIsComing() override { return tourneyIsComingApproves; }
    void takeSngPlace(ISnGTourneyGameService::Done done) override {
        note("sng.takePlace");
        // Runs inside the call, so the caller's continuation finishes before takeSngPlace returns.
        // The note comes first, which places anything the continuation records after it.
        done(sngSucceeds);
    }
    void validateRegisterSnG(ISnGTourneyGameService::Done done) override {
        note("sng.validate");
        done(sngSucceeds);
    }
    void createLobby() override { note("lobby.create"); }
    void disposeLobbyAssets() override { note("lobby.disposeAssets"); }
    void disposeMiniGamesAssets() override { note("miniGames.disposeAssets"); }
    // Only the popup's class name is recorded; the event data is dropped.
    void showPopup(const std::string& popupClass, EventData) override { note("popup " + popupClass); }
    void setStopPropagation(bool value) override { note(value ? "keys.block" : "keys.free"); }
    std::string globalUserId() const override { return guid; }
    bool isVIP() const override { return vip; }
    // Writes the field that isVIP reads, so the change is visible at once, but leaves no entry in
    // `calls`.
    void setIsVIP(bool value) override { vip = value; }
    double chips() const override { return chipsAmount; }
    bool bannedForVideoBoard() const override { return banned; }
    bool isSittingFriendAtTable(std::int32_t id) const override { return friendTables.count(id) != 0; }
    bool rebuyOn() const override { return rebuy; }
    void showPrompt(const std::string& text, const std::string& icon) override {
        prompts.push_back(icon + ": " + text);
    }
    void reBuy(const std::shared_ptr<PokerGameModel>&) override { note("reBuy"); }
    void getUserStatistics() override { note("statistics"); }
    void getTourneyBlinds(const std::shared_ptr<PokerGameModel>&, IHandFlowServices::Done done) override {
        note("tourney.blinds");
        // Reports success before returning, like getTimeStartTourney below, so a hand flow runs on
        // without waiting for a test step.
        done(true);
    }
    void getTimeStartTourney(const std::shared_ptr<PokerGameModel>&, IHandFlowServices::Done done) override {
        note("tourney.startTime");
        done(true);
    }
    void prepareVideoService(const std::shared_ptr<PokerGameModel>&) override { note("video.prepare"); }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>&) override {
        note("video.checkConnection");
    }
    void startDeactivateWatch(double minutes) override {
        // The cast cuts off the fraction: 2.5 minutes is recorded as "deactivateWatch 2".
        note("deactivateWatch " + std::to_string(static_cast<int>(minutes)));
    }
    void trySendNotEnoughChipsEvent(const std::string&) override {}
    // The responder is dropped here and in the similar player actions below, so neither a result
    // nor an error follows. Code that waits for one keeps waiting.
    void doPlayerAction(int, double, ActionResponder, int) override { note("doPlayerAction"); }
    void getPlayerCards(const std::string&, ActionResponder, int) override { note("getPlayerCards"); }
    void increasePlayerBalance(int, double, ActionResponder) override { note("increasePlayerBalance"); }
    void showCards(bool) override { note("showCards"); }
    void movePlayerAway(int, ActionResponder) override { note("movePlayerAway"); }
    void movePlayerBack(int, ActionResponder) override { note("movePlayerBack"); }
    void reservePlayer(int, int, ActionResponder) override { note("reservePlayer"); }
    void takePlayer(std::uint32_t, double, ActionResponder) override { note("takePlayer"); }
    void freePlayer(std::uint32_t id, ActionResponder responder) override {
        // The entry says "validateFreePlayer" plus the id, not the name of this method; use that
        // text with called() and count().
        note("validateFreePlayer " + std::to_string(id));
        if (holdLeave) {
            heldLeaves.push_back(std::move(responder));
        } else {
            answerRelease(responder, leaveSucceeds);
        }
    }
    // Calls exactly one of the two handlers, and skips it if it is empty. Success delivers an
    // empty object, refusal an ActionError with code 3. It is static, so a test can also use it on
    // an entry of heldLeaves.
    static void answerRelease(const ActionResponder& responder, bool success) {
        if (success && responder.resultHandler) {
            responder.resultHandler(nlohmann::json::object());
        } else if (!success && responder.errorHandler) {
            responder.errorHandler(ActionError{3, "refused"});
        }
    }
    void getPlayerByGuid(const std::string& g, ActionResponder responder, int) override {
        note("getPlayerByGuid " + g);
        playerRequests.push_back(std::move(responder));
    }
    // Keeps the tag only; the player id does not appear in the entry.
    void sendTips(std::uint32_t, const std::string& tag) override { note("sendTips " + tag); }
};

// The neighbours around a table that every session test records: chat, video, camera,
// tourneys, lobby and the key blocker.
inline void mapTableNeighbours(inject::Injector& injector, const std::shared_ptr<RecordingNeighbours>& n) {
    // Each mapping points at the same object, so whichever interface the session resolves, its
    // calls end up in one ordered list.
    injector.map<IBoardChatService>().toValue(n);
    injector.map<IBoardChatUsersService>().toValue(n);
    injector.map<ITableVideoService>().toValue(n);
    injector.map<ICameraService>().toValue(n);
    injector.map<ITourneyService>().toValue(n);
    injector.map<ISnGTourneyGameService>().toValue(n);
    injector.map<ILobbyService>().toValue(n);
    injector.map<IKeyDownBlocker>().toValue(n);
}

// The real game service, with every call noted in order.
class RecordingGameService final : public IGameService {
public:
    RecordingGameService(std::shared_ptr<IGameService> real, std::vector<std::string>& calls)
        : real_(std::move(real)), calls_(calls) {}
    void getCurrentGame(std::int32_t id, Responder r, double t) override {
        // The note is written before the call is forwarded, here and in the other noted methods.
        // Whatever the real service triggers in the neighbours therefore stands after its cause.
        note("getCurrentGame");
        real_->getCurrentGame(id, std::move(r), t);
    }
    void getTablePlayers(std::int32_t id, Responder r, double t) override {
        note("getTablePlayers");
        real_->getTablePlayers(id, std::move(r), t);
    }
    void getGamePots(std::int32_t id, Responder r, double t) override {
        note("getGamePots");
        real_->getGamePots(id, std::move(r), t);
    }
    void subscribeOnGameTopic(std::int32_t id, Responder r) override {
        note("subscribeOnGameTopic");
        real_->subscribeOnGameTopic(id, std::move(r));
    }
    void unSubscribeOnGameTopic(std::int32_t id) override {
        note("unSubscribeOnGameTopic");
        real_->unSubscribeOnGameTopic(id);
    }
    void addGameUpdateListener(std::int32_t id, const std::shared_ptr<IGameUpdateListener>& l) override {
        note("addGameUpdateListener");
        real_->addGameUpdateListener(id, l);
    }
    void removeGameUpdateListener(std::int32_t id, const IGameUpdateListener* l) override {
        // Forwarded without a note, as are removePlayerUpdateListener, the two room-topic calls
        // and the two table update handler calls below. Expected sequences must not list them.
        real_->removeGameUpdateListener(id, l);
    }
    void addPlayerUpdateListener(std::int32_t id,
                                 const std::shared_ptr<IGamePlayerUpdateListener>& l) override {
        note("addPlayerUpdateListener");
        real_->addPlayerUpdateListener(id, l);
    }
    void removePlayerUpdateListener(std::int32_t id, const IGamePlayerUpdateListener* l) override {
        real_->removePlayerUpdateListener(id, l);
    }
    void addPlayerCardsUpdateListener(const std::shared_ptr<IGamePlayerCardsUpdateListener>& l) override {
        note("addPlayerCardsUpdateListener");
        real_->addPlayerCardsUpdateListener(l);
    }
    void addChipsTipListener(const std::shared_ptr<IGameTipsSendListener>& l) override {
        note("addChipsTipListener");
        real_->addChipsTipListener(l);
    }
    void addPlayerVideoBannedListener() override {
        note("addPlayerVideoBannedListener");
        real_->addPlayerVideoBannedListener();
    }
    void removeGameListeners(const PokerGameModel& m) override {
        note("removeGameListeners");
        real_->removeGameListeners(m);
    }
    void subscribeOnRoomUpdate(const std::string& a, const std::string& b, const std::string& c) override {
        real_->subscribeOnRoomUpdate(a, b, c);
    }
    void unSubscribeOnTable(const std::string& a, const std::string& b, const std::string& c) override {
        real_->unSubscribeOnTable(a, b, c);
    }
    void addTableUpdateListener(const void* owner, TableUpdateHandler h) override {
        real_->addTableUpdateListener(owner, std::move(h));
    }
    void removeTableUpdateHandler(const void* owner) override { real_->removeTableUpdateHandler(owner); }

private:
    // Adds the prefix, so a test looks for "games.getCurrentGame" and can tell game calls from
    // neighbour calls.
    void note(const char* call) { calls_.push_back(std::string("games.") + call); }
    std::shared_ptr<IGameService> real_;
    // A reference to a vector owned elsewhere, which has to stay alive for as long as calls are
    // made here.
    std::vector<std::string>& calls_;
};

// The application pieces of the table session on ManualRuntime: the game server's
// providers over one fake broker client, the maps of the context, the real game and
// table services, and the recording neighbours.
class SessionFixture {
public:
    // Declared first because later members are constructed with a reference to it. Members are
    // destroyed in reverse order, so it also outlives them.
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    // One client serves the three providers, so `sent` holds their requests in a single sequence
    // and its last element is the newest of all.
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<server::MediaProvider> media = std::make_shared<server::MediaProvider>(runtime);
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<SessionUsers> users = std::make_shared<SessionUsers>();
    std::shared_ptr<RecordingNeighbours> n = std::make_shared<RecordingNeighbours>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    // Needs the runtime, while the three maps below need the bus, the injector or this keeper, so
    // these members cannot be moved above what they use.
    inject::CommandKeeper keeper{runtime};
    inject::RelaxedEventMap relaxed{*bus};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    // Mutable because methods() is const and still fills it. A name is stored the first time a
    // request is seen and reused once the request has released its headers.
    mutable std::map<std::shared_ptr<server::IRequest>, std::string> names_;  // kept alive: no address reused

    SessionFixture() {
        for (server::Provider* p :
             {static_cast<server::Provider*>(game.get()), static_cast<server::Provider*>(media.get()),
              static_cast<server::Provider*>(pokerUser.get())}) {
            // Connects the provider to the fake client, which has to happen before a service sends
            // its first request.
            client.attach(*p);
        }
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        // The runtime is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object that was not allocated with new. Such
        // pointers must not be used after the fixture is gone.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<server::IGameProvider>().toValue(game);
        injector.map<server::IMediaProvider>().toValue(media);
        injector.map<server::IPokerUserProvider>().toValue(pokerUser);
        injector.map<IPokerUserService>().toValue(users);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<inject::CommandMap>().toValue(commands);
        injector.map<inject::RelaxedEventMap>().toValue(relaxed);
        injector.map<inject::DirectCommandMap>().toValue(direct);
        injector.map<ICardsFactory>().toValue(std::make_shared<CardsFactory>());
        injector.map<IPotsFactory>().toValue(std::make_shared<PotsFactory>());
        injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(runtime));
        // Has to be a singleton: current() reads the model from the same wrapper that the session
        // code fills.
        injector.map<PokerGameModelWrapper>().toSingleton();
        injector.map<ITableFactory>().toValue(std::make_shared<TableFactory>());
        injector.map<ITableService>().toSingleton<TableService>();
        // Runs before the game service is built below, since that service receives the injector
        // and can then find the neighbours in it.
        mapNeighbours();
        // Resolving IGameService yields the recording wrapper, with the real service reachable
        // only through it. Session code needs no change to be recorded.
        injector.map<IGameService>().toValue(
            std::make_shared<RecordingGameService>(std::make_shared<GameService>(injector), n->calls));
        // Short texts under the tags the session looks up, so that tests can compare prompts
        // literally. The last one keeps a "{0}" placeholder for an argument.
        texts->setStringByTag("Errors.tableLoadError", "load error");
        texts->setStringByTag("Errors.tableNotFound", "not found");
        texts->setStringByTag("Errors.errorMsgNoCamera", "no camera");
        texts->setStringByTag("prompt.videoBan.leaveGameBan", "{0} banned");
    }

    void mapNeighbours() {
        // The shared part is a free function of its own, so a test with another injector can map
        // just those neighbours.
        mapTableNeighbours(injector, n);
        injector.map<IEntryPointPopups>().toValue(n);
        injector.map<ISessionUser>().toValue(n);
        injector.map<theme::IPromptManager>().toValue(n);
        injector.map<IHandFlowServices>().toValue(n);
        injector.map<ICurrencyService>().toValue(n);
        // Player actions go to the recorder too, so calls such as takePlayer show up in `calls`
        // and not among the client's requests.
        injector.map<IPlayerActionService>().toValue(n);
    }

    // The method names of the requests sent so far (a request lets go of its headers
    // once answered, so they are noted before each answer).
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const auto& r : client.sent) {
            // The lookup inserts an empty name for a request not seen before, and the empty name
            // then triggers reading the headers. Known requests skip that step, so their names
            // survive the answer.
            auto& name = names_[r];
            if (name.empty()) {
                // A request whose headers are already gone when first seen is listed as "?", which
                // keeps the positions in the result equal to those in `sent`.
                name = r->headers() ? r->headers()->getText("method_name") : "?";
            }
            out.push_back(name);
        }
        return out;
    }
    // Needs at least one sent request; back() on an empty list is undefined. The same holds for
    // lastBody() and answer().
    std::string lastMethod() const { return methods().back(); }
    nlohmann::json lastBody() const { return client.sent.back()->message(); }
    // Anything not addressed to the game provider goes to the poker user provider, media requests
    // included. A test that answers a media request has to call that provider itself.
    server::Provider& providerOf(const server::IRequest& r) {
        if (r.destination() == std::string(server::GameProvider::DESTINATION)) {
            return *game;
        }
        return *pokerUser;
    }
    // Replies to the newest request only. Passing std::nullopt as the status builds a reply
    // without one, and any text other than "ok" can be given to play a failure.
    void answer(const nlohmann::json& body, std::optional<std::string> status = "ok") {
        // Called for its side effect: it stores the names while the headers are still there.
        methods();
        // A copy of the pointer, not a reference: handling the reply may send another request, and
        // the growing list could move its elements.
        const auto r = client.sent.back();
        providerOf(*r).onMessage(server::testing::replyTo(*r, std::move(status)), body.dump(), std::nullopt);
    }
    // The double braces make an object with one key, {"error": "bad"}, sent with the status
    // "error".
    void answerError() { answer({{"error", "bad"}}, "error"); }
    // A push of the game provider with its key and topic.
    void pushGame(int key, const nlohmann::json& body, const std::string& topic = {}) {
        // An empty topic is passed on as no topic at all, so the provider sees the difference
        // between a plain push and one for a topic such as "HOLDEM_REGULAR_ALL".
        game->onMessage(server::testing::push(key), body.dump(),
                        topic.empty() ? std::nullopt : std::optional<std::string>(topic));
    }
    // Answers the newest table-topic subscription.
    void subscribed(bool ok = true, int errorId = server::OperationError::ERROR_SUBSCRIBE) {
        // Needs a subscription to be present. `errorId` matters only when `ok` is false, and
        // `subscribed` of the client is left as it is, so a second call would answer the same
        // entry again.
        if (ok) {
            client.subscribed.back()->onSubscribeComplete();
        } else {
            client.subscribed.back()->onSubscribeError(server::OperationError(errorId));
        }
    }

    // Answers a join's subscription and snapshots in turn: a hand, the players, the pots.
    void answerSnapshots(const nlohmann::json& players,
                         const nlohmann::json& hand = nlohmann::json::object()) {
        // The order is fixed: each answer() replies to the newest request, so this relies on the
        // join sending the next one only after the previous reply.
        subscribed();
        // With the default empty hand the body is {} and has no "game" key, which stands for a
        // table without a running hand.
        answer(hand.empty() ? nlohmann::json::object() : nlohmann::json{{"game", hand}});
        answer({{"players", players}});
        answer({{"tablePots", nlohmann::json::array()}});
    }
    // Answers the join's request of the own record.
    void answerMe(const nlohmann::json& record) {
        // Calls the stored handler directly, bypassing the fake client, because getPlayerByGuid is
        // served by the recorder. The join must have asked for the record before this.
        n->playerRequests.back().resultHandler(nlohmann::json{{"player", record}});
    }
    std::shared_ptr<PokerGameModel> current() {
        // Asks the wrapper anew on each call, so the result follows a change of table; keep the
        // returned pointer to compare before and after.
        return injector.getInstance<PokerGameModelWrapper>()->pokerGameModel();
    }

    static nlohmann::json table(int id, int places = 9, bool video = false, const char* gameType = "REGULAR",
                                const char* pokerType = "HOLDEM") {
        // Pairs that start with a string turn the outer braces into a JSON object. Other fields
        // are overwritten afterwards, as in table(3) with ["usersCount"] = 6.
        return {{"id", id},
                {"minBlind", 50},
                {"minDeposit", 4000},
                {"pokerType", pokerType},
                {"gameType", gameType},
                {"fast", false},
                {"video", video},
                {"usersCount", 1},
                {"placesCount", places},
                {"name", "T"},
                {"averageStack", 100}};
    }
    static nlohmann::json player(const std::string& guid, int index, int status = 4, double balance = 1000) {
        // The cards start out with an empty text and a count of 0, and action and bet are 0 as
        // well, so a test sets only what it is about.
        return {{"guid", guid},
                {"index", index},
                {"status", status},
                {"action", 0},
                {"balance", balance},
                {"bet", 0},
                {"playerCards", {{"values", ""}, {"count", 0}}}};
    }
    std::shared_ptr<PokerGameModel> newModel(const nlohmann::json& tableJson) {
        // Built by the injector without a mapping, so each call gives a separate model with its
        // dependencies filled in. It is not put into PokerGameModelWrapper here.
        auto model = injector.instantiate<PokerGameModel>();
        TableContract contract{};
        records::DecodeReport report;
        // Takes the same JSON that a server reply would carry, so table() serves both uses. The
        // report is not checked, so a field that fails to decode does not stop the test at this
        // point.
        records::decodeInto(tableJson, contract, report);
        model->initGame(injector.getInstance<ITableFactory>()->getTableByContract(contract), false);
        return model;
    }
};

}  // namespace qx::table::test
