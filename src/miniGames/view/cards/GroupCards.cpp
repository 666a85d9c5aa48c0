/*
 * Shows a row of cards that lie in a fan, pulse, flip and are gathered and dealt again. Adding
 * cards only marks the layout stale; the next draw sizes and places them, and each resized card
 * then fetches its picture from a cache shared by the row, where layered images are flattened into
 * one texture. Flips, pulses and moves run on a juggler owned elsewhere, with callbacks that hold
 * plain pointers to the cards and the row. Their tweens and the pending deal must therefore be
 * stopped before a card or the row goes.
 */
#include "miniGames/view/cards/GroupCards.h"

#include <algorithm>
#include <cmath>

#include "miniGames/model/cards/CardsUtil.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

namespace p = motion::props;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Seconds for each half, so a flip takes 0.4 s, and 0.5 s with the delay that a card's first
// opening and first closing get.
constexpr double kHalfFlip = 0.2;
constexpr double kFlipDelay = 0.1;

// Scales to the largest size inside the box with the proportions kept: a 100x50 texture in a 40x40
// box gets min(0.4, 0.8) = 0.4 and becomes 40x20. With no texture or an empty one the image takes
// the whole box, which also avoids a division by zero.
std::unique_ptr<scene::Image> fitted(const ui::IAssetManager& assets, const std::string& name, double w,
                                     double h) {
    auto image = std::make_unique<scene::Image>(assets.getTexture(name));
    image->setTouchable(false);
    if (const auto& t = image->texture(); t && t->width() > 0 && t->height() > 0) {
        const double s = std::min(w / t->width(), h / t->height());
        image->setSize(t->width() * s, t->height() * s);
    } else {
        image->setSize(w, h);
    }
    return image;
}

}  // namespace

// ---- The pictures.

CardPictures::CardPictures(const ui::IAssetManager& assets) : assets_(assets) {}
CardPictures::~CardPictures() = default;

// The cache holds one size at a time, and a new size drops the back and all the faces. Cards of
// different sizes asking in turn would redraw their pictures at each call, which is why the row
// gives its cards one common size.
void CardPictures::resize(double w, double h) {
    if (w != w_ || h != h_) {
        w_ = w, h_ = h;
        back_.reset();
        faces_.clear();
    }
}

// Draws at w_ by h_, so resize must have run first. The renderer is made at the first picture and
// kept for the later ones.
std::shared_ptr<scene::Texture> CardPictures::flatten(const scene::Node& layers) {
    if (!renderer_) {
        renderer_ = std::make_unique<scene::Renderer>();
    }
    ++drawn_;
    return renderer_->drawToTexture(layers, w_, h_, assets_.scaleFactor());
}

std::shared_ptr<scene::Texture> CardPictures::back(double w, double h) {
    resize(w, h);
    if (!back_) {
        auto layers = std::make_unique<scene::Container>();
        auto& picture = layers->addChild(assets_.getScale9Image("close_cards"));
        picture.setSize(w, h);
        back_ = flatten(*layers);
    }
    return back_;
}

// Each value is drawn once per size and then found by its key. The value isn't checked here;
// CardView::redraw holds back negative ones.
std::shared_ptr<scene::Texture> CardPictures::face(std::int32_t value, double w, double h) {
    resize(w, h);
    auto found = faces_.find(value);
    if (found == faces_.end()) {
        found = faces_.emplace(value, flatten(*faceLayers(value, w, h))).first;
    }
    return found->second;
}

// Rank and small suit stand in the top left corner, the big suit at the bottom centre. For a
// height of 100 the rank fits in 20 from y = 5, the small suit in 16 from y = 5 + 20 + 4 = 29, and
// the big one in 50, ending 5 above the edge.
std::unique_ptr<scene::Container> CardPictures::faceLayers(std::int32_t value, double w, double h) const {
    auto face = std::make_unique<scene::Container>();
    auto bg = assets_.getScale9Image("open_cards_bg");
    bg->setSize(w, h);
    face->addChild(std::move(bg));
    const std::int32_t suit = CardsUtil::getSuitByValue(value);
    std::string rank = CardsUtil::getCardRank(value);
    // The rank becomes part of a texture name, which is in lower case. The unsigned char parameter
    // matters because std::tolower is undefined for negative values other than EOF.
    std::transform(rank.begin(), rank.end(), rank.begin(), [](unsigned char c) { return std::tolower(c); });
    const double glyphH = h * 0.2;
    auto glyph = fitted(assets_, "cards_font_" + rank, w, glyphH);
    glyph->setTint(scene::Color::rgb(CardsUtil::getCardColor(value)));
    auto small =
        fitted(assets_, std::string("cards_") + CardsUtil::suitWord(suit) + "_small", w, glyphH * 0.8);
    // The wider of the two sets the column and the other is centred in it: widths 12 and 16 put
    // the rank at x = 7 and the suit at x = 5.
    const double column = std::max(glyph->width(), small->width());
    glyph->setPosition(5 + (column - glyph->width()) / 2, 5);
    small->setPosition(5 + (column - small->width()) / 2, 5 + glyphH + 4);
    face->addChild(std::move(glyph));
    face->addChild(std::move(small));
    auto big = fitted(assets_, std::string("cards_") + CardsUtil::suitWord(suit) + "_big", w, h / 2);
    big->setPosition((w - big->width()) / 2, h - 5 - big->height());
    face->addChild(std::move(big));
    return face;
}

