#pragma once

#include <sigc++/functors/slot.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/events/EventData.h"
#include "core/logging/ClassName.h"
#include "server/records/Record.h"

namespace qx::server {

// What a server call or push hands to its callbacks: nothing (a body of two
// characters or fewer), the parsed JSON (no result type set), a record of the
// result type, or whatever a result processor made of it. Read it back with
// get<T>(): result.get<GameContractWrapper>(), result.get<nlohmann::json>().
using Result = EventData;

// One result callback with an identity, so that the same handler can be removed
// again or is not added twice. Copies share the identity. A handler made from a
// sigc slot bound to a sigc::trackable is skipped once that object is gone.
class ResultHandler {
public:
    using Slot = sigc::slot<void(const Result&)>;

    ResultHandler() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ResultHandler>) ResultHandler(F&& f)  // NOLINT
        : slot_(std::make_shared<Slot>(std::forward<F>(f))) {}

    void operator()(const Result& value) const {
        if (slot_ && !slot_->empty()) {
            (*slot_)(value);
        }
    }
    explicit operator bool() const { return slot_ && !slot_->empty(); }
    bool operator==(const ResultHandler& other) const { return slot_ == other.slot_; }

private:
    std::shared_ptr<Slot> slot_;
};

using ErrorCallback = std::function<void(const class OperationError&)>;
using TimeOutCallback = std::function<void()>;

// The record type a reply or push body is read into. One instance per type;
// compared by identity.
class ResultType {
public:
    using Decode = Result (*)(const nlohmann::json&, records::DecodeReport&);

    template <class T>
    static const ResultType& of() {
        static const ResultType type(typeid(T), std::string(logging::detail::qualifiedName<T>()),
                                     &decodeAs<T>);
        return type;
    }

    std::type_index type() const { return type_; }
    // The full class name, as debug lines show it.
    const std::string& name() const { return name_; }
    // The record, or an empty result with report.failed set when the value is no
    // object of that shape.
    Result decode(const nlohmann::json& json, records::DecodeReport& report) const {
        return decode_(json, report);
    }

private:
    ResultType(std::type_index type, std::string name, Decode decoder)
        : type_(type), name_(std::move(name)), decode_(decoder) {}

    template <class T>
    static Result decodeAs(const nlohmann::json& json, records::DecodeReport& report) {
        T value{};
        if (!records::decodeInto(json, value, report)) {
            return {};
        }
        return Result(std::move(value));
    }

    std::type_index type_;
    std::string name_;
    Decode decode_;
};

}  // namespace qx::server
