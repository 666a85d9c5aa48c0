/*
 * Turns raw resize and orientation notices into one measured size and a change signal. The
 * constructor picks the mode by platform, measures, and where it has to watch, connects both
 * notices to onScreenChanged. That sets a short timer whose end runs refresh, which either
 * measures or asks for landscape.
 */
#include "app/root/ScreenSetup.h"

#include "core/errors/ArgumentError.h"

namespace qx::app {

ScreenSetup::ScreenSetup(runtime::IRuntime& runtime, IScreenSource* source,
                         std::vector<std::string> supportsOrientations)
    : runtime_(runtime), source_(source), orientations_(std::move(supportsOrientations)) {
    if (!source_) {
        throw ArgumentError(NULL_STAGE);
    }
    if (runtime_.platform().platform == runtime::Platform::Android) {
        // change_ has no listeners during construction, so the owner reads this first size from
        // width() and height().
        measure(source_->stageWidth(), source_->stageHeight());
        listen();
    } else if (runtime_.platform().platform == runtime::Platform::Desktop) {
        // A desktop window may take any size at any time; the stage follows it.
        following_ = true;
        measure(source_->stageWidth(), source_->stageHeight());
        listen();
    } else {
        measure(source_->fullScreenWidth(), source_->fullScreenHeight());
    }
}

ScreenSetup::~ScreenSetup() {
    stopListening();
}

void ScreenSetup::listen() {
    resizeConnection_ = source_->resized().connect(sigc::mem_fun(*this, &ScreenSetup::onScreenChanged));
    orientationConnection_ =
        source_->orientationChanged().connect(sigc::mem_fun(*this, &ScreenSetup::onScreenChanged));
    listening_ = true;
}

void ScreenSetup::stopListening() {
    resizeConnection_.disconnect();
    orientationConnection_.disconnect();
    listening_ = false;
}

void ScreenSetup::onScreenChanged() {
    debounce_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(1, [this] {
        debounce_ = {};
        refresh();
    }));
}

void ScreenSetup::refresh() {
    if (following_) {
        measure(source_->stageWidth(), source_->stageHeight());
        return;
    }
    // A 720x1280 stage asks for landscape and keeps listening; 1280x720, or a square one, ends the
    // watch and is measured.
    if (source_->stageWidth() >= source_->stageHeight()) {
        stopListening();
        measure(source_->stageWidth(), source_->stageHeight());
    } else {
        source_->setAspectRatioLandscape();
    }
}

void ScreenSetup::measure(double width, double height) {
    // Both sizes start at 1, so a first measurement of 1x1 would emit nothing.
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    change_.emit();
}

}  // namespace qx::app
