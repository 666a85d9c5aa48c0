#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <string>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"

namespace qx::app {

// The runtime stage as the screen watcher sees it: the current and the full-screen
// size in pixels, its resize and orientation notices, and a request for landscape.
class IScreenSource {
public:
    virtual ~IScreenSource() = default;
    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;
    virtual int fullScreenWidth() const = 0;
    virtual int fullScreenHeight() const = 0;
    virtual sigc::signal<void()>& resized() = 0;
    virtual sigc::signal<void()>& orientationChanged() = 0;
    virtual void setAspectRatioLandscape() = 0;
};

// A window of one size: measured once, never resized (the desktop build).
class FixedScreen final : public IScreenSource {
public:
    FixedScreen(int width, int height) : width_(width), height_(height) {}
    int stageWidth() const override { return width_; }
    int stageHeight() const override { return height_; }
    int fullScreenWidth() const override { return width_; }
    int fullScreenHeight() const override { return height_; }
    sigc::signal<void()>& resized() override { return resized_; }
    sigc::signal<void()>& orientationChanged() override { return orientation_; }
    void setAspectRatioLandscape() override {}

private:
    int width_, height_;
    sigc::signal<void()> resized_, orientation_;
};

// The desktop window: its size is the stage's viewport, which the window sets on every
// resize; the size asked for at start stands until the window has measured itself.
class WindowScreen final : public IScreenSource {
public:
    WindowScreen(scene::Stage& stage, int width, int height)
        : stage_(stage), width_(width), height_(height) {}
    int stageWidth() const override { return stage_.viewportWidth() > 0 ? stage_.viewportWidth() : width_; }
    int stageHeight() const override {
        return stage_.viewportHeight() > 0 ? stage_.viewportHeight() : height_;
    }
    int fullScreenWidth() const override { return stageWidth(); }
    int fullScreenHeight() const override { return stageHeight(); }
    sigc::signal<void()>& resized() override { return stage_.resized(); }
    sigc::signal<void()>& orientationChanged() override { return orientation_; }
    void setAspectRatioLandscape() override {}

private:
    scene::Stage& stage_;
    int width_, height_;
    sigc::signal<void()> orientation_;
};

// Watches the native screen size. On Android it measures the stage and listens for
// resizes and orientation changes (coalesced by a 1 ms timer) until the first
// landscape measurement; on the desktop it follows the window's size, whatever its
// shape, for the whole run; elsewhere it measures the full screen once. "change" is
// emitted whenever the measured size changes.
class ScreenSetup : public sigc::trackable {
public:
    static constexpr const char* NULL_STAGE = "Stage can'nt be null";

    // ArgumentError when source is null.
    ScreenSetup(runtime::IRuntime& runtime, IScreenSource* source,
                std::vector<std::string> supportsOrientations);
    ~ScreenSetup();
    ScreenSetup(const ScreenSetup&) = delete;
    ScreenSetup& operator=(const ScreenSetup&) = delete;

    double width() const { return width_; }
    double height() const { return height_; }
    IScreenSource& stage() const { return *source_; }
    const std::vector<std::string>& supportsOrientations() const { return orientations_; }
    bool isListening() const { return listening_; }
    sigc::signal<void()>& change() { return change_; }

private:
    void listen();
    void stopListening();
    void onScreenChanged();
    void refresh();
    void measure(double width, double height);

    runtime::IRuntime& runtime_;
    IScreenSource* source_;
    std::vector<std::string> orientations_;
    double width_ = 1;
    double height_ = 1;
    bool listening_ = false;
    bool following_ = false;
    sigc::connection resizeConnection_, orientationConnection_;
    runtime::ScopedTimer debounce_;
    sigc::signal<void()> change_;
};

}  // namespace qx::app
