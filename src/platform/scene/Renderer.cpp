#include "platform/scene/Renderer.h"

#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/scene/BitmapText.h"
#include "platform/scene/IdleWorker.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Quad.h"
#include "platform/scene/ScaledCopies.h"
#include "platform/scene/Stage.h"
#include "platform/scene/VectorText.h"
#include "platform/scene/qt/QtBridge.h"
#include "platform/scene/qt/QtPaint.h"
#include "platform/scene/qt/QtText.h"

namespace qx::scene {

namespace {

constexpr int kMaxLayerPixels = 4096;
// A kept device layer is at most this many pixels (a full 1080p screen).
constexpr long kMaxDeviceLayerArea = 1920L * 1080;
// Translations beyond this many device pixels are drawn directly (far outside any target).
constexpr double kMaxDeviceOffset = 1 << 24;
// Device layers a frame makes beyond its first, in pixels: a screen whose content has just
// come keeps the rest for the frames after, drawing them directly until then, rather than
// building every layer in one long frame.
constexpr long kLayerPixelsPerFrame = 1L << 20;

// Rasters are made at a density rounded up to a quarter, so that a small change of
// scale does not rasterise again.
double quantize(double s) {
    return std::max(0.25, std::ceil(s * 4 - 1e-9) / 4);
}

// Threads for the scaled copies: one per processor the loop leaves this process (at most
// three); none on a single one, where they would only take the loop's turns.
std::size_t copyThreads() {
    return std::min<std::size_t>(3, usableCores() - 1);
}

// The pixels across of an offscreen layer for a length in device units: at least 1,
// at most kMaxLayerPixels, clamped before the conversion (bounds may be huge or NaN).
// Adds the time from its making to its end to a figure of the stats.
class Timed {
public:
    explicit Timed(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~Timed() {
        total_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    double& total_;
    std::chrono::steady_clock::time_point start_;
};

int layerPixels(double length) {
    const double up = std::ceil(length);
    return up >= kMaxLayerPixels ? kMaxLayerPixels : up >= 1 ? static_cast<int>(up) : 1;
}

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// Everything a picture's pixels depend on apart from where it lands in whole device pixels.
// Its own fields rather than its revision, which also moves with a mask drawn over it.
struct LayerKey {
    const void* texture = nullptr;
    double width = 0, height = 0;
    int fill = 0;
    bool smoothing = false;
    std::optional<Rect> grid;
    std::uint32_t tint = 0;
    double a = 0, b = 0, c = 0, d = 0;
    double fx = 0, fy = 0;  // the device translation's fraction
    friend bool operator==(const LayerKey&, const LayerKey&) = default;
};

struct RasterCache : RenderCache {
    std::uint64_t version = 0;
    double scale = 0;
    std::uint32_t tint = 0;
    QImage image;
    Rect box;                      // local units the image covers
    const void* source = nullptr;  // the texture a scaled copy was made of
    // A leaf drawn alike on consecutive frames, kept at device pixels.
    LayerKey layerKey;
    QImage layer;             // null until the draw repeats
    QPoint layerOffset;       // the layer's top left from the whole part of the translation
    bool layerTried = false;  // made, or found too large to keep
};

RasterCache& rasterCacheOf(const Node& n) {
    auto* cache = dynamic_cast<RasterCache*>(n.renderCache());
    if (!cache) {
        auto fresh = std::make_unique<RasterCache>();
        cache = fresh.get();
        n.setRenderCache(std::move(fresh));
    }
    return *cache;
}

// Source pixels of a texture, tinted when asked.
struct Source {
    const QImage* image;
    QRectF rect;
};

Source sourceOf(const Texture& t, Color tint) {
    const auto& impl = t.impl();
    if (tint.isWhite()) {
        return {&impl.rootImage(), QRectF(impl.rect)};
    }
    const QImage& tinted = impl.tintedContent(tint);
    return {&tinted, QRectF(tinted.rect())};
}

// A mesh's triangles as one filled outline, in its local units.
QPainterPath trianglesOf(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    QPainterPath path;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        path.moveTo(v[idx[i]].x, v[idx[i]].y);
        path.lineTo(v[idx[i + 1]].x, v[idx[i + 1]].y);
        path.lineTo(v[idx[i + 2]].x, v[idx[i + 2]].y);
        path.closeSubpath();
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Splits [0, total] of the texture and [0, size] of the image at a grid's middle
// strip; ends shrink together when the image is smaller than they are.
void sliceAxis(double gridStart, double gridLength, double total, double size, double endScale, double src[4],
               double dst[4]) {
    const double first = gridStart, last = total - gridStart - gridLength;
    double f = first * endScale, l = last * endScale;
    if (f + l > size && f + l > 0) {
        const double k = size / (f + l);
        f *= k, l *= k;
    }
    src[0] = 0, src[1] = first, src[2] = first + gridLength, src[3] = total;
    dst[0] = 0, dst[1] = f, dst[2] = size - l, dst[3] = size;
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(std::size_t copyThreads) : copies(copyThreads) {}

    Stats stats;
    ScaledCopies copies;
    long layerPixelsLeft = kLayerPixelsPerFrame;  // this frame's; its first layer is made whatever its size

    void drawNode(QPainter& p, const Node& n, const Matrix& parent, double parentAlpha, Color parentTint) {
        if (!n.visible() || n.alpha() <= 0) {
            return;
        }
        drawNodeAt(p, n, parent * n.transformationMatrix(), parentAlpha * n.alpha(), parentTint * n.tint());
    }

    void drawNodeAt(QPainter& p, const Node& n, const Matrix& m, double alpha, Color tint) {
        if (n.cached() || n.maskNode()) {
            drawComposite(p, n, m, alpha, tint);
        } else {
            drawBody(p, n, m, alpha, tint);
        }
    }

    void drawBody(QPainter& p, const Node& n, const Matrix& m, double alpha, Color tint) {
        const bool clipped = n.clipRect() || n.shapeMask();
        if (clipped) {
            p.save();
            p.setTransform(toQt(m));
            p.setRenderHint(QPainter::Antialiasing, true);
            if (const auto& r = n.clipRect()) {
                p.setClipRect(QRectF(r->x, r->y, r->width, r->height), Qt::IntersectClip);
            }
            if (const auto& s = n.shapeMask()) {
                QPainterPath path;
                const QRectF r(s->rect.x, s->rect.y, s->rect.width, s->rect.height);
                if (s->kind == ShapeMask::Kind::Circle) {
                    path.addEllipse(r);
                } else {
                    path.addRect(r);
                }
                p.setClipPath(path, Qt::IntersectClip);
            }
        }
        drawContent(p, n, m, alpha, tint);
        for (std::size_t i = 0, count = n.numChildren(); i < count; ++i) {
            drawNode(p, *n.childAt(i), m, alpha, tint);
        }
        if (clipped) {
            p.restore();
        }
    }

    void drawContent(QPainter& p, const Node& n, const Matrix& m, double alpha, Color tint) {
        if (n.numChildren() > 0) {
            return;  // containers draw nothing of their own
        }
        if (const auto* image = dynamic_cast<const Image*>(&n)) {
            drawImage(p, *image, m, alpha, tint);
        } else if (const auto* quad = dynamic_cast<const Quad*>(&n)) {
            const Color c = quad->color() * tint;
            if (c.a == 0 || quad->intrinsicWidth() <= 0 || quad->intrinsicHeight() <= 0) {
                return;
            }
            p.setTransform(toQt(m));
            p.setOpacity(alpha * c.a / 255.0);
            p.setRenderHint(QPainter::Antialiasing, m.b != 0 || m.c != 0);
            p.fillRect(QRectF(0, 0, quad->intrinsicWidth(), quad->intrinsicHeight()), QColor(c.r, c.g, c.b));
            ++stats.nodesDrawn;
        } else if (const auto* text = dynamic_cast<const BitmapText*>(&n)) {
            drawRaster(
                p, n, [text] { return text->inkBounds(); }, m, alpha, tint * text->color(),
                text->contentVersion(),
                [&](QPainter& q, double s, Rect& box) { rasterBitmapText(q, *text, s, box); });
        } else if (const auto* vtext = dynamic_cast<const VectorText*>(&n)) {
            drawRaster(
                p, n, [&n] { return n.localBounds(); }, m, alpha, tint, vtext->contentVersion(),
                [&](QPainter& q, double s, Rect& box) { rasterVectorText(q, *vtext, s, box); });
        } else if (const auto* mesh = dynamic_cast<const Mesh*>(&n)) {
            drawMesh(p, *mesh, m, alpha, tint);
        }
    }

    void drawImage(QPainter& p, const Image& img, const Matrix& m, double alpha, Color tint) {
        const auto& tex = img.texture();
        const double w = img.intrinsicWidth(), h = img.intrinsicHeight();
        if (!tex || w == 0 || h == 0) {
            return;
        }
        ++stats.nodesDrawn;
        auto fill = img.fill();
        const auto grid = img.effectiveGrid();
        if (fill == Image::Fill::Stretch && grid) {
            fill = Image::Fill::NineSlice;
        }
        if (fill == Image::Fill::Tile) {
            preparePicture(p, img, m, alpha);
            QBrush brush(tex->impl().tintedContent(tint));
            const double s = tex->scale();
            brush.setTransform(QTransform::fromScale(img.tileScale() / s, img.tileScale() / s));
            p.fillRect(QRectF(0, 0, w, h), brush);
            return;
        }
        if (fill == Image::Fill::Stretch || !grid) {
            const QRectF dest = stretchedRect(img);
            if (img.smoothing() && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 &&
                drawScaledCopy(p, img, dest, m, alpha, tint)) {
                return;
            }
            const Source src = sourceOf(*tex, tint);
            drawRepeated(p, img, m, alpha, layerKey(img, tint, grid, m),
                         Rect{dest.x(), dest.y(), dest.width(), dest.height()},
                         [&](QPainter& q, const Matrix& at, double opacity) {
                             preparePicture(q, img, at, opacity);
                             q.drawImage(dest, *src.image, src.rect);
                         });
            return;
        }
        const Source src = sourceOf(*tex, tint);
        drawRepeated(p, img, m, alpha, layerKey(img, tint, grid, m), Rect{0, 0, w, h},
                     [&](QPainter& q, const Matrix& at, double opacity) {
                         preparePicture(q, img, at, opacity);
                         drawSlices(q, img, src, fill, *grid);
                     });
    }

    static void preparePicture(QPainter& p, const Image& img, const Matrix& m, double alpha) {
        p.setTransform(toQt(m));
        p.setOpacity(alpha);
        p.setRenderHint(QPainter::SmoothPixmapTransform, img.smoothing());
        // Edge antialiasing costs a slow path; only turned pictures need it.
        p.setRenderHint(QPainter::Antialiasing, m.b != 0 || m.c != 0);
    }

    // The texture's content box in the image's units (a trimmed region sits inside its frame).
    static QRectF stretchedRect(const Image& img) {
        const auto& tex = *img.texture();
        const double s = tex.scale();
        const double sx = img.intrinsicWidth() / tex.width(), sy = img.intrinsicHeight() / tex.height();
        const auto& frame = tex.frame();
        const double ox = frame ? -frame->x : 0, oy = frame ? -frame->y : 0;
        return QRectF(ox * sx, oy * sy, tex.pixelWidth() / s * sx, tex.pixelHeight() / s * sy);
    }

    static LayerKey layerKey(const Image& img, Color tint, const std::optional<Rect>& grid, const Matrix& m) {
        return LayerKey{img.texture().get(),
                        img.intrinsicWidth(),
                        img.intrinsicHeight(),
                        static_cast<int>(img.fill()),
                        img.smoothing(),
                        grid,
                        tint.toArgb(),
                        m.a,
                        m.b,
                        m.c,
                        m.d};
    }

    // Where an upright smoothed picture's scaled copy lands, in whole device pixels; none
    // when the copy would be no better than drawing the picture scaled.
    static std::optional<QRect> copyBox(const Image& img, const QRectF& dest, const Matrix& m, QSize source) {
        const int left = static_cast<int>(std::round(m.tx + dest.x() * m.a));
        const int top = static_cast<int>(std::round(m.ty + dest.y() * m.d));
        const bool edges = img.edgesOnPixels();
        // Rounding the size apart from the position leaves a pixel's gap or overlap where
        // pieces meet; pieces that must meet round both of their edges.
        const int iw = edges ? static_cast<int>(std::round(m.tx + dest.right() * m.a)) - left
                             : static_cast<int>(std::lround(dest.width() * m.a));
        const int ih = edges ? static_cast<int>(std::round(m.ty + dest.bottom() * m.d)) - top
                             : static_cast<int>(std::lround(dest.height() * m.d));
        if (iw <= 0 || ih <= 0 || (!edges && iw == source.width() && ih == source.height()) ||
            iw > kMaxLayerPixels || ih > kMaxLayerPixels) {
            return std::nullopt;
        }
        return QRect(left, top, iw, ih);
    }

    // Upright and scaled: a smooth scale per frame is the painter's slowest path, so keep a
    // copy at the device size and blit it. False when the copy would be no better.
    bool drawScaledCopy(QPainter& p, const Image& img, const QRectF& dest, const Matrix& m, double alpha,
                        Color tint) {
        const Texture& tex = *img.texture();
        const auto box = copyBox(img, dest, m, tex.impl().rect.size());
        if (!box) {
            return false;
        }
        const int iw = box->width(), ih = box->height();
        RasterCache& cache = rasterCacheOf(img);
        cache.layer = QImage();
        cache.layerKey = {};
        if (cache.source != img.texture().get() || cache.tint != tint.toArgb() || cache.image.width() != iw ||
            cache.image.height() != ih) {
            // The tinted source too is made only when no copy is kept.
            bool made = false;
            cache.image = copies.take(
                tex, tint, iw, ih,
                [&] {
                    const Timed timed(stats.copyMs);
                    const Source src = sourceOf(tex, tint);
                    return ScaledCopies::scale(*src.image, src.rect.toRect(), iw, ih);
                },
                &made);
            cache.source = img.texture().get();
            cache.tint = tint.toArgb();
            stats.scaledCopies += made ? 1 : 0;
        }
        blit(p, box->topLeft(), cache.image, alpha, false);
        return true;
    }

    // The scaled copies a draw of n (its own transform on parent) would make, in the order
    // it makes them: the ones its nodes do not keep already.
    void planCopies(const Node& n, const Matrix& parent, Color parentTint,
                    std::vector<ScaledCopies::Wanted>& out) {
        if (!n.visible() || n.alpha() <= 0) {
            return;
        }
        const Matrix m = parent * n.transformationMatrix();
        const Color tint = parentTint * n.tint();
        if (n.cached() || n.maskNode()) {
            const auto* cache = n.cached() ? dynamic_cast<const RasterCache*>(n.renderCache()) : nullptr;
            if (cache && cache->version == n.contentRevision() && !cache->image.isNull()) {
                return;  // its layer is drawn again as it is
            }
            const Rect b = n.bounds(&n);
            if (b.isEmpty()) {
                return;
            }
            const double s = std::min(quantize(m.maxScale()), kMaxLayerPixels / std::max(b.width, b.height));
            planBody(n, Matrix::scaling(s, s) * Matrix::translation(-b.x, -b.y), tint, out);
            return;
        }
        planBody(n, m, tint, out);
    }

    void planBody(const Node& n, const Matrix& m, Color tint, std::vector<ScaledCopies::Wanted>& out) {
        if (const std::size_t count = n.numChildren(); count > 0) {
            for (std::size_t i = 0; i < count; ++i) {
                planCopies(*n.childAt(i), m, tint, out);
            }
            return;
        }
        const auto* img = dynamic_cast<const Image*>(&n);
        if (!img || !img->smoothing() || m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) {
            return;
        }
        const auto& tex = img->texture();
        // Tiled and sliced pictures take other paths.
        if (!tex || img->intrinsicWidth() == 0 || img->intrinsicHeight() == 0 ||
            img->fill() == Image::Fill::Tile || img->effectiveGrid()) {
            return;
        }
        const auto box = copyBox(*img, stretchedRect(*img), m, tex->impl().rect.size());
        if (!box) {
            return;
        }
        const auto* cache = dynamic_cast<const RasterCache*>(img->renderCache());
        if (cache && cache->source == tex.get() && cache->tint == tint.toArgb() &&
            cache->image.width() == box->width() && cache->image.height() == box->height()) {
            return;
        }
        out.push_back({tex, tint, box->width(), box->height()});
    }

    void prepareCopies(const Node& root, const Matrix& deviceFromRoot) {
        if (!copies.ahead()) {
            return;
        }
        std::vector<ScaledCopies::Wanted> wanted;
        planCopies(root, deviceFromRoot, Color::white(), wanted);
        copies.prepare(std::move(wanted));
    }

    // A picture at whole device pixels. Without smoothing the raster engine takes its plain
    // blending path; with it, a large picture is split across Qt's thread pool and waited for.
    // Antialiasing as the direct draw had it: it shapes the edges of a clip path.
    static void blit(QPainter& p, QPoint at, const QImage& image, double alpha, bool antialiased) {
        p.setTransform(QTransform());
        p.setOpacity(alpha);
        // A window of a high-density screen scales our pixels up once more: smoothly then.
        p.setRenderHint(QPainter::SmoothPixmapTransform, !atDevicePixels(p));
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.drawImage(at, image);
    }

    // Whether the painter's units are the pixels of its device (an image, a window at density 1).
    static bool atDevicePixels(const QPainter& p) {
        return p.device() && p.device()->devicePixelRatio() == 1;
    }

    // Draws with paint(painter, matrix, opacity) directly, and once the same draw comes a
    // second time in a row, from a layer at device pixels that later frames blit: turned,
    // mirrored and sliced pictures cost the painter's slow paths on every frame otherwise.
    template <class Paint>
    void drawRepeated(QPainter& p, const Node& n, const Matrix& m, double alpha, LayerKey key,
                      const Rect& local, Paint&& paint) {
        if (!(std::abs(m.tx) < kMaxDeviceOffset && std::abs(m.ty) < kMaxDeviceOffset) || !atDevicePixels(p)) {
            paint(p, m, alpha);
            return;
        }
        const double wx = std::floor(m.tx), wy = std::floor(m.ty);
        key.fx = m.tx - wx;
        key.fy = m.ty - wy;
        RasterCache& cache = rasterCacheOf(n);
        if (!(cache.layerKey == key)) {
            cache.layerKey = key;
            cache.layer = QImage();
            cache.layerTried = false;
            paint(p, m, alpha);
            return;
        }
        if (!cache.layerTried) {
            if (!buildLayer(cache, local, paint)) {
                paint(p, m, alpha);  // its turn comes in a later frame
                return;
            }
            cache.layerTried = true;
        }
        if (cache.layer.isNull()) {
            paint(p, m, alpha);
            return;
        }
        blit(p, QPoint(static_cast<int>(wx), static_cast<int>(wy)) + cache.layerOffset, cache.layer, alpha,
             m.b != 0 || m.c != 0);
    }

    // Makes the layer, or finds it too large to keep; false when the frame's share of layer
    // pixels is spent.
    template <class Paint>
    bool buildLayer(RasterCache& cache, const Rect& local, Paint&& paint) {
        const LayerKey& key = cache.layerKey;
        Matrix at{key.a, key.b, key.c, key.d, key.fx, key.fy};
        const Rect box = at.mapRect(local);
        // A pixel of margin on each side for antialiased and filtered edges.
        const double x0 = std::floor(box.x) - 1, y0 = std::floor(box.y) - 1;
        const double x1 = std::ceil(box.right()) + 1, y1 = std::ceil(box.bottom()) + 1;
        const double lw = x1 - x0, lh = y1 - y0;
        if (!(lw > 0 && lh > 0 && lw <= kMaxLayerPixels && lh <= kMaxLayerPixels &&
              lw * lh <= kMaxDeviceLayerArea)) {
            return true;
        }
        const auto area = static_cast<long>(lw * lh);
        if (area > layerPixelsLeft && layerPixelsLeft < kLayerPixelsPerFrame) {
            return false;
        }
        layerPixelsLeft -= area;
        const Timed timed(stats.layerMs);
        QImage layer(static_cast<int>(lw), static_cast<int>(lh), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        at.tx -= x0;
        at.ty -= y0;
        {
            QPainter q(&layer);
            paint(q, at, 1.0);
        }
        cache.layer = std::move(layer);
        cache.layerOffset = QPoint(static_cast<int>(x0), static_cast<int>(y0));
        ++stats.layerBuilds;
        stats.layerPixels += area;
        return true;
    }

    // Splits the texture at the grid: corners keep their size, edges and the middle stretch.
    static void drawSlices(QPainter& p, const Image& img, const Source& src, Image::Fill fill,
                           const Rect& grid) {
        const auto& tex = *img.texture();
        const double s = tex.scale();
        const double w = img.intrinsicWidth(), h = img.intrinsicHeight();
        double xs[4], xd[4], ys[4], yd[4];
        const double contentW = tex.pixelWidth() / s, contentH = tex.pixelHeight() / s;
        if (fill == Image::Fill::ThreeSliceHorizontal) {
            sliceAxis(grid.x, grid.width, contentW, w, h / contentH, xs, xd);
            ys[0] = ys[1] = 0, ys[2] = ys[3] = contentH;
            yd[0] = yd[1] = 0, yd[2] = yd[3] = h;
        } else if (fill == Image::Fill::ThreeSliceVertical) {
            sliceAxis(grid.y, grid.height, contentH, h, w / contentW, ys, yd);
            xs[0] = xs[1] = 0, xs[2] = xs[3] = contentW;
            xd[0] = xd[1] = 0, xd[2] = xd[3] = w;
        } else {
            sliceAxis(grid.x, grid.width, contentW, w, 1, xs, xd);
            sliceAxis(grid.y, grid.height, contentH, h, 1, ys, yd);
        }
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const double sw = xs[col + 1] - xs[col], sh = ys[row + 1] - ys[row];
                const double dw = xd[col + 1] - xd[col], dh = yd[row + 1] - yd[row];
                if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
                    continue;
                }
                p.drawImage(QRectF(xd[col], yd[row], dw, dh), *src.image,
                            QRectF(src.rect.x() + xs[col] * s, src.rect.y() + ys[row] * s, sw * s, sh * s));
            }
        }
    }

    // The drawn bounds are asked for only when the raster is made anew, not every frame.
    template <class Bounds, class Raster>
    void drawRaster(QPainter& p, const Node& n, Bounds&& boundsOf, const Matrix& m, double alpha, Color tint,
                    std::uint64_t version, Raster&& raster) {
        const double s = quantize(m.maxScale());
        RasterCache& cache = rasterCacheOf(n);
        if (cache.version != version || cache.scale != s || cache.tint != tint.toArgb()) {
            const Timed timed(stats.textMs);
            // The raster starts on a whole pixel from the node's origin, so ink that passes the
            // box to the left or top does not shift the text off the pixel grid.
            const Rect drawn = boundsOf();
            const double left = std::floor(drawn.x * s) / s, top = std::floor(drawn.y * s) / s;
            Rect box{left, top, drawn.right() - left, drawn.bottom() - top};
            const Rect bounds = box;
            if (bounds.isEmpty()) {
                cache.image = QImage();
            } else {
                QImage image(layerPixels(bounds.width * s), layerPixels(bounds.height * s),
                             QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                {
                    QPainter q(&image);
                    q.setRenderHint(QPainter::Antialiasing);
                    q.setRenderHint(QPainter::TextAntialiasing);
                    q.setRenderHint(QPainter::SmoothPixmapTransform);
                    raster(q, s, box);
                }
                cache.image = tint.isWhite() ? image : tintImage(image, tint);
            }
            cache.box = box;
            cache.version = version;
            cache.scale = s;
            cache.tint = tint.toArgb();
            ++stats.textRasterisations;
        }
        if (cache.image.isNull()) {
            return;
        }
        p.setTransform(toQt(m));
        p.setOpacity(alpha);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setRenderHint(QPainter::Antialiasing, m.b != 0 || m.c != 0);
        p.drawImage(QRectF(cache.box.x, cache.box.y, cache.image.width() / s, cache.image.height() / s),
                    cache.image);
        ++stats.nodesDrawn;
    }

    void rasterBitmapText(QPainter& q, const BitmapText& text, double s, Rect& box) {
        const auto& layout = text.layout();
        q.scale(s, s);
        q.translate(-box.x, -box.y);
        for (const auto& g : layout.glyphs) {
            const auto& t = *g.glyph->texture;
            const auto& impl = t.impl();
            // A font page's common glyphs sit at its top: the rows below wait until drawn.
            q.drawImage(QRectF(g.x, g.y, t.width() * g.scale, t.height() * g.scale), impl.rowsImage(),
                        QRectF(impl.rect));
        }
        // The text's colour goes on with the tint, as one multiplication of the raster.
    }

    void rasterVectorText(QPainter& q, const VectorText& text, double s, Rect& box) {
        q.setFont(qtFontFor(text, s));
        q.setPen(toQColor(text.color()));
        q.drawText(QRectF(0, 0, box.width * s, box.height * s), qtFlagsFor(text),
                   QString::fromStdString(text.text()));
    }

    void drawMesh(QPainter& p, const Mesh& mesh, const Matrix& m, double alpha, Color tint) {
        const auto& v = mesh.vertices();
        const auto& idx = mesh.indices();
        const Color c = mesh.color() * tint;
        p.setOpacity(alpha * c.a / 255.0);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        ++stats.nodesDrawn;
        if (!mesh.texture()) {
            p.setTransform(toQt(m));
            p.fillPath(trianglesOf(mesh), QColor(c.r, c.g, c.b));
            return;
        }
        const Texture& tex = *mesh.texture();
        const QImage& image = tex.impl().tintedContent(Color{c.r, c.g, c.b, 255});
        const double pw = image.width(), ph = image.height();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const auto& a = v[idx[i]];
            const auto& b = v[idx[i + 1]];
            const auto& d = v[idx[i + 2]];
            // The affine map from texture pixels to the triangle.
            const double ux = (b.u - a.u) * pw, uy = (b.v - a.v) * ph, vx = (d.u - a.u) * pw,
                         vy = (d.v - a.v) * ph;
            const double det = ux * vy - vx * uy;
            if (det == 0) {
                continue;
            }
            const double ia = vy / det, ib = -uy / det, ic = -vx / det, id = ux / det;
            const double ex = b.x - a.x, ey = b.y - a.y, fx = d.x - a.x, fy = d.y - a.y;
            Matrix lin{ex * ia + fx * ib, ey * ia + fy * ib, ex * ic + fx * id, ey * ic + fy * id, 0, 0};
            const Point o = lin.map({a.u * pw, a.v * ph});
            lin.tx = a.x - o.x;
            lin.ty = a.y - o.y;
            p.save();
            p.setTransform(toQt(m));
            QPainterPath tri;
            tri.moveTo(a.x, a.y);
            tri.lineTo(b.x, b.y);
            tri.lineTo(d.x, d.y);
            tri.closeSubpath();
            p.setClipPath(tri, Qt::IntersectClip);
            p.setTransform(toQt(m * lin));
            p.drawImage(QPointF(0, 0), image);
            p.restore();
        }
    }

    void drawComposite(QPainter& p, const Node& n, const Matrix& m, double alpha, Color tint) {
        const Rect b = n.bounds(&n);
        if (b.isEmpty()) {
            return;
        }
        double s = quantize(m.maxScale());
        s = std::min(s, kMaxLayerPixels / std::max(b.width, b.height));
        RasterCache* cache = nullptr;
        if (n.cached()) {
            cache = &rasterCacheOf(n);
        }
        const bool reuse = cache && cache->version == n.contentRevision() && cache->scale == s &&
                           cache->tint == tint.toArgb() && !cache->image.isNull();
        QImage layer;
        if (reuse) {
            layer = cache->image;
        } else {
            const Timed timed(stats.compositeMs);
            const int iw = layerPixels(b.width * s);
            const int ih = layerPixels(b.height * s);
            layer = QImage(iw, ih, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            const Matrix base = Matrix::scaling(s, s) * Matrix::translation(-b.x, -b.y);
            {
                QPainter q(&layer);
                q.setRenderHint(QPainter::Antialiasing);
                q.setRenderHint(QPainter::SmoothPixmapTransform);
                drawBody(q, n, base, 1.0, tint);
                if (const Node* mask = n.maskNode()) {
                    QImage coverage(iw, ih, QImage::Format_ARGB32_Premultiplied);
                    coverage.fill(Qt::transparent);
                    {
                        QPainter mq(&coverage);
                        mq.setRenderHint(QPainter::Antialiasing);
                        mq.setRenderHint(QPainter::SmoothPixmapTransform);
                        if (n.maskThreshold() > 0) {
                            drawNode(mq, *mask, base, 1.0, Color::white());
                        } else {
                            drawGeometry(mq, *mask, base);
                        }
                    }
                    if (n.maskThreshold() > 0) {
                        const int threshold = static_cast<int>(std::ceil(n.maskThreshold() * 255 - 1e-9));
                        for (int y = 0; y < ih; ++y) {
                            auto* line = reinterpret_cast<QRgb*>(coverage.scanLine(y));
                            for (int x = 0; x < iw; ++x) {
                                line[x] = qAlpha(line[x]) >= threshold ? 0xFFFFFFFFu : 0u;
                            }
                        }
                    }
                    q.end();
                    keepCovered(layer, coverage);
                }
            }
            ++stats.compositeRenders;
            if (cache) {
                cache->image = layer;
                cache->version = n.contentRevision();
                cache->scale = s;
                cache->tint = tint.toArgb();
            }
        }
        p.setTransform(toQt(m));
        p.setOpacity(alpha);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setRenderHint(QPainter::Antialiasing, m.b != 0 || m.c != 0);
        p.drawImage(QRectF(b.x, b.y, layer.width() / s, layer.height() / s), layer);
        ++stats.nodesDrawn;
    }

    // The layer's pixels scaled by the mask's alpha: the raster engine's DestinationIn, with its
    // rounding, without handing the rows to Qt's thread pool.
    static void keepCovered(QImage& layer, const QImage& coverage) {
        for (int y = 0; y < layer.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            const auto* mask = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
            for (int x = 0; x < layer.width(); ++x) {
                const std::uint32_t a = qAlpha(mask[x]);
                if (a == 255) {
                    continue;
                }
                std::uint64_t t =
                    ((std::uint64_t(line[x]) | (std::uint64_t(line[x]) << 24)) & 0x00ff00ff00ff00ffULL) * a;
                t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
                t &= 0x00ff00ff00ff00ffULL;
                line[x] = static_cast<QRgb>(t | (t >> 24));
            }
        }
    }

    // The shapes of a mask, opaque wherever it draws anything.
    void drawGeometry(QPainter& q, const Node& n, const Matrix& parent) {
        if (!n.visible()) {
            return;
        }
        const Matrix m = parent * n.transformationMatrix();
        q.setTransform(toQt(m));
        if (const auto* mesh = dynamic_cast<const Mesh*>(&n)) {
            q.fillPath(trianglesOf(*mesh), Qt::white);
        } else if (n.numChildren() == 0) {
            const Rect r = n.localBounds();
            q.fillRect(QRectF(r.x, r.y, r.width, r.height), Qt::white);
        }
        for (std::size_t i = 0; i < n.numChildren(); ++i) {
            drawGeometry(q, *n.childAt(i), m);
        }
    }
};

Renderer::Renderer() : Renderer(copyThreads()) {}
Renderer::Renderer(std::size_t copyThreads) : impl_(std::make_unique<Impl>(copyThreads)) {}
Renderer::~Renderer() = default;

void Renderer::prepare(const Node& root, double pixelsPerUnit) {
    impl_->prepareCopies(root, Matrix::scaling(pixelsPerUnit, pixelsPerUnit));
}

ScaledCopies& Renderer::scaledCopies() {
    return impl_->copies;
}

const Renderer::Stats& Renderer::lastStats() const {
    return impl_->stats;
}

void paintTree(Renderer& renderer, QPainter& painter, const Node& root, const Matrix& deviceFromRoot) {
    auto& impl = renderer.impl();
    impl.stats = {};
    impl.layerPixelsLeft = kLayerPixelsPerFrame;
    impl.prepareCopies(root, deviceFromRoot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    impl.drawNode(painter, root, deviceFromRoot, 1.0, Color::white());
    painter.restore();
}

void paintStage(Renderer& renderer, QPainter& painter, Stage& stage, double devicePixelRatio, bool cleared) {
    if (!cleared) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(
            QRectF(0, 0, stage.viewportWidth() / devicePixelRatio, stage.viewportHeight() / devicePixelRatio),
            toQColor(stage.background()));
        painter.restore();
    }
    const double f = stage.contentScaleFactor() / devicePixelRatio;
    paintTree(renderer, painter, stage, Matrix::scaling(f, f));
    stage.markDrawn();
}

void Renderer::render(const Node& root, Bitmap& target, double pixelsPerUnit, std::optional<Color> clear) {
    if (clear) {
        target.fill(*clear);
    }
    QPainter painter(&target.impl().image);
    paintTree(*this, painter, root, Matrix::scaling(pixelsPerUnit, pixelsPerUnit));
}

Bitmap Renderer::renderStage(Stage& stage) {
    Bitmap target(std::max(1, stage.viewportWidth()), std::max(1, stage.viewportHeight()));
    renderStage(stage, target);
    return target;
}

void Renderer::renderStage(Stage& stage, Bitmap& target) {
    target.fill(stage.background());  // a plain fill beats a painter's
    QPainter painter(&target.impl().image);
    paintStage(*this, painter, stage, 1, true);
}

std::shared_ptr<Texture> Renderer::drawToTexture(const Node& node, double width, double height, double scale,
                                                 const Matrix& transform) {
    if (!(scale > 0)) {
        throw TextureError("drawToTexture: scale must be positive");
    }
    const int w = std::max(1, static_cast<int>(width * scale));
    const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        impl_->stats = {};
        impl_->drawNodeAt(painter, node, Matrix::scaling(scale, scale) * transform, 1.0, node.tint());
    }
    return textureFromImage(std::move(image), scale);
}

}  // namespace qx::scene
