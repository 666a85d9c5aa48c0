/*
 * Connects the controls on a stage with the frame loop, hover, focus, touch claims and pop-ups.
 * Stage signals drive it: a node that arrives is attached, one that leaves is detached, and keys
 * and text go to the focused input. Controls wait in queue_ until the frame signal calls
 * validateNow, which validates them from the lowest depth up. Work queued during that pass joins
 * it at its place by depth. Controls, inputs and pop-ups are held here as plain pointers, so
 * removal from the stage has to clear them.
 */
#include "platform/ui/Toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Control.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

namespace qx::ui {

namespace {

// Validations of one control in one pass before the rest waits for the next frame
// (a layout that never settles must not hang the loop).
constexpr int kMaxValidationsPerPass = 16;

}  // namespace

// The layer owns the nodes; these pointers only find them again. overlay stays null for a pop-up
// that is not modal.
struct Toolkit::Popup {
    scene::Node* node = nullptr;
    scene::Quad* overlay = nullptr;
    bool centered = false;
};

// The signals are connected before the walk over the existing nodes. The handlers capture this,
// which is why the destructor disconnects them.
Toolkit::Toolkit(runtime::IRuntime& runtime, scene::Stage& stage, motion::Juggler& juggler)
    : runtime_(runtime), stage_(stage), juggler_(juggler) {
    connections_.push_back(runtime_.frame().connect([this](std::int64_t) { validateNow(); }));
    connections_.push_back(stage_.nodeAddedToStage().connect([this](scene::Node& n) { nodeAdded(n); }));
    connections_.push_back(stage_.nodeRemovedFromStage().connect([this](scene::Node& n) { nodeRemoved(n); }));
    connections_.push_back(stage_.hovered().connect([this](scene::Node* n) { hover(n); }));
    connections_.push_back(stage_.keyPressed().connect([this](const scene::KeyEvent& e) { key(e); }));
    connections_.push_back(stage_.textEntered().connect([this](const std::string& t) { text(t); }));
    connections_.push_back(stage_.touched().connect([this](scene::TouchEvent& e) {
        const auto phase = e.touch().phase;
        if (phase == scene::TouchPhase::Ended || phase == scene::TouchPhase::Cancelled) {
            // The claim ends with its touch, so a later touch with the same id starts without an
            // owner.
            std::erase_if(claims_, [&](const auto& c) { return c.first == e.touch().id; });
        }
        // A touch that begins outside the focused input takes the focus away.
        if (focus_ && e.touch().phase == scene::TouchPhase::Began) {
            const scene::Node* n = e.target();
            // Climbs from the touched node towards the root. Meeting the focused input on the way
            // means the touch was on it or inside it, and the focus stays.
            while (n && n != focus_) {
                n = n->parent();
            }
            if (!n) {
                setFocus(nullptr);
            }
        }
    }));
    // Controls already on the stage.
    auto walk = [this](auto& self, scene::Node& n) -> void {
        // The lambda gets itself as self because it has no name to call for the recursion.
        nodeAdded(n);
        for (std::size_t i = 0; i < n.numChildren(); ++i) {
            self(self, *n.childAt(i));
        }
    };
    for (std::size_t i = 0; i < stage_.numChildren(); ++i) {
        walk(walk, *stage_.childAt(i));
    }
}

// Signals go first, so nothing calls back during the teardown. Clearing queued_ and toolkit_ then
// leaves the controls on the stage without a pointer to this object.
Toolkit::~Toolkit() {
    for (auto& c : connections_) {
        c.disconnect();
    }
    for (Control* c : queue_) {
        if (c) {
            c->queued_ = false;
        }
    }
    auto walk = [this](auto& self, scene::Node& n) -> void {
        if (auto* c = dynamic_cast<Control*>(&n); c && c->toolkit_ == this) {
            c->toolkit_ = nullptr;
        }
        for (std::size_t i = 0; i < n.numChildren(); ++i) {
            self(self, *n.childAt(i));
        }
    };
    walk(walk, stage_);
}

void Toolkit::setTheme(Theme* theme) {
    theme_ = theme;
}

// With a stage height of 800, 25 gives 200. A viewport without height throws instead of giving a
// size of 0.
double Toolkit::shp(double percent) const {
    if (stage_.viewportHeight() <= 0) {
        throw std::logic_error("Stage height is 0");
    }
    return stage_.stageHeight() * percent / 100.0;
}

void Toolkit::enqueue(Control& control) {
    if (control.queued_) {
        return;
    }
    control.queued_ = true;
    // The depth is stored once so that sorting and inserting compare the same number even if the
    // control moves in the tree.
    control.depthAtQueue_ = control.depth();
    if (!validating_) {
        queue_.push_back(&control);
        return;
    }
    // During a pass: among the controls still to come, in depth order.
    std::size_t at = std::min(position_ + 1, queue_.size());
    // With depths 1, 2, 2, 4 and the pass at index 1, a control of depth 2 starts at index 2,
    // passes the equal one there and goes in before the 4. One of depth 1 goes in at index 2 and
    // runs next. Emptied slots are passed over.
    while (at < queue_.size() && (!queue_[at] || queue_[at]->depthAtQueue_ <= control.depthAtQueue_)) {
        ++at;
    }
    queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(at), &control);
}

