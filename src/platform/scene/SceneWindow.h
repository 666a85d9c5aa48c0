#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>

#include "platform/runtime/IRuntime.h"

namespace qx::scene {

class Renderer;
class Stage;

// The application's window: an OpenGL surface the renderer paints the stage on
// (Qt's hardware-accelerated paint engine). Resizes set the stage's viewport;
// mouse and touch input become stage touches; a frame is painted only when the
// stage changed. Needs a QGuiApplication and a display.
class SceneWindow {
public:
    SceneWindow(runtime::IRuntime& runtime, Stage& stage, Renderer& renderer);
    ~SceneWindow();
    SceneWindow(const SceneWindow&) = delete;
    SceneWindow& operator=(const SceneWindow&) = delete;

    void show(int width, int height, const std::string& title);
    void close();
    sigc::signal<void()>& closed();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::scene
