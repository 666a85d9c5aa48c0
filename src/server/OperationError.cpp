/*
 * Builds errors whose id is checked up front and renders them as one line of text for logs.
 */
#include "server/OperationError.h"

#include "core/errors/ArgumentError.h"

namespace qx::server {

namespace {
// Runs while the base class is being initialised, so a bad id such as 9 throws before any
// OperationError exists.
int checkedId(int id) {
    if (!OperationError::isValidErrorId(id)) {
        throw ArgumentError("Invalid error id: " + std::to_string(id));
    }
    return id;
}
}  // namespace

OperationError::OperationError(int id, const std::string& message, std::optional<Headers> headers,
                               std::string body)
    : Error(message, checkedId(id)), headers_(std::move(headers)), body_(std::move(body)) {}

std::string OperationError::toString() const {
    std::string headers = "null";
    if (headers_) {
        try {
            // dump() throws on text that is not valid UTF-8; a placeholder keeps the rest of the
            // description.
            headers = headers_->toJson().dump();
        } catch (const nlohmann::json::exception&) {
            headers = "JSON.stringify error";
        }
    }
    return "errorID: " + std::to_string(errorID()) + ", message: " + message() + ", headers: " + headers +
           ", body: " + body_;
}

}  // namespace qx::server