// ---- One card.

CardView::CardView(CardPictures& pictures, motion::Juggler& juggler, std::function<void(bool)> sound)
    : pictures_(pictures), juggler_(juggler), sound_(std::move(sound)) {
    body_ = &addChild(std::make_unique<scene::Container>());
    body_->setTouchable(false);
    back_ = &body_->addChild(std::make_unique<scene::Image>());
    back_->setTouchable(false);
    // A nearly transparent button over the card, off and hidden until setIsTriggerEnabled turns it
    // on. onTap is looked up at the tap, so it can be set or changed after the card is made.
    auto trigger = std::make_unique<ui::Button>();
    auto skin = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
    skin->setAlpha(0.01);
    trigger->setDefaultSkin(std::move(skin));
    trigger->setHasLabelRenderer(false);
    trigger->setEnabled(false);
    trigger->setVisible(false);
    trigger->triggered().connect([this] {
        if (onTap) {
            onTap();
        }
    });
    trigger_ = &addChild(std::move(trigger));
    // Has to come last: it places body_ and trigger_, and its redraw writes to back_.
    setCardSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

CardView::~CardView() {
    stopTweens();
}

void CardView::stopTweens() {
    juggler_.killTweensOf(this);
    juggler_.killTweensOf(body_);
}

// On a closed card this only stores the value, and the face is drawn when the card opens. On an
// open one the face changes at once.
void CardView::init(std::int32_t value) {
    if (value != value_) {
        value_ = value;
        redraw();
    }
}

void CardView::setCardSize(double w, double h) {
    if (w == w_ && h == h_) {
        return;
    }
    w_ = w;
    h_ = h;
    // The pivot at the centre: pulses, flips and turns go about it.
    setPivot(0, 0);
    // Both children are shifted back by half the size, so the card's own x and y are its centre;
    // the fan and the gathering count on that.
    body_->setPosition(-w / 2, -h / 2);
    trigger_->setSize(w, h);
    trigger_->setPosition(-w / 2, -h / 2);
    redraw();
}

void CardView::setIsTriggerEnabled(bool enabled) {
    trigger_->setEnabled(enabled);
    trigger_->setVisible(enabled);
}

void CardView::setState(const char* state) {
    if (state_ != state) {
        state_ = state;
        if (onStateChange) {
            onStateChange(state_);
        }
    }
}

// Shows the back or the face according to open_. An open card with a negative value shows neither,
// as the back is hidden and there is no face to draw. The face image is made only when first
// needed.
void CardView::redraw() {
    back_->setVisible(!open_);
    if (!open_) {
        back_->setTexture(pictures_.back(w_, h_));
        back_->setSize(w_, h_);
    }
    if (!open_ || value_ < 0) {
        if (face_) {
            face_->setVisible(false);
        }
        return;
    }
    if (!face_) {
        face_ = &body_->addChild(std::make_unique<scene::Image>());
        face_->setTouchable(false);
    }
    face_->setTexture(pictures_.face(value_, w_, h_));
    face_->setSize(w_, h_);
    face_->setVisible(true);
}

// The card narrows to a tenth of its width while fading to 0.2, then a second tween brings both
// back to 1. OPENED or CLOSED is set only when that second half ends, so listeners hear of it
// after the whole flip.
void CardView::flip(bool opening) {
    // Openings and closings are counted apart, so each direction has its own delayed first flip.
    const bool first = opening ? !openedOnce_ : !closedOnce_;
    (opening ? openedOnce_ : closedOnce_) = true;
    auto in = juggler_.tween(static_cast<scene::Node*>(this), kHalfFlip);
    in->to(p::scaleX(*this), 0.1).to(p::alpha(*this), 0.2).ease(motion::Ease::QuadOut);
    if (first) {
        in->delay(kFlipDelay);
    }
    in->onStart([this] {
        if (sound_) {
            sound_(true);
        }
    });
    in->onComplete([this, opening] {
        // The face replaces the back here, at the narrowest point, where the swap shows least. A
        // closing needs no swap, as close() has put the back up already.
        if (opening) {
            open_ = true;
            redraw();
        }
        auto out = juggler_.tween(static_cast<scene::Node*>(this), kHalfFlip);
        out->to(p::scaleX(*this), 1).to(p::alpha(*this), 1).ease(motion::Ease::QuadOut);
        out->onComplete([this, opening] { setState(opening ? OPENED : CLOSED); });
    });
}

// open_ stays false during the first half of the flip, so the OPENING check is what stops a second
// call from starting another flip.
void CardView::open(bool animate) {
    if (open_ || state_ == OPENING) {
        return;
    }
    if (!animate) {
        open_ = true;
        redraw();
        setState(OPENED);
        return;
    }
    setState(OPENING);
    flip(true);
}

// Unlike an opening, open_ falls at once: isOpen() is false and the back is visible from the start
// of the closing flip.
void CardView::close(bool animate) {
    if (!open_) {
        return;
    }
    open_ = false;
    redraw();
    if (!animate) {
        setState(CLOSED);
        return;
    }
    setState(CLOSING);
    flip(false);
}

// ---- The row.

GroupCards::GroupCards(const ui::IAssetManager& assets, motion::Juggler& juggler,
                       std::function<void(bool)> sound)
    : pictures_(assets), juggler_(juggler), sound_(std::move(sound)) {}

GroupCards::~GroupCards() {
    clear();
}

// Replaces any cards there were. The new ones are closed and have no place in the fan until the
// next draw.
void GroupCards::addCards(std::size_t count) {
    clear();
    for (std::size_t i = 0; i < count; ++i) {
        auto card = std::make_unique<CardView>(pictures_, juggler_, sound_);
        // The event carries no index, so a listener can't tell from it which card was tapped; the
        // owner has to know which trigger it enabled.
        card->onTap = [this] { theme::announce(*this, ON_TRIGGER_CURRENT_CARD, true); };
        cards_.push_back(&addChild(std::move(card)));
    }
    markStale(ui::Aspect::Layout);
}

void GroupCards::setCardValue(std::size_t index, std::int32_t value) {
    if (CardView* card = at(index)) {
        card->init(value);
    }
}

// An index without a card, or a card already open, returns without any event, so a caller mustn't
// wait for the completion then.
void GroupCards::openCard(std::size_t index) {
    CardView* card = at(index);
    if (!card || card->isOpen()) {
        return;
    }
    // The endless pulse also drives the scale and would fight the flip. It may have stopped
    // anywhere up to 1.1, hence the reset to 1 before the flip starts.
    card->stopTweens();
    card->setScale(1);
    card->onStateChange = [this, card](const std::string& state) {
        if (state == CardView::OPENED) {
            card->onStateChange = nullptr;
            theme::announce(*this, ON_OPEN_CARD_COMPLETE, true);
        }
    };
    card->open(true);
}

// Opens without a flip and sets no listener of its own, for cards that should simply appear face
// up.
void GroupCards::fastOpenCard(std::size_t index) {
    if (CardView* card = at(index)) {
        card->open(false);
    }
}

void GroupCards::closeCard(std::size_t index) {
    if (CardView* card = at(index)) {
        card->stopTweens();
        card->close(true);
    }
}

// Grows the card by a tenth and back, a second each way, without end. Disabling the trigger
// doesn't stop it; openCard, closeCard and clear do.
void GroupCards::animateCard(std::size_t index) {
    CardView* card = at(index);
    if (!card) {
        return;
    }
    card->setIsTriggerEnabled(true);
    auto pulse = juggler_.tween(static_cast<scene::Node*>(card), 1);
    pulse->to(p::scaleX(*card), 1.1)
        .to(p::scaleY(*card), 1.1)
        .ease(motion::Ease::QuadOut)
        .repeat(-1)
        .reverse(true);
}

void GroupCards::enableTrigger(std::size_t index) {
    if (CardView* card = at(index)) {
        card->setIsTriggerEnabled(true);
    }
}

void GroupCards::disableTrigger(std::size_t index) {
    if (CardView* card = at(index)) {
        card->setIsTriggerEnabled(false);
    }
}

// All cards move together: after 0.5 s they gather in the centre until 1.0 s, wait 0.3 s, leave to
// the left until 1.8 s, and at 2.1 s the fan is dealt again. The card objects and their values
// stay the same throughout.
void GroupCards::animateCollectCards() {
    const double w = actualWidth(), h = actualHeight();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        CardView* card = cards_[i];
        const bool last = i + 1 == cards_.size();
        auto gather = juggler_.tween(static_cast<const void*>(card), 0.5);
        gather->to(p::x(*card), w / 2)
            .to(p::y(*card), h / 2)
            .to(p::rotation(*card), 0)
            .delay(0.5)
            .ease(motion::Ease::BackIn);
        gather->onComplete([this, card, last] {
            auto out = juggler_.tween(static_cast<const void*>(card), 0.5);
            // The x is the card's centre, so minus a full width leaves its right edge half a width
            // outside the row.
            out->to(p::x(*card), -card->cardWidth())
                .to(p::alpha(*card), 0)
                .delay(0.3)
                .ease(motion::Ease::BackIn);
            // The cards share one timing, so the last one's exit stands for all and the deal is
            // scheduled once, not once per card.
            if (last) {
                out->onComplete([this] {
                    deal_ = juggler_.delayedCall(
                        0.3,
                        [this] {
                            // The call has fired, so its handle is dropped; clear() then has
                            // nothing stale to remove.
                            deal_.reset();
                            layoutFan(true);
                        },
                        this);
                });
            }
        });
    }
}

