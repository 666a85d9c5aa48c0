/*
 * Builds a callout around a content, places it beside its origin and closes it through the
 * toolkit. show() fills in the origin and directions before the node joins the pop-up layer, then
 * validates it. draw() measures the content, background and current arrow and ends in position(),
 * which picks a side and calls draw() again when the arrow has to move. The setters store a value
 * or skin and mark the control stale.
 */
#include "platform/ui/controls/Callout.h"

#include <algorithm>

#include "platform/scene/Stage.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

Callout::Callout() = default;
Callout::~Callout() = default;

const StyleSlot& Callout::classStyleSlot() {
    static const StyleSlot slot{"Callout"};
    return slot;
}

Callout& Callout::show(Toolkit& toolkit, std::unique_ptr<scene::Node> content, scene::Node& origin,
                       unsigned directions, bool modal) {
    auto callout = std::make_unique<Callout>();
    callout->setContent(std::move(content));
    callout->origin_ = &origin;
    // The raw origin pointer is paired with a lifetime token, so position() can tell that the
    // origin has gone and leave the callout where it is.
    callout->originAlive_ = origin.lifetime();
    callout->directions_ = directions;
    auto& node = static_cast<Callout&>(toolkit.addPopup(std::move(callout), modal, false));
    node.validate();
    return node;
}

void Callout::close() {
    Toolkit* tk = attachedToolkit();
    // A callout that is not on the pop-up layer is left alone. Nothing may touch a member after
    // the removal.
    if (tk && tk->isPopup(*this)) {
        tk->removePopup(*this);  // destroys this callout
    }
}

void Callout::setContent(std::unique_ptr<scene::Node> content) {
    if (content_) {
        removeChild(*content_);
        content_ = nullptr;
    }
    if (content) {
        content_ = &addChild(std::move(content));
    }
    markStale(Aspect::Data);
}

void Callout::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    background_ = replaceSkin(background_, std::move(skin));
    markStale(Aspect::Skin);
}

void Callout::setArrowSkin(RelativePosition side, std::unique_ptr<scene::Node> skin) {
    // Indexed by the value of side, as is arrows_, so the order must follow the enum.
    static constexpr std::string_view names[] = {"topArrowSkin", "rightArrowSkin", "bottomArrowSkin",
                                                 "leftArrowSkin"};
    if (styleRestricted(names[int(side)])) {
        return;
    }
    scene::Node*& slot = arrows_[int(side)];
    if (slot) {
        removeChild(*slot);
        slot = nullptr;
    }
    if (skin) {
        // Hidden until draw() shows the arrow of the current side; otherwise arrows of other sides
        // could be seen before that.
        skin->setVisible(false);
        slot = &addChild(std::move(skin));
    }
    markStale(Aspect::Skin);
}

void Callout::setPadding(double p) {
    if (!styleRestricted("padding") && p != padding_) {
        padding_ = p;
        markStale(Aspect::Layout);
    }
}

void Callout::setOriginGap(double gap) {
    if (!styleRestricted("originGap") && gap != originGap_) {
        originGap_ = gap;
        markStale(Aspect::Layout);
    }
}

void Callout::setArrowGap(double gap) {
    if (!styleRestricted("arrowGap") && gap != arrowGap_) {
        arrowGap_ = gap;
        markStale(Aspect::Layout);
    }
}

