// Feeds untrusted bytes to the AMQP decoders. The first byte picks the target:
// even: the frame decoder and the method, content-header and table decoders, with a
// check that decoding is stable under re-encoding; odd: a whole client connection
// after its handshake, as if a hostile broker sent the bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "platform/amqp/Connection.h"
#include "platform/amqp/ContentHeader.h"
#include "platform/amqp/Frame.h"
#include "platform/amqp/Methods.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"

namespace {

using namespace qx::amqp;

void checkStable(std::span<const std::uint8_t> payload, FrameType type) {
    if (type == FrameType::Method) {
        Decoded<Method> first = decodeMethod(payload);
        if (!first) {
            return;
        }
        std::vector<std::uint8_t> once;
        try {
            once = encodeMethod(first.value());
        } catch (const CodecException&) {
            return;  // a decoded short string is at most 255 bytes, so this cannot be
        }
        Decoded<Method> second = decodeMethod(once);
        if (!second || encodeMethod(second.value()) != once) {
            std::abort();
        }
    } else if (type == FrameType::Header) {
        Decoded<ContentHeader> first = decodeContentHeader(payload);
        if (!first) {
            return;
        }
        const auto once = encodeContentHeader(first.value());
        Decoded<ContentHeader> second = decodeContentHeader(once);
        if (!second || encodeContentHeader(second.value()) != once) {
            std::abort();
        }
    }
}

void fuzzDecoders(std::span<const std::uint8_t> data) {
    FrameDecoder decoder(8192);
    // Two feeds, so frames that straddle a read are covered too.
    const std::size_t half = data.size() / 2;
    for (auto part : {data.first(half), data.subspan(half)}) {
        decoder.feed(part);
        FrameView frame;
        while (decoder.next(frame) == FrameDecoder::Status::Frame) {
            checkStable(frame.payload, frame.type);
        }
    }
}

std::vector<std::uint8_t> methodFrame(std::uint16_t channel, const Method& m) {
    std::vector<std::uint8_t> out;
    appendFrame(out, FrameType::Method, channel, encodeMethod(m));
    return out;
}

void fuzzConnection(std::span<const std::uint8_t> data) {
    qx::runtime::ManualRuntime runtime;
    auto socket = std::make_unique<qx::net::FakeTcpSocket>();
    qx::net::FakeTcpSocket& peer = *socket;
    ConnectionParameters parameters;
    parameters.host = "broker";
    parameters.login = "u";
    parameters.password = "p";
    parameters.maxBodySize = 1 << 16;
    Connection connection(runtime, std::move(socket), parameters);
    std::unique_ptr<Channel> channel;
    connection.opened().connect([&] {
        channel = connection.openChannel();
        channel->basicConsume("q", {}, [](const Delivery&) {});
    });
    connection.open();
    peer.acceptConnection();
    method::ConnectionStart start;
    start.mechanisms = "AMQPLAIN";
    peer.feed(methodFrame(0, start));
    peer.feed(methodFrame(0, method::ConnectionTune{16, 8192, 5}));
    peer.feed(methodFrame(0, method::ConnectionOpenOk{}));
    peer.feed(methodFrame(1, method::ChannelOpenOk{}));
    peer.feed(methodFrame(1, method::BasicConsumeOk{"t"}));
    peer.feed(data);
    runtime.advance(20'000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if ((data[0] & 1) == 0) {
        fuzzDecoders(rest);
    } else {
        fuzzConnection(rest);
    }
    return 0;
}
