#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Image;
class Texture;
}  // namespace qx::scene

namespace qx::social {

// What the scene shows where the web sign-in dialog is: the network, the host of the
// address being loaded and a turning mark while it loads. The page itself is never
// drawn: the desktop's web view reads addresses only.
class WebSignInDialogView final : public ui::LayoutGroup {
public:
    static constexpr const char* NETWORK_STYLE = "label_preloader_status_style";
    static constexpr const char* HOST_STYLE = "label_preloader_progress_style";
    static constexpr double MARK_SHARE = 0.18;     // of the dialog's height
    static constexpr double TURNS_PER_SECOND = 1;  // of the loading mark
    static constexpr double TEXT_MARGIN = 0.08;    // of the dialog's height
    static constexpr double RIM = 1;

    WebSignInDialogView(std::string network, double width, double height, double scaleFactor);
    ~WebSignInDialogView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<WebSignInDialogView>();
    }

    // An address is about to load: its host shows and the mark turns.
    void showLocation(const std::string& url);
    // The loading stopped.
    void pageSettled();
    // Turns the mark while loading.
    void advance(double seconds);

    bool isLoading() const { return loading_; }
    const std::string& host() const { return host_; }
    ui::Label* networkLabel() const { return network_; }
    ui::Label* hostLabel() const { return hostLabel_; }
    scene::Image* mark() const { return mark_; }

    // "https://ok.ru:8443/oauth/authorize?..." gives "ok.ru:8443".
    static std::string hostOf(const std::string& url);

private:
    std::string host_;
    bool loading_ = false;
    ui::Label* network_ = nullptr;
    ui::Label* hostLabel_ = nullptr;
    scene::Image* mark_ = nullptr;
};

}  // namespace qx::social
