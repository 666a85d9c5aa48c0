#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <string>

namespace qx::sdk {

// A rectangle of the native stage, in device pixels.
struct WebViewport {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A web view over the native stage. Every address it is about to load is announced
// first, on locationChanging; a listener that calls stop() there keeps it from
// being loaded (the grant client does so for its redirect).
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual void loadURL(const std::string& url) = 0;
    virtual void stop() = 0;
    virtual void setViewport(const WebViewport& viewport) = 0;
    virtual const WebViewport& viewport() const = 0;
    virtual void dispose() = 0;

    virtual sigc::signal<void(const std::string&)>& locationChanging() = 0;
    // A load that could not go on; the text names the address without query or fragment.
    virtual sigc::signal<void(const std::string&)>& loadFailed() = 0;
    // A page that does not redirect: shown, waiting for the player or a cancel.
    virtual sigc::signal<void(const std::string&)>& pageShown() = 0;
};

using WebViewFactory = std::function<std::unique_ptr<IWebView>()>;

}  // namespace qx::sdk
