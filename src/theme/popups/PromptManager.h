#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/ui/Pool.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptView.h"

namespace qx::motion {
class Juggler;
class Tween;
}  // namespace qx::motion
namespace qx::scene {
class Container;
class Stage;
}  // namespace qx::scene

namespace qx::theme {

// The toasts of the run: at most MAX_PROMPTS_NUM on screen, the newest on top one gap
// below the top edge; a third pushes the oldest out, which fades away where it is. A
// toast closes after five seconds or when tapped. Views come from a pool of two, made
// with the first toast, and go back to it after their fade-out.
//
// The stack gap (one hundredth of the stage height) is read when the prompt layer is
// handed over, since the manager is made before the stage has its size; a toast asked
// for before that is logged and dropped.
class PromptManager : public IPromptManager {
public:
    static constexpr std::size_t MAX_PROMPTS_NUM = 2;
    static constexpr double PROMPT_SHOW_HIDE_TWEEN_DELAY = 0.3;
    static constexpr double PROMPT_MOVE_TWEEN_DELAY = 0.5;
    static constexpr std::size_t POOL_CAPACITY = 2;

    PromptManager(const ui::IAssetManager& assets, runtime::IRuntime& runtime, motion::Juggler& juggler,
                  const scene::Stage& stage, logging::LoggerPtr logger);
    ~PromptManager() override;
    PromptManager(const PromptManager&) = delete;
    PromptManager& operator=(const PromptManager&) = delete;

    // The layer the toasts go into, above the popups.
    void setPromptContainer(scene::Container* layer);

    void showPrompt(const std::string& text, const std::string& iconType = PromptIcon::ICON_INFO) override;

    // Newest first.
    const std::deque<PromptView*>& stack() const { return stack_; }
    double stackGap() const { return gap_.value_or(0); }
    // Free views in the pool (none before the first toast).
    std::size_t pooledCount() const { return pool_ ? pool_->length() : 0; }

private:
    struct Shown;
    Shown* find(PromptView* view);
    void hidePrompt(PromptView& view);
    void releasePromptView(PromptView& view);
    void movePromptList();
    void fade(Shown& shown, double to, std::function<void()> done);

    const ui::IAssetManager& assets_;
    runtime::IRuntime& runtime_;
    motion::Juggler& juggler_;
    const scene::Stage& stage_;
    logging::LoggerPtr logger_;
    scene::Container* layer_ = nullptr;
    std::optional<double> gap_;
    std::unique_ptr<ui::Pool<PromptView>> pool_;
    std::deque<PromptView*> stack_;
    std::vector<std::unique_ptr<Shown>> shown_;  // every view on the layer
};

}  // namespace qx::theme
