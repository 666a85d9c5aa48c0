#include "platform/runtime/Boundary.h"

namespace qx::runtime {

std::string errorMessage(const std::exception_ptr& error) {
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace qx::runtime
