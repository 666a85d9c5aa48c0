// Reads an arbitrary address as the web view's next location. Only the exact
// redirect address gives a result; a result that succeeds, or keeps any parameter,
// carries the state sent (no token leaves a refused state).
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
    // The error code alone does not tell a refused state: the server may send the same
    // word. Whatever parameters leave, success or error, came with the state sent.
    if (result && (result->succeeded() || !result->parameters.empty())) {
        const auto state = result->parameters.find("state");
        if (state == result->parameters.end() || state->second != grant().state()) {
            std::abort();
        }
    }
    (void)qx::sdk::withoutQuery(url);
    return 0;
}
