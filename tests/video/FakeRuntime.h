/*
 * Stands in for the media runtime so that tests can play the server. Connections and streams write
 * down what they are told and do nothing else, and the test answers by emitting statuses or by
 * calling the stored callbacks. A connection hands each stream to its caller and keeps a plain
 * pointer for the test. A second stream type passes everything on to a stream that outlives it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "video/stream/MediaRuntime.h"

namespace qx::video::testing {

// A runtime stream that records what it is told; the test plays the server.
class FakeRuntimeStream final : public IRuntimeStream {
public:
    // std::to_string writes six decimals, so 0.5 is recorded as "bufferTime 0.500000".
    void setBufferTime(double seconds) override { calls.push_back("bufferTime " + std::to_string(seconds)); }
    void play(const std::string& name) override { calls.push_back("play " + name); }
    void publish(const std::string& name) override { calls.push_back("publish " + name); }
    // The arguments are folded into one array text, so each send stays a single entry that can be
    // compared as a string.
    void send(const std::string& handler, Arguments arguments) override {
        calls.push_back("send " + handler + " " + Amf0Value::strictArray(std::move(arguments)).toString());
    }
    void attachCamera(media::ICamera* camera) override {
        calls.push_back(camera ? "attachCamera" : "detachCamera");
    }
    void close() override { calls.push_back("close"); }
    void dispose() override { calls.push_back("dispose"); }
    double decodedFrames() const override { return frames; }
    double bytesLoaded() const override { return bytes; }
    media::PicturePtr lastPicture() const override { return nullptr; }
    sigc::signal<void(const Amf0Value&)>& status() override { return status_; }
    // Replaces any earlier handler. The test calls metaData itself to deliver the stream's
    // metadata.
    void setMetaDataHandler(std::function<void(const Amf0Value&)> handler) override {
        metaData = std::move(handler);
    }

    // Listeners run before this returns, and they get an object with a code and no other field.
    void report(const std::string& code) {
        status_.emit(Amf0Value::object({{"code", Amf0Value::string(code)}}));
    }
    // Lets a test see whether an owner has disconnected from the stream it gave up.
    std::size_t statusListeners() const { return status_.size(); }

    std::vector<std::string> calls;
    double frames = 0;
    double bytes = 0;
    std::function<void(const Amf0Value&)> metaData;

private:
    sigc::signal<void(const Amf0Value&)> status_;
};

// A handle on a runtime stream that the runtime keeps after its owner lets the handle
// go, as a runtime may, reporting on it later.
class KeptRuntimeStream final : public IRuntimeStream {
public:
    // The kept stream must outlive this handle, which holds only a reference. Destroying the
    // handle leaves the stream and its status listeners as they are.
    explicit KeptRuntimeStream(FakeRuntimeStream& kept) : kept_(kept) {}
    void setBufferTime(double seconds) override { kept_.setBufferTime(seconds); }
    void play(const std::string& name) override { kept_.play(name); }
    void publish(const std::string& name) override { kept_.publish(name); }
    void send(const std::string& handler, Arguments arguments) override {
        kept_.send(handler, std::move(arguments));
    }
    void attachCamera(media::ICamera* camera) override { kept_.attachCamera(camera); }
    void close() override { kept_.close(); }
    void dispose() override { kept_.dispose(); }
    double decodedFrames() const override { return kept_.decodedFrames(); }
    double bytesLoaded() const override { return kept_.bytesLoaded(); }
    media::PicturePtr lastPicture() const override { return kept_.lastPicture(); }
    sigc::signal<void(const Amf0Value&)>& status() override { return kept_.status(); }
    void setMetaDataHandler(std::function<void(const Amf0Value&)> handler) override {
        kept_.setMetaDataHandler(std::move(handler));
    }

private:
    FakeRuntimeStream& kept_;
};

// A runtime connection that records what it is told.
class FakeRuntimeConnection final : public IRuntimeConnection {
public:
    // Holds both callbacks of a call, so the test decides when it is answered, and whether by
    // result or by status.
    struct Call {
        std::string command;
        Arguments arguments;
        std::function<void(const Amf0Value&)> result;
        std::function<void(const Amf0Value&)> status;
    };

    // Only notes the address. The connection counts as connected once the test calls succeed().
    // When told to throw, it does so before the address is stored, so connectedTo keeps its former
    // value.
    void connect(const std::string& url) override {
        if (throwOnConnect) {
            throw std::invalid_argument("not an RTMP address: " + url);
        }
        connectedTo = url;
    }
    // No status is emitted here; a test that wants a closing report sends it itself.
    void close() override {
        closed = true;
        isConnected = false;
    }
    bool connected() const override { return isConnected; }
    void call(const std::string& command, std::function<void(const Amf0Value&)> result,
              std::function<void(const Amf0Value&)> status, Arguments arguments) override {
        calls.push_back({command, std::move(arguments), std::move(result), std::move(status)});
    }
    // Keeps the name and drops the handler, so a test can check which handlers were registered but
    // cannot call them.
    void setClientHandler(const std::string& name, std::function<void(const Arguments&)>) override {
        clientHandlers.push_back(name);
    }
    sigc::signal<void(const Amf0Value&)>& status() override { return status_; }
    sigc::signal<void(const rtmp::ErrorReport&)>& error() override { return error_; }
    // The pointer is noted before ownership passes to the caller.
    std::unique_ptr<IRuntimeStream> createStream() override {
        auto s = std::make_unique<FakeRuntimeStream>();
        streams.push_back(s.get());
        return s;
    }

    // The flag is set before the emit, so a listener that asks connected() already gets true.
    void succeed(const Amf0Value& record) {
        isConnected = true;
        status_.emit(record);
    }
    void report(const std::string& code) {
        status_.emit(Amf0Value::object({{"code", Amf0Value::string(code)}}));
    }
    // Leaves isConnected as it was.
    void fail(const rtmp::ErrorReport& report) { error_.emit(report); }

    std::string connectedTo;
    bool isConnected = false;
    bool closed = false;
    bool throwOnConnect = false;
    std::vector<Call> calls;
    std::vector<std::string> clientHandlers;
    std::vector<FakeRuntimeStream*> streams;  // valid while their owners keep them

private:
    sigc::signal<void(const Amf0Value&)> status_;
    sigc::signal<void(const rtmp::ErrorReport&)> error_;
};

}  // namespace qx::video::testing
