#include "social/panel/WebSignInDialogView.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "social/panel/SocialAuthArt.h"

namespace qx::social {

namespace {

std::shared_ptr<ui::AnchorLayoutData> topCentre(double top) {
    auto data = std::make_shared<ui::AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->top = top;
    return data;
}

}  // namespace

WebSignInDialogView::WebSignInDialogView(std::string network, double width, double height,
                                         double scaleFactor) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    // The rim is a full-size quad added first; the fill covers all but its edge. For 400 by 300
    // the fill is 398 by 298, placed at (1, 1).
    addChild(std::make_unique<scene::Quad>(width, height, SocialAuthArt::dialogRim()));
    auto fill = std::make_unique<scene::Quad>(width - 2 * RIM, height - 2 * RIM, SocialAuthArt::dialogFill());
    fill->setPosition(RIM, RIM);
    addChild(std::move(fill));

    const double margin = height * TEXT_MARGIN;
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(NETWORK_STYLE);
    name->setText(std::move(network));
    name->setLayoutData(topCentre(margin));
    network_ = &addChild(std::move(name));

    auto host = std::make_unique<ui::Label>();
    host->setStyleName(HOST_STYLE);
    host->setText(" ");
    host->setLayoutData(topCentre(margin * 2.6));
    hostLabel_ = &addChild(std::move(host));

    const double side = height * MARK_SHARE;
    auto mark = std::make_unique<scene::Image>(
        ui::GUIUtil::getTextureFromNativeDO(SocialAuthArt::loadingMark(), side, side, scaleFactor));
    // With the pivot in the middle, the position below names the mark's centre and the rotation
    // spins it in place. A dialog 400 high gives a side of 72 and a centre at y = 232.
    mark->setSize(side, side);
    mark->setPivot(side / 2, side / 2);
    mark->setPosition(width / 2, height / 2 + margin);
    mark->setVisible(false);
    mark_ = &addChild(std::move(mark));
}

WebSignInDialogView::~WebSignInDialogView() = default;

std::string WebSignInDialogView::hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials before an "@" are never shown.
    const auto at = host.rfind('@');
    return at == std::string::npos ? host : host.substr(at + 1);
}

void WebSignInDialogView::showLocation(const std::string& url) {
    host_ = hostOf(url);
    // An empty host shows as a blank, as in the constructor, while host() still returns the empty
    // string.
    hostLabel_->setText(host_.empty() ? " " : host_);
    loading_ = true;
    mark_->setVisible(true);
}

void WebSignInDialogView::pageSettled() {
    loading_ = false;
    mark_->setVisible(false);
}

void WebSignInDialogView::advance(double seconds) {
    if (loading_) {
        const double turn = 2 * std::numbers::pi;
        // Rotation is in radians and wraps at a full turn, so it doesn't grow during a long load;
        // a step of 0.25 s adds a quarter turn.
        mark_->setRotation(std::fmod(mark_->rotation() + seconds * TURNS_PER_SECOND * turn, turn));
    }
}

}  // namespace qx::social
