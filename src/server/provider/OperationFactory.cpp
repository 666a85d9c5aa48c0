/*
 * Builds requests, listeners and topic operations, giving each a copy of the same host so that it
 * can reach its provider. Request ids are checked against the provider's pending list, which is
 * held by reference and must outlive the factory. Building registers nothing there.
 */
#include "server/provider/OperationFactory.h"

#include <cstdio>

#include "server/provider/OperationManager.h"

namespace qx::server {

namespace {
constexpr std::uint32_t kIdSpace = 0xffff;  // suffixes 0 … fffe

std::string idOf(std::uint32_t n) {
    // Room for the eight hex digits of any 32-bit value and the terminator. There is no zero
    // padding: 26 gives the suffix 1a.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%x", n);
    return std::string(OperationFactory::CORRELATION_PREFIX) + hex;
}
}  // namespace

OperationFactory::OperationFactory(runtime::IRuntime& runtime, OperationHost host,
                                   const OperationManager& pending)
    : runtime_(runtime), host_(std::move(host)), pending_(pending), random_(std::random_device{}()) {}

std::string OperationFactory::createUniqueCorrelationId() {
    // Drawn evenly, then moved on past the ids still pending: two pending
    // requests never share an id, so a reply finds its own request.
    std::uniform_int_distribution<std::uint32_t> draw(0, kIdSpace - 1);
    const std::uint32_t start = draw(random_);
    for (std::uint32_t step = 0; step < kIdSpace; ++step) {
        // The modulo wraps the search round: from start 65534, step 1 gives 65535 % 65535 = 0. The
        // loop therefore tries each suffix exactly once before giving up.
        std::string id = idOf((start + step) % kIdSpace);
        if (!pending_.getOperationById(id)) {
            return id;
        }
    }
    throw std::runtime_error("No free correlation id: " + std::to_string(pending_.size()) +
                             " operations pending");
}

std::shared_ptr<Request> OperationFactory::createRequest(const std::string& destination,
                                                         const std::string& method, SendHeaders headers,
                                                         nlohmann::json message) {
    std::string id = createUniqueCorrelationId();
    // Both setters run after the caller's headers are in place, so these values win. The id is
    // copied into the headers before it is moved into the request, so both carry the same text for
    // matching the reply.
    headers.methodName(method);
    headers.correlationID(id);
    return std::make_shared<Request>(runtime_, host_, std::move(id), destination, std::move(headers),
                                     std::move(message));
}

std::shared_ptr<Listener> OperationFactory::createListener(const std::string& correlationID) {
    return std::make_shared<Listener>(runtime_, host_, correlationID);
}

std::shared_ptr<Subscribe> OperationFactory::createSubscribe(const std::string& topic) {
    return std::make_shared<Subscribe>(host_, topic);
}

std::shared_ptr<UnSubscribe> OperationFactory::createUnSubscribe(const std::string& topic) {
    return std::make_shared<UnSubscribe>(host_, topic);
}

}  // namespace qx::server
