/*
 * Shows a Stage in an OpenGL window and feeds it the window's mouse, touch and key input. Qt's
 * events arrive at the window class, which turns positions and sizes into device pixels and calls
 * the stage inside the runtime's boundary. Drawing runs the other way: the runtime's frame signal
 * asks Qt for an update when the stage needs one, and Qt then calls paintGL. The window keeps
 * references to the runtime, stage and renderer, so all three must outlive it.
 */
#include "platform/scene/SceneWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWindow>
#include <QPainter>
#include <QTouchEvent>

#include "platform/runtime/Boundary.h"
#include "platform/scene/Stage.h"
#include "platform/scene/qt/QtPaint.h"

namespace qx::scene {

namespace {

constexpr int kMouseTouchId = 0;

class GLWindow final : public QOpenGLWindow {
public:
    GLWindow(runtime::IRuntime& runtime, Stage& stage, Renderer& renderer, sigc::signal<void()>& closed)
        : runtime_(runtime), stage_(stage), renderer_(renderer), closed_(closed) {}

protected:
    // Qt calls these from its own loop, outside the runtime's callbacks: each runs
    // inside the runtime's boundary as well.
    void resizeGL(int w, int h) override {
        // Qt gives w and h in device-independent units: 800 x 600 at a ratio of 1.5 becomes a
        // viewport of 1200 x 900. The lower bound of 1 keeps a collapsed window from giving an
        // empty viewport.
        const double dpr = devicePixelRatio();
        runtime::callInBoundary(runtime_, [&] {
            stage_.setViewport(std::max(1, static_cast<int>(w * dpr)),
                               std::max(1, static_cast<int>(h * dpr)));
        });
    }

    void paintGL() override {
        QPainter painter(this);
        runtime::callInBoundary(runtime_,
                                [&] { paintStage(renderer_, painter, stage_, devicePixelRatio()); });
    }

    void mousePressEvent(QMouseEvent* e) override { mouse(e, TouchPhase::Began); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e, TouchPhase::Moved); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(e, TouchPhase::Ended); }

    void touchEvent(QTouchEvent* e) override {
        runtime::callInBoundary(runtime_, [&] { touches(e); });
        // Qt may synthesise mouse events from a touch left unaccepted.
        e->accept();
    }

    void keyPressEvent(QKeyEvent* e) override {
        KeyEvent key;
        key.key = keyOf(e->key());
        key.shift = e->modifiers().testFlag(Qt::ShiftModifier);
        key.control = e->modifiers().testFlag(Qt::ControlModifier);
        // Only the first character is tested. Shift+A goes on as the text "A", while Ctrl+A,
        // Backspace and a lone Shift go to processKey.
        const bool typed =
            key.key == Key::Other && !key.control && !e->text().isEmpty() && e->text().at(0).isPrint();
        const std::string text = typed ? e->text().toStdString() : std::string();
        runtime::callInBoundary(runtime_, [&] {
            if (typed) {
                stage_.processText(text);
            } else {
                stage_.processKey(key);
            }
        });
    }

    void focusOutEvent(QFocusEvent*) override {
        // The release of a held press may never reach a window that lost focus, so touches are
        // cancelled here.
        runtime::callInBoundary(runtime_, [&] { stage_.cancelTouches(runtime_.millisecondsSinceStart()); });
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::Close) {
            runtime::callInBoundary(runtime_, [&] { closed_.emit(); });
        } else if (e->type() == QEvent::Leave) {
            runtime::callInBoundary(runtime_, [&] { stage_.endHover(); });
        }
        // The base class must get every event, as it is what dispatches to the handlers above.
        return QOpenGLWindow::event(e);
    }

private:
    // Opens no boundary of its own: touchEvent already calls it inside one.
    void touches(QTouchEvent* e) {
        for (const auto& point : e->points()) {
            TouchPhase phase;
            switch (point.state()) {
                case QEventPoint::Pressed:
                    phase = TouchPhase::Began;
                    break;
                case QEventPoint::Released:
                    phase = TouchPhase::Ended;
                    break;
                case QEventPoint::Updated:
                    phase = TouchPhase::Moved;
                    break;
                default:
                    // Leaves out a point that did not change, going on to the next point of the
                    // loop.
                    continue;
            }
            const QPointF p = point.position() * devicePixelRatio();
            // Touch ids start above the mouse's.
            stage_.processTouchPixels(point.id() + 1, phase, {p.x(), p.y()},
                                      runtime_.millisecondsSinceStart());
        }
        if (e->type() == QEvent::TouchCancel) {
            stage_.cancelTouches(runtime_.millisecondsSinceStart());
        }
    }

