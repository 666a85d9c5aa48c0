/*
 * Shows a card by moving each picture between two owners: its Picture record while off the view,
 * the child list while on it. Pictures are fetched from the provider, moved by put and takeOff,
 * and returned by giveBack under the value they were fetched with. A view is reused by calling
 * clear and then init.
 */
#include "table/scene/cards/CardView.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "table/scene/cards/CardAnimationState.h"

namespace qx::table::scene {
namespace {

constexpr double STAGE_HEIGHT = 320;
constexpr double COMBO_ALPHA = 0.9;
constexpr std::uint32_t WIN_COMBO_TINT = 0xFFFFFF;

std::string withNumber(const char* text, double value) {
    // A stream writes 0 as "0", where std::to_string would give "0.000000".
    std::ostringstream out;
    out << text << value;
    return out.str();
}

}  // namespace

double CardView::comboOutlineMargin() {
    // 320 * 0.5 / 100 = 1.6 units.
    static const double margin = STAGE_HEIGHT * 0.5 / 100;
    return margin;
}

CardView::CardView(ICardBatchProvider& pictures) : pictures_(pictures), state_(CardAnimationState::CLOSED) {
    setTouchable(false);
    (void)comboOutlineMargin();
}

void CardView::put(Picture& picture, bool onTop) {
    // A picture already on the view is only restacked, so repeated show calls add no second child.
    if (picture.on) {
        setChildIndex(*picture.on, onTop ? numChildren() - 1 : 0);
        return;
    }
    // Nothing is held, as for the face after init with a negative value; the call then shows
    // nothing.
    if (!picture.off) {
        return;
    }
    picture.on = onTop ? &addChild(std::move(picture.off)) : &addChildAt(std::move(picture.off), 0);
}

void CardView::takeOff(Picture& picture) {
    if (!picture.on) {
        return;
    }
    auto node = removeChild(*picture.on);
    // The cast holds because put adds only Image objects; ownership passes from the child list
    // back to off.
    picture.off.reset(static_cast<qx::scene::Image*>(node.release()));
    picture.on = nullptr;
}

void CardView::giveBack(Picture& picture, int value) {
    takeOff(picture);
    if (picture.off) {
        picture.off->setSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
        pictures_.returnCardBatch(value, std::move(picture.off));
    }
}

void CardView::fitToCard(Picture& picture) {
    // Until both sizes are known nothing is fitted; init fills in the missing one and fits then.
    if (!width_ || !height_) {
        return;
    }
    if (auto* image = picture.get()) {
        image->setSize(cardWidth(), cardHeight());
        // The pivot at half the width puts the view's origin at the top centre: a card 40 wide
        // spans -20 to 20.
        image->setPivot(cardWidth() / 2, 0);
        image->setPosition(0, 0);
    }
}

void CardView::fitAround(Picture& picture) {
    if (auto* image = picture.get()) {
        const double m = comboOutlineMargin();
        // With margin 1.6 a 40 x 60 card gets a 43.2 x 63.2 picture, moved up by 1.6 so that it
        // stands out equally on all sides.
        image->setSize(cardWidth() + 2 * m, cardHeight() + 2 * m);
        image->setPivot(image->intrinsicWidth() / 2, 0);
        image->setPosition(0, -m);
    }
}

void CardView::init(int value) {
    // A size set before init is kept; only an unset one takes the default.
    if (!width_) {
        width_ = DEFAULT_WIDTH;
    }
    if (!height_) {
        height_ = DEFAULT_HEIGHT;
    }
    value_ = value;
    // The pictures are only fetched here; hide or openState puts one on the view.
    back_.off = pictures_.getCardBatch(-1, BACK_LIMIT);
    fitToCard(back_);
    if (value >= 0) {
        face_.off = pictures_.getCardBatch(value, FACE_LIMIT);
        fitToCard(face_);
    }
}

void CardView::clear() {
    setPosition(0, 0);
    setRotation(0);
    setAlpha(1);
    setScale(1);
    setVisible(true);
    // Pictures go back before removeChildren, while the child list still owns those on show. The
    // face is returned under value_, which must still be the value given to init.
    giveBack(face_, value_);
    giveBack(back_, -1);
    giveBack(combo_, COMBO_VIEW_VALUE);
    giveBack(winCombo_, WIN_COMBO_VIEW_VALUE);
    giveBack(fold_, FOLD_VIEW_VALUE);
    removeChildren();
    width_.reset();
    height_.reset();
    open_ = false;
}

void CardView::hide() {
    open_ = false;
    put(back_, true);
    takeOff(face_);
}

void CardView::openState() {
    takeOff(back_);
    put(face_, true);
}

void CardView::showAsCombo() {
    // Fetching and fitting happen once while the outline is held; later calls only move it to the
    // bottom.
    if (!combo_.held()) {
        combo_.off = pictures_.getCardBatch(COMBO_VIEW_VALUE, COMBO_LIMIT);
        fitAround(combo_);
        combo_.off->setAlpha(COMBO_ALPHA);
    }
    put(combo_, false);
}

void CardView::clearComboView() {
    giveBack(combo_, COMBO_VIEW_VALUE);
}

void CardView::showWinCombo() {
    if (!winCombo_.held()) {
        winCombo_.off = pictures_.getCardBatch(WIN_COMBO_VIEW_VALUE, WIN_COMBO_LIMIT);
        winCombo_.off->setTint(qx::scene::Color::rgb(WIN_COMBO_TINT));
        fitAround(winCombo_);
    }
    // The glow and the outline both go in at index 0, so whichever was shown last lies lowest.
    put(winCombo_, false);
}

void CardView::hideWinCombo() {
    giveBack(winCombo_, WIN_COMBO_VIEW_VALUE);
}

void CardView::showAsFold() {
    if (!fold_.held()) {
        fold_.off = pictures_.getCardBatch(FOLD_VIEW_VALUE, FOLD_LIMIT);
        fitToCard(fold_);
    }
    put(fold_, true);
}

void CardView::clearAfterShowdown() {
    takeOff(fold_);
}

void CardView::setComboVisible(bool visible) {
    if (auto* image = combo_.get()) {
        image->setVisible(visible);
    }
}

void CardView::setCardWidth(double w) {
    // Written as a negation so that NaN is refused too: every comparison with NaN is false, and w
    // <= 0 would let it pass.
    if (!(w > 0)) {
        throw std::invalid_argument(withNumber("Invalid card width ", w));
    }
    width_ = w;
    // Only back and face follow a new size; overlays take the card's size when they are fetched.
    fitToCard(back_);
    fitToCard(face_);
}

void CardView::setCardHeight(double h) {
    if (!(h > 0)) {
        throw std::invalid_argument(withNumber("Invalid card height ", h));
    }
    height_ = h;
    fitToCard(back_);
    fitToCard(face_);
}

void CardView::setAnimationState(const std::string& state) {
    if (state == state_) {
        return;
    }
    // Stored before the dispatch, so a listener reads the new state, and setting the same state
    // again from there raises no further event.
    state_ = state;
    events::Event event(ANIMATION_STATE_CHANGED);
    dispatchEvent(event);
}

}  // namespace qx::table::scene
