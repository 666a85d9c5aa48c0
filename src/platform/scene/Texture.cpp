/*
 * Builds textures from files, encoded bytes, bitmaps and plain colours, and makes regions and
 * recoloured, blurred or turned variants of them. A PNG that passes its check is kept as encoded
 * bytes and inflated when its pixels are needed, either whole or row by row for the drawing side;
 * other sources are decoded at once. Regions point at the root picture and share its pixels, while
 * variants own theirs. The pending flag, the row count and the mutex in Impl settle which thread
 * supplies the pixels, so each store to them has to keep its place after the pixels it announces.
 */
#include "platform/scene/Texture.h"

#include <pthread.h>
#include <sched.h>

#include <QBuffer>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/scene/qt/PngDecoder.h"
#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {

// Texture's constructor is private and this struct is its friend. std::make_shared could not call
// that constructor, hence the plain new.
struct TextureFactory {
    static std::shared_ptr<Texture> make(std::unique_ptr<Texture::Impl> impl) {
        return std::shared_ptr<Texture>(new Texture(std::move(impl)));
    }
};

namespace {
// Common end for pictures whose pixels exist already. Everything is brought to premultiplied
// ARGB32, the format the pixel loops here read as QRgb.
std::shared_ptr<Texture> fromOwnedImage(QImage image, double scale) {
    if (image.isNull()) {
        throw TextureError("empty image");
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) {
        throw TextureError("texture scale must be positive");
    }
    auto impl = std::make_unique<Texture::Impl>();
    impl->image = image.format() == QImage::Format_ARGB32_Premultiplied
                      ? std::move(image)
                      : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    impl->rect = impl->image.rect();
    impl->scale = scale;
    return TextureFactory::make(std::move(impl));
}
// A root of a checked PNG's bytes, decoded when its pixels are first wanted.
std::shared_ptr<Texture> encodedTexture(std::shared_ptr<const std::uint8_t[]> bytes, std::size_t size,
                                        QSize pixels, double scale) {
    if (!(scale > 0)) {
        throw TextureError("texture scale must be positive");
    }
    auto impl = std::make_unique<Texture::Impl>();
    impl->encoded = std::move(bytes);
    impl->encodedSize = size;
    impl->pending.store(true, std::memory_order_release);
    // The size comes from the checked header, so width() and height() answer without inflating
    // anything.
    impl->rect = QRect(QPoint(0, 0), pixels);
    impl->scale = scale;
    return TextureFactory::make(std::move(impl));
}

}  // namespace

std::shared_ptr<Texture> textureFromImage(const QImage& image, double scale) {
    // A deep copy, so later painting on the caller's image does not show in the texture.
    return fromOwnedImage(image.copy(), scale);
}

std::shared_ptr<Texture> textureFromImage(QImage&& image, double scale) {
    return fromOwnedImage(std::move(image), scale);
}

// Multiplies each pixel by the tint. The source stays as it was even when it has the right format
// already, since scanLine() detaches the shared pixels before the first write.
QImage tintImage(const QImage& source, Color color) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = color.r, g = color.g, b = color.b, a = color.a;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied: every channel, alpha included, scales by the tint's alpha.
            const int pa = qAlpha(p) * a / 255;
            // With red 200 in an opaque pixel and a tint of red 128, alpha 128: 200 * 128 / 255 =
            // 100, then 100 * 128 / 255 = 50, beside an alpha of 128. Cutting down at each step
            // never lifts a colour above its alpha, as premultiplied pixels require.
            line[x] = qRgba(qRed(p) * r / 255 * a / 255, qGreen(p) * g / 255 * a / 255,
                            qBlue(p) * b / 255 * a / 255, pa);
        }
    }
    return out;
}

QImage desaturateImage(const QImage& source) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 1000 and the 500 rounds to nearest: (200, 100, 50) gives
            // 124700 / 1000 = 124. A weighted mean of channels no larger than alpha is no larger
            // than alpha either, so the pixel stays validly premultiplied.
            const int l = (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114 + 500) / 1000;
            line[x] = qRgba(l, l, l, qAlpha(p));
        }
    }
    return out;
}

