#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/inject/DirectCommandMap.h"

namespace qx::inject {

// Chooses the hook command of a failure by the error's exact class and its id (read
// through the class's errorID()), and runs it through the direct command map.
class ErrorHookMap {
public:
    template <class E, class Hook>
    ErrorHookMap& map(int id) {
        entries_.push_back(Entry{typeid(E), id,
                                 [](const std::exception& error) {
                                     return static_cast<int>(static_cast<const E&>(error).errorID());
                                 },
                                 [](DirectCommandMap& commands) { commands.map<Hook>().execute(); }});
        return *this;
    }
    // The hook of a failure that came without an error.
    template <class Hook>
    ErrorHookMap& mapNoError() {
        noError_ = [](DirectCommandMap& commands) { commands.map<Hook>().execute(); };
        return *this;
    }

    // Runs the hook chosen for the error; false when no entry holds its class and id.
    bool run(const async::Error& error, DirectCommandMap& commands) const {
        if (!error) {
            if (!noError_) {
                return false;
            }
            noError_(commands);
            return true;
        }
        const Entry* chosen = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            for (const auto& entry : entries_) {
                if (std::type_index(typeid(e)) == entry.errorClass && entry.idOf(e) == entry.id) {
                    chosen = &entry;
                    break;
                }
            }
        } catch (...) {
        }
        if (chosen == nullptr) {
            return false;
        }
        chosen->run(commands);
        return true;
    }

private:
    struct Entry {
        std::type_index errorClass;
        int id;
        std::function<int(const std::exception&)> idOf;
        std::function<void(DirectCommandMap&)> run;
    };
    std::vector<Entry> entries_;
    std::function<void(DirectCommandMap&)> noError_;
};

}  // namespace qx::inject
