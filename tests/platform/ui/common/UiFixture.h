/*
 * Wires the clock, stage, juggler and theme into a toolkit before the test body starts; tests add
 * nodes, call frame() to validate them and then send touches stamped with the manual clock.
 */
#pragma once

// A stage with a toolkit over a ManualRuntime, and touches in stage units.

#include <gtest/gtest.h>

#include <memory>

#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui::testing {

struct UiFixture : ::testing::Test {
    runtime::ManualRuntime runtime{16};
    scene::Stage stage;
    motion::Juggler juggler{runtime};
    Theme theme;
    std::unique_ptr<Toolkit> toolkit;

    UiFixture() {
        stage.setViewport(568, 320);
        toolkit = std::make_unique<Toolkit>(runtime, stage, juggler);
        toolkit->setTheme(&theme);
    }
    // Nodes leave the stage in the destructor body, while the toolkit, theme and juggler members
    // are still alive.
    ~UiFixture() override { stage.removeChildren(); }

    template <class T>
    T& add(std::unique_ptr<T> node) {
        return stage.addChild(std::move(node));
    }
    // One frame: the validation pass runs.
    void frame() { runtime.advance(16); }

    void touch(scene::TouchPhase phase, scene::Point p, int id = 1) {
        stage.processTouch(id, phase, p, runtime.millisecondsSinceStart());
    }
    void tap(scene::Point p, int id = 1) {
        // Both phases carry the same time, since the clock stands still between them.
        touch(scene::TouchPhase::Began, p, id);
        touch(scene::TouchPhase::Ended, p, id);
    }
};

}  // namespace qx::ui::testing