void Toolkit::dequeue(Control& control) {
    if (!control.queued_) {
        return;
    }
    control.queued_ = false;
    // Newest first: a control that comes and goes is usually the last one queued.
    auto it = std::find(queue_.rbegin(), queue_.rend(), &control);
    if (it == queue_.rend()) {
        return;
    }
    // Erasing during a pass would shift the later controls under position_ and make the loop miss
    // one.
    if (validating_) {
        *it = nullptr;  // the pass skips it
    } else {
        // base() of a reverse iterator points one element further on, so the step by next gives
        // the forward iterator to the same control.
        queue_.erase(std::next(it).base());
    }
}

// A call made from inside a validation returns at once; the running pass picks up what was queued.
void Toolkit::validateNow() {
    if (validating_ || queue_.empty()) {
        return;
    }
    validating_ = true;
    std::erase(queue_, nullptr);
    // Lower depths come first, so a parent is validated before its children. The stable sort keeps
    // controls of equal depth in the order they were queued.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const Control* a, const Control* b) { return a->depthAtQueue_ < b->depthAtQueue_; });
    // A new number for each pass lets a control's count start again when it is first reached,
    // without a reset of all controls.
    const std::uint64_t pass = ++passes_;
    std::vector<Control*> later;
    try {
        for (position_ = 0; position_ < queue_.size(); ++position_) {
            Control* c = queue_[position_];
            if (!c) {
                continue;
            }
            // The slot and the flag are cleared before validate, so a control may queue itself
            // again while it is being validated.
            queue_[position_] = nullptr;
            c->queued_ = false;
            if (c->pass_ != pass) {
                c->pass_ = pass;
                c->passCount_ = 0;
            }
            // The 17th turn in one pass is put off instead of run.
            if (++c->passCount_ > kMaxValidationsPerPass) {
                later.push_back(c);
                continue;
            }
            c->validate();
        }
    } catch (...) {
        queue_.clear();
        validating_ = false;
        throw;
    }
    queue_.clear();
    validating_ = false;
    // validating_ is already false, so enqueue only appends and the controls wait for the next
    // call. A control listed twice is queued once, because enqueue checks queued_.
    for (Control* c : later) {
        enqueue(*c);
    }
}

void Toolkit::nodeAdded(scene::Node& node) {
    if (auto* c = dynamic_cast<Control*>(&node)) {
        c->attach(this);
    }
}

// The focus is given up before detach, so the input is told while it is still attached. Dropping
// the hover entry keeps hover() from using the pointer later.
void Toolkit::nodeRemoved(scene::Node& node) {
    if (auto* c = dynamic_cast<Control*>(&node)) {
        if (c == focus_) {
            setFocus(nullptr);
        }
        std::erase_if(hovered_, [c](const auto& h) { return h.first == c; });
        c->detach();
    }
}

void Toolkit::hover(scene::Node* target) {
    std::vector<std::pair<Control*, std::weak_ptr<void>>> now;
    // Collects the buttons from the target up to the root, so a button inside another leaves both
    // hovered. A null target gives an empty list and ends the hover of the earlier ones.
    for (scene::Node* n = target; n; n = n->parent()) {
        if (auto* b = dynamic_cast<Button*>(n)) {
            now.emplace_back(b, b->lifetime());
        }
    }
    for (auto& [c, alive] : hovered_) {
        const bool still =
            std::any_of(now.begin(), now.end(), [c = c](const auto& h) { return h.first == c; });
        // The pointer is used only while the button's lifetime lasts; the search above compares
        // addresses alone.
        if (!still && !alive.expired()) {
            static_cast<Button*>(c)->setHovered(false);
        }
    }
    for (auto& [c, alive] : now) {
        static_cast<Button*>(c)->setHovered(true);
    }
    hovered_ = std::move(now);
}

