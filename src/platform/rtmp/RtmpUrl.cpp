/*
 * Splits an rtmp address into host, port and application, and gives nothing unless the host and
 * application are both there and a written port is valid.
 */
#include "platform/rtmp/RtmpUrl.h"

#include <charconv>
#include <string_view>

namespace qx::rtmp {

namespace {
bool parsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "1935x" stops early and fails, as do an empty text, 0 and
    // 65536. The port is written only on success, so the default survives otherwise.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}
}  // namespace

std::optional<RtmpUrl> RtmpUrl::parse(const std::string& url) {
    static constexpr std::string_view kScheme = "rtmp://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    // With no slash this takes all of the rest, and the application stays empty, which the last
    // check refuses.
    const std::string_view authority = rest.substr(0, slash);
    RtmpUrl out;
    out.tcUrl = url;
    if (slash != std::string_view::npos) {
        out.app = std::string(rest.substr(slash + 1));
        // Trailing slashes are not part of the name: "live//" becomes "live", and a path of
        // slashes alone becomes empty.
        while (!out.app.empty() && out.app.back() == '/') {
            out.app.pop_back();
        }
    }
    std::string_view host = authority;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {  // [v6 address]
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // For "[::1]:1936" the host is "::1" and the port 1936. The brackets keep the colons of
        // the address apart from the one before the port; "[::1]" alone keeps the default port.
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            return std::nullopt;
        }
        portText = after.empty() ? after : after.substr(1);
        if (!after.empty() && !parsePort(portText, out.port)) {
            return std::nullopt;
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        if (!parsePort(authority.substr(colon + 1), out.port)) {
            return std::nullopt;
        }
    }
    if (host.empty() || out.app.empty()) {
        return std::nullopt;
    }
    out.host = std::string(host);
    return out;
}

}  // namespace qx::rtmp
