/*
 * Turns Qt's event loop into the runtime's timers, posted calls, frames, key signals and
 * activation signals. The constructor gathers the platform facts, installs the event filters and
 * starts the frame timer; after that, work arrives as Qt events and reaches callbacks and signals
 * through the boundary helpers. State sits in Impl, whose context object receives the connections
 * and the queued calls. Timers are taken out of the map first and freed on a later turn, because a
 * callback may end the timer that is calling it.
 */
#include "platform/runtime/qt/QtRuntime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QObject>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Boundary.h"

namespace qx::runtime {

namespace {

// Sits on the application object, so it sees a key event once for each object Qt offers it to; the
// window check keeps one of those copies. Back and Escape are reported on release, other keys on
// press, and the repeats of a held key are dropped. The signals are held by reference and must
// outlive the filter.
class BackKeyFilter final : public QObject {
public:
    BackKeyFilter(IRuntime& runtime, sigc::signal<void()>& signal, sigc::signal<void(int, bool)>& keys)
        : runtime_(runtime), signal_(signal), keys_(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Back and Escape are left out here because their release fires the other signal;
            // reporting both would make one stroke count twice.
            if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape && !key->isAutoRepeat() &&
                watched->isWindowType()) {
                emitInBoundary(runtime_, keys_, key->key(), key->modifiers().testFlag(Qt::ControlModifier));
            }
        }
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only the top-level window's copy counts, or one press would fire twice.
            if ((key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) && !key->isAutoRepeat() &&
                watched->isWindowType()) {
                emitInBoundary(runtime_, signal_);
                // Consumes the release, so the window does not act on it as well. The key presses
                // above are reported and still passed on.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    IRuntime& runtime_;
    sigc::signal<void()>& signal_;
    sigc::signal<void(int, bool)>& keys_;
};

// Asks for a new look at the windows when one is shown, hidden, minimised or restored.
class WindowStateFilter final : public QObject {
public:
    explicit WindowStateFilter(std::function<void()> changed) : changed_(std::move(changed)) {}

protected:
    // It watches without consuming: the event goes on to its window whatever the callback does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched->isWindowType() &&
            (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)) {
            changed_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

// The desktop is in the background only while every window is minimised or hidden (or
// the session hides the application): another window having the focus is no reason to
// leave a table. A run without a window (headless) stays in the foreground.
bool desktopActive(Qt::ApplicationState state) {
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        return false;
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Without this case the loop below would find no visible window and report a headless run as
    // being in the background.
    if (windows.isEmpty()) {
        return true;
    }
    for (const QWindow* window : windows) {
        const QWindow::Visibility visibility = window->visibility();
        if (visibility != QWindow::Hidden && visibility != QWindow::Minimized) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The context is declared first and so destroyed last, after the timers and signals. Calls still
// queued on it are dropped by Qt when it goes, so a late one does not reach a freed Impl.
struct QtRuntime::Impl {
    QObject context;
    QElapsedTimer clock;
    QTimer frameTimer;
    std::int64_t lastFrame = 0;
    TimerId nextId = 1;
    std::unordered_map<TimerId, std::unique_ptr<QTimer>> timers;
    // Timers stopped from inside their own signal; freed on the next turn, or with the runtime.
    std::vector<std::unique_ptr<QTimer>> retired;

    // Stops the timer at once but keeps the object, since deleting a QTimer inside its own timeout
    // pulls the sender from under the running signal. The first timer to be retired queues the
    // clean-up and later ones share it: three timers cleared in one turn cost one queued call.
    void retire(std::unique_ptr<QTimer> timer) {
        timer->stop();
        if (retired.empty()) {
            QMetaObject::invokeMethod(
                &context, [this] { retired.clear(); }, Qt::QueuedConnection);
        }
        retired.push_back(std::move(timer));
    }
    sigc::signal<void(std::int64_t)> frame;
    sigc::signal<void()> activated, deactivated, backKey;
    sigc::signal<void(int, bool)> keyDown;
    // Starts true, so a first report of being active changes nothing and sends no signal.
    bool active = true;
    PlatformFacts facts;
    std::unique_ptr<BackKeyFilter> filter;
    std::unique_ptr<WindowStateFilter> windows;
    bool lookPending = false;
    UncaughtErrorHandler errorHandler;
};

QtRuntime::QtRuntime(std::int64_t frameIntervalMs) : impl_(std::make_unique<Impl>()) {
    // Started before anything else, as frame times and millisecondsSinceStart() are read from it.
    impl_->clock.start();

    PlatformFacts& facts = impl_->facts;
#if defined(Q_OS_ANDROID)
    facts.platform = Platform::Android;
#elif defined(Q_OS_IOS)
    facts.platform = Platform::IOS;
#else
    facts.platform = Platform::Desktop;
#endif
    facts.osName = QSysInfo::prettyProductName().toStdString();
    facts.runtimeVersion = std::string("Qt ") + qVersion();
#ifndef NDEBUG
    facts.debug = true;
#endif
    const QLocale locale = QLocale::system();
    // The bare language, such as de on an Austrian system; the list filled below keeps the
    // system's order of preference.
    facts.language = QLocale::languageToCode(locale.language()).toStdString();
    for (const QString& lang : locale.uiLanguages()) {
        facts.preferredLanguages.push_back(lang.toStdString());
    }

    // With a plain QCoreApplication the cast gives null: screen facts keep their defaults, no
    // filters are installed and the runtime stays active.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Qt gives the size in device-independent pixels; the ratio turns it into physical
            // ones, so 1280x720 at 1.5 becomes 1920x1080.
            const QSize size = screen->size() * screen->devicePixelRatio();
            facts.screenWidth = size.width();
            facts.screenHeight = size.height();
            facts.dpi = screen->physicalDotsPerInch();
        }
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, &impl_->context,
                         [this](Qt::ApplicationState state) {
                             if (impl_->facts.platform == Platform::Desktop) {
                                 setActive(desktopActive(state));
                             } else {
                                 // On a phone Inactive counts as background too, not just Hidden
                                 // and Suspended.
                                 setActive(state == Qt::ApplicationActive);
                             }
                         });
        impl_->filter = std::make_unique<BackKeyFilter>(*this, impl_->backKey, impl_->keyDown);
        gui->installEventFilter(impl_->filter.get());
        if (facts.platform == Platform::Desktop) {
            // The window's visibility is settled once its event is delivered: look on the next turn.
            impl_->windows = std::make_unique<WindowStateFilter>([this] {
                // Several window events in one turn lead to a single look; the flag is cleared
                // before that look, so a change made by its handlers can ask for another.
                if (impl_->lookPending) {
                    return;
                }
                impl_->lookPending = true;
                QMetaObject::invokeMethod(
                    &impl_->context,
                    [this] {
                        impl_->lookPending = false;
                        setActive(desktopActive(QGuiApplication::applicationState()));
                    },
                    Qt::QueuedConnection);
            });
            gui->installEventFilter(impl_->windows.get());
        }
    }

    impl_->frameTimer.setTimerType(Qt::PreciseTimer);
    impl_->frameTimer.setInterval(static_cast<int>(frameIntervalMs));
    QObject::connect(&impl_->frameTimer, &QTimer::timeout, &impl_->context, [this] {
        const std::int64_t now = millisecondsSinceStart();
        // Measured, not assumed: a tick at 1000 followed by one at 1035 reports 35, even with a 16
        // ms interval. lastFrame is stored before the signal goes out, so time spent in the
        // handlers counts towards the next frame.
        const std::int64_t elapsed = now - impl_->lastFrame;
        impl_->lastFrame = now;
        emitInBoundary(*this, impl_->frame, elapsed);
    });
    impl_->frameTimer.start();
}

QtRuntime::~QtRuntime() {
    // The application may already be gone, and its filter list with it. Otherwise the filters are
    // taken off while Impl still owns them; it is freed after this body.
    if (QCoreApplication::instance()) {
        for (QObject* filter :
             {static_cast<QObject*>(impl_->filter.get()), static_cast<QObject*>(impl_->windows.get())}) {
            if (filter) {
                QCoreApplication::instance()->removeEventFilter(filter);
            }
        }
    }
}

// Repeated reports of the same state end here, so activated and deactivated alternate. The state
// and the frame timer change before the signal, so a handler that asks isActive() gets the new
// answer.
void QtRuntime::setActive(bool active) {
    if (active == impl_->active) {
        return;
    }
    impl_->active = active;
    if (active) {
        // Leaves the time in the background out of the next frame: after a minute away it reports
        // about one interval, not 60000 ms.
        impl_->lastFrame = millisecondsSinceStart();
        impl_->frameTimer.start();
        emitInBoundary(*this, impl_->activated);
    } else {
        // Stops frames alone; timeouts, intervals and posted calls go on while in the background.
        impl_->frameTimer.stop();
        emitInBoundary(*this, impl_->deactivated);
    }
}

std::int64_t QtRuntime::millisecondsSinceStart() const {
    return impl_->clock.elapsed();
}

std::int64_t QtRuntime::wallClockMilliseconds() const {
    return QDateTime::currentMSecsSinceEpoch();
}

TimerId QtRuntime::setTimeout(std::int64_t delayMs, std::function<void()> callback) {
    const TimerId id = impl_->nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &impl_->context, [this, id, cb = std::move(callback)] {
        // Keep the callback alive past the timer's erasure.
        auto keep = cb;
        // Out of the map before the callback runs, so clearing this id from inside it does
        // nothing, and the callback may add or clear other timers freely.
        auto node = impl_->timers.extract(id);
        if (node) {
            impl_->retire(std::move(node.mapped()));
        }
        callInBoundary(*this, keep);
    });
    // A negative delay becomes 0, which still waits for the loop. The timer therefore cannot fire
    // before the next line has stored it.
    timer->start(static_cast<int>(std::max<std::int64_t>(0, delayMs)));
    impl_->timers.emplace(id, std::move(timer));
    return id;
}

TimerId QtRuntime::setInterval(std::int64_t periodMs, std::function<void()> callback) {
    const TimerId id = impl_->nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &impl_->context,
                     [this, cb = std::move(callback)] { callInBoundary(*this, cb); });
    // At least 1 ms, since a period of 0 would fire on each turn of the loop. The entry stays in
    // the map until clearTimer() takes it out.
    timer->start(static_cast<int>(std::max<std::int64_t>(1, periodMs)));
    impl_->timers.emplace(id, std::move(timer));
    return id;
}

