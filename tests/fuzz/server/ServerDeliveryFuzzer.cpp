// Drives the delivery path with arbitrary messages: header table, correlation id,
// routing and body, into providers with pending requests (typed and untyped)
// and listeners. Nothing may crash, leak or throw out of the delivery.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/amqp/FieldTable.h"
#include "platform/amqp/Wire.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/connection/MessageDeliverHandler.h"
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

class Client final : public IProviderClient {
public:
    void send(const std::shared_ptr<IRequest>&) override {}
    void subscribe(const std::shared_ptr<ISubscribe>&) override {}
    void unSubscribe(const std::shared_ptr<IUnSubscribe>&) override {}
    void close() override {}
    bool isConnected() const override { return true; }
    SendHeaders sendHeaders() const override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    runtime::ManualRuntime runtime;
    Client client;
    ProviderManager registry;
    events::EventDispatcher target;
    MessageDeliverHandler handler(registry, target);
    auto game = std::make_shared<GameProvider>(runtime);
    game->setProviderClientFactory([&client] { return &client; });
    registry.addProvider(game);

    // The first byte picks the pending operations and the message's parts.
    const std::uint8_t mode = data[0];
    auto typed = game->getCurrentGame(1).setResultClassType<Game>().execute();
    auto plain = game->getCurrentGame(2).isDisposable((mode & 1) != 0).execute();
    game->getListener(mode & 7).setResultClassType<Game>().addResultHandler([](const Result&) {}).execute();
    game->getListener(mode & 7, "t")
        .addResultHandler([](const Result&) { throw std::runtime_error("x"); })
        .execute();

    // The header table as the wire encodes it; the rest is the body.
    const std::size_t split = 1 + (size > 2 ? data[1] % (size - 1) : 0);
    amqp::BasicProperties properties;
    try {
        qx::amqp::wire::Reader reader(std::span<const std::uint8_t>(data + 2, split > 2 ? split - 2 : 0));
        properties.headers = qx::amqp::codec::readTable(reader);
    } catch (...) {
        properties.headers = amqp::FieldTable{};
    }
    properties.headers->set("providerName", std::string((mode & 8) ? "GameProvider" : " GameProvider "));
    if (mode & 16) {
        properties.correlationId = (mode & 32) ? typed->correlationID() : plain->correlationID();
    }
    if (mode & 64) {
        properties.headers->set("status", std::string((mode & 128) ? "ok" : "ERROR"));
    }
    const std::string body(reinterpret_cast<const char*>(data + split), size - split);
    std::optional<std::string> routing;
    if (mode & 4) {
        routing = "t";
    }
    handler.onMessageDeliverHandler(properties, body, routing);
    handler.onMessageDeliverHandler(properties, body, std::nullopt);
    game->disconnect();
    return 0;
}
