/*
 * Sends the padding setters through setPaddingAt, which holds the style check and the comparison
 * in one place.
 */
#include "platform/ui/PaddedControl.h"

namespace qx::ui {

void PaddedControl::setPaddingAt(int side, double p, std::string_view property) {
    if (styleRestricted(property) || padding_[side] == p) {
        return;
    }
    padding_[side] = p;
    markStale(Aspect::Layout);
}

void PaddedControl::setPadding(double p) {
    // Each side is checked on its own, so a restricted side keeps its value while the others
    // change.
    setPaddingTop(p), setPaddingRight(p), setPaddingBottom(p), setPaddingLeft(p);
}

void PaddedControl::setPaddingTop(double p) {
    setPaddingAt(0, p, "paddingTop");
}

void PaddedControl::setPaddingRight(double p) {
    setPaddingAt(1, p, "paddingRight");
}

void PaddedControl::setPaddingBottom(double p) {
    setPaddingAt(2, p, "paddingBottom");
}

void PaddedControl::setPaddingLeft(double p) {
    setPaddingAt(3, p, "paddingLeft");
}

}  // namespace qx::ui
