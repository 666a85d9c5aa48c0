// Reads an arbitrary address as the web view's next location. Only the exact
// redirect address gives a result; a result that succeeds carries the state sent,
// once; a refused state carries no parameter (no token leaves it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sdk/OAuthImplicitGrant.h"

namespace {

const qx::sdk::ImplicitGrantFlow& grant() {
    static const qx::sdk::ImplicitGrantFlow flow(
        qx::sdk::ImplicitGrant{"5", "https://oauth.example/blank.html", "friends", {}},
        "00112233445566778899aabbccddeeff");
    return flow;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const auto parts = qx::sdk::parseUrl(url);
    const bool redirect = grant().isRedirect(url);
    if (redirect && !parts) {
        std::abort();
    }
    const auto result = grant().readRedirect(url);
    if (result.has_value() != redirect) {
        std::abort();
    }
    if (result && result->errorCode == std::string(qx::sdk::ImplicitGrantFlow::STATE_MISMATCH) &&
        !result->parameters.empty()) {
        std::abort();
    }
    if (result && result->succeeded() && result->parameters.at("state") != grant().state()) {
        std::abort();
    }
    (void)qx::sdk::withoutQuery(url);
    return 0;
}
