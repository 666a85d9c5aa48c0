#pragma once

#include <exception>
#include <functional>
#include <string>

namespace qx::app {

// An unhandled error event of a platform adapter (a failed socket or loader that
// nobody listened to), as thrown into the runtime's boundary.
class ErrorEvent {
public:
    ErrorEvent(std::string type, int errorID, std::string text)
        : type_(std::move(type)), errorID_(errorID), text_(std::move(text)) {}
    const std::string& type() const { return type_; }
    int errorID() const { return errorID_; }
    const std::string& text() const { return text_; }
    std::string toString() const;

private:
    std::string type_;
    int errorID_;
    std::string text_;
};

// The entry's uncaught-error handler: sorts what reached the runtime's boundary and
// hands it to track(text, data). Only the first error object of the run is tracked;
// every error event and every other thrown value is. It never throws.
class UncaughtErrorRouter {
public:
    using Track = std::function<void(const std::string& text, const std::string& data)>;

    explicit UncaughtErrorRouter(Track track) : track_(std::move(track)) {}
    void setTrack(Track track) { track_ = std::move(track); }

    void operator()(const std::exception_ptr& error);

private:
    Track track_;
    bool loggerAvailable_ = true;
};

}  // namespace qx::app
