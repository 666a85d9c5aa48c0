// Reads an arbitrary reply as each network's API would send it: every parser gives
// exactly one answer, a result or an error, and throws nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "social/network/FBResponseDataParser.h"
#include "social/network/OKResponseDataParser.h"
#include "social/network/VKResponseDataParser.h"

namespace {

void expectOneAnswer(qx::social::IResponseDataParser& parser, const std::string& reply) {
    int answers = 0;
    qx::Handler<nlohmann::json> handler([&](const nlohmann::json&) { ++answers; },
                                        [&](const qx::async::Error& error) {
                                            if (!error) {
                                                std::abort();
                                            }
                                            ++answers;
                                        });
    parser.parse(reply, handler);
    if (answers != 1) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    qx::social::VKResponseDataParser vk;
    qx::social::OKResponseDataParser ok;
    qx::social::FBResponseDataParser fb;
    expectOneAnswer(vk, reply);
    expectOneAnswer(ok, reply);
    expectOneAnswer(fb, reply);
    return 0;
}