// Returns a picture larger than the source by three radii on each side: 10 x 10 blurred by 2
// becomes 22 x 22. A radius of zero or less returns the picture at its own size.
QImage blurImage(const QImage& source, int radius) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0) {
        return src;
    }
    // Three box passes per axis approximate a Gaussian; the margin holds the spread.
    const int margin = radius * 3;
    const int w = src.width() + 2 * margin, h = src.height() + 2 * margin;
    std::vector<int> buf(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            int* px = &buf[(static_cast<std::size_t>(y + margin) * w + x + margin) * 4];
            px[0] = qRed(line[x]), px[1] = qGreen(line[x]), px[2] = qBlue(line[x]), px[3] = qAlpha(line[x]);
        }
    }
    std::vector<int> tmp(buf.size());
    // One box blur along rows or columns. A running sum gains the entering pixel and loses the
    // leaving one, so the cost per pixel does not grow with the radius. Places beyond the edge
    // count as zero but the divisor stays the full window, which makes edges fade: a lone 255 with
    // radius 1 becomes 85, 85, 85.
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        const int window = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> std::size_t {
                return (horizontal ? static_cast<std::size_t>(l) * w + i
                                   : static_cast<std::size_t>(i) * w + l) *
                       4;
            };
            int sum[4] = {0, 0, 0, 0};
            // Fills the window centred on pixel 0; its left half lies outside the line and adds
            // nothing.
            for (int i = -radius; i <= radius; ++i) {
                if (i >= 0 && i < n) {
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += buf[at(i) + c];
                    }
                }
            }
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 4; ++c) {
                    tmp[at(i) + c] = sum[c] / window;
                }
                // Moves the window from i to i + 1. Both reads come from buf, which still holds
                // the values from before this pass, as results go to tmp.
                const int out = i - radius, in = i + radius + 1;
                for (int c = 0; c < 4; ++c) {
                    if (out >= 0) {
                        sum[c] -= buf[at(out) + c];
                    }
                    if (in < n) {
                        sum[c] += buf[at(in) + c];
                    }
                }
            }
        }
        // Puts the result back in buf, where the next pass and the final copy read it.
        buf.swap(tmp);
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int* px = &buf[(static_cast<std::size_t>(y) * w + x) * 4];
            const int a = std::min(255, px[3]);
            // Colours are held to the alpha just computed, so the result is valid premultiplied
            // data.
            line[x] = qRgba(std::min(a, px[0]), std::min(a, px[1]), std::min(a, px[2]), a);
        }
    }
    return out;
}

namespace {

// Whether a waiter may wait for thread: it runs at the waiter's priority or above, or has
// been raised to it (a thread of the idle class gets no time while others are busy). A
// thread is never lowered.
bool runsAtOwnPriority(pthread_t thread) {
#ifdef __linux__
    int own = 0, theirs = 0;
    sched_param ownParam{}, theirParam{};
    // If either thread's scheduling cannot be read, the answer is no and the caller decodes for
    // itself instead of risking a long wait.
    if (pthread_getschedparam(pthread_self(), &own, &ownParam) != 0 ||
        pthread_getschedparam(thread, &theirs, &theirParam) != 0) {
        return false;
    }
    // The order matters: the other thread's scheduling is touched only when it is idle class and
    // the caller is not. A failed raise gives false.
    return theirs != SCHED_IDLE || own == SCHED_IDLE || pthread_setschedparam(thread, own, &ownParam) == 0;
#else
    (void)thread;
    return true;
#endif
}

}  // namespace

