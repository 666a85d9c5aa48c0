/*
 * Serves card pictures by value: a spare from that value's item if there is one, else a new image
 * over a texture that is drawn once and kept. Drawing stacks layers in a 40 x 60 box and flattens
 * them at the asset scale. Values 0 to 51 get a face and -1 the back, while CardView's other
 * negative values get a tinted, shaded or blurred background.
 */
#include "table/scene/cards/CardMeshBatchKeeper.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/scene/Container.h"
#include "table/scene/cards/CardView.h"
#include "table/scene/cards/CardsUtil.h"

namespace qx::table::scene {
namespace {

constexpr double EDGE = 2;
constexpr double GLYPH_HEIGHT = 12;
constexpr double BIG_PIP_HEIGHT = 30;
constexpr std::uint32_t COMBO_TINT = 0xF17D0E;
constexpr double FOLD_ALPHA = 0.5;
// A wider blur would shrink the card's shape inside the stretched picture.
constexpr double GLOW_BLUR = 1;

// Scaled with its aspect kept to a height.
void fitHeight(qx::scene::Image& image, double height) {
    const auto& t = image.texture();
    // A missing texture, or one without height, counts as square. A 60 x 30 texture has ratio 2,
    // so at height 12 it becomes 24 wide.
    const double ratio = t && t->height() > 0 ? t->width() / t->height() : 1;
    image.setSize(height * ratio, height);
}

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::unique_ptr<qx::scene::Image> CardMeshBatchItem::take() {
    if (spares_.empty()) {
        return nullptr;
    }
    auto picture = std::move(spares_.back());
    spares_.pop_back();
    return picture;
}

void CardMeshBatchItem::put(std::unique_ptr<qx::scene::Image> picture) {
    // The constructor raises a limit below 1 to 1, so the cast cannot wrap. A picture beyond the
    // limit is destroyed with the by-value parameter.
    if (!picture || spares_.size() >= static_cast<std::size_t>(limit_) ||
        std::any_of(spares_.begin(), spares_.end(),
                    [&](const auto& p) { return p.get() == picture.get(); })) {
        return;
    }
    spares_.push_back(std::move(picture));
}

std::unique_ptr<qx::scene::Image> CardMeshBatchKeeper::getCardBatch(int value, int limit) {
    // try_emplace builds the item only for a new value, so the first request fixes the limit and
    // later limits are ignored.
    auto& item = items_.try_emplace(value, value, limit).first->second;
    // A spare is handed out as it was put back; the size and touch setting below are applied to
    // new pictures only.
    if (auto spare = item.take()) {
        return spare;
    }
    ++made_;
    auto picture = std::make_unique<qx::scene::Image>(texture(value));
    picture->setSize(BOX_WIDTH, BOX_HEIGHT);
    picture->setTouchable(false);
    return picture;
}

void CardMeshBatchKeeper::returnCardBatch(int value, std::unique_ptr<qx::scene::Image> picture) {
    // A value never asked for has no item, and its picture is destroyed on return.
    const auto it = items_.find(value);
    if (it != items_.end()) {
        it->second.put(std::move(picture));
    }
}

const CardMeshBatchItem* CardMeshBatchKeeper::item(int value) const {
    const auto it = items_.find(value);
    return it == items_.end() ? nullptr : &it->second;
}

// The reference stays valid while the keeper lives: std::map does not move its entries as it
// grows, and nothing is erased from drawn_.
const std::shared_ptr<qx::scene::Texture>& CardMeshBatchKeeper::texture(int value) {
    auto it = drawn_.find(value);
    if (it == drawn_.end()) {
        it = drawn_.emplace(value, draw(value)).first;
    }
    return it->second;
}

std::unique_ptr<qx::scene::Image> CardMeshBatchKeeper::background() const {
    auto bg = assets_.getScale9Image("cards_bg");
    bg->setSize(BOX_WIDTH, BOX_HEIGHT);
    return bg;
}

std::shared_ptr<qx::scene::Texture> CardMeshBatchKeeper::render(const qx::scene::Node& layers) {
    return renderer_.drawToTexture(layers, BOX_WIDTH, BOX_HEIGHT, assets_.scaleFactor());
}

std::shared_ptr<qx::scene::Texture> CardMeshBatchKeeper::draw(int value) {
    const auto picture = layers(value);
    auto texture = render(*picture);
    return value == CardView::WIN_COMBO_VIEW_VALUE ? texture->blurred(GLOW_BLUR) : texture;
}

std::unique_ptr<qx::scene::Container> CardMeshBatchKeeper::layers(int value) const {
    auto layers = std::make_unique<qx::scene::Container>();
    // The back is a whole picture of its own, so it skips the shared background.
    if (value == -1) {
        auto& back = layers->addChild(std::make_unique<qx::scene::Image>(assets_.getTexture("cards_suit")));
        back.setSize(BOX_WIDTH, BOX_HEIGHT);
        return layers;
    }
    auto& bg = layers->addChild(background());
    // A value that matches no branch keeps the plain background: the glow's -3, but also 52 and
    // above.
    if (value == CardView::COMBO_VIEW_VALUE) {
        layers->setTint(qx::scene::Color::rgb(COMBO_TINT));
    } else if (value == CardView::FOLD_VIEW_VALUE) {
        layers->setTint(qx::scene::Color::black());
        bg.setAlpha(FOLD_ALPHA);
    } else if (value >= 0 && value <= 51) {
        addFace(*layers, value);
    }
    return layers;
}

void CardMeshBatchKeeper::addFace(qx::scene::Container& layers, int value) const {
    auto glyph = std::make_unique<qx::scene::Image>(
        assets_.getTexture("cards_font_" + lowerCase(CardsUtil::getCardWeight(value))));
    glyph->setTint(qx::scene::Color::rgb(CardsUtil::getCardColor(value)));
    glyph->setY(EDGE);
    fitHeight(*glyph, GLYPH_HEIGHT);

    const auto suit =
        assets_.getTexture("cards_" + CardsUtil::suitTextureName(CardsUtil::getCardSuit(value)));
    auto pip = std::make_unique<qx::scene::Image>(suit);
    fitHeight(*pip, glyph->intrinsicHeight());
    // With the constants above, the small pip starts at 2 + 12 + 2 = 16 and ends at 28.
    pip->setY(glyph->y() + glyph->intrinsicHeight() + EDGE);

    // The wider of the two stands at the edge; the other is centred under or over it.
    auto* wide = glyph->intrinsicWidth() > pip->intrinsicWidth() ? glyph.get() : pip.get();
    auto* narrow = wide == glyph.get() ? pip.get() : glyph.get();
    wide->setX(EDGE);
    // With widths 10 and 6 the narrow one stands at 2 + (10 - 6) / 2 = 4. Equal widths put both at
    // 2.
    narrow->setX(EDGE + (wide->intrinsicWidth() - narrow->intrinsicWidth()) / 2);
    layers.addChild(std::move(glyph));
    layers.addChild(std::move(pip));

    auto& big = layers.addChild(std::make_unique<qx::scene::Image>(suit));
    fitHeight(big, BIG_PIP_HEIGHT);
    // At height 30 the top lies at 60 - 30 - 2 = 28, just where the small pip ends, so a change to
    // one height or gap can make them overlap.
    big.setPosition((BOX_WIDTH - big.intrinsicWidth()) / 2, BOX_HEIGHT - big.intrinsicHeight() - EDGE);
}

}  // namespace qx::table::scene
