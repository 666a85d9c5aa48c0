/*
 * Joins a list of promises into one by counting down as they resolve, and turns a promise's error
 * into text.
 */
#include "platform/async/Promise.h"

#include "platform/runtime/Boundary.h"

namespace qx::async {

std::string describe(const Error& error) {
    return runtime::errorMessage(error);
}

Promise<void> whenAll(runtime::IRuntime& runtime, const std::vector<Promise<void>>& promises) {
    Deferred<void> all(runtime);
    if (promises.empty()) {
        all.resolve();
        return all.promise();
    }
    // Shared by the callbacks, which may run after this call returns; a rejection never counts
    // down, so zero means all resolved.
    auto remaining = std::make_shared<std::size_t>(promises.size());
    for (const auto& p : promises) {
        p.then([all, remaining]() mutable {
             if (--*remaining == 0) {
                 all.resolve();
             }
         }).fail([all](const Error& e) mutable { all.reject(e); });
    }
    return all.promise();
}

}  // namespace qx::async