// A root that was set comes first. Otherwise a layer of its own is made on first use and kept for
// later pop-ups.
scene::Container& Toolkit::popupLayer() {
    if (popupRoot_) {
        return *popupRoot_;
    }
    if (!ownPopupLayer_) {
        ownPopupLayer_ = &stage_.addChild(std::make_unique<scene::Container>());
        ownPopupLayer_->setName("popupLayer");
    }
    return *ownPopupLayer_;
}

void Toolkit::setPopupRoot(scene::Container* root) {
    popupRoot_ = root;
}

scene::Node& Toolkit::addPopup(std::unique_ptr<scene::Node> popup, bool modal, bool centered) {
    scene::Container& layer = popupLayer();
    // The own layer moves to the front again, above nodes added to the stage since. A root set
    // from outside keeps its place.
    if (&layer == ownPopupLayer_) {
        stage_.setChildIndex(layer, stage_.numChildren() - 1);
    }
    auto entry = std::make_unique<Popup>();
    entry->centered = centered;
    if (modal) {
        // Takes the touches beside the pop-up; shows nothing.
        auto overlay =
            std::make_unique<scene::Quad>(stage_.stageWidth(), stage_.stageHeight(), scene::Color::black());
        overlay->setAlpha(0);
        // Added before the pop-up, so it lies under this one and above those already in the layer.
        entry->overlay = &layer.addChild(std::move(overlay));
    }
    scene::Node& node = layer.addChild(std::move(popup));
    entry->node = &node;
    popups_.push_back(std::move(entry));
    // Centring waits until the node is in the layer, as centerPopup may validate it as a control.
    if (centered) {
        centerPopup(node);
    }
    return node;
}

// Gives the pop-up back to the caller, or nullptr for a node that is not a listed pop-up.
std::unique_ptr<scene::Node> Toolkit::removePopup(scene::Node& popup) {
    auto it = std::find_if(popups_.begin(), popups_.end(), [&](const auto& p) { return p->node == &popup; });
    if (it == popups_.end()) {
        return nullptr;
    }
    auto entry = std::move(*it);
    popups_.erase(it);
    // The parent is asked rather than popupLayer(), because the root may have changed since the
    // pop-up was added.
    scene::Container* layer = popup.parent();
    if (entry->overlay && layer) {
        layer->removeChild(*entry->overlay);
    }
    return layer ? layer->removeChild(popup) : nullptr;
}

bool Toolkit::isPopup(const scene::Node& node) const {
    return std::any_of(popups_.begin(), popups_.end(), [&](const auto& p) { return p->node == &node; });
}

void Toolkit::centerPopup(scene::Node& popup) {
    if (auto* c = dynamic_cast<Control*>(&popup)) {
        // Validated first so that width and height are up to date. On an 800 x 600 stage, a 300 x
        // 200 pop-up goes to (250, 200).
        c->validate();
    }
    popup.setPosition((stage_.stageWidth() - popup.width()) / 2, (stage_.stageHeight() - popup.height()) / 2);
}

// The latest claim replaces an earlier one, so a touch has at most one owner. The owner pointer is
// stored and returned but not followed here.
void Toolkit::claimTouch(int touchId, const void* owner) {
    std::erase_if(claims_, [&](const auto& c) { return c.first == touchId; });
    claims_.emplace_back(touchId, owner);
}

const void* Toolkit::touchOwner(int touchId) const {
    for (const auto& [id, owner] : claims_) {
        if (id == touchId) {
            return owner;
        }
    }
    return nullptr;
}

void Toolkit::setFocus(TextInput* input) {
    if (input == focus_) {
        return;
    }
    TextInput* old = focus_;
    // focus_ changes before either input is told, so a call back into setFocus with the new input
    // ends at the first check.
    focus_ = input;
    if (old) {
        old->editorFocus(false);
    }
    if (input) {
        input->editorFocus(true);
    }
}

// Keys are dropped when no input has the focus or the focused one has no editor; text() does the
// same.
void Toolkit::key(const scene::KeyEvent& event) {
    if (focus_ && focus_->textEditor()) {
        focus_->textEditor()->handleKey(event);
    }
}

void Toolkit::text(const std::string& t) {
    if (focus_ && focus_->textEditor()) {
        focus_->textEditor()->handleText(t);
    }
}

}  // namespace qx::ui