    void mouse(QMouseEvent* e, TouchPhase phase) {
        if (e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen) {
            return;  // the touch itself already came
        }
        // A move counts as a drag only with the left button down. With no button it is a hover;
        // with only another button held it is dropped.
        if (phase == TouchPhase::Moved && !(e->buttons() & Qt::LeftButton)) {
            if (e->buttons() == Qt::NoButton) {
                const QPointF p = e->position() * devicePixelRatio();
                runtime::callInBoundary(runtime_, [&] { stage_.processHoverPixels({p.x(), p.y()}); });
            }
            return;
        }
        // Moves are exempt because Qt reports NoButton as the button of a move event.
        if (phase != TouchPhase::Moved && e->button() != Qt::LeftButton) {
            return;
        }
        const QPointF p = e->position() * devicePixelRatio();
        runtime::callInBoundary(runtime_, [&] {
            stage_.processTouchPixels(kMouseTouchId, phase, {p.x(), p.y()},
                                      runtime_.millisecondsSinceStart());
        });
    }

    static Key keyOf(int qtKey) {
        switch (qtKey) {
            case Qt::Key_Backspace:
                return Key::Backspace;
            case Qt::Key_Delete:
                return Key::Delete;
            case Qt::Key_Left:
                return Key::Left;
            case Qt::Key_Right:
                return Key::Right;
            case Qt::Key_Home:
                return Key::Home;
            case Qt::Key_End:
                return Key::End;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return Key::Enter;
            case Qt::Key_Escape:
                return Key::Escape;
            case Qt::Key_Tab:
                return Key::Tab;
            default:
                return Key::Other;
        }
    }

    runtime::IRuntime& runtime_;
    Stage& stage_;
    Renderer& renderer_;
    sigc::signal<void()>& closed_;
};

}  // namespace

// Order matters here. The destructor first disconnects the frame handler, which uses the window;
// then the members go in reverse, so the window is destroyed before the signal it refers to.
struct SceneWindow::Impl {
    sigc::signal<void()> closed;
    std::unique_ptr<GLWindow> window;
    sigc::connection frame;
    ~Impl() { frame.disconnect(); }
};

SceneWindow::SceneWindow(runtime::IRuntime& runtime, Stage& stage, Renderer& renderer)
    : impl_(std::make_unique<Impl>()) {
    impl_->window = std::make_unique<GLWindow>(runtime, stage, renderer, impl_->closed);
    impl_->frame = runtime.frame().connect([this, &stage](std::int64_t) {
        // An unexposed window asks for no update; the test is repeated at the next frame.
        if (stage.needsRedraw() && impl_->window->isExposed()) {
            impl_->window->update();
        }
    });
}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
SceneWindow::~SceneWindow() = default;

void SceneWindow::show(int width, int height, const std::string& title) {
    impl_->window->setTitle(QString::fromStdString(title));
    impl_->window->resize(width, height);
    impl_->window->show();
}

void SceneWindow::close() {
    // For a shown window this leads to a Close event, so closed is emitted here as well as when
    // the user closes it.
    impl_->window->close();
}

sigc::signal<void()>& SceneWindow::closed() {
    return impl_->closed;
}

}  // namespace qx::scene