void QtRuntime::clearTimer(TimerId id) {
    // An unknown, finished or already cleared id gives an empty node, and the call does nothing.
    auto node = impl_->timers.extract(id);
    if (node) {
        // The timer may be the one whose signal is running now.
        impl_->retire(std::move(node.mapped()));
    }
}

void QtRuntime::post(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    // Queued even when called from the loop's own thread, so the callback runs after the current
    // handler has returned, not inside it.
    QMetaObject::invokeMethod(
        &impl_->context, [this, cb = std::move(callback)] { callInBoundary(*this, cb); },
        Qt::QueuedConnection);
}

sigc::signal<void(std::int64_t)>& QtRuntime::frame() {
    return impl_->frame;
}
sigc::signal<void()>& QtRuntime::activated() {
    return impl_->activated;
}
sigc::signal<void()>& QtRuntime::deactivated() {
    return impl_->deactivated;
}
bool QtRuntime::isActive() const {
    return impl_->active;
}
sigc::signal<void()>& QtRuntime::backKey() {
    return impl_->backKey;
}

sigc::signal<void(int, bool)>& QtRuntime::keyDown() {
    return impl_->keyDown;
}
const PlatformFacts& QtRuntime::platform() const {
    return impl_->facts;
}

std::string QtRuntime::storagePath(StorageLocation location) const {
    QString path;
    switch (location) {
        case StorageLocation::Application:
            path = QCoreApplication::applicationDirPath();
            break;
        case StorageLocation::Data:
            // Qt builds this path and the cache path from the organisation and application names,
            // so changing those names moves the folders. The path is returned without the folder
            // being created.
            path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
            break;
        case StorageLocation::Cache:
            path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            break;
        case StorageLocation::Documents:
            path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            break;
        case StorageLocation::Desktop:
            path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            break;
    }
    return QDir::cleanPath(path).toStdString();
}

void QtRuntime::setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    // An empty handler brings back the last resort used in reportUncaughtError().
    impl_->errorHandler = std::move(handler);
}

void QtRuntime::reportUncaughtError(std::exception_ptr error) {
    // Until the application routes the boundary to its log, the process's last resort has it.
    if (!impl_->errorHandler) {
        reportUnhandledError(error);
        return;
    }
    try {
        impl_->errorHandler(error);
    } catch (...) {
        // Nothing may go on into Qt's loop, not even from the handler.
        reportUnhandledError(error);
        // Both errors are reported, the original first, so a failing handler does not hide what it
        // was called for.
        reportUnhandledError(std::current_exception());
    }
}

void QtRuntime::exit(int code) {
    // Makes run() return this code once control is back in the loop; the caller's own code carries
    // on first. Before the loop has started it has no effect.
    QCoreApplication::exit(code);
}

int QtRuntime::run() {
    return QCoreApplication::exec();
}

}  // namespace qx::runtime