// Inflates the whole picture and publishes it. drawing is true when the call comes from
// decodeRows, and decides whether rows already shown must keep their place in memory. Two threads
// may both inflate, but only the one that finds pending still set stores its result.
void Texture::Impl::decodeNow(bool drawing) const {
    // Inflated outside the lock. A second thread wanting the picture meanwhile waits for
    // the first, which it raises to its own priority: the rest of a decode under way ends
    // sooner than one started over. Where the system refuses to raise it, the second
    // decodes the picture itself, and whichever side ends first gives the pixels.
    std::shared_ptr<const std::uint8_t[]> bytes;
    bool first = false;
    {
        std::unique_lock lock(decoding);
        // Checked again under the lock, because another thread may have finished between the
        // caller's look and this one.
        if (!pending.load(std::memory_order_relaxed)) {
            return;
        }
        if (underWay && runsAtOwnPriority(underWayBy)) {
            inflated.wait(lock, [this] { return !pending.load(std::memory_order_relaxed); });
            return;
        }
        if (!underWay) {
            // Only this thread clears underWay at the end. A second decoder leaves the mark alone,
            // since it still describes the first one.
            first = true;
            underWay = true;
            underWayBy = pthread_self();
        }
        // Holding a share of the bytes keeps them alive while they are inflated unlocked, even if
        // the other side finishes first and resets encoded.
        bytes = encoded;
    }
    // Whatever happens, the waiters are told once this decode is over.
    struct Over {
        const Impl& impl;
        bool first;
        std::unique_lock<std::mutex>& lock;
        // Runs on every way out, including an exception from the decoder. The mark is cleared
        // under the lock, and the lock is released before the notice so that woken threads can
        // take it at once.
        ~Over() {
            if (!lock.owns_lock()) {
                lock.lock();
            }
            if (first) {
                impl.underWay = false;
            }
            lock.unlock();
            impl.inflated.notify_all();
        }
    };
    // Declared before over, so it is destroyed after it and the destructor above can still use it.
    std::unique_lock lock(decoding, std::defer_lock);
    const Over over{*this, first, lock};
    std::optional<QImage> decoded = decodePng(std::span(bytes.get(), encodedSize));
    if (!decoded || decoded->isNull() || decoded->size() != rect.size()) {
        // Every check sum held, yet the pixels do not inflate: drawn as nothing.
        decoded = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
        decoded->fill(Qt::transparent);
    }
    lock.lock();
    if (!pending.load(std::memory_order_relaxed)) {
        // The other side was first; this copy is thrown away, as the published pixels may be in
        // use.
        return;
    }
    if (rows && !drawing) {
        // The loop may be drawing the rows already there: only the ones below them are
        // written, into the same pixels.
        const int from = rows->ready();
        const auto stride = static_cast<std::size_t>(decoded->bytesPerLine());
        // With 30 of 100 rows ready, rows 30 to 99 are copied and the first 30 are not touched.
        for (int y = from; y < rect.height(); ++y) {
            std::memcpy(rows->pixels() + static_cast<std::size_t>(y) * stride, decoded->constScanLine(y),
                        stride);
        }
        rows.reset();
    } else {
        rows.reset();
        // The image can be replaced here: either no rows were started, or the caller is the
        // drawing side itself and is not reading them now.
        image = std::move(*decoded);
    }
    encoded.reset();
    readyRows.store(rect.height(), std::memory_order_release);
    // Cleared last and with release order, so a thread that reads false with acquire also sees the
    // finished image.
    pending.store(false, std::memory_order_release);
}

// Makes at least the first count rows available to the drawing side. It continues an open row
// reader, starts one, or gives the picture over to decodeNow when too many rows are missing or the
// reader fails.
void Texture::Impl::decodeRows(int count) const {
    {
        const std::lock_guard lock(decoding);
        if (!pending.load(std::memory_order_relaxed)) {
            return;
        }
        // Row by row the stream inflates several times slower than whole: beyond a quarter
        // of the picture at once, the whole decode ends sooner.
        if (count - (rows ? rows->ready() : 0) > rect.height() / ROWS_AT_ONCE) {
            // In a picture of 400 rows with 50 ready, a request for 150 needs 100 more and stays
            // row by row; a request for 151 drops the reader and goes to the whole decode.
            if (rows) {
                rows.reset();
            }
        } else if (!rows) {
            rows = PngRows::open(encoded, encodedSize);
            if (rows && rows->image().size() == rect.size()) {
                // The picture shown from now on is the reader's own, so rows appear in it as they
                // are read. A reader whose size differs from the checked one is dropped.
                image = rows->image();
            } else {
                rows.reset();
            }
        }
        if (rows) {
            // A stream found broken part way is decoded whole below, as every other picture
            // is (drawn as nothing when it does not inflate there either).
            if (rows->readTo(count)) {
                readyRows.store(rows->ready(), std::memory_order_release);
                // The last row ends the job just as a whole decode does: the bytes go, pending
                // clears and waiters wake. A decode still running on another thread then finds
                // pending cleared and drops its result.
                if (rows->ready() == rect.height()) {
                    rows.reset();
                    encoded.reset();
                    pending.store(false, std::memory_order_release);
                    inflated.notify_all();
                }
                return;
            }
        }
    }
    // Called after the block has released the mutex, because decodeNow locks the same one and
    // std::mutex cannot be locked twice by one thread.
    decodeNow(true);
}

// The pixels this texture covers. A whole picture comes back as a shared QImage without copying
// pixels; a region is cut out of its root into an image of its own.
QImage Texture::Impl::contentImage() const {
    const QImage& root = rootImage();
    if (!parent && rect == root.rect()) {
        return root;
    }
    return root.copy(rect);
}

