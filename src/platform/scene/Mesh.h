/*
 * Declares a display node made of indexed triangles, whose vertices and indices are replaced only
 * as a pair, because each index must stay below the vertex count. The getters give const
 * references, so changes go through setters that can invalidate the node.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace qx::scene {

// Triangles with texture coordinates (0..1 over the texture), or of one colour
// when there is no texture.
class Mesh : public Node {
public:
    struct Vertex {
        double x = 0, y = 0, u = 0, v = 0;
    };
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         std::shared_ptr<Texture> texture = nullptr, Color color = Color::white());

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Color color() const { return color_; }
    void setVertices(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    void setTexture(std::shared_ptr<Texture> texture);
    void setColor(Color c);

    // Covers all vertices, even those no triangle uses; hitTest() looks at the triangles
    // themselves.
    Rect localBounds() const override;
    Node* hitTest(Point local, bool forTouch = true) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::shared_ptr<Texture> texture_;
    Color color_;
};

}  // namespace qx::scene
