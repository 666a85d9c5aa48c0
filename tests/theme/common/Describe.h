/*
 * Turns nodes and buttons into one-line texts that can be compared as plain strings. A button's
 * text joins its skins, icons and settings; the skins and icons go through a node describer that
 * chooses its wording by the node's type and calls itself for the children of a group. A table of
 * texture names, built from the atlases, is passed along so that textures appear by name. Order,
 * separators and rounding are all part of the result, so changing one alters the texts that
 * contain it.
 */
#pragma once

// Short texts of what a styled control shows (its skins, icons, sizes and settings), so
// that a table of styles can say what each gives in one line.

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "PackedSets.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"

namespace qx::theme::testing {

// Rounds to three decimals and drops trailing zeros: 0.33333 gives 0.333 and 12.0 gives 12. The
// format keeps six significant digits, so 1234.567 comes out as 1234.57.
inline std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", std::round(v * 1000) / 1000);
    return b;
}

// Pads to six upper-case digits, so the value 0xFF reads #0000FF.
inline std::string hex(scene::Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%06X", unsigned(c.toRgb()));
    return b;
}

// Texture names by texture, from the loaded atlases.
class TextureNames {
public:
    // Keyed by the texture's address, so a texture is found only if it is the very object the
    // atlas holds. If two names share one texture, the later name wins.
    explicit TextureNames(themegallery::PackedSets& sets) {
        for (const char* atlas : {"main", "lobby", "miniGames"}) {
            // An atlas that throws is skipped, and its textures then read as "?"; names entered
            // before the exception stay.
            try {
                auto& a = sets.atlas(atlas);
                for (const auto& name : a.names()) {
                    names_[a.region(name).get()] = name;
                }
            } catch (const std::exception&) {
            }
        }
    }
    // "none" means that no texture is set, "?" that there is one but the atlases read above do not
    // contain it.
    std::string operator()(const std::shared_ptr<scene::Texture>& t) const {
        if (!t) {
            return "none";
        }
        auto it = names_.find(t.get());
        return it == names_.end() ? "?" : it->second;
    }

private:
    std::map<const scene::Texture*, std::string> names_;
};

// Names the scaling grid by its shape, or gives an empty text without a grid or texture. The
// default grid is tested first, so it reads /40% even where a later shape would fit too.
inline std::string gridOf(const scene::Image& image) {
    const auto grid = image.effectiveGrid();
    if (!grid || !image.texture()) {
        return "";
    }
    const scene::Texture& t = *image.texture();
    // The tolerance absorbs floating-point error and stays far below the 0.1 that marks the narrow
    // grids.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    const scene::Rect forty = ui::IAssetManager::defaultGrid(t);
    if (near(grid->x, forty.x) && near(grid->y, forty.y) && near(grid->width, forty.width) &&
        near(grid->height, forty.height)) {
        return "/40%";
    }
    if (near(grid->width, 0.1) && near(grid->height, 0.1)) {
        return "/point";
    }
    // A strip 0.1 wide over the full height. On a texture 30 high, a grid at x 12 of 0.1 by 30
    // reads /middle-column; with x 0 it reads /left-column.
    if (near(grid->width, 0.1) && near(grid->height, t.height())) {
        return near(grid->x, 0) ? "/left-column" : "/middle-column";
    }
    return "/grid(" + num(grid->x) + "," + num(grid->y) + "," + num(grid->width) + "," + num(grid->height) +
           ")";
}

inline std::string describeNode(const scene::Node* node, const TextureNames& names) {
    if (!node) {
        return "";
    }
    std::string out;
    // The skin is asked for before the plain image, because it is an image too and would otherwise
    // lose its states.
    if (const auto* skin = dynamic_cast<const ui::ImageSkin*>(node)) {
        using S = ui::ButtonState;
        out = "state:" + names(skin->textureFor(S::Up));
        for (auto [state, label] : {std::pair{S::UpAndSelected, "sel"}, std::pair{S::Disabled, "dis"},
                                    std::pair{S::DownAndSelected, "downSel"}}) {
            // Only a texture that differs from the Up state's is listed, so a label that is absent
            // means the same picture as Up.
            if (skin->textureFor(state) != skin->textureFor(S::Up)) {
                out += std::string(" ") + label + "=" + names(skin->textureFor(state));
            }
        }
        out += gridOf(*skin);
        const scene::Color up = skin->colorFor(S::Up);
        if (!up.isWhite()) {
            out += " tint" + hex(up);
        }
        for (auto [state, label] : {std::pair{S::Hover, "hover"}, std::pair{S::Disabled, "dis"},
                                    std::pair{S::UpAndSelected, "sel"}}) {
            // Compared with the Up colour and not with white, so a white hover over a tinted Up is
            // still listed, as hover#FFFFFF.
            if (skin->colorFor(state) != up) {
                out += std::string(" ") + label + hex(skin->colorFor(state));
            }
        }
    } else if (const auto* strip = dynamic_cast<const ui::Scale3LayoutGroup*>(node)) {
        out = "strip:" + names(strip->texture()) + (strip->isHorizontal() ? " horizontal" : " vertical");
    } else if (const auto* image = dynamic_cast<const scene::Image*>(node)) {
        out = names(image->texture()) + gridOf(*image);
    } else if (const auto* quad = dynamic_cast<const scene::Quad*>(node)) {
        // Quads are stretched to their control: their size says nothing.
        out = "quad" + hex(quad->color());
    } else if (node->numChildren() > 0) {
        // Each child is followed by its size and position, for example group[quad#FF0000 10x4 at
        // 0,2].
        out = "group[";
        for (std::size_t i = 0; i < node->numChildren(); ++i) {
            out += (i ? ", " : "") + describeNode(node->childAt(i), names) + " " +
                   num(node->childAt(i)->width()) + "x" + num(node->childAt(i)->height()) + " at " +
                   num(node->childAt(i)->x()) + "," + num(node->childAt(i)->y());
        }
        out += "]";
    }
    // A skin's colours are already listed by state above, so its node tint is left out here.
    if (!node->tint().isWhite() && !dynamic_cast<const ui::ImageSkin*>(node)) {
        out += " tint" + hex(node->tint());
    }
    if (node->alpha() != 1) {
        out += " alpha=" + num(node->alpha());
    }
    return out;
}

