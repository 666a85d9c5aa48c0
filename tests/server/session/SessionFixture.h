/*
 * Builds a complete session in one process: the real session services, joined by an injector, with
 * fakes for the broker, the web endpoint and the application around them. A request goes from a
 * service through its provider to the recording client, and the test sends the answer back through
 * the same provider. Posted work and timers wait until the test advances the manual runtime, so
 * the order of events is fixed. Commands are started through run(), and their outcome is kept in
 * an object that outlives them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/ApplicationProperties.h"
#include "base/StartupErrors.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/connection/ConnectionError.h"
#include "server/connection/ConnectionEvent.h"
#include "server/connection/IConnectionService.h"
#include "server/operations/Request.h"
#include "server/providers/IUserProvider.h"
#include "server/session/AuthService.h"
#include "server/session/KeepAliveService.h"
#include "server/session/Neighbours.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerAuthModel.h"
#include "server/session/SessionCommands.h"
#include "server/session/SessionFakes.h"
#include "support/TestProperties.h"

namespace qx::server::testing {

// The broker client of the fake connection: keeps every request with what it
// carried when it went out (a request forgets its headers once disposed).
class RecordingClient final : public IProviderClient {
public:
    // The body and headers are stored beside the request for reading later. The shared pointer
    // also keeps the request alive until the list is cleared.
    struct Sent {
        std::string method;
        nlohmann::json body;
        Headers headers;
        std::shared_ptr<IRequest> request;
    };
    void send(const std::shared_ptr<IRequest>& request) override {
        if (runtime != nullptr) {
            request->setTimeRequest(
                runtime->millisecondsSinceStart());  // published now, as the RPC client marks it
        }
        Sent s{{}, request->message(), {}, request};
        // A request without headers is still recorded, but under an empty method name.
        if (request->headers() != nullptr) {
            s.headers = *request->headers();
            s.method = s.headers.getText("method_name");
        }
        sent.push_back(std::move(s));
        // Called after the record is stored, so a handler already finds it in sent. The reference
        // is meant for the duration of the call: another send can move the vector's elements.
        if (onSend) {
            onSend(sent.back());
        }
    }
    void subscribe(const std::shared_ptr<ISubscribe>&) override {}
    void unSubscribe(const std::shared_ptr<IUnSubscribe>&) override {}
    void close() override { connected = false; }
    bool isConnected() const override { return connected; }
    SendHeaders sendHeaders() const override { return shared; }
    void attach(Provider& provider) {
        // The provider gets a plain pointer to this client, so the client has to outlive the
        // providers attached to it.
        provider.setProviderClientFactory([this] { return this; });
    }

    bool connected = false;
    SendHeaders shared;
    std::vector<Sent> sent;
    runtime::IRuntime* runtime = nullptr;
    std::function<void(const Sent&)> onSend;
};

// The connection service without a broker: connect records the attempt, the test
// opens or fails it; providers go to one fake client.
class FakeConnectionService final : public events::EventDispatcher, public IConnectionService {
public:
    void connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) override {
        // A refused attempt throws before anything is recorded, so connects counts accepted
        // attempts alone.
        if (connected) {
            throw ConnectionError("Already connected");
        }
        ++connects;
        lastParameters = parameters;
        lastQueue = replyQueue;
        if (autoOpen && runtime != nullptr) {
            // Opening is posted so that connect() returns first, as with a real broker. The flag
            // is checked again on that turn, because a test may have called open() in the meantime
            // and CONNECTED must not be raised twice.
            runtime->post([this] {
                if (!connected) {
                    open();
                }
            });
        }
    }
    void prepare(const amqp::ConnectionParameters& parameters) override { prepared.push_back(parameters); }
    void dropPrepared() override { ++droppedPrepared; }
    // The providers are told but stay in the list, so they are still found by name after a
    // reconnect. No event is raised.
    void disconnect() override {
        ++disconnects;
        connected = false;
        // The client has a flag of its own, which has to change together with the one above.
        client.connected = false;
        for (const auto& p : providers) {
            p->disconnect();
        }
    }
    void addProvider(std::shared_ptr<Provider> provider, const ProviderType* = nullptr) override {
        client.attach(*provider);
        // The name is read before the pointer is moved into the list, since the pointer is empty
        // afterwards. The list of names keeps the order of registration and would show a
        // duplicate.
        registered.push_back(provider->name());
        providers.push_back(std::move(provider));
    }
    using IConnectionService::addProvider;
    std::shared_ptr<Provider> getProvider(const std::string& name) const override {
        for (const auto& p : providers) {
            if (p->name() == name) {
                return p;
            }
        }
        return nullptr;
    }
    bool hasProvider(const std::string& name) const override { return getProvider(name) != nullptr; }
    // Gives out the client's own headers, so what the session sets on the connection is what the
    // client hands out for requests.
    SendHeaders& sendHeaders() override { return client.shared; }
    void setConnectionTimeOutSeconds(double seconds) override { timeOutSeconds = seconds; }
    bool isConnected() const override { return connected; }
    void setLogger(logging::LoggerPtr) override {}

    using events::EventDispatcher::addEventListener;
    using events::EventDispatcher::removeEventListener;

    // The broker accepted the attempt.
    void open() {
        // Both flags are set before the event, so a listener that sends something on CONNECTED
        // finds the connection up.
        connected = true;
        client.connected = true;
        raise(ConnectionEvent::CONNECTED);
    }
    // Sends an event without touching the flags: a raised CONNECTION_CLOSE leaves connected as it
    // was. The event object lives on the stack, so a listener must not keep a reference to it.
    void raise(const char* type) {
        ConnectionEvent event(type);
        dispatchEvent(event);
    }
    // Lost without a disconnect call: the socket went.
    void drop() {
        // Clears the flags and does nothing else. There is no event, no count in disconnects, and
        // the providers are not told.
        connected = false;
        client.connected = false;
    }

    RecordingClient client;
    bool connected = false;
    int connects = 0;
    int disconnects = 0;
    double timeOutSeconds = 0;
    amqp::ConnectionParameters lastParameters;
    std::vector<amqp::ConnectionParameters> prepared;
    int droppedPrepared = 0;
    std::string lastQueue;
    std::vector<std::string> registered;
    std::vector<std::shared_ptr<Provider>> providers;
    // Takes effect together with a runtime, because the opening is a posted turn.
    bool autoOpen = false;
    runtime::IRuntime* runtime = nullptr;
};

// The session's services on manual time, a fake connection and a fake web endpoint.
class SessionFixture : public ::testing::Test {
public:
    SessionFixture() {
        // The settings are filled in before the services that read them can be created.
        properties->prepareConfigs(qx::testing::SessionProperties{.host = "127.0.0.1",
                                                                  .port = 5999,
                                                                  .login = "poker-serv",
                                                                  .password = "pw",
                                                                  .virtualHost = "poker",
                                                                  .lookupUrl = "http://127.0.0.1:8765/queue"}
                                       .text());
        injector.map<runtime::IRuntime>().toValue(runtime);
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<IConnectionService>().toValue(connection);
        injector.map<ISocialService>().toValue(social);
        injector.map<IUserApplicationModel>().toValue(user);
        // Takes the fake connection itself, so createUser is recorded in the same list as the
        // other requests.
        injector.map<IUserInfoService>().toValue(std::make_shared<UserInfoOnProvider>(*connection));
        injector.map<ISignInTracker>().toValue(tracker);
        injector.map<net::IHttpClient>().toValue(http);
        // Singletons, so the queue name a test stores in ServerAuthModel is the one that the
        // commands and RemoteService read.
        injector.map<ServerAuthModel>().toSingleton<ServerAuthModel>();
        injector.map<RemoteService>().toSingleton<RemoteService>();
        injector.map<AuthService>().toSingleton<AuthService>();
        injector.map<IKeepAliveService>().toSingleton<KeepAliveService>();
        injector.map<ILogoutService>().toSingleton<LogoutService>();
        connection->client.shared.messageType(2);
        // The client stamps requests with this clock and the connection posts its automatic
        // opening on it. With a null pointer both would leave that out.
        connection->client.runtime = &runtime;
        connection->runtime = &runtime;
    }

    // What a command run by the keeper ended with; the keeper frees the command a
    // turn after it completes, so tests read this instead.
    struct Ran {
        // Empty while the command is still running, which is what completed() tests.
        std::optional<inject::CommandOutcome> outcome;
        inject::AsyncCommand* command = nullptr;  // valid until it completes
        bool completed() const { return outcome.has_value(); }
        // Also false while the command is running, so a test for failure has to check completed()
        // first.
        bool success() const { return outcome && outcome->success; }
    };

    // Runs a command as the command map does.
    template <class C>
    std::shared_ptr<Ran> run() {
        // Shared with the completion callback, which may be called long after this function has
        // returned.
        auto ran = std::make_shared<Ran>();
        // A child injector for this one command. It is handed to the keeper together with the
        // command.
        auto child = injector.createChild();
        auto command = child->instantiate<C>();
        // A command that is not an AsyncCommand has no completion callback, so its Ran stays
        // without an outcome.
        if constexpr (std::is_base_of_v<inject::AsyncCommand, C>) {
            ran->command = command.get();
            // Registered before the command is started, because some commands complete inside
            // keeper.run().
            command->registerCompleteCallback([ran](const inject::CommandOutcome& o) {
                ran->outcome = o;
                // Cleared here because the keeper frees the command soon after.
                ran->command = nullptr;
            });
        }
        keeper.run(std::move(child), std::move(command));
        return ran;
    }

    // The id of the ServerError a failed command gave; 0 with none, -1 for another error.
    static int errorIdOf(const Ran& ran) {
        try {
            if (ran.outcome && ran.outcome->error) {
                // An exception_ptr gives no direct access to what it holds, so it is thrown again
                // and sorted by type below.
                std::rethrow_exception(ran.outcome->error);
            }
        } catch (const DataError& e) {
            return e.errorID();
        } catch (...) {
            return -1;
        }
        return 0;
    }

    // Connects the way the start-up does: the name is there, the broker opens.
    void connectOpen() {
        // The name has to be stored before connect(), which passes it on to the connection.
        injector.getInstance<ServerAuthModel>()->setReplyQueue("reply.q");
        injector.getInstance<RemoteService>()->connect();
        // Opens at once even when automatic opening is on. The posted opening then finds the
        // connection up and does nothing.
        connection->open();
    }

    // Null until a provider of that name has been registered, which happens after the first
    // successful connect.
    std::shared_ptr<Provider> provider(const std::string& name) { return connection->getProvider(name); }
    std::vector<RecordingClient::Sent>& sent() { return connection->client.sent; }
    // The last request sent with this method name.
    std::shared_ptr<IRequest> lastSent(const std::string& method) {
        const RecordingClient::Sent* s = lastSentRecord(method);
        return s != nullptr ? s->request : nullptr;
    }
    // Searches from the end, so the latest of several requests with this name is found. The
    // pointer goes into the vector and is invalid after the next send or clear; lastSent() returns
    // a shared pointer that stays valid.
    const RecordingClient::Sent* lastSentRecord(const std::string& method) {
        for (auto it = sent().rbegin(); it != sent().rend(); ++it) {
            if (it->method == method) {
                return &*it;
            }
        }
        return nullptr;
    }
    int sentCount(const std::string& method) {
        int n = 0;
        for (const auto& s : sent()) {
            n += s.method == method ? 1 : 0;
        }
        return n;
    }
    // Delivers an answer as the broker would, addressed by what the request carries. The provider
    // must be registered already. A status of nullopt builds an answer without one.
    void reply(const std::string& providerName, const std::shared_ptr<IRequest>& request,
               const std::string& body, std::optional<std::string> status = "ok") {
        std::static_pointer_cast<Provider>(provider(providerName))
            ->onMessage(replyTo(*request, std::move(status)), body, std::nullopt);
    }
    // Fails the request directly and goes past its provider, so no message has to be made up for
    // the error.
    static void failRequest(const std::shared_ptr<IRequest>& request, int id) {
        std::dynamic_pointer_cast<Request>(request)->onError(OperationError(id, "failed"));
    }
    // Answers like a healthy server, a turn after each request: the broker opens,
    // the sign-in gives a session, everything else a plain reply. Methods in
    // silent get no answer.
    void serveAutomatically(std::vector<std::string> silent = {}) {
        // The connection now opens on its own turn after each accepted connect().
        connection->autoOpen = true;
        // The list of silent methods is copied into the handler, which replaces one set earlier.
        connection->client.onSend = [this, silent](const RecordingClient::Sent& s) {
            // A silent request gets no answer but is still recorded, so a test can count it while
            // its time-out runs.
            if (std::find(silent.begin(), silent.end(), s.method) != silent.end()) {
                return;
            }
            std::string body = "{}";
            std::string providerName = "AuthProvider";
            if (s.method == "authUser") {
                body = R"({"sessionID":"s-1","globalUserID":"g-1"})";
            } else if (s.method == "createUser") {
                providerName = "UserProvider";
                body = R"({"ok":true})";
            }
            // A weak pointer, so a waiting answer does not prolong the request's life. If the
            // request is freed or disposed before the turn comes, the answer is dropped.
            std::weak_ptr<IRequest> weak = s.request;
            // Posted so that the sender finishes its own call before the answer arrives. The
            // lambda captures copies and not the record, which may have moved by then.
            runtime.post([this, weak, body, providerName] {
                if (auto request = weak.lock(); request && !request->isDisposed()) {
                    reply(providerName, request, body);
                }
            });
        };
    }
    // Appends the type each time such an event is dispatched, so raised shows the order across all
    // the types listened to.
    void listen(const char* type) {
        dispatcher->addEventListener(type, [this](events::Event& e) { raised.push_back(e.type()); });
    }

    // Declared first, because the keeper and the HTTP fake are built with a reference to it.
    // Members are destroyed in reverse order, so it also outlasts them.
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    std::shared_ptr<QXEventDispatcher> dispatcher = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<ApplicationProperties> properties = std::make_shared<ApplicationProperties>();
    std::shared_ptr<FakeConnectionService> connection = std::make_shared<FakeConnectionService>();
    std::shared_ptr<FakeSocialService> social = std::make_shared<FakeSocialService>();
    std::shared_ptr<FakeUserModel> user = std::make_shared<FakeUserModel>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<net::FakeHttpClient> http = std::make_shared<net::FakeHttpClient>(runtime);
    std::vector<std::string> raised;
};

}  // namespace qx::server::testing
