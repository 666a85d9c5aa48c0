/*
 * Turns log parameters into text and puts them into the message's numbered placeholders. Both
 * public routes, paramText for one value and parseMessage for a whole line, get their text from
 * rawText, which does not mask, and mask the secrets as their last step. Errors of either kind end
 * up as a readable class name, with the message when the error has one.
 */
#include "core/logging/LogMessageParser.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "core/logging/SecretMasker.h"
#include "core/utils/StringUtil.h"

namespace qx::logging {

namespace {

std::string demangle(const char* name) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    // A name that cannot be demangled is returned in its raw form.
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

std::string jsonText(const nlohmann::json& json) {
    // Indent -1 keeps the JSON on one line; the replace handler substitutes invalid UTF-8, where
    // the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string rawText(const LogParam& param) {
    switch (param.kind()) {
        case LogParam::Kind::Null:
            return "null";
        case LogParam::Kind::Bool:
            return param.asBool() ? "true" : "false";
        case LogParam::Kind::Signed:
            return std::to_string(param.asSigned());
        case LogParam::Kind::Unsigned:
            return std::to_string(param.asUnsigned());
        case LogParam::Kind::Real:
            return StringUtil::numberText(param.asReal());
        case LogParam::Kind::Text:
            return std::string(param.asText());
        case LogParam::Kind::Json:
            return jsonText(param.asJson());
        case LogParam::Kind::Exception:
            return describeException(param.asException());
        case LogParam::Kind::ExceptionPtr:
            return describeException(param.asExceptionPtr());
        case LogParam::Kind::Record:
            try {
                nlohmann::json json;
                param.recordJson(json);
                return jsonText(json);
            } catch (const std::exception& error) {
                // Logging never fails its caller.
                return "[record: " + describeException(error) + "]";
            }
    }
    return {};
}

}  // namespace

std::string describeException(const std::exception& error) {
    // typeid on the reference gives the thrown class, not std::exception, because the type is
    // polymorphic.
    return demangle(typeid(error).name()) + ": " + error.what();
}

std::string describeException(const std::exception_ptr& error) {
    if (!error) {
        return "null";
    }
    try {
        // Rethrowing is the way to reach the object behind an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return describeException(e);
    } catch (...) {
        // Something not derived from std::exception has no what(), so only its type is given: a
        // thrown 5 becomes "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? demangle(type->name()) : std::string("unknown error");
    }
}

std::string LogMessageParser::paramText(const LogParam& param) {
    std::string text = rawText(param);
    maskSecretsInPlace(text);
    return text;
}

std::string LogMessageParser::parseMessage(std::string_view message, std::span<const LogParam> params) const {
    std::string result(message);
    std::string placeholder;
    for (std::size_t index = 0; index < params.size(); ++index) {
        placeholder = "{" + std::to_string(index) + "}";
        std::size_t at = result.find(placeholder);
        if (at == std::string::npos) {
            continue;
        }
        // Converted only once its placeholder is found, so an unused record is never turned into
        // JSON. The unmasked text is enough here, as the whole result is masked below.
        const std::string text = rawText(params[index]);
        while (at != std::string::npos) {
            result.replace(at, placeholder.size(), text);
            // The search resumes behind the inserted text; otherwise a parameter whose text
            // contains its own placeholder would loop forever. Higher indexes still see that text:
            // "{0}" with the parameters "{1}" and "x" ends as "x".
            at = result.find(placeholder, at + text.size());
        }
    }
    // One pass over the whole text masks secrets of every parameter, and those
    // a message carries by itself.
    maskSecretsInPlace(result);
    return result;
}

}  // namespace qx::logging
