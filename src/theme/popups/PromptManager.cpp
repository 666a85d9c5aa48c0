/*
 * Runs a toast from the pool to the layer and back. showPrompt places a view above the top edge,
 * fades it in and lets movePromptList slide it to its slot; hidePrompt fades it out, and only the
 * end of that fade releases it to the pool and closes the gap. shown_ tracks views until their
 * release, while stack_ holds just those that count for a slot. A toast that times out keeps its
 * slot until it has faded, whereas one pushed out by a newer toast loses it at once.
 */
#include "theme/popups/PromptManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Stage.h"

namespace qx::theme {

// A view on the layer and what runs on it.
struct PromptManager::Shown {
    PromptView* view = nullptr;
    // Kept apart so that a new tween replaces only its own kind: a toast can slide and fade at
    // once.
    std::shared_ptr<motion::Tween> fade, move;
    events::ScopedListener finished;  // the layer may free the view first
    bool hiding = false;
};

PromptManager::PromptManager(const ui::IAssetManager& assets, runtime::IRuntime& runtime,
                             motion::Juggler& juggler, const scene::Stage& stage, logging::LoggerPtr logger)
    : assets_(assets), runtime_(runtime), juggler_(juggler), stage_(stage), logger_(std::move(logger)) {}

// The listeners and the fade-out callbacks capture this manager, so they must end before it does.
PromptManager::~PromptManager() {
    for (auto& shown : shown_) {
        juggler_.killTweensOf(shown->view);
        shown->finished.reset();
    }
}

void PromptManager::setPromptContainer(scene::Container* layer) {
    layer_ = layer;
    gap_ = stage_.stageHeight() / 100.0;
}

PromptManager::Shown* PromptManager::find(PromptView* view) {
    for (auto& shown : shown_) {
        if (shown->view == view) {
            return shown.get();
        }
    }
    return nullptr;
}

void PromptManager::showPrompt(const std::string& text, const std::string& iconType) {
    // Checked before a view is taken from the pool, so a bad kind changes nothing.
    if (!PromptIcon::isValid(iconType)) {
        throw std::invalid_argument("Invalid prompt icon type: " + iconType);
    }
    if (!layer_) {
        logger_->warn("prompt dropped before the prompt layer was set: {0}", text);
        return;
    }
    if (!pool_) {
        // Read once: each view the pool makes later is sized for this stage height.
        const double stageHeight = stage_.stageHeight();
        pool_ = std::make_unique<ui::Pool<PromptView>>(POOL_CAPACITY, [this, stageHeight] {
            return std::make_unique<PromptView>(assets_, runtime_, stageHeight);
        });
    }
    std::unique_ptr<PromptView> owned = pool_->get();
    PromptView& view = *owned;
    view.setIconType(iconType);
    view.setLabel(text);
    view.startAutoKillTimer();

    auto shown = std::make_unique<Shown>();
    shown->view = &view;
    shown->finished = events::ScopedListener(view, PromptView::ON_PROMPT_SHOW_FINISHED,
                                             [this, &view](events::Event&) { hidePrompt(view); });
    Shown& entry = *shown;
    shown_.push_back(std::move(shown));

    // The view needs its final size before it is placed: with a height of 96 and a gap of 8 it
    // starts at y = -104, just out of sight.
    view.validate();
    view.setX(stage_.stageWidth() / 2.0 - view.width() / 2);
    view.setY(-(view.height() + *gap_));
    view.setAlpha(0);
    layer_->addChild(std::move(owned));
    fade(entry, 1, nullptr);

    stack_.push_front(&view);
    if (stack_.size() > MAX_PROMPTS_NUM) {
        PromptView* oldest = stack_.back();
        // Off the stack before it hides, so movePromptList gives it no new slot and it fades where
        // it stands.
        stack_.pop_back();
        hidePrompt(*oldest);
    }
    movePromptList();
}

void PromptManager::fade(Shown& shown, double to, std::function<void()> done) {
    // A toast may be hidden while still fading in; two tweens would then pull its alpha in
    // opposite directions.
    if (shown.fade) {
        juggler_.remove(*shown.fade);
    }
    auto tween = juggler_.tween(shown.view, PROMPT_SHOW_HIDE_TWEEN_DELAY);
    tween->to(motion::props::alpha(*shown.view), to);
    if (done) {
        tween->onComplete(std::move(done));
    }
    shown.fade = std::move(tween);
}

void PromptManager::hidePrompt(PromptView& view) {
    Shown* shown = find(&view);
    if (!shown || shown->hiding) {
        return;  // already fading out: it goes back to the pool once
    }
    shown->hiding = true;
    view.stopAutoKillTimer();
    fade(*shown, 0, [this, &view] {
        // The address is looked up before the view is touched: an untracked view is left alone.
        if (find(&view)) {
            releasePromptView(view);
            movePromptList();
        }
    });
}

void PromptManager::releasePromptView(PromptView& view) {
    auto it = std::find(stack_.begin(), stack_.end(), &view);
    if (it != stack_.end()) {
        stack_.erase(it);
    }
    view.stopAutoKillTimer();
    juggler_.killTweensOf(&view);
    view.clear();
    auto entry = std::find_if(shown_.begin(), shown_.end(), [&](const auto& s) { return s->view == &view; });
    if (entry != shown_.end()) {
        // Dropping the entry also drops its listener, so a pooled view no longer reports here.
        shown_.erase(entry);
    }
    std::unique_ptr<scene::Node> taken = view.parent() ? view.parent()->removeChild(view) : nullptr;
    if (taken && !pool_->contains(&view)) {
        pool_->set(std::unique_ptr<PromptView>(static_cast<PromptView*>(taken.release())));
    }
}

void PromptManager::movePromptList() {
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        PromptView* view = stack_[i];
        // With a height of 96 and a gap of 8 the slots are y = 8 and y = 112.
        const double slot = double(i) * (view->height() + *gap_) + *gap_;
        if (view->y() == slot) {
            continue;
        }
        Shown* shown = find(view);
        if (shown && shown->move) {
            juggler_.remove(*shown->move);
        }
        auto tween = juggler_.tween(view, PROMPT_MOVE_TWEEN_DELAY);
        tween->to(motion::props::y(*view), slot);
        if (shown) {
            shown->move = std::move(tween);
        }
    }
}

}  // namespace qx::theme
