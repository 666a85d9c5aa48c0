#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qx::scene {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point, Point) = default;
    double length() const { return std::hypot(x, y); }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Edges on the left and top belong to the rectangle, those on the right and bottom do not.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect united(const Rect& o) const {
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An 8-bit RGBA colour, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From 0xRRGGBB, opaque.
    static constexpr Color rgb(std::uint32_t value) {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 255};
    }
    // From 0xAARRGGBB.
    static constexpr Color argb(std::uint32_t value) {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value),
                std::uint8_t(value >> 24)};
    }
    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    constexpr std::uint32_t toRgb() const { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b; }
    constexpr std::uint32_t toArgb() const { return std::uint32_t(a) << 24 | toRgb(); }
    constexpr bool isWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    // Channel-wise product, the way tints combine.
    friend constexpr Color operator*(Color p, Color q) {
        auto mul = [](int u, int v) { return std::uint8_t((u * v + 127) / 255); };
        return {mul(p.r, q.r), mul(p.g, q.g), mul(p.b, q.b), mul(p.a, q.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (this * o) applies o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the mapped rectangle.
    Rect mapRect(const Rect& r) const {
        const Point p[4] = {map({r.x, r.y}), map({r.right(), r.y}), map({r.x, r.bottom()}),
                            map({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    double determinant() const { return a * d - b * c; }
    // A singular matrix inverts to one that maps everything far away, so nothing is hit.
    Matrix inverted() const {
        const double det = determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 1e300, 1e300};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // How many target units one local unit spans at most (for raster resolution).
    double maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace qx::scene
