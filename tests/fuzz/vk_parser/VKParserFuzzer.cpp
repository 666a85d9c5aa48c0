// Reads an arbitrary reply as VK's API would send it: exactly one answer, a result
// or an error, and never an exception out of the parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "social/VKResponseDataParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    int answers = 0;
    qx::Handler<nlohmann::json> handler([&](const nlohmann::json&) { ++answers; },
                                        [&](const qx::async::Error& error) {
                                            if (!error) {
                                                std::abort();
                                            }
                                            ++answers;
                                        });
    qx::social::VKResponseDataParser().parse(reply, handler);
    if (answers != 1) {
        std::abort();
    }
    return 0;
}