// Keeps the last four tints made, keyed by colour. The one made earliest goes first, however often
// it was used. The returned reference holds only until a call with a new colour, which may erase
// or move the entries.
const QImage& Texture::Impl::tintedContent(Color color) const {
    const std::uint32_t key = color.toArgb();
    for (auto& entry : recentTints) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    constexpr std::size_t kKept = 4;
    if (recentTints.size() >= kKept) {
        recentTints.erase(recentTints.begin());
    }
    recentTints.emplace_back(key, tintImage(contentImage(), color));
    return recentTints.back().second;
}

Texture::Texture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale) {
    {
        // Opened at the end so that tellg() gives the length. A file that cannot be opened counts
        // as -1 and allocates nothing.
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : -1;
        // Not zeroed first: every byte is read over.
        std::shared_ptr<std::uint8_t[]> bytes;
        if (length > 0) {
            bytes = std::make_shared_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(length));
            file.seekg(0);
        }
        const std::span<const std::uint8_t> read =
            bytes && file.read(reinterpret_cast<char*>(bytes.get()), length)
                ? std::span<const std::uint8_t>(bytes.get(), static_cast<std::size_t>(length))
                : std::span<const std::uint8_t>();
        if (const std::optional<QSize> size = checkPng(read)) {
            // Only the check has run by now; inflating waits. Whatever the check does not accept,
            // a missing file included, goes on to the image reader, which supplies the error text.
            return encodedTexture(std::move(bytes), read.size(), *size, scale);
        }
    }
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull()) {
        throw TextureError("cannot read image " + path + ": " + reader.errorString().toStdString());
    }
    return fromOwnedImage(std::move(image), scale);
}

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const std::uint8_t> data, double scale) {
    if (const std::optional<QSize> size = checkPng(data)) {
        // The caller's bytes may go: a copy of them, far smaller than the pixels.
        auto bytes = std::make_shared_for_overwrite<std::uint8_t[]>(data.size());
        std::copy(data.begin(), data.end(), bytes.get());
        return encodedTexture(std::move(bytes), data.size(), *size, scale);
    }
    // Formats other than a checked PNG are decoded here at once, so the caller's bytes are not
    // needed afterwards.
    QImage image;
    if (!image.loadFromData(data.data(), static_cast<int>(data.size()))) {
        throw TextureError("cannot decode image data");
    }
    return fromOwnedImage(std::move(image), scale);
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
    return fromOwnedImage(bitmap.impl().image.copy(), scale);
}

std::shared_ptr<Texture> Texture::solid(int pixelWidth, int pixelHeight, Color color, double scale) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        throw TextureError("empty texture size");
    }
    QImage image(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(color.r, color.g, color.b, color.a));
    return fromOwnedImage(std::move(image), scale);
}

// Cuts a part out of a texture. An upright region is a view that shares the root's pixels and does
// not decode them; a rotated one needs the pixels now and becomes a separate picture. Both take
// the parent's scale.
std::shared_ptr<Texture> Texture::region(const std::shared_ptr<Texture>& parent, Rect pixels,
                                         std::optional<Rect> frame, bool rotated) {
    if (!parent) {
        throw TextureError("region of no texture");
    }
    const Impl& p = parent->impl();
    const double s = p.scale;
    // Checked as doubles, before anything becomes an int: the numbers come from files.
    const double x = std::round(pixels.x), y = std::round(pixels.y);
    // A rotated region of 30 x 50 fills a box of 50 x 30 in the parent, so the sides swap before
    // the bounds check.
    const double w = std::round(rotated ? pixels.height : pixels.width);
    const double h = std::round(rotated ? pixels.width : pixels.height);
    // Bounds are those of the parent region, not of the root. Phrased so that NaN fails too, which
    // also makes the int conversions below well defined.
    if (!(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= p.rect.width() && y + h <= p.rect.height())) {
        throw TextureError("region outside its texture");
    }
    if (frame && !(std::isfinite(frame->x) && std::isfinite(frame->y) && std::isfinite(frame->width) &&
                   std::isfinite(frame->height))) {
        throw TextureError("region frame is not a finite rectangle");
    }
    // A region of a region lies in the same root picture.
    const QRect r(p.rect.x() + static_cast<int>(x), p.rect.y() + static_cast<int>(y), static_cast<int>(w),
                  static_cast<int>(h));
    std::shared_ptr<Texture> result;
    if (rotated) {
        // Turn it back once, so drawing never has to.
        QImage upright = p.rootImage().copy(r).transformed(QTransform().rotate(-90));
        result = fromOwnedImage(std::move(upright), s);
    } else {
        auto impl = std::make_unique<Impl>();
        // Always points at the root, never at a region between, so one step reaches the pixels. It
        // also keeps the root alive as long as the region. A child at (8, 4) of a region at (100,
        // 40) is stored as (108, 44).
        impl->parent = parent->impl().parent ? parent->impl().parent : parent;
        impl->rect = r;
        impl->scale = s;
        result = TextureFactory::make(std::move(impl));
    }
    if (frame) {
        // From pixels to stage units: at scale 2 a frame of (-4, -6, 40, 60) becomes (-2, -3, 20,
        // 30).
        result->impl().frame = Rect{frame->x / s, frame->y / s, frame->width / s, frame->height / s};
    }
    return result;
}

