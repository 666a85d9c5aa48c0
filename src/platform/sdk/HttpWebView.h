#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdk/IWebView.h"

namespace qx::net {
class IHttpClient;
}
namespace qx::runtime {
class IRuntime;
}

namespace qx::sdk {

// A browser-free web view for the desktop's sign-in dialog: it GETs each address
// without following redirects, announces the first address and every 3xx Location
// before loading it, and stops at the first page that does not redirect. https
// only, except on loopback; at most MAX_HOPS addresses, each within HOP_TIMEOUT_MS.
class HttpWebView final : public IWebView {
public:
    static constexpr int MAX_HOPS = 10;
    static constexpr std::int64_t HOP_TIMEOUT_MS = 15000;

    explicit HttpWebView(net::IHttpClient& http);
    ~HttpWebView() override;

    void loadURL(const std::string& url) override;
    void stop() override;
    void setViewport(const WebViewport& viewport) override { viewport_ = viewport; }
    const WebViewport& viewport() const override { return viewport_; }
    void dispose() override;

    sigc::signal<void(const std::string&)>& locationChanging() override { return locationChanging_; }
    sigc::signal<void(const std::string&)>& loadFailed() override { return loadFailed_; }
    sigc::signal<void(const std::string&)>& pageShown() override { return pageShown_; }

    // The body of the page shown last (for the dialog's own drawing).
    const std::string& page() const { return page_; }

private:
    void go(const std::string& url, int hop);
    void fail(const std::string& why, const std::string& url);

    net::IHttpClient& http_;
    WebViewport viewport_;
    std::string page_;
    // A new load or a stop makes every answer of an earlier load stale.
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
    sigc::signal<void(const std::string&)> locationChanging_;
    sigc::signal<void(const std::string&)> loadFailed_;
    sigc::signal<void(const std::string&)> pageShown_;
};

// An absolute address for a Location header, against the address it answered.
std::string resolveLocation(const std::string& base, const std::string& location);

}  // namespace qx::sdk
