/*
 * Loads an address by walking its redirect chain one hop at a time. go() announces the address,
 * checks it and issues the GET; the answer either sends the resolved Location back into go() or
 * ends as the stored page. A shared generation counter ties this together: loadURL(), stop() and
 * dispose() raise it, and an answer carrying an older number is dropped.
 */
#include "platform/sdk/HttpWebView.h"

#include "platform/net/IHttpClient.h"
#include "platform/sdk/OAuthImplicitGrant.h"

namespace qx::sdk {

namespace {

constexpr int kRedirectMin = 300;
constexpr int kRedirectMax = 399;

}  // namespace

std::string resolveLocation(const std::string& base, const std::string& location) {
    if (location.find("://") != std::string::npos) {
        return location;
    }
    const std::optional<UrlParts> parts = parseUrl(base);
    if (!parts) {
        return location;
    }
    const std::string origin = base.substr(0, base.find('/', base.find("://") + 3));
    // Must be tested before the single slash, which such a location also begins with; only the
    // scheme is taken from the base.
    if (location.rfind("//", 0) == 0) {
        return parts->scheme + ":" + location;
    }
    if (location.rfind('/', 0) == 0) {
        return origin + location;
    }
    // Keeps everything up to the last slash: a base path of /a/b with the location "c" gives /a/c.
    const std::string path = parts->path.substr(0, parts->path.rfind('/') + 1);
    return origin + path + location;
}

HttpWebView::HttpWebView(net::IHttpClient& http) : http_(http) {}

HttpWebView::~HttpWebView() {
    dispose();
}

void HttpWebView::loadURL(const std::string& url) {
    ++*generation_;
    go(url, 1);
}

void HttpWebView::stop() {
    ++*generation_;
}

void HttpWebView::dispose() {
    stop();
    locationChanging_.clear();
    loadFailed_.clear();
    pageShown_.clear();
    viewport_ = {};
}

void HttpWebView::fail(const std::string& why, const std::string& url) {
    loadFailed_.emit(why + ": " + withoutQuery(url));
}

void HttpWebView::go(const std::string& url, int hop) {
    // Taken before the emit, since a listener may call stop() or loadURL() from inside it.
    const std::uint64_t generation = *generation_;
    locationChanging_.emit(url);
    if (*generation_ != generation) {
        return;  // a listener stopped or replaced this load
    }
    const std::optional<UrlParts> parts = parseUrl(url);
    if (!parts || !isTransportAllowed(*parts)) {
        fail("refused address", url);
        return;
    }
    net::HttpRequest request;
    request.url = url;
    request.timeoutMs = HOP_TIMEOUT_MS;
    // Each Location has to come back here, so that it is announced and passes the transport check
    // before being requested.
    request.followRedirects = false;
    // The view holds the only lasting owner of the counter, so a failed lock tells the handlers
    // that the view is gone before they touch its members.
    std::weak_ptr<std::uint64_t> alive = generation_;
    http_.get(request)
        .then([this, alive, generation, url, hop](const net::HttpResponse& response) {
            const auto current = alive.lock();
            if (!current || *current != generation) {
                return;
            }
            const auto location = response.headers.find("location");
            // A 3xx answer without a Location falls through and is shown as a page.
            if (response.status >= kRedirectMin && response.status <= kRedirectMax &&
                location != response.headers.end()) {
                // Hops count from 1, so with a maximum of 10 nine redirects are followed and one
                // answered by the tenth address fails.
                if (hop >= MAX_HOPS) {
                    fail("too many redirects", url);
                    return;
                }
                go(resolveLocation(url, location->second), hop + 1);
                return;
            }
            // Stored before the signal, so that a listener can already read page().
            page_ = response.body;
            pageShown_.emit(withoutQuery(url));
        })
        .fail([this, alive, generation, url](const async::Error&) {
            // The loader's text may hold the whole address, query included: not passed on.
            const auto current = alive.lock();
            if (current && *current == generation) {
                fail("load failed", url);
            }
        });
}

}  // namespace qx::sdk
