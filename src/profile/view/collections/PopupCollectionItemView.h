/*
 * Declares the popup that shows a single collection item enlarged, and the record that opens it.
 * The record travels as the popup's data; the mediator reads it, sets the title and loads the
 * picture into the area the view exposes through picture().
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "profile/view/components/ZoomPicture.h"
#include "theme/popups/BasePopupView.h"

namespace qx {
class CollectionItemModel;
}
namespace qx::theme {
class ImageContainer;
}

namespace qx::profile {

struct ProfileServices;

// {collectionItemModel}: the item to show enlarged.
struct CollectionItemZoomData {
    // With a null model the mediator returns early, so the popup gets no title and no picture.
    std::shared_ptr<CollectionItemModel> collectionItemModel;
};

// One collection item enlarged: its name and its big picture. Any touch closes it.
class PopupCollectionItemView final : public theme::BasePopupView {
public:
    static constexpr double HEIGHT_SHARE = 2.0 / 3;
    static constexpr double PICTURE_SHARE = 0.8;

    explicit PopupCollectionItemView(const theme::PopupEnvironment& environment);
    ~PopupCollectionItemView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupCollectionItemView, BasePopupView, BasePopup>();
    }

    void onCreate() override;
    void onStop() override;
    const std::shared_ptr<scene::Texture>& texture() const;
    theme::ImageContainer& picture() const { return *picture_; }

private:
    // A plain pointer that owns nothing. picture() dereferences it without a check, so it must be
    // set before the mediator asks for the area.
    theme::ImageContainer* picture_ = nullptr;
};

}  // namespace qx::profile
