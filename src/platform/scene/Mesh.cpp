/*
 * Stores an indexed triangle list and answers bounds and hit tests from it. Indices are checked
 * once, in setVertices(), which the constructor also uses, so hitTest() can look vertices up
 * without checking again.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>

namespace qx::scene {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::shared_ptr<Texture> texture,
           Color color)
    : texture_(std::move(texture)), color_(color) {
    setVertices(std::move(vertices), std::move(indices));
}

// Both checks come before the members are touched, so a throw leaves the old mesh as it was. With
// 4 vertices, 0,1,2,0,2,3 is accepted, while an index of 4 is refused.
void Mesh::setVertices(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh: indices must come in threes");
    }
    for (auto i : indices) {
        if (i >= vertices.size()) {
            throw std::invalid_argument("Mesh: index past the vertices");
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    invalidate();
}

void Mesh::setTexture(std::shared_ptr<Texture> texture) {
    if (texture != texture_) {
        texture_ = std::move(texture);
        invalidate();
    }
}

void Mesh::setColor(Color c) {
    if (c != color_) {
        color_ = c;
        invalidate();
    }
}

Rect Mesh::localBounds() const {
    if (vertices_.empty()) {
        return {};
    }
    double l = vertices_[0].x, t = vertices_[0].y, r = l, b = t;
    for (const auto& v : vertices_) {
        l = std::min(l, v.x), t = std::min(t, v.y), r = std::max(r, v.x), b = std::max(b, v.y);
    }
    return {l, t, r - l, b - t};
}

// For corners (0,0), (10,0), (0,10), the point (2,2) gives 20, 60, 20: one sign, a hit. The point
// (8,8) gives 80, -60, 80: mixed, a miss. Either winding works, and a point on an edge counts as
// inside.
Node* Mesh::hitTest(Point p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (!passesMasks(p)) {
        return nullptr;
    }
    auto side = [](Point a, Point b, Point c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Point a{vertices_[indices_[i]].x, vertices_[indices_[i]].y};
        const Point b{vertices_[indices_[i + 1]].x, vertices_[indices_[i + 1]].y};
        const Point c{vertices_[indices_[i + 2]].x, vertices_[indices_[i + 2]].y};
        const double d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) {
            return this;
        }
    }
    return nullptr;
}

}  // namespace qx::scene
