// Feeds untrusted bytes to the RTMP decoders. The first byte picks the target:
// 0: chunks (applying chunk-size changes as a connection does); 1: AMF0, with a check
// that decoding is stable under re-encoding; 2: AVC packets, configuration records,
// parameter sets and length-prefixed samples; 3: a whole client connection with two streams after
// its handshake, as if a hostile media server sent the bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "platform/net/FakeTcpSocket.h"
#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Avc.h"
#include "platform/rtmp/Chunk.h"
#include "platform/rtmp/Handshake.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStream.h"
#include "platform/runtime/ManualRuntime.h"

namespace {

using namespace qx::rtmp;

// The input goes in as two halves, so a chunk that straddles the cut has to be resumed from what
// the decoder kept. With 7 bytes the parts are 3 and 4.
void fuzzChunks(std::span<const std::uint8_t> data) {
    ChunkDecoder decoder;
    const std::size_t half = data.size() / 2;
    for (auto part : {data.first(half), data.subspan(half)}) {
        decoder.feed(part);
        Message m;
        // Any status other than Message ends the draining, and the second half is still fed after
        // that.
        while (decoder.next(m) == ChunkDecoder::Status::Message) {
            if (m.type == static_cast<std::uint8_t>(MessageType::SetChunkSize) && m.payload.size() >= 4) {
                // The mask can leave zero, as four zero bytes do, and a zero size is not passed
                // on. The new size is set before the next message is drawn, because it governs the
                // chunks that follow.
                const std::uint32_t size = readBE(m.payload, 0, 4) & kMaxChunkSize;
                if (size > 0) {
                    decoder.setChunkSize(size);
                }
            }
        }
        if (decoder.unfinishedBytes() > kMaxUnfinishedBytes) {
            std::abort();  // the cap holds whatever the peer sends
        }
    }
}

void fuzzAmf0(std::span<const std::uint8_t> data) {
    std::vector<Amf0Value> first;
    Amf0Error error;
    if (!decodeAmf0(data, first, error)) {
        return;
    }
    // The input is not compared with this encoding, only this encoding with the next one, so bytes
    // that differ from the encoder's own form still pass.
    const auto once = encodeAmf0(first);
    std::vector<Amf0Value> second;
    if (!decodeAmf0(once, second, error) || !(second == first) || encodeAmf0(second) != once) {
        std::abort();
    }
    for (const auto& v : first) {
        (void)v.toString();
    }
}

// Parser results are mostly dropped, since returning normally is the test. The raw input also goes
// straight to the record and parameter set parsers, so they are reached without a valid packet
// around them.
void fuzzAvc(std::span<const std::uint8_t> data) {
    if (auto packet = parseAvcPacket(data)) {
        if (packet->kind == AvcPacket::Kind::SequenceHeader) {
            if (auto config = parseAvcConfig(packet->data)) {
                (void)splitLengthPrefixed(packet->data, config->lengthSize);
                for (const auto& sps : config->sps) {
                    (void)parseSpsPictureSize(sps);
                }
            }
        } else {
            (void)splitLengthPrefixed(packet->data, 4);
        }
    }
    (void)parseAvcConfig(data);
    (void)parseSpsPictureSize(data);
    std::vector<std::uint8_t> sample;
    appendLengthPrefixed(sample, data);
    if (!splitLengthPrefixed(sample, 4)) {
        std::abort();  // what we write we must read
    }
}

// Frames a server command at the default chunk size, which fits only while the peer has announced
// no other. The scripted replies therefore go in before the input.
std::vector<std::uint8_t> command(const std::vector<Amf0Value>& args, std::uint32_t streamId = 0) {
    std::vector<std::uint8_t> out;
    encodeMessage(out, 3, MessageType::CommandAmf0, 0, streamId, encodeAmf0(args), kDefaultChunkSize);
    return out;
}

void fuzzConnection(std::span<const std::uint8_t> data) {
    qx::runtime::ManualRuntime runtime;
    qx::net::FakeTcpSocketFactory sockets;
    RtmpConnection connection(runtime, sockets);
    connection.setClientHandler("onBWDone", [](const Arguments&) {});
    // Declared after the connection they refer to, so the streams are destroyed before it.
    std::unique_ptr<RtmpStream> played;
    std::unique_ptr<RtmpStream> published;
    connection.status().connect([&](const Amf0Value& info) {
        // The input may repeat the success status; without the check on played, that would replace
        // streams already in use.
        if (info.getString("code") == "NetConnection.Connect.Success" && !played) {
            played = std::make_unique<RtmpStream>(connection);
            published = std::make_unique<RtmpStream>(connection);
            played->play("a");
            published->publish("b");
            connection.call("secureTokenResponse", {[](const Amf0Value&) {}, [](const Amf0Value&) {}},
                            {Amf0Value::string("x")});
        }
    });
    connection.connect("rtmp://fuzz/app");
    // The socket exists only once connect has asked the factory for one.
    qx::net::FakeTcpSocket& peer = *sockets.last();
    peer.acceptConnection();
    // The version byte and two packets stand for the server's S0, S1 and S2.
    std::vector<std::uint8_t> handshake{kRtmpVersion};
    fillHandshakePacket(handshake, 0, 1);
    fillHandshakePacket(handshake, 0, 2);
    peer.feed(handshake);
    // Transaction 1 is the connect call; this code makes the status handler above create the
    // streams.
    peer.feed(command({Amf0Value::string("_result"), Amf0Value::number(1), Amf0Value::object(),
                       Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")}})}));
    runtime.runPending();
    // The first two calls made are the createStreams (transactions 2 and 3).
    peer.feed(command(
        {Amf0Value::string("_result"), Amf0Value::number(2), Amf0Value::null(), Amf0Value::number(1)}));
    // Transaction 2 gave the playing stream id 1, and this gives the publishing one id 2, so the
    // input can address either.
    peer.feed(command(
        {Amf0Value::string("_result"), Amf0Value::number(3), Amf0Value::null(), Amf0Value::number(2)}));
    runtime.runPending();
    peer.feed(data);
    // Timers due within this span run after the input has taken effect.
    runtime.advance(20'000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    // Only the low two bits count: 0xfc picks the chunks, 0x07 the connection.
    switch (data[0] & 3) {
        case 0:
            fuzzChunks(rest);
            break;
        case 1:
            fuzzAmf0(rest);
            break;
        case 2:
            fuzzAvc(rest);
            break;
        default:
            fuzzConnection(rest);
            break;
    }
    return 0;
}
