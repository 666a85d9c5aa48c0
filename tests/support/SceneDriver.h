#pragma once

// A player's finger for whole-client tests: it finds a control on the stage by its class
// and its label, text, style name or node name, and taps its centre through the stage's
// touch input, only when a touch there reaches that control first (nothing covers it).
#include <cxxabi.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fixtures/TestServers.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Control.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

namespace qx::testing {

class SceneDriver {
public:
    SceneDriver(scene::Stage& stage, runtime::IRuntime& runtime) : stage_(stage), runtime_(runtime) {}

    // Whether the node shows: on the stage, and it and every parent visible.
    static bool shown(const scene::Node& node) {
        if (!node.isOnStage()) {
            return false;
        }
        for (const scene::Node* at = &node; at; at = at->parent()) {
            if (!at->visible()) {
                return false;
            }
        }
        return true;
    }

    // The key a node answers to: a button's label, a label's text, one of a control's
    // style names or the node's name.
    static bool answers(const scene::Node& node, std::string_view key) {
        if (node.name() == key) {
            return true;
        }
        if (const auto* button = dynamic_cast<const ui::Button*>(&node); button && button->label() == key) {
            return true;
        }
        if (const auto* label = dynamic_cast<const ui::Label*>(&node); label && label->text() == key) {
            return true;
        }
        const auto* control = dynamic_cast<const ui::Control*>(&node);
        return control && control->hasStyleName(key);
    }

    // The first shown node of class T (depth first, top-most last drawn first) that
    // answers to the key, or that the test accepts; none when there is none.
    template <class T = scene::Node>
    T* find(std::string_view key) const {
        return find<T>([key](const T& node) { return answers(node, key); });
    }
    template <class T = scene::Node>
    T* find(const std::function<bool(const T&)>& accept) const {
        return findIn<T>(stage_, accept);
    }

    // A finger's tap on the node's centre, when a touch there finds the node (or a child of
    // it) first; false, with nothing sent, when something covers it or it does not show.
    bool tap(scene::Node& node) {
        if (!shown(node)) {
            return false;
        }
        const scene::Rect box = node.bounds(&stage_);
        const scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        bool under = false;
        scene::Node* const top = stage_.hitTestStage(centre);
        for (scene::Node* hit = top; hit && !under; hit = hit->parent()) {
            under = hit == &node;
        }
        if (!under) {
            lastMiss_ = "a tap at (" + std::to_string(centre.x) + ", " + std::to_string(centre.y) +
                        ") reaches " + (top ? describe(*top) : std::string("nothing"));
            return false;
        }
        const auto now = runtime_.millisecondsSinceStart();
        stage_.processTouch(1, scene::TouchPhase::Began, centre, now);
        stage_.processTouch(1, scene::TouchPhase::Ended, centre, now + 1);
        return true;
    }

    // The same, once the node has stood at one place on the stage for steadyMs (its
    // popup's opening or a list's scroll played out): polled, it is false until then.
    bool tapWhenSteady(scene::Node& node, std::int64_t steadyMs = 250) {
        const scene::Rect box = node.bounds(&stage_);
        const auto now = runtime_.millisecondsSinceStart();
        if (&node != steadyNode_ || box.x != steadyBox_.x || box.y != steadyBox_.y ||
            box.width != steadyBox_.width || box.height != steadyBox_.height) {
            steadyNode_ = &node;
            steadyBox_ = box;
            steadySince_ = now;
            return false;
        }
        if (now - steadySince_ < steadyMs || !tap(node)) {
            return false;
        }
        steadyNode_ = nullptr;
        return true;
    }

    // Waits until a control of class T answering to the key shows and a tap reaches it,
    // then taps it once; false when that never came within the deadline.
    template <class T = scene::Node>
    bool tapWhenShown(std::string_view key, std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        return runLoopUntil(
            [&] {
                auto* node = find<T>(key);
                return node && tapWhenSteady(*node);
            },
            deadline);
    }
    // The same for a node the test names itself (found again on each try).
    bool tapWhenShown(const std::function<scene::Node*()>& node,
                      std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        return runLoopUntil(
            [&] {
                auto* found = node();
                return found && tapWhenSteady(*found);
            },
            deadline);
    }

    // What the last tap that something covered reached instead, for a failure's message.
    const std::string& lastMiss() const { return lastMiss_; }

    // A node and its parents, innermost first: each one's class and name.
    static std::string describe(const scene::Node& node) {
        std::string text;
        for (const scene::Node* at = &node; at; at = at->parent()) {
            text += std::string(text.empty() ? "" : " in ") + className(*at);
            if (!at->name().empty()) {
                text += " \"" + at->name() + "\"";
            }
        }
        return text;
    }

private:
    static std::string className(const scene::Node& node) {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : typeid(node).name();
        std::free(readable);
        return name;
    }

    template <class T>
    static T* findIn(scene::Node& node, const std::function<bool(const T&)>& accept) {
        if (!node.visible()) {
            return nullptr;
        }
        // The last child is drawn over the others: it is searched first.
        for (std::size_t i = node.numChildren(); i-- > 0;) {
            if (auto* child = node.childAt(i)) {
                if (auto* found = findIn<T>(*child, accept)) {
                    return found;
                }
            }
        }
        auto* typed = dynamic_cast<T*>(&node);
        return typed && accept(*typed) ? typed : nullptr;
    }

    scene::Stage& stage_;
    runtime::IRuntime& runtime_;
    const scene::Node* steadyNode_ = nullptr;
    scene::Rect steadyBox_{};
    std::int64_t steadySince_ = 0;
    std::string lastMiss_;
};

}  // namespace qx::testing
