#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx::rtmp {

// rtmp://host[:port]/app[/instance...]: the application is everything after the
// host up to the end (query kept), as the connect command's "app" names it.
struct RtmpUrl {
    std::string host;
    std::uint16_t port = 1935;
    std::string app;
    std::string tcUrl;  // the address itself

    // None for anything that is not such an address.
    static std::optional<RtmpUrl> parse(const std::string& url);
};

}  // namespace qx::rtmp
