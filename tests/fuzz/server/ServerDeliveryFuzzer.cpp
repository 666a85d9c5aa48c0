// Drives the delivery path with arbitrary messages: header table, correlation id,
// routing and body, into a provider with pending requests (typed and untyped),
// listeners straight and on a topic, a topic subscription the broker confirms or
// refuses, and pushes stored for a listener that comes later. Nothing may crash,
// leak or throw out of the delivery, and the header mapping in and out of the
// broker's tables is stable after one round.
//
// Input: four bytes, then the header table as the wire encodes it, then the body.
//   0 mode:  bit 0 the plain request is disposable, bits 0-2 the listeners' key,
//            bit 2 the message came through the topic, bit 3 the provider name
//            exact (else padded with blanks), bit 4 a correlation id (bit 5 the
//            typed request's, else the plain one's), bit 6 a status header
//            (bit 7 "ok", else "ERROR")
//   1 push:  bits 0-2 the key written as "method_name" when bit 3 is set (as
//            text when bit 4 is), bit 5 a listener of that key from the stored
//            pushes afterwards, bit 6 the message comes twice, bit 7 it names
//            a provider that is not there
//   2 topic: bit 0 subscribe the topic first, bit 1 the broker confirms it (else
//            refuses), bit 2 the subscription's handlers throw, bit 3 unsubscribe
//            afterwards, bit 4 the broker confirms that, bit 5 the connection goes
//            before the unsubscription is answered, bit 6 every debug line is
//            written (filled, to a capturing logger)
//   3 the length of the header table
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/logging/CapturingLogger.h"
#include "platform/amqp/FieldTable.h"
#include "platform/amqp/Wire.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/connection/AmqpHeaders.h"
#include "server/connection/MessageDeliverHandler.h"
#include "server/headers/SendHeaders.h"
#include "server/provider/ProviderManager.h"
#include "server/providers/GameProvider.h"

namespace {

using namespace qx;
using namespace qx::server;

struct Seat {
    std::int32_t index = 0;
    std::string name;
    double balance = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::int64_t> cards;
    std::optional<bool> away;
    static constexpr auto fields() {
        using R = Seat;
        return std::tuple{records::field("index", &R::index), records::field("name", &R::name),
                          records::field("balance", &R::balance), records::field("cards", &R::cards),
                          records::field("away", &R::away)};
    }
};
struct Game {
    std::uint32_t id = 0;
    std::vector<Seat> seats;
    std::map<std::string, Seat> byName;
    nlohmann::json extra;
    static constexpr auto fields() {
        using R = Game;
        return std::tuple{records::field("id", &R::id), records::field("seats", &R::seats),
                          records::field("byName", &R::byName), records::field("extra", &R::extra)};
    }
};

// The broker side of the provider: keeps the topic operations for the input to answer.
class Client final : public IProviderClient {
public:
    void send(const std::shared_ptr<IRequest>&) override {}
    void subscribe(const std::shared_ptr<ISubscribe>& s) override { subscribes.push_back(s); }
    void unSubscribe(const std::shared_ptr<IUnSubscribe>& u) override { unSubscribes.push_back(u); }
    void close() override {}
    bool isConnected() const override { return connected; }
    SendHeaders sendHeaders() const override { return {}; }

