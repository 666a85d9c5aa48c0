#pragma once

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/layout/Align.h"

namespace qx::ui {

// A content in a bubble pointing at an origin: a background skin, an arrow on the
// side that faces the origin, padding, a gap to the origin and an arrow gap (negative:
// the arrow overlaps the background). Shown on the toolkit's pop-up layer.
class Callout : public Control {
public:
    Callout();
    ~Callout() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    // Opens a callout with the content next to origin, on the first side of
    // directions that has room (tried in the order top, bottom, right, left).
    static Callout& show(Toolkit& toolkit, std::unique_ptr<scene::Node> content, scene::Node& origin,
                         unsigned directions = kAny, bool modal = false);
    static constexpr unsigned kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kAny = 15;
    void close();

    void setContent(std::unique_ptr<scene::Node> content);
    scene::Node* content() const { return content_; }
    RelativePosition arrowPosition() const { return arrowPosition_; }

    // Stylable.
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    void setArrowSkin(RelativePosition side, std::unique_ptr<scene::Node> skin);
    void setPadding(double p);
    void setOriginGap(double gap);
    void setArrowGap(double gap);
    scene::Node* backgroundSkin() const { return background_; }
    scene::Node* arrowSkin(RelativePosition side) const { return arrows_[int(side)]; }

protected:
    void draw() override;

private:
    void position();
    scene::Node* content_ = nullptr;
    scene::Node* background_ = nullptr;
    scene::Node* arrows_[4] = {nullptr, nullptr, nullptr, nullptr};
    RelativePosition arrowPosition_ = RelativePosition::Top;
    double padding_ = 0, originGap_ = 0, arrowGap_ = 0;
    scene::Node* origin_ = nullptr;
    std::weak_ptr<void> originAlive_;
    unsigned directions_ = kAny;
};

}  // namespace qx::ui