double Texture::width() const {
    // The frame is in stage units already, so only the pixel size is divided: 50 pixels at scale 2
    // are 25 units.
    return impl_->frame ? impl_->frame->width : impl_->rect.width() / impl_->scale;
}
double Texture::height() const {
    return impl_->frame ? impl_->frame->height : impl_->rect.height() / impl_->scale;
}
int Texture::pixelWidth() const {
    return impl_->rect.width();
}
int Texture::pixelHeight() const {
    return impl_->rect.height();
}
double Texture::scale() const {
    return impl_->scale;
}
const std::optional<Rect>& Texture::frame() const {
    return impl_->frame;
}
const std::optional<Rect>& Texture::scale9Grid() const {
    return impl_->grid;
}
// Tinted and desaturated variants copy the grid when they are first made, so a grid set later does
// not reach those that exist.
void Texture::setScale9Grid(std::optional<Rect> grid) {
    impl_->grid = grid;
}

// The slot is a reference into the map, filled on first use and shared by later callers. If making
// the picture throws, the slot stays empty and the next call tries again. Frame and grid are
// carried over because the pixel size is unchanged.
std::shared_ptr<Texture> Texture::tinted(Color color) {
    const std::string key = "tint:" + std::to_string(color.toArgb());
    auto& slot = variants_[key];
    if (!slot) {
        slot = fromOwnedImage(tintImage(impl_->contentImage(), color), impl_->scale);
        slot->impl().frame = impl_->frame;
        slot->impl().grid = impl_->grid;
    }
    return slot;
}

std::shared_ptr<Texture> Texture::desaturated() {
    auto& slot = variants_["desaturate"];
    if (!slot) {
        slot = fromOwnedImage(desaturateImage(impl_->contentImage()), impl_->scale);
        slot->impl().frame = impl_->frame;
        slot->impl().grid = impl_->grid;
    }
    return slot;
}

std::shared_ptr<Texture> Texture::blurred(double radius) {
    // The radius becomes whole pixels before it forms the key, so radii that round alike share one
    // picture: at scale 2, both 1.5 and 1.6 give 3.
    const int px = std::max(0, static_cast<int>(std::lround(radius * impl_->scale)));
    auto& slot = variants_["blur:" + std::to_string(px)];
    if (!slot) {
        slot = fromOwnedImage(blurImage(impl_->contentImage(), px), impl_->scale);
    }
    return slot;
}

std::shared_ptr<Texture> Texture::rotated90() {
    auto& slot = variants_["rot90"];
    if (!slot) {
        // A positive angle turns clockwise, as y grows downwards; 40 x 10 pixels become 10 x 40.
        slot = fromOwnedImage(impl_->contentImage().transformed(QTransform().rotate(90)), impl_->scale);
    }
    return slot;
}

void Texture::decode() const {
    impl_->rootImage();
}

bool Texture::decoded() const {
    // A region holds no encoded bytes of its own, so the root's flag answers for it. The acquire
    // pairs with the release that ends a decode.
    const Impl& root = impl_->parent ? impl_->parent->impl() : *impl_;
    return !root.pending.load(std::memory_order_acquire);
}

Bitmap Texture::toBitmap() const {
    // contentImage() may share the root's pixels, so the bitmap gets a copy that can be painted on
    // freely.
    return bitmapFromImage(impl_->contentImage().copy());
}

}  // namespace qx::scene
