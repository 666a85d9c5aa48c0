#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Context.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::inject::testing {

// An event class with a payload that copies as its own class.
class TestEvent : public events::Event {
public:
    explicit TestEvent(std::string type, std::string payload = {})
        : Event(std::move(type)), data(std::move(payload)) {}
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TestEvent>(type(), data);
    }
    std::string data;
};

class OtherEvent : public events::Event {
public:
    using events::Event::Event;
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<OtherEvent>(type()); }
};

// What the fakes under test did, in order.
struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// A context on a manual runtime, with a journal mapped for the fakes.
class ContextFixture : public ::testing::Test {
protected:
    ContextFixture() { context.injector().map<Journal>().toValue(journal); }

    runtime::ManualRuntime runtime;
    events::EventDispatcher dispatcher;
    Context context{runtime, dispatcher};
    Journal journal;
};

}  // namespace qx::inject::testing