// An icon with its size.
inline std::string describeIcon(const scene::Node* node, const TextureNames& names) {
    // Ends here for a missing icon, since the size is read from the node below.
    if (!node) {
        return "";
    }
    return describeNode(node, names) + " " + num(node->width()) + "x" + num(node->height());
}

// The settings of a button that differ from a new button's.
inline std::string describeSettings(const ui::Button& b) {
    std::string out;
    const auto add = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
    // Only the absence of a label is noted; the text of a label does not appear in the result.
    if (b.label().empty()) {
        add("no text");
    }
    // Only sizes that were set explicitly are shown; a width found by measuring is not.
    if (ui::isSet(b.explicitWidth())) {
        add("w=" + num(b.explicitWidth()));
    }
    if (ui::isSet(b.explicitHeight())) {
        add("h=" + num(b.explicitHeight()));
    }
    if (ui::isSet(b.explicitMinWidth())) {
        add("minW=" + num(b.explicitMinWidth()));
    }
    if (ui::isSet(b.explicitMinHeight())) {
        add("minH=" + num(b.explicitMinHeight()));
    }
    // One nonzero side lists all four in the order top, right, bottom, left: a left padding of 8
    // alone gives pad=0,0,0,8.
    if (b.paddingTop() || b.paddingRight() || b.paddingBottom() || b.paddingLeft()) {
        add("pad=" + num(b.paddingTop()) + "," + num(b.paddingRight()) + "," + num(b.paddingBottom()) + "," +
            num(b.paddingLeft()));
    }
    if (b.gap()) {
        add("gap=" + num(b.gap()));
    }
    if (b.labelOffsetX() || b.labelOffsetY()) {
        add("labelAt=" + num(b.labelOffsetX()) + "," + num(b.labelOffsetY()));
    }
    if (b.iconOffsetX() || b.iconOffsetY()) {
        add("iconAt=" + num(b.iconOffsetX()) + "," + num(b.iconOffsetY()));
    }
    // Indexed by the enum's number, so the names must follow the order of IconPosition, and a new
    // value there needs a name here. The two alignment lists below follow the same rule.
    static const char* positions[] = {"top", "right", "bottom", "left", "manual"};
    if (b.iconPosition() != ui::IconPosition::Left) {
        add(std::string("icon:") + positions[int(b.iconPosition())]);
    }
    static const char* hAligns[] = {"left", "center", "right", "justify"};
    static const char* vAligns[] = {"top", "middle", "bottom", "justify"};
    if (b.horizontalAlign() != ui::HorizontalAlign::Center) {
        add(std::string("align:") + hAligns[int(b.horizontalAlign())]);
    }
    if (b.verticalAlign() != ui::VerticalAlign::Middle) {
        add(std::string("valign:") + vAligns[int(b.verticalAlign())]);
    }
    // A button may have no label renderer, so this is tested before its wrapping is read.
    if (b.labelRenderer() && b.labelRenderer()->wordWrap()) {
        add("wrap");
    }
    if (b.scaleWhenDown() != 1) {
        add("press=" + num(b.scaleWhenDown()));
    }
    if (!b.touchable()) {
        add("untouchable");
    }
    return out;
}

// Everything a button shows but its label format: skins, icons and settings.
inline std::string describeButton(const ui::Button& b, const TextureNames& names) {
    // These three parts are written even when empty, so their places stay fixed; the parts added
    // below appear only when their node exists.
    std::string out = "skin=" + describeNode(b.defaultSkin(), names) +
                      " | icon=" + describeIcon(b.defaultIcon(), names) + " | " + describeSettings(b);
    using S = ui::ButtonState;
    // The icon flag chooses the form that adds the node's size.
    const auto part = [&](const char* label, const scene::Node* node, bool icon) {
        if (node) {
            out += std::string(" | ") + label + "=" +
                   (icon ? describeIcon(node, names) : describeNode(node, names));
        }
    };
    // Selected skins and icons belong to toggle buttons, so a plain button has neither part.
    if (const auto* t = dynamic_cast<const ui::ToggleButton*>(&b)) {
        part("selSkin", t->defaultSelectedSkin(), false);
        part("selIcon", t->defaultSelectedIcon(), true);
    }
    // Of the button's own state skins only these two are listed, so one set for another state,
    // such as hover, does not show in the text.
    part("downSkin", b.skinForState(S::Down), false);
    part("disSkin", b.skinForState(S::Disabled), false);
    part("disIcon", b.iconForState(S::Disabled), true);
    return out;
}

}  // namespace qx::theme::testing
