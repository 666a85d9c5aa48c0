#include "platform/ui/GUIUtil.h"

#include <cmath>

namespace qx::ui {

std::shared_ptr<scene::Texture> GUIUtil::getTextureFromNativeDO(const NativeDisplayObject& object,
                                                                double width, double height,
                                                                double scaleFactor,
                                                                std::optional<scene::Matrix> matrix,
                                                                std::optional<scene::Rect> clipRect) {
    if (width == 0) {
        width = 1;
    }
    if (height == 0) {
        height = 1;
    }
    const double sx = object.width() != 0 ? width / object.width() : 0;
    const double sy = object.height() != 0 ? height / object.height() : 0;
    const scene::Matrix m =
        scene::Matrix::scaling(sx * scaleFactor, sy * scaleFactor) * matrix.value_or(object.transform());
    if (clipRect) {
        clipRect = scene::Rect{clipRect->x * scaleFactor, clipRect->y * scaleFactor,
                               clipRect->width * scaleFactor, clipRect->height * scaleFactor};
    }
    const int pw = std::max(1, static_cast<int>(width * scaleFactor));
    const int ph = std::max(1, static_cast<int>(std::lround(height * scaleFactor)));
    scene::Bitmap canvas(pw, ph, scene::Color::transparent());
    object.paint(canvas, m, clipRect);
    return scene::Texture::fromBitmap(canvas, scaleFactor);
}

std::string GUIUtil::arabicToRoman(unsigned value) {
    static constexpr const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static constexpr const char* tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static constexpr const char* hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    std::string out(value / 1000, 'M');
    out += hundreds[value / 100 % 10];
    out += tens[value / 10 % 10];
    out += units[value % 10];
    return out;
}

double GUIUtil::getXpositionOnCircle(double angle, double radius) {
    return std::cos(angle) * radius;
}
double GUIUtil::getYpositionOnCircle(double angle, double radius) {
    return std::sin(angle) * radius;
}

}  // namespace qx::ui