void Callout::position() {
    Toolkit* tk = toolkit();
    if (!origin_ || originAlive_.expired() || !tk || !parent()) {
        return;
    }
    const scene::Rect o = origin_->bounds(parent());
    const double stageW = tk->stage().stageWidth(), stageH = tk->stage().stageHeight();
    const double w = actualWidth(), h = actualHeight();
    struct Choice {
        unsigned flag;
        RelativePosition arrow;  // the side of the callout that faces the origin
        bool fits;
    };
    // The order here is the order of preference. With an origin top of 50, a gap of 5 and a height
    // of 60, top gives 50 - 5 - 60 = -15 and does not fit.
    const Choice choices[] = {
        {kTop, RelativePosition::Bottom, o.top() - originGap_ - h >= 0},
        {kBottom, RelativePosition::Top, o.bottom() + originGap_ + h <= stageH},
        {kRight, RelativePosition::Left, o.right() + originGap_ + w <= stageW},
        {kLeft, RelativePosition::Right, o.left() - originGap_ - w >= 0},
    };
    const Choice* pick = nullptr;
    for (const auto& c : choices) {
        // The first allowed side is kept as a fallback and gives way to a later one just if that
        // fits. With left and right allowed and room on neither, right wins because it comes first
        // in the table.
        if ((directions_ & c.flag) && (c.fits || !pick)) {
            pick = &c;
            if (c.fits) {
                break;
            }
        }
    }
    if (!pick) {
        return;
    }
    // The new side is stored before draw(), which reads it and comes back into position(); a
    // nested call that picks the same side does not draw again. The size can change here, so the
    // code below reads it afresh.
    if (arrowPosition_ != pick->arrow) {
        arrowPosition_ = pick->arrow;
        draw();  // lay the arrow out on its new side
    }
    double x = 0, y = 0;
    switch (pick->arrow) {
        case RelativePosition::Bottom:
            x = o.x + (o.width - actualWidth()) / 2, y = o.top() - originGap_ - actualHeight();
            break;
        case RelativePosition::Top:
            x = o.x + (o.width - actualWidth()) / 2, y = o.bottom() + originGap_;
            break;
        case RelativePosition::Left:
            x = o.right() + originGap_, y = o.y + (o.height - actualHeight()) / 2;
            break;
        case RelativePosition::Right:
            x = o.left() - originGap_ - actualWidth(), y = o.y + (o.height - actualHeight()) / 2;
            break;
    }
    // The inner max keeps the upper bound from falling under 0, which std::clamp does not allow; a
    // callout wider than the stage starts at x = 0.
    setPosition(std::clamp(x, 0.0, std::max(0.0, stageW - actualWidth())),
                std::clamp(y, 0.0, std::max(0.0, stageH - actualHeight())));
}

void Callout::draw() {
    scene::Point contentSize;
    if (content_) {
        if (auto* c = dynamic_cast<Control*>(content_)) {
            c->validate();
        }
        contentSize = {content_->width(), content_->height()};
    }
    scene::Node* arrow = arrows_[int(arrowPosition_)];
    for (scene::Node* a : arrows_) {
        if (a) {
            a->setVisible(a == arrow);
        }
    }
    const double arrowW = arrow ? arrow->width() : 0, arrowH = arrow ? arrow->height() : 0;
    const bool vertical =
        arrowPosition_ == RelativePosition::Top || arrowPosition_ == RelativePosition::Bottom;
    const double bgW = contentSize.x + 2 * padding_, bgH = contentSize.y + 2 * padding_;
    // The arrow adds to one axis. Content 100 x 40, padding 10 and a 20 x 8 arrow on top with gap
    // -2 give a 120 x 60 background and a size of 120 x 66; the background then starts at y = 6,
    // the arrow sits at (50, 0) and the content at (10, 16).
    const double extraW = vertical ? 0 : arrowW + arrowGap_, extraH = vertical ? arrowH + arrowGap_ : 0;
    saveMeasurements(std::max(bgW + extraW, vertical ? arrowW : 0),
                     std::max(bgH + extraH, vertical ? 0 : arrowH));
    const double bgX = arrowPosition_ == RelativePosition::Left ? arrowW + arrowGap_ : 0;
    const double bgY = arrowPosition_ == RelativePosition::Top ? arrowH + arrowGap_ : 0;
    if (background_) {
        background_->setPosition(bgX, bgY);
        background_->setWidth(bgW);
        background_->setHeight(bgH);
    }
    if (content_) {
        content_->setPosition(bgX + padding_, bgY + padding_);
    }
    if (arrow) {
        switch (arrowPosition_) {
            case RelativePosition::Top:
                arrow->setPosition((bgW - arrowW) / 2, 0);
                break;
            case RelativePosition::Bottom:
                arrow->setPosition((bgW - arrowW) / 2, bgH + arrowGap_);
                break;
            case RelativePosition::Left:
                arrow->setPosition(0, (bgH - arrowH) / 2);
                break;
            case RelativePosition::Right:
                arrow->setPosition(bgW + arrowGap_, (bgH - arrowH) / 2);
                break;
        }
    }
    position();
}

}  // namespace qx::ui
