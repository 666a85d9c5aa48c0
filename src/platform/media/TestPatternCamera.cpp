/*
 * Draws scrolling colour bars with a running number and emits them on a timer while at least one
 * user is attached. Each timer run counts a tick, books the next run and only then draws. Due
 * times are measured from one start point, which the first attach or a mode change resets.
 * Freezing keeps the timer going but emits the last picture again.
 */
#include "platform/media/TestPatternCamera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qx::media {

namespace {
// 3x5 digits, one row a byte's low three bits.
constexpr std::uint8_t kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                         {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                         {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
// Y, U, V of the bars: white, yellow, cyan, green, magenta, red, blue, black.
constexpr std::uint8_t kBars[8][3] = {{235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
                                      {106, 202, 222}, {81, 90, 240},  {41, 240, 110}, {16, 128, 128}};

// Each digit is 3 by 5 cells and advances by 4, leaving a one-cell gap; a row value of 6 (binary
// 110) lights the left two cells. Only luma is written, so the digits keep the tint of the bars
// beneath. Pixels past the right or bottom edge are skipped.
void drawCounter(VideoPicture& p, std::uint64_t value, int x0, int y0, int scale) {
    std::string text = std::to_string(value);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = kDigits[text[i] - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                const bool on = (glyph[row] >> (2 - col)) & 1;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        const int x = x0 + static_cast<int>(i) * 4 * scale + col * scale + dx;
                        const int y = y0 + row * scale + dy;
                        if (x < p.width() && y < p.height()) {
                            p.plane(0)[y * p.stride(0) + x] = on ? 235 : 16;
                        }
                    }
                }
            }
        }
    }
}
}  // namespace

TestPatternCamera::TestPatternCamera(runtime::IRuntime& runtime) : runtime_(runtime) {}

TestPatternCamera::~TestPatternCamera() = default;

// Even sizes make the half-size chroma planes fit exactly, and the lower limit on fps keeps the
// division in scheduleNext() away from zero.
void TestPatternCamera::setMode(int width, int height, double fps) {
    width_ = std::max(16, width & ~1);
    height_ = std::max(16, height & ~1);
    fps_ = std::clamp(fps, 1.0, 60.0);
    // Due times combine ticks_ with fps_, so a running timer must start over: going from 15 to 30
    // after 150 ticks would otherwise put the next picture about 5 seconds in the past.
    if (attached_ > 0) {
        restartTimer();
    }
}

void TestPatternCamera::attach() {
    if (attached_++ == 0) {
        restartTimer();
    }
}

void TestPatternCamera::detach() {
    if (attached_ > 0 && --attached_ == 0) {
        timer_.clear();
    }
}

void TestPatternCamera::restartTimer() {
    startMs_ = runtime_.millisecondsSinceStart();
    ticks_ = 0;
    scheduleNext();
}

void TestPatternCamera::scheduleNext() {
    // Due times from the start, so a rate of 15 gives 15 pictures a second exactly.
    const auto due =
        startMs_ + static_cast<std::int64_t>(std::llround(static_cast<double>(ticks_ + 1) * 1000.0 / fps_));
    // At 15 fps the due times are 67, 133 and 200 ms after the start; a late run books the next
    // with a shorter delay, down to 0, and so catches up.
    timer_ = runtime::ScopedTimer(
        runtime_,
        runtime_.setTimeout(std::max<std::int64_t>(0, due - runtime_.millisecondsSinceStart()), [this] {
            ++ticks_;
            // Booked before tick(), so a handler that detaches during the emit clears this timer;
            // booked afterwards, it would start the camera again.
            scheduleNext();
            tick();
        }));
}

void TestPatternCamera::tick() {
    if (frozen_ && last_) {
        activity_ = 0;
        pictures_.emit(last_);
        return;
    }
    auto p = VideoPicture::allocate(width_, height_);
    // The bars move left by 4 pixels a picture: at width 320, x = 100 shows bar 2 with shift 0 and
    // bar 3 with shift 40.
    const int shift = static_cast<int>(count_ * 4 % static_cast<std::uint64_t>(width_));
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = p->plane(0) + y * p->stride(0);
        for (int x = 0; x < width_; ++x) {
            row[x] = kBars[((x + shift) % width_) * 8 / width_][0];
        }
    }
    for (int y = 0; y < height_ / 2; ++y) {
        for (int x = 0; x < width_ / 2; ++x) {
            const auto& bar = kBars[((2 * x + shift) % width_) * 8 / width_];
            p->plane(1)[y * p->stride(1) + x] = bar[1];
            p->plane(2)[y * p->stride(2) + x] = bar[2];
        }
    }
    drawCounter(*p, count_, 8, 8, std::max(2, height_ / 60));
    ++count_;
    takePicture(std::move(p));
    pictures_.emit(last_);
}

}  // namespace qx::media