    bool connected = true;
    std::vector<std::shared_ptr<ISubscribe>> subscribes;
    std::vector<std::shared_ptr<IUnSubscribe>> unSubscribes;
};

constexpr const char* kTopic = "t";

// What comes in, goes out and comes in again must not change any further.
void checkHeaderRound(const amqp::FieldTable& table) {
    const Headers once = fromFieldTable(table);
    const Headers twice = fromFieldTable(toFieldTable(once));
    const Headers thrice = fromFieldTable(toFieldTable(twice));
    // Compared as text: NaN is no number equal to itself.
    if (twice.toJson().dump() != thrice.toJson().dump()) {
        std::abort();
    }
}

// A topic operation is told its outcome once, whatever the broker answers after.
void subscribeTopic(GameProvider& game, Client& client, std::uint8_t topic) {
    const bool throwing = (topic & 4) != 0;
    int outcomes = 0;
    game.subscribe(kTopic)
        .addResultHandler([&outcomes, throwing](const Result&) {
            ++outcomes;
            if (throwing) {
                throw std::runtime_error("subscribed");
            }
        })
        .addErrorHandler([&outcomes, throwing](const OperationError&) {
            ++outcomes;
            if (throwing) {
                throw std::runtime_error("refused");
            }
        })
        .execute();
    if (client.subscribes.empty()) {
        return;
    }
    const auto subscription = client.subscribes.back();
    if (topic & 2) {
        subscription->onSubscribeComplete();
    } else {
        subscription->onSubscribeError(OperationError(OperationError::ERROR_SUBSCRIBE, "refused"));
    }
    // The channel closes later, after the bind was confirmed.
    subscription->onSubscribeError(OperationError(OperationError::UNKNOWN_ERROR, "closed"));
    if (outcomes != 1) {
        std::abort();
    }
}

void unSubscribeTopic(GameProvider& game, Client& client, std::uint8_t topic) {
    int outcomes = 0;
    game.unSubscribe(kTopic)
        .addResultHandler([&outcomes](const Result&) { ++outcomes; })
        .addErrorHandler([&outcomes](const OperationError&) { ++outcomes; })
        .execute();
    if (client.unSubscribes.empty()) {
        return;
    }
    if (topic & 32) {
        client.connected = false;
        game.disconnect();
    }
    const auto unSubscription = client.unSubscribes.back();
    if (topic & 16) {
        unSubscription->onUnSubscribeComplete();
    } else {
        unSubscription->onUnSubscribeError(OperationError(OperationError::ERROR_STATUS, "not bound"));
    }
    unSubscription->onUnSubscribeComplete();
    if (outcomes != 1) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    const std::uint8_t push = data[1];
    const std::uint8_t topic = data[2];
    const std::size_t tableSize = std::min<std::size_t>(data[3], size - 4);
    const std::span<const std::uint8_t> tableBytes(data + 4, tableSize);
    const std::string body(reinterpret_cast<const char*>(data + 4 + tableSize), size - 4 - tableSize);

    runtime::ManualRuntime runtime;
    Client client;
    ProviderManager registry;
    events::EventDispatcher target;
    MessageDeliverHandler handler(registry, target);
    auto game = std::make_shared<GameProvider>(runtime);
    game->setProviderClientFactory([&client] { return &client; });
    registry.addProvider(game);
    if (topic & 64) {
        auto log = std::make_shared<logging::CapturingLogger>();
        handler.setLogger(log);
        handler.setDebug(true);
        game->setLogger(log);
        game->setDebug(true);
    }

    auto typed = game->getCurrentGame(1).setResultClassType<Game>().execute();
    auto plain = game->getCurrentGame(2).isDisposable((mode & 1) != 0).execute();
    const std::int32_t key = mode & 7;
    game->getListener(key).setResultClassType<Game>().addResultHandler([](const Result&) {}).execute();
    game->getListener(key, kTopic)
        .addResultHandler([](const Result&) { throw std::runtime_error("x"); })
        .execute();
    if (topic & 1) {
        subscribeTopic(*game, client, topic);
    }

    amqp::BasicProperties properties;
    try {
        amqp::wire::Reader reader(tableBytes);
        properties.headers = amqp::codec::readTable(reader);
    } catch (...) {
        properties.headers = amqp::FieldTable{};
    }
    checkHeaderRound(*properties.headers);
    const char* provider = (push & 128) ? "ChatProvider" : (mode & 8) ? "GameProvider" : " GameProvider ";
    properties.headers->set(SendHeaders::PROVIDER_NAME, std::string(provider));
    if (mode & 16) {
        properties.correlationId = (mode & 32) ? typed->correlationID() : plain->correlationID();
    }
    if (mode & 64) {
        properties.headers->set(SendHeaders::STATUS, std::string((mode & 128) ? "ok" : "ERROR"));
    }
    if (push & 8) {
        const std::int32_t pushKey = push & 7;
        if (push & 16) {
            properties.headers->set(SendHeaders::METHOD_NAME, " " + std::to_string(pushKey) + " ");
        } else {
            properties.headers->set(SendHeaders::METHOD_NAME, pushKey);
        }
    }
    std::optional<std::string> routing;
    if (mode & 4) {
        routing = kTopic;
    }
    for (int copies = (push & 64) ? 2 : 1; copies > 0; --copies) {
        handler.onMessageDeliverHandler(properties, body, routing);
        handler.onMessageDeliverHandler(properties, body, std::nullopt);
    }
    if (push & 32) {
        game->getListener(push & 7).fromCache(true).addResultHandler([](const Result&) {}).execute();
    }
    if (topic & 8) {
        unSubscribeTopic(*game, client, topic);
    }
    runtime.advance(60'000);
    game->disconnect();
    return 0;
}
