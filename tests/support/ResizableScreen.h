/*
 * Reports a size held in memory, which a test changes through resize; listeners on the resized
 * signal then read the new size back.
 */
#pragma once

#include <sigc++/signal.h>

#include "app/root/ScreenSetup.h"

namespace qx::testing {

// A desktop window that a test resizes, as a player drags its edge.
class ResizableScreen final : public app::IScreenSource {
public:
    ResizableScreen(int width, int height) : width_(width), height_(height) {}
    int stageWidth() const override { return width_; }
    int stageHeight() const override { return height_; }
    // Full screen and stage share one size, so they never differ.
    int fullScreenWidth() const override { return width_; }
    int fullScreenHeight() const override { return height_; }
    sigc::signal<void()>& resized() override { return resized_; }
    sigc::signal<void()>& orientationChanged() override { return orientation_; }
    void setAspectRatioLandscape() override {}
    void resize(int width, int height) {
        width_ = width;
        height_ = height;
        // Emitted after both fields are set, so a listener never sees a new width with an old
        // height.
        resized_.emit();
    }

private:
    int width_, height_;
    sigc::signal<void()> resized_, orientation_;
};

}  // namespace qx::testing
