#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Container.h"
#include "theme/popups/ILoadingBar.h"

namespace qx::scene {
class Quad;
class VectorText;
}  // namespace qx::scene
namespace qx::motion {
class Juggler;
}

namespace qx::app {

// The turning indicator of an overlay, square, with its top-left corner placed.
class OverlayLoadingBar {
public:
    // A control made by the factory must also be a theme::ILoadingBar (none: a blank one).
    OverlayLoadingBar(scene::Container& parent, const theme::LoadingBarFactory& factory, double size);
    double size() const { return size_; }
    void show(bool show);
    bool isShown() const;
    void setPosition(double x, double y);

private:
    ui::Control* control_ = nullptr;
    theme::ILoadingBar* bar_ = nullptr;
    double size_;
};

// The network-error overlay: the whole stage dimmed at 0.8, a strip across its
// middle with a turning indicator and the text. It swallows taps. No mediator.
class ErrorView final : public scene::Container {
public:
    ErrorView(std::string text, double stageWidth, double stageHeight,
              const theme::LoadingBarFactory& loadingBar);
    ~ErrorView() override;

    void setLabelText(const std::string& text);
    void showLoading(bool show);
    void dispose();

    const std::string& labelText() const;
    bool isLoadingShown() const;

private:
    void centre();

    double width_, height_;
    scene::Quad* dim_ = nullptr;
    scene::Quad* strip_ = nullptr;
    std::unique_ptr<OverlayLoadingBar> loading_;
    scene::VectorText* label_ = nullptr;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual void appear() = 0;
    virtual void disappear() = 0;
};

// The dimming overlay of a screen change: black from 0 to 0.7 alpha in 0.5 s with a
// turning indicator, and back.
class TransitionView final : public scene::Container, public ITransition {
public:
    static constexpr double ALPHA = 0.7;
    static constexpr double DURATION = 0.5;

    TransitionView(motion::Juggler& juggler, double stageWidth, double stageHeight,
                   const theme::LoadingBarFactory& loadingBar, std::function<void()> onAppear,
                   std::function<void()> onDisappear);
    ~TransitionView() override;

    void appear() override;
    void disappear() override;
    void dispose();

    double dimAlpha() const;
    bool isLoadingShown() const { return loading_ && loading_->isShown(); }
    bool isDisappearing() const { return disappearing_; }

private:
    motion::Juggler& juggler_;
    scene::Quad* dim_ = nullptr;
    std::unique_ptr<OverlayLoadingBar> loading_;
    std::function<void()> onAppear_, onDisappear_;
    bool disappearing_ = false;
};

}  // namespace qx::app