// The pending deal is cancelled first, then each card's tweens, and only then does the card leave
// its parent. cards_ holds plain pointers to children the container owns, so it is emptied
// together with them.
void GroupCards::clear() {
    if (deal_) {
        juggler_.remove(*deal_);
        deal_.reset();
    }
    for (CardView* card : cards_) {
        juggler_.killTweensOf(static_cast<const void*>(card));
        card->stopTweens();
        removeChild(*card);
    }
    cards_.clear();
}

// Spreads the cards over the full width, each at the same size. With a width of 400 and four cards
// 80 wide, the gap is (400 - 320) / 3, about 26.7, and the centres lie at 40, 146.7, 253.3 and
// 360, so the last card ends at 400.
void GroupCards::layoutFan(bool animate) {
    const double w = actualWidth(), h = actualHeight();
    const auto n = cards_.size();
    if (n == 0) {
        return;
    }
    const double boxW = w / static_cast<double>(n), boxH = 0.8 * h;
    // The smaller scale keeps the card's proportions. As no card is wider than its share of the
    // row, the gap can't turn negative.
    const double s = std::min(boxW / CardView::DEFAULT_WIDTH, boxH / CardView::DEFAULT_HEIGHT);
    const double cw = CardView::DEFAULT_WIDTH * s, ch = CardView::DEFAULT_HEIGHT * s;
    const double gap = n > 1 ? (w - static_cast<double>(n) * cw) / static_cast<double>(n - 1) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        CardView* card = cards_[i];
        card->setCardSize(cw, ch);
        const double x = (cw + gap) * static_cast<double>(i) + cw / 2;
        // The two end cards sit 6 below the middle line and the inner ones 9 above it, which gives
        // the arc.
        const double y = h / 2 + (i == 0 || i + 1 == n ? 6 : -9);
        // Steps of 10 degrees, turned into radians: four cards get -15, -5, 5 and 15. Only with
        // four is the fan symmetric; a fifth would stand at 25.
        const double rotation = (-15 + 10 * static_cast<double>(i)) * kPi / 180;
        // Moving each card to the end in turn makes a later card lie over the one before it.
        setChildIndex(*card, numChildren() - 1);
        // A plain layout ends here for each card, so only an animated deal announces
        // ON_DISTRIBUTE_CARD_COMPLETE.
        if (!animate) {
            card->setPosition(x, y);
            card->setRotation(rotation);
            continue;
        }
        // The tweens start together and last 0.2 s longer per card: 0, 0.2, 0.4 and 0.6 s for
        // four. The first has no time to move in and is placed directly, with its alpha restored
        // after the collecting faded it out.
        const double duration = static_cast<double>(i) * 0.2;
        if (duration <= 0) {
            card->setPosition(x, y);
            card->setRotation(rotation);
            card->setAlpha(1);
        } else {
            auto in = juggler_.tween(static_cast<const void*>(card), duration);
            in->to(p::x(*card), x)
                .to(p::y(*card), y)
                .to(p::rotation(*card), rotation)
                .to(p::alpha(*card), 1)
                .ease(motion::Ease::CircOut);
        }
        if (i + 1 == n) {
            theme::announce(*this, ON_DISTRIBUTE_CARD_COMPLETE, true);
        }
    }
}

// A change of size or of the set of cards puts them straight into their places; the animated deal
// comes only from animateCollectCards.
void GroupCards::draw() {
    if (isStale(ui::Aspect::Size | ui::Aspect::Layout)) {
        layoutFan(false);
    }
}

}  // namespace qx::miniGames
