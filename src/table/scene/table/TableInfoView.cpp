/*
 * Builds the print in the middle of the table picture and lays a waiting banner over it on demand.
 * The constructor adds the picture, then one group holding emblem, word mark and two labels, and
 * centres that group on the picture. The banner is made at the first showWaiting() and from then
 * on moves between two members: bannerOff_ owns it while hidden, bannerOn_ points at it while the
 * view's child list owns it.
 */
#include "table/scene/table/TableInfoView.h"

#include <utility>

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/layout/Layout.h"

namespace qx::table::scene {
namespace {

constexpr const char* INFO_STYLE = "theme_style_name_label_semilarge_centered";
constexpr const char* BANNER_STYLE = "theme_style_name_label_middle_centered";
constexpr double INFO_ALPHA = 0.15;

}  // namespace

WaitGameView::WaitGameView(const ui::IAssetManager& assets, PhraseWith phrase, double shpUnit)
    : phrase_(std::move(phrase)) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setPadding(3);
    layout->setGap(3);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(std::move(layout));
    auto background = assets.getScale9Image("marketPopup_exchangeRadioDefaultBg");
    background->setSize(1, 1);
    background->setAlpha(0.65);
    setBackgroundSkin(std::move(background));
    auto clock = std::make_unique<qx::scene::Image>(assets.getTexture("notificationTourney_icon_TimeLimit"));
    clock->setSize(6 * shpUnit, 6 * shpUnit);
    addChild(std::move(clock));
    auto label = std::make_unique<ui::Label>();
    label->setStyleNames({BANNER_STYLE});
    label->setWordWrap(true);
    label->setMaxWidth(60 * shpUnit);
    label_ = &addChild(std::move(label));
}

void WaitGameView::setPromoTag(std::string promoTag, std::vector<std::string> params) {
    tag_ = std::move(promoTag);
    params_ = std::move(params);
    updateLabel();
}

// An empty tag leaves the label as it is. Without a phrase function the tag itself is shown.
void WaitGameView::updateLabel() {
    if (!tag_.empty()) {
        label_->setText(phrase_ ? phrase_(tag_, params_) : tag_);
    }
}

// Only the shown text goes: tag_ and params_ stay, so a later updateLabel() would bring the text
// back.
void WaitGameView::clearPromo() {
    label_->setText("");
}

TableInfoView::TableInfoView(std::unique_ptr<qx::scene::Container> tablePicture,
                             const ui::IAssetManager& assets, PhraseWith phrase, double shpUnit)
    : assets_(assets), phrase_(std::move(phrase)), unit_(shpUnit) {
    picture_ = &addChild(std::move(tablePicture));
    auto& group = addChild(std::make_unique<qx::scene::Container>());
    auto icon = std::make_unique<qx::scene::Image>(assets.getTexture("tableView_QX_icon"));
    const double iconW = 21 * unit_;
    // The height follows the texture's proportions: with a unit of 2, a 200 by 100 texture becomes
    // 42 by 21. A texture of no width gives a square instead of a division by zero.
    const double iconH =
        icon->intrinsicWidth() > 0 ? iconW * icon->intrinsicHeight() / icon->intrinsicWidth() : iconW;
    icon->setSize(iconW, iconH);
    emblem_ = &group.addChild(std::move(icon));
    auto logo = std::make_unique<qx::scene::Image>(assets.getTexture("tableView_QX_logo"));
    const double logoW = 1.75 * iconW;
    const double logoH =
        logo->intrinsicWidth() > 0 ? logoW * logo->intrinsicHeight() / logo->intrinsicWidth() : logoW;
    logo->setSize(logoW, logoH);
    logo->setPosition(iconW + 3 * unit_, 2 * unit_);
    logo_ = &group.addChild(std::move(logo));

    auto label = [this, &group] {
        auto made = std::make_unique<ui::Label>();
        made->setStyleNames({INFO_STYLE});
        made->setWidth(28 * unit_);
        made->setAlpha(INFO_ALPHA);
        // The group owns the label; the returned pointer only observes it.
        return &group.addChild(std::move(made));
    };
    name_ = label();
    name_->setText("-");
    // The label must be laid out before its actual height is read in the next line, which sets its
    // bottom edge level with the emblem's.
    name_->validate();
    name_->setPosition(iconW - unit_, iconH - name_->actualHeight());
    blinds_ = label();
    blinds_->setPosition(name_->x() + 28 * unit_, name_->y());
    // Placed once, with the name "-": later texts do not move the group.
    const auto bounds = group.bounds(this);
    // Subtracting the bounds' own origin centres what is visible, not the group's zero point: in a
    // picture 400 wide, bounds 100 wide starting at 4 give x = 146, so the print begins at 150.
    group.setPosition((picture_->width() - bounds.width) / 2 - bounds.x,
                      (picture_->height() - bounds.height) / 2 - bounds.y + 2 * unit_);
}

std::string TableInfoView::blindsText(long long minBlind, long long bigBlind) {
    auto& numbers = format::NumberFormatterUtil::shared();
    return numbers.formatNumberString(double(minBlind), 4) + "/" +
           numbers.formatNumberString(double(bigBlind), 4);
}

void TableInfoView::setName(const std::string& name) {
    name_->setText(name);
}

void TableInfoView::setBlinds(long long minBlind, long long bigBlind) {
    blinds_->setText(blindsText(minBlind, bigBlind));
}

const WaitGameView* TableInfoView::banner() const {
    return bannerOn_;
}

void TableInfoView::showWaiting(const std::string& promoTag, std::vector<std::string> params) {
    if (!bannerOn_) {
        if (!bannerOff_) {
            bannerOff_ = std::make_unique<WaitGameView>(assets_, phrase_, unit_);
        }
        bannerOn_ = &addChild(std::move(bannerOff_));
    }
    // Text first, then validation, then placing: the banner's size depends on its text, so a new
    // promotion is centred by its own measurements.
    bannerOn_->setPromoTag(promoTag, std::move(params));
    bannerOn_->validate();
    bannerOn_->setPosition((picture_->width() - bannerOn_->actualWidth()) * 0.5,
                           (picture_->height() - bannerOn_->actualHeight()) * 0.5);
    // Last in the child list, so that the banner lies over the picture and the print.
    setChildIndex(*bannerOn_, numChildren() - 1);
}

void TableInfoView::hideWaiting() {
    if (!bannerOn_) {
        return;
    }
    bannerOn_->clearPromo();
    auto taken = removeChild(*bannerOn_);
    // The removed child is the banner made in showWaiting(), which is what makes the downcast
    // valid. Keeping it here lets the next showing reuse it.
    bannerOff_.reset(static_cast<WaitGameView*>(taken.release()));
    bannerOn_ = nullptr;
}

void TableInfoView::dispose() {
    // Must come before the children are removed, or bannerOn_ would still point at a banner that
    // is no longer a child.
    hideWaiting();
    removeChildren();
    picture_ = nullptr;
}

}  // namespace qx::table::scene
