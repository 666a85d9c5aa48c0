#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace qx::amqp {

enum class CodecErrc {
    Truncated,         // the input ended inside a value
    BadFrameEnd,       // the octet after a frame's payload is not 0xCE
    UnknownFrameType,  // no frame type of 0-9-1
    FrameTooLarge,     // a frame larger than the negotiated frame-max
    UnknownMethod,     // a class and method id pair this client does not know
    UnknownFieldType,  // a field-table value of no known type
    NestingTooDeep,    // tables and arrays nested deeper than the limit
    TrailingBytes,     // bytes left after the last field of a method
    BadContentHeader,  // a content header of another class, or with flags we cannot read
    ValueTooLong,      // encoding: a short string over 255 bytes, a table over 4 GiB
};

const char* toString(CodecErrc code);

struct CodecError {
    CodecErrc code = CodecErrc::Truncated;
    std::string message;
};

// Thrown inside the codec; the public decoding entry points turn it into a CodecError.
class CodecException : public std::runtime_error {
public:
    CodecException(CodecErrc code, const std::string& message)
        : std::runtime_error(message), error_{code, message} {}
    const CodecError& error() const { return error_; }

private:
    CodecError error_;
};

// The outcome of a decode: a value or the reason there is none.
template <class T>
class Decoded {
public:
    Decoded(T value) : value_(std::move(value)), ok_(true) {}            // NOLINT: implicit by design
    Decoded(CodecError error) : error_(std::move(error)), ok_(false) {}  // NOLINT

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    T& value() { return value_; }
    const T& value() const { return value_; }
    const CodecError& error() const { return error_; }

private:
    T value_{};
    CodecError error_;
    bool ok_;
};

}  // namespace qx::amqp
