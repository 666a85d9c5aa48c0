/*
 * Keeps popups centred on the stage with one dark quad below the topmost child. The quad is either
 * a child of the layer or held in spareOverlay_, and overlay_ points to it in both states.
 * Children enter through insertChild, which watches each for leaving the stage; childLeft and
 * removePopup then have settleOverlay move the quad or take it off.
 */
#include "theme/popups/ViewContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Stage.h"

namespace qx::theme {

// Destroying a Watch ends its notice, so erasing the entry from watches_ is enough to stop
// following a child.
struct ViewContainer::Watch {
    scene::Node* child = nullptr;
    sigc::connection left;
    ~Watch() { left.disconnect(); }
};

ViewContainer::ViewContainer() {
    spareOverlay_ = std::make_unique<scene::Quad>(0, 0, scene::Color::black());
    spareOverlay_->setAlpha(OVERLAY_ALPHA);
    spareOverlay_->setName("overlay");
    overlay_ = spareOverlay_.get();
    added_ = addedToStage().connect([this] { arrived(); });
    removed_ = removedFromStage().connect([this] { left(); });
}

// The base container is destroyed after this body and the members, so no handler may stay
// connected that would reach them.
ViewContainer::~ViewContainer() {
    added_.disconnect();
    removed_.disconnect();
    resized_.disconnect();
    watches_.clear();
}

void ViewContainer::arrived() {
    // Drops an earlier connection first, so that a repeated arrival cannot lay out twice for each
    // resize.
    resized_.disconnect();
    resized_ = stage()->resized().connect([this] { layOut(); });
    layOut();
}

void ViewContainer::left() {
    resized_.disconnect();
}

void ViewContainer::layOut() {
    if (!stage()) {
        return;
    }
    overlay_->setWidth(stage()->stageWidth());
    overlay_->setHeight(stage()->stageHeight());
    for (std::size_t i = 0; i < numChildren(); ++i) {
        Node* child = childAt(i);
        if (child != overlay_) {
            centre(*child);
        }
    }
}

void ViewContainer::centre(scene::Node& child) const {
    if (!stage()) {
        return;
    }
    child.setPosition((stage()->stageWidth() - child.width()) / 2,
                      (stage()->stageHeight() - child.height()) / 2);
}

void ViewContainer::showPopup(std::unique_ptr<IPopup> popup) {
    scene::Node* node = popup ? popup->displayObject() : nullptr;
    if (!node) {
        throw std::invalid_argument("The popup instance must be a display object of the scene");
    }
    centre(*node);
    // While own_ is above zero, childLeft does not settle the overlay, so the moves here are not
    // undone halfway.
    ++own_;
    if (overlayOnLayer_) {
        // With A, overlay, B on the layer this gives A, B, overlay; adding C below gives A, B,
        // overlay, C.
        setChildIndex(*overlay_, numChildren() - 1);
    } else {
        if (stage()) {
            spareOverlay_->setWidth(stage()->stageWidth());
            spareOverlay_->setHeight(stage()->stageHeight());
        }
        overlayOnLayer_ = true;
        addChild(std::move(spareOverlay_));
    }
    --own_;
    // The layer owns the popup as a node from here on.
    popup.release();
    addChild(std::unique_ptr<scene::Node>(node));
}

std::unique_ptr<IPopup> ViewContainer::removePopup(IPopup& popup, bool dispose) {
    scene::Node* node = popup.displayObject();
    if (!node || node->parent() != this) {
        return nullptr;
    }
    std::unique_ptr<scene::Node> owned = removeChild(*node);
    // Off the stage no leaving notice comes, so the overlay is settled here too; a second pass
    // leaves it where it is.
    settleOverlay();
    // The node is the popup itself: give it back as the popup.
    owned.release();
    std::unique_ptr<IPopup> taken(&popup);
    if (dispose) {
        taken->dispose();
        taken.reset();
    }
    return taken;
}

void ViewContainer::insertChild(std::unique_ptr<scene::Node> child, std::size_t index) {
    scene::Node* node = child.get();
    scene::Container::insertChild(std::move(child), index);
    auto watch = std::make_unique<Watch>();
    watch->child = node;
    watch->left = node->removedFromStage().connect([this, node] { childLeft(node); });
    watches_.push_back(std::move(watch));
}

void ViewContainer::childLeft(scene::Node* child) {
    if (child->parent() == this) {
        return;  // the whole layer left the stage
    }
    std::erase_if(watches_, [child](const std::unique_ptr<Watch>& w) { return w->child == child; });
    if (child == overlay_) {
        overlayOnLayer_ = false;
        return;
    }
    if (own_ == 0) {
        settleOverlay();
    }
}

void ViewContainer::settleOverlay() {
    if (!overlayOnLayer_) {
        return;
    }
    ++own_;
    const std::size_t count = numChildren();
    // Only the overlay is left: it goes back to spareOverlay_, ready for the next showPopup.
    if (count <= 1) {
        auto taken = removeChild(*overlay_);
        spareOverlay_.reset(static_cast<scene::Quad*>(taken.release()));
        overlayOnLayer_ = false;
        std::erase_if(watches_, [this](const std::unique_ptr<Watch>& w) { return w->child == overlay_; });
    } else {
        // Directly below the topmost child (the overlay itself may be on top).
        std::size_t topmost = count - 1;
        if (childAt(topmost) == overlay_) {
            topmost = count - 2;
        }
        // Taking the overlay out shifts the children above it down by one, hence topmost - 1 when
        // it starts below. Overlay, A, B has topmost 2 and moves it to 1; A, B, overlay has
        // topmost 1 and also moves it to 1. Both end as A, overlay, B.
        const int at = childIndex(*overlay_);
        setChildIndex(*overlay_, static_cast<std::size_t>(at) < topmost ? topmost - 1 : topmost);
    }
    --own_;
}

}  // namespace qx::theme
