/*
 * Turns the body of a reply or push into a result or an error on its operation. A reply must first
 * pass the status check; from there both kinds take the same path through the UTF-8 check, the
 * short-body case, the parse and the typed decode. Each stage that fails reports its error and
 * returns, so a later stage can rely on the earlier ones.
 */
#include "server/serialization/OperationDeserializer.h"

#include <algorithm>
#include <cctype>

#include "core/logging/NullLogger.h"
#include "server/headers/SendHeaders.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {

OperationDeserializer::OperationDeserializer(logging::LoggerPtr logger) {
    setLogger(std::move(logger));
}

void OperationDeserializer::setLogger(logging::LoggerPtr logger) {
    // Null is replaced here, so readBody can log without a check.
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void OperationDeserializer::readBody(Operation& operation, const Headers& headers, std::string_view body) {
    // Comes first because the UTF-16 length below is defined for well-formed text. Unlike the
    // later failures, this error does not carry the body.
    if (!JSONSerializer::isValidUtf8(body)) {
        operation.onError(
            OperationError(OperationError::FAIL_PARSE_DATA, "Body is not valid UTF-8", headers));
        return;
    }
    // An empty body, {} or [] gives an empty Result without a parse, even when the operation has a
    // result type, so missing fields are not reported for it.
    if (JSONSerializer::utf16Length(body) <= 2) {
        operation.onResult(Result());
        return;
    }
    nlohmann::json parsed;
    try {
        parsed = JSONSerializer::deserialize(body);
    } catch (const std::exception& e) {
        operation.onError(
            OperationError(OperationError::FAIL_PARSE_DATA, e.what(), headers, std::string(body)));
        return;
    }
    const ResultType* type = operation.resultClassType();
    if (type == nullptr) {
        operation.onResult(Result(std::move(parsed)));
        return;
    }
    records::DecodeReport report;
    Result value = type->decode(parsed, report);
    // Only a problem with the value as a whole ends here. A single missing field leaves failed
    // unset and reaches the warning below, and the result is still delivered.
    if (report.failed) {
        operation.onError(OperationError(OperationError::FAIL_PARSE_DATA,
                                         "Cannot read " + type->name() + ": " + report.summary(), headers,
                                         std::string(body)));
        return;
    }
    if (!report.clean()) {
        logger_->warn("{0} read with defaults: {1}", type->name(), report.summary());
    }
    operation.onResult(value);
}

void RequestDeserializer::deserialize(Request& request, const Headers& headers, std::string_view body) {
    const nlohmann::json* status = headers.getHeader(SendHeaders::STATUS);
    // A missing or null status is refused. The text comparison applies to strings only, so a
    // status of another kind, such as a number, is accepted.
    bool accepted = status != nullptr && !status->is_null();
    if (accepted && status->is_string()) {
        std::string lower = status->get<std::string>();
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char above 0x7F can be.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        accepted = lower != "error";
    }
    if (!accepted) {
        // The body has not been through the UTF-8 check of readBody at this point, so printable()
        // replaces malformed bytes before it becomes error text.
        request.onError(OperationError(OperationError::ERROR_STATUS, OperationError::OPERATION_ERROR, headers,
                                       JSONSerializer::printable(body)));
        return;
    }
    readBody(request, headers, body);
}

}  // namespace qx::server
