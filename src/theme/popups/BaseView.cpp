/*
 * Gives a popup page its size, its centring data and its empty-list message, and passes loading
 * bar calls on to the popup hosting it. Without a host, padding comes from the stage height,
 * centring data is the page's own and the loading bar calls do nothing. The message group is built
 * on first need and then moves between two owners: the child list while shown, spareEmpty_ while
 * hidden.
 */
#include "theme/popups/BaseView.h"

#include <algorithm>

#include "platform/scene/Stage.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/BasePopupView.h"

namespace qx::theme {

BaseView::BaseView(double width, double height, EventData data, std::shared_ptr<ui::ILayout> layout)
    : data_(std::move(data)) {
    setLayout(layout ? std::move(layout) : std::make_shared<ui::AnchorLayout>());
    setSize(std::trunc(width), std::trunc(height));
}

BaseView::~BaseView() = default;

double BaseView::viewPadding() const {
    if (host_) {
        return host_->viewPadding();
    }
    const double stageHeight = stage() ? stage()->stageHeight() : scene::Stage::kLogicalHeight;
    return stageHeight / 100 * VIEW_PADDING_SHP;
}

std::shared_ptr<ui::AnchorLayoutData> BaseView::centerLayoutData() const {
    if (host_) {
        return host_->centerLayoutData();
    }
    if (!ownCentre_) {
        ownCentre_ = std::make_shared<ui::AnchorLayoutData>();
        ownCentre_->horizontalCenter = 0;
        ownCentre_->verticalCenter = 0;
    }
    return ownCentre_;
}

// The exact type is compared first because a subclass that does not override viewClassChain
// reports only the chain it inherits, which lacks its own type.
bool BaseView::isInstanceOf(const PageClass& clazz) const {
    if (std::type_index(typeid(*this)) == clazz.type()) {
        return true;
    }
    const auto chain = viewClassChain();
    return std::find(chain.begin(), chain.end(), clazz.type()) != chain.end();
}

void BaseView::onStop() {
    hideLoadingBar();
}

void BaseView::dispose() {
    // Hiding first moves a shown group into spareEmpty_, so the reset frees it whether it was
    // shown or not. A later showEmptyContent builds a new one.
    hideEmptyContent();
    spareEmpty_.reset();
    data_ = {};
}

void BaseView::showLoadingBar() {
    if (host_) {
        host_->showLoadingBar();
    }
}

void BaseView::hideLoadingBar() {
    if (host_) {
        host_->hideLoadingBar();
    }
}

void BaseView::showEmptyContent(const std::string& text) {
    if (!emptyGroup_ && !spareEmpty_) {
        auto group = std::make_unique<ui::LayoutGroup>();
        group->setLayout(std::make_shared<ui::AnchorLayout>());
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(EMPTY_CONTENT_STYLE);
        label->setWordWrap(true);
        auto centred = std::make_shared<ui::AnchorLayoutData>();
        centred->horizontalCenter = 0;
        centred->verticalCenter = 0;
        centred->percentWidth = 100;
        label->setLayoutData(centred);
        emptyLabel_ = &group->addChild(std::move(label));
        spareEmpty_ = std::move(group);
    }
    if (!emptyGroup_) {
        emptyGroup_ = &addChild(std::move(spareEmpty_));
    } else {
        // Already shown, so it is only raised above children added since.
        setChildIndex(*emptyGroup_, numChildren() - 1);
    }
    emptyGroup_->setSize(explicitWidth(), explicitHeight());
    emptyLabel_->setWidth(explicitWidth());
    emptyLabel_->setText(text);
}

void BaseView::hideEmptyContent() {
    if (!emptyGroup_) {
        return;
    }
    auto taken = removeChild(*emptyGroup_);
    // The cast holds because emptyGroup_ only ever points to the LayoutGroup made in
    // showEmptyContent.
    spareEmpty_.reset(static_cast<ui::LayoutGroup*>(taken.release()));
    emptyGroup_ = nullptr;
}

void BaseView::checkEmptyContent(const ui::ListCollection* collection, const std::string& text) {
    // A null collection counts as an empty one.
    if (!collection || collection->length() == 0) {
        showEmptyContent(text);
    } else {
        hideEmptyContent();
    }
}

}  // namespace qx::theme
