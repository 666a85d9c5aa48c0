#pragma once

#include <string>

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"

namespace qx::scene {
class Quad;
class VectorText;
}

namespace qx::app {

// The start-up screen: the progress text while a run lasts, the message of a
// failed run in its place.
class PreloaderView final : public scene::Container {
public:
    PreloaderView();
    ~PreloaderView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<PreloaderView>(); }

    // Lays the view out over a stage of this logical size.
    void layout(double stageWidth, double stageHeight);
    void showProgress(const std::string& text);
    void showError(const std::string& text);
    const std::string& text() const;

private:
    scene::Quad* background_ = nullptr;
    scene::VectorText* text_ = nullptr;
};

}  // namespace qx::app
