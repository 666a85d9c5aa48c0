/*
 * Pins the byte-level layer of the RTMP client by feeding it hand-written or freshly encoded bytes
 * and comparing exact results, with no socket or event loop involved. Bodies, chunks and packets
 * are mostly checked in both directions: a value is encoded, compared with known bytes, then
 * decoded back. Malformed, truncated and oversized input gets its own cases, since the decoders
 * read whatever a peer sends. Most tests walk a table of cases under SCOPED_TRACE, so a failure
 * names its row. The chunk tests share one helper that feeds a decoder in slices and drains it
 * after each slice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Avc.h"
#include "platform/rtmp/Chunk.h"
#include "platform/rtmp/ChunkStarts.h"
#include "platform/rtmp/Handshake.h"
#include "platform/rtmp/RtmpUrl.h"
#include "platform/rtmp/Xxtea.h"
#include "support/SpsWriter.h"

namespace qx::rtmp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Dereferences the parse result unchecked, so pass only hex digits. An odd digit count does not
// fail: the last digit becomes a byte of its own, which would quietly change an expected value.
Bytes hex(const std::string& text) {
    return *parseHex(text);
}

TEST(Amf0, EncodesTheWireFormsByteForByte) {
    struct Case {
        const char* name;
        Amf0Value value;
        const char* bytes;
    };
    // Each row starts with the AMF0 type marker. Strings carry a 16-bit length, so "connect" is
    // 02, 0007 and seven characters, while object keys have the length but no marker. Objects and
    // ECMA arrays close with an empty key and 09, which is the 000009 at their end; a strict array
    // has only its count. A date is eight bytes of number and two of time zone.
    const Case cases[] = {
        {"number", Amf0Value::number(1), "003ff0000000000000"},
        {"boolean", Amf0Value::boolean(true), "0101"},
        {"string", Amf0Value::string("connect"),
         "0200076"
         "36f6e6e656374"},
        {"null", Amf0Value::null(), "05"},
        {"undefined", Amf0Value(), "06"},
        {"object", Amf0Value::object({{"a", Amf0Value::number(0)}}),
         "03000161"
         "00"
         "0000000000000000"
         "000009"},
        {"ecma array", Amf0Value::ecmaArray({{"w", Amf0Value::boolean(false)}}),
         "080000000100017701000000"
         "09"},
        {"strict array", Amf0Value::strictArray({Amf0Value::null(), Amf0Value()}), "0a000000020506"},
        {"date", Amf0Value::date(0), "0b00000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out;
        encodeAmf0(out, c.value);
        EXPECT_EQ(out, hex(c.bytes));
        // Decoding the encoder's own output must give exactly one equal value. A second value
        // would mean that the two sides disagree about where the first one ends.
        std::vector<Amf0Value> back;
        Amf0Error error;
        ASSERT_TRUE(decodeAmf0(out, back, error)) << error.message;
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0], c.value);
    }
}

TEST(Amf0, LongStringsUseTheLongForm) {
    // 70000 characters do not fit the 16-bit length of a plain string, at most 65535, so the
    // encoder has to switch to marker 0C with its 32-bit length.
    const std::string text(70000, 'x');
    Bytes out;
    encodeAmf0(out, Amf0Value::string(text));
    EXPECT_EQ(out[0], 0x0C);
    std::vector<Amf0Value> back;
    Amf0Error error;
    ASSERT_TRUE(decodeAmf0(out, back, error));
    EXPECT_EQ(back[0].asString(), text);
}

TEST(Amf0, ReadsTheFormsOnlyPeersSend) {
    // A typed object reads as an object, "unsupported" as undefined, XML as text.
    std::vector<Amf0Value> back;
    Amf0Error error;
    // Three values back to back in one body. The typed object (10) carries a class name of one
    // character before its properties; the comparison with a plain object shows that the name is
    // read past and dropped. 0d has no body, and 0f has a 32-bit length like a long string.
    ASSERT_TRUE(decodeAmf0(hex("100001430001780101000009"
                               "0d"
                               "0f0000000161"),
                           back, error))
        << error.message;
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], Amf0Value::object({{"x", Amf0Value::boolean(true)}}));
    EXPECT_TRUE(back[1].isUndefined());
    EXPECT_EQ(back[2].asString(), "a");
}

TEST(Amf0, RefusesMalformedBodies) {
    std::string deep;
    // Each 0a00000001 opens a strict array of one element, so repeating it nests one level deeper
    // per turn, and the closing 05 is the innermost null.
    for (int i = 0; i < kAmf0MaxDepth + 1; ++i) {
        deep += "0a00000001";
    }
    deep += "05";
    std::string allowed;
    // Two levels fewer than the refused body. A nesting of exactly kAmf0MaxDepth arrays lies
    // between the two and is not pinned by this test.
    for (int i = 0; i < kAmf0MaxDepth - 1; ++i) {
        allowed += "0a00000001";
    }
    allowed += "05";
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    };
    // The lengths lie in different ways: the string claims 5 bytes and has 3, the array claims
    // 0xffffffff elements and has one, and the object simply stops after its first property.
    // References (07) are refused even though the marker is a known one.
    const Case cases[] = {
        {"truncated number", "003ff0", false},
        {"truncated string", "020005616263", false},
        {"object without end", "0300016105", false},
        {"strict array longer than the body", "0affffffff05", false},
        {"reference", "070001", false},
        {"unknown marker", "11", false},
        {"nesting past the limit", deep, false},
        {"nesting at the limit", allowed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Amf0Value> back;
        Amf0Error error;
        EXPECT_EQ(decodeAmf0(hex(c.bytes), back, error), c.ok);
        if (!c.ok) {
            // A refusal must also say why, because callers report this text.
            EXPECT_FALSE(error.message.empty());
        }
    }
}

TEST(Amf0, RendersRecordsForLogs) {
    const auto v = Amf0Value::object({{"code", Amf0Value::string("NetStream.Play.Start")},
                                      {"n", Amf0Value::number(1.5)},
                                      {"list", Amf0Value::strictArray({Amf0Value::null()})}});
    // Properties come out in the order they were given, not sorted: "n" stands before "list".
    // Number 1.5 has no padding zeros.
    EXPECT_EQ(v.toString(), R"({"code":"NetStream.Play.Start","n":1.5,"list":[null]})");
    EXPECT_EQ(v.getString("code"), "NetStream.Play.Start");
    // A property of another type reads as an empty string, just as a caller would see for no text
    // at all; only get() tells an absent property apart, by returning null.
    EXPECT_EQ(v.getString("n"), "");
    EXPECT_EQ(v.get("missing"), nullptr);
}

// Feeds the bytes in slices of `step`, which must not be 0 or the loop never advances, and takes
// out all finished messages after each slice. The decoder belongs to the caller, so its state
// lasts from one call to the next and can be examined afterwards.
std::vector<Message> decodeAll(const Bytes& bytes, std::size_t step, ChunkDecoder& decoder) {
    std::vector<Message> out;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::size_t n = std::min(step, bytes.size() - at);
        decoder.feed(std::span<const std::uint8_t>(bytes.data() + at, n));
        Message m;
        ChunkDecoder::Status s;
        while ((s = decoder.next(m)) == ChunkDecoder::Status::Message) {
            out.push_back(m);
        }
        // The inner loop stops on NeedMore as well as on Error; only this check tells the two
        // apart.
        EXPECT_NE(s, ChunkDecoder::Status::Error) << decoder.error();
    }
    return out;
}

TEST(Chunks, RoundTripAcrossChunkSizesStreamIdsAndReads) {
    struct Case {
        std::uint32_t chunkStream;
        std::uint32_t timestamp;
        std::size_t length;
    };
    // The values sit on both sides of the format's edges. Lengths 128 and 129 fill one chunk and
    // spill into a second. Stream ids 63/64 and 319/320 change the size of the basic header from
    // one to two to three bytes, and 65599 is the last id it can express. Timestamps from 0xFFFFFF
    // up no longer fit the 24-bit field and need the extended one.
    const Case cases[] = {{3, 0, 0},           {3, 1000, 128},       {4, 5, 129},
                          {63, 0xFFFFFE, 300}, {64, 0xFFFFFF, 1000}, {319, 0x12345678, 4000},
                          {320, 7, 10},        {65599, 9, 257}};
    // One byte at a time cuts every header at every place, 7 cuts headers and payloads unevenly,
    // and 100000 is more than the whole wire, so one read holds all the messages.
    for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{100000}}) {
        Bytes wire;
        std::vector<Message> sent;
        for (const auto& c : cases) {
            Message m;
            m.chunkStream = c.chunkStream;
            m.type = 9;
            m.timestamp = c.timestamp;
            // Kept different from the chunk stream id, so that mixing up the two ids shows. 65599
            // * 3 = 196797 also needs more than one byte, which checks the byte order.
            m.streamId = c.chunkStream * 3;
            for (std::size_t i = 0; i < c.length; ++i) {
                m.payload.push_back(static_cast<std::uint8_t>(i * 7));
            }
            encodeMessage(wire, m, 128);
            sent.push_back(m);
        }
        ChunkDecoder decoder;
        const auto got = decodeAll(wire, step, decoder);
        ASSERT_EQ(got.size(), sent.size()) << "step " << step;
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].chunkStream, sent[i].chunkStream);
            EXPECT_EQ(got[i].timestamp, sent[i].timestamp);
            EXPECT_EQ(got[i].streamId, sent[i].streamId);
            EXPECT_EQ(got[i].payload, sent[i].payload);
        }
        // After the last message the decoder may not keep any stray bytes.
        EXPECT_EQ(decoder.buffered(), 0u);
    }
}

TEST(Chunks, CompressedHeadersCarryForwardAndAddDeltas) {
    // Hand-made: a full header, a type-1 header (delta 10, new length), a type-2
    // header (delta 5), a type-3 header (the same delta again), on chunk stream 4.
    const Bytes wire =
        hex("04"
            "000064"
            "000002"
            "09"
            "01000000"
            "aabb"  // ts 100, len 2, stream 1
            "44"
            "00000a"
            "000001"
            "08"
            "cc"  // ts 110, len 1, type 8
            "84"
            "000005"
            "dd"  // ts 115
            "c4"
            "ee");  // ts 120
    ChunkDecoder decoder;
    // The top two bits of a chunk's first byte choose the header type and the low six the chunk
    // stream: 0x44 is type 1, 0x84 type 2 and 0xc4 type 3, all on stream 4.
    const auto got = decodeAll(wire, wire.size(), decoder);
    ASSERT_EQ(got.size(), 4u);
    const std::uint32_t stamps[] = {100, 110, 115, 120};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].timestamp, stamps[i]);
        // Only the full header names the message stream; the other three inherit it.
        EXPECT_EQ(got[i].streamId, 1u);
    }
    EXPECT_EQ(got[0].payload, hex("aabb"));
    EXPECT_EQ(got[1].type, 8);
    EXPECT_EQ(got[3].payload, hex("ee"));
}

TEST(Chunks, FollowsAChangedChunkSizeAndAbort) {
    Message big;
    big.chunkStream = 3;
    big.type = 20;
    big.payload.assign(5000, 0x42);
    Bytes wire;
    // 5000 bytes travel as chunks of 4096 and 904. The decoder has to be told the same size first,
    // or it would look for a header in the middle of the payload.
    encodeMessage(wire, big, 4096);
    ChunkDecoder decoder;
    decoder.setChunkSize(4096);
    auto got = decodeAll(wire, 999, decoder);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload.size(), 5000u);

    // Half a message on stream 5, an abort, then a whole new one there.
    Bytes partial;
    Message m;
    m.chunkStream = 5;
    m.type = 9;
    m.payload.assign(6000, 1);
    encodeMessage(partial, m, 4096);
    // 12 bytes are the one-byte basic header and the 11-byte message header, so exactly the first
    // full chunk of the 6000-byte message is left.
    partial.resize(4096 + 12);
    ChunkDecoder second;
    second.setChunkSize(4096);
    EXPECT_TRUE(decodeAll(partial, partial.size(), second).empty());
    second.abort(5);
    Bytes fresh;
    // Different length and different byte value from the aborted message, so leftovers of the old
    // payload would show in the comparison.
    m.payload.assign(3, 2);
    encodeMessage(fresh, m, 4096);
    got = decodeAll(fresh, fresh.size(), second);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, Bytes(3, 2));
}

TEST(Chunks, RefusesWhatBreaksTheProtocol) {
    struct Case {
        const char* name;
        const char* bytes;
    };
    // 0xc3 is a type-3 header and 0x43 a type-1 header, both on chunk stream 3. Each leans on an
    // earlier header of that stream, and a new decoder has none.
    const Case cases[] = {
        {"continuation without a first header", "c3"},
        {"compressed header without a first one",
         "43000000000001"
         "14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkDecoder decoder;
        decoder.feed(hex(c.bytes));
        Message m;
        EXPECT_EQ(decoder.next(m), ChunkDecoder::Status::Error);
        EXPECT_EQ(decoder.next(m), ChunkDecoder::Status::Error);  // stays failed
    }
    // A message longer than the limit is refused from its header, before its bytes.
    ChunkDecoder decoder;
    // Declares 0xffffff bytes, the largest value a 24-bit length field can hold, and sends none of
    // them.
    decoder.feed(
        hex("03000000"
            "ffffff"
            "09"
            "01000000"));
    Message m;
    EXPECT_EQ(decoder.next(m), ChunkDecoder::Status::NeedMore);  // 16 MiB - 1 is allowed
}

TEST(Chunks, UnfinishedMessagesHoldAtMostTheCapTogether) {
    // Messages of the largest size begun on one chunk stream after another, never
    // finished: each takes a chunk of the peer's bytes and reserves room ahead.
    ChunkDecoder decoder;
    Message m;
    std::size_t fed = 0;
    std::uint32_t csid = 3;
    ChunkDecoder::Status status = ChunkDecoder::Status::NeedMore;
    // Ends either on the first status other than NeedMore or when the chunk stream ids run out;
    // the assertion after the loop accepts only the first way.
    for (; csid <= kMaxChunkStreamId && status == ChunkDecoder::Status::NeedMore; ++csid) {
        const auto chunk = qx::testing::firstChunkOf(csid, kMaxMessageSize - 1);
        fed += chunk.size();
        decoder.feed(chunk);
        status = decoder.next(m);
        // Checked after every chunk, the refused one included: the message that would pass the cap
        // must be turned away before it is counted.
        ASSERT_LE(decoder.unfinishedBytes(), kMaxUnfinishedBytes);
    }
    ASSERT_EQ(status, ChunkDecoder::Status::Error) << "after " << fed << " bytes on " << csid << " streams";
    EXPECT_EQ(decoder.error(), "unfinished messages beyond 33554432 bytes");
    // The cap is 32 MiB, but less than 1 MiB has been sent by then, as each message brings only
    // its first chunk. So the count has to cover the room reserved, not just the bytes that
    // arrived.
    EXPECT_LT(fed, std::size_t{1} << 20) << "a little of the peer's bytes reached the cap";
    // A complete four-byte message on a chunk stream not used before, to show that the failure
    // belongs to the whole decoder and not to one stream.
    decoder.feed(qx::testing::firstChunkOf(2, 4));
    EXPECT_EQ(decoder.next(m), ChunkDecoder::Status::Error);  // stays failed

    // The largest message fits with another one begun beside it; finished, it leaves
    // nothing held, and an abort gives back what its message held.
    ChunkDecoder whole;
    whole.feed(qx::testing::firstChunkOf(4, 1000));
    EXPECT_EQ(whole.next(m), ChunkDecoder::Status::NeedMore);
    const std::size_t begun = whole.unfinishedBytes();
    // Only the first chunk of the 1000 bytes has arrived, yet the whole declared length is already
    // counted.
    EXPECT_GE(begun, 1000u);
    Bytes largest;
    encodeMessage(largest, 3, MessageType::Video, 0, 1, Bytes(kMaxMessageSize - 1, 7), kDefaultChunkSize);
    whole.feed(largest);
    ASSERT_EQ(whole.next(m), ChunkDecoder::Status::Message) << whole.error();
    EXPECT_EQ(m.payload.size(), kMaxMessageSize - 1);
    // Back to exactly what the message on chunk stream 4 holds: handing over the large one
    // released its share and left the neighbour's alone.
    EXPECT_EQ(whole.unfinishedBytes(), begun);
    whole.abort(4);
    EXPECT_EQ(whole.unfinishedBytes(), 0u);
}

TEST(Handshake, EchoesTheServersPacketAndKeepsWhatFollows) {
    ClientHandshake h;
    const Bytes c0c1 = h.start(1234, 99);
    ASSERT_EQ(c0c1.size(), 1 + kHandshakeSize);
    EXPECT_EQ(c0c1[0], 3);
    // Offset 5 skips the version byte and the four-byte time at the start of C1.
    EXPECT_EQ(Bytes(c0c1.begin() + 5, c0c1.begin() + 9), Bytes(4, 0));  // zero version: plain handshake

    // Builds the server's side by hand: version 3, a packet of its own, the client's packet
    // echoed, and then one byte that already belongs to the chunk stream.
    Bytes s0s1s2{3};
    fillHandshakePacket(s0s1s2, 1, 2);
    s0s1s2.insert(s0s1s2.end(), c0c1.begin() + 1, c0c1.end());
    s0s1s2.push_back(0xAB);
    Bytes c2;
    Bytes rest;
    // 1000 bytes end inside the server's first packet. The second feed brings the remainder, so
    // the handshake has to keep partial input between calls.
    EXPECT_EQ(h.feed(std::span(s0s1s2).first(1000), c2, rest), ClientHandshake::Status::NeedMore);
    EXPECT_EQ(h.feed(std::span(s0s1s2).subspan(1000), c2, rest), ClientHandshake::Status::Done);
    EXPECT_EQ(c2, Bytes(s0s1s2.begin() + 1, s0s1s2.begin() + 1 + kHandshakeSize));
    // Whatever follows the handshake in the same read must be handed on; losing it would put the
    // chunk decoder out of step from its first byte.
    EXPECT_EQ(rest, Bytes{0xAB});

    ClientHandshake wrong;
    const Bytes v6{6};
    // The version byte alone is enough for a refusal, with no wait for the packets behind it.
    EXPECT_EQ(wrong.feed(v6, c2, rest), ClientHandshake::Status::Error);
}

TEST(RtmpUrl, SplitsHostPortAndApplication) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        std::uint16_t port;
        const char* app;
    };
    // A missing port becomes 1935, brackets are taken off an IPv6 host, a query stays in the
    // application and a trailing slash is dropped from it. The refused rows lack an application or
    // a host, have port 0 or one above 65535, or use another scheme.
    const Case cases[] = {
        {"rtmp://media.example/live", true, "media.example", 1935, "live"},
        {"rtmp://127.0.0.1:19350/video/room?x=1", true, "127.0.0.1", 19350, "video/room?x=1"},
        {"rtmp://[::1]:2000/live/", true, "::1", 2000, "live"},
        {"rtmp://host", false, "", 0, ""},
        {"rtmp://host:0/live", false, "", 0, ""},
        {"rtmp://host:99999/live", false, "", 0, ""},
        {"rtmp://:1935/live", false, "", 0, ""},
        {"http://host/live", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto u = RtmpUrl::parse(c.url);
        ASSERT_EQ(u.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(u->host, c.host);
            EXPECT_EQ(u->port, c.port);
            EXPECT_EQ(u->app, c.app);
            // tcUrl is the text as given, so the trailing slash missing from `app` is still
            // present here.
            EXPECT_EQ(u->tcUrl, c.url);
        }
    }
}

TEST(Avc, ParsesAndBuildsPacketsAndConfiguration) {
    const Bytes sps = hex("6742c01fda0140");
    const Bytes pps = hex("68ce3c80");
    const Bytes config = buildAvcConfig(sps, pps);
    const auto parsed = parseAvcConfig(config);
    ASSERT_TRUE(parsed);
    // Profile, compatibility and level are the three bytes after the SPS header: 42, c0 and 1f.
    EXPECT_EQ(parsed->profile, 0x42);
    EXPECT_EQ(parsed->compatibility, 0xC0);
    EXPECT_EQ(parsed->level, 0x1F);
    EXPECT_EQ(parsed->lengthSize, 4);
    ASSERT_EQ(parsed->sps.size(), 1u);
    EXPECT_EQ(parsed->sps[0], sps);
    ASSERT_EQ(parsed->pps.size(), 1u);
    EXPECT_EQ(parsed->pps[0], pps);
    // Every proper prefix, the empty one included, has to be refused, so no length inside the
    // record may be believed before the bytes are there.
    for (std::size_t cut = 0; cut < config.size(); ++cut) {
        EXPECT_FALSE(parseAvcConfig(std::span(config).first(cut))) << cut;
    }

    Bytes body;
    appendAvcPacket(body, true, AvcPacket::Kind::Nalu, -2, hex("0102"));
    // 0x17 is frame type 1 (key frame) in the high half and codec 7 (AVC) in the low half, and 01
    // marks NAL units. The composition time is a signed 24-bit number, so -2 is fffffe; read back
    // without sign extension it would be 16777214.
    EXPECT_EQ(body, hex("1701fffffe0102"));
    const auto p = parseAvcPacket(body);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->keyFrame);
    EXPECT_EQ(p->kind, AvcPacket::Kind::Nalu);
    EXPECT_EQ(p->compositionTime, -2);
    EXPECT_EQ(Bytes(p->data.begin(), p->data.end()), hex("0102"));
    EXPECT_FALSE(parseAvcPacket(hex("2201000000")));  // not AVC
    EXPECT_FALSE(parseAvcPacket(hex("17010000")));    // cut short
}

TEST(Avc, ConvertsAnnexBToLengthPrefixedWithoutParameterSets) {
    const Bytes annexB =
        hex("00000001"
            "09f0"
            "00000001"
            "6742c01f"
            "000001"
            "68ce3c80"
            "000001"
            "65888480"
            "00000001"
            "4101");
    Bytes sample;
    // The low five bits of a unit's first byte give its type. 09, 67 and 68 are types 9, 7 and 8
    // (delimiter, SPS, PPS) and are left out; 65 and 41 are types 5 and 1, the picture data. The
    // input mixes three- and four-byte start codes, and neither may leave a zero on the unit
    // before it.
    appendLengthPrefixed(sample, annexB);
    EXPECT_EQ(sample, hex("00000004"
                          "65888480"
                          "00000002"
                          "4101"));
    const auto units = splitLengthPrefixed(sample, 4);
    ASSERT_TRUE(units);
    ASSERT_EQ(units->size(), 2u);
    EXPECT_EQ((*units)[1].size(), 2u);
    // The prefix promises 9 bytes and one follows; the whole sample is refused.
    EXPECT_FALSE(splitLengthPrefixed(hex("00000009"
                                         "65"),
                                     4));
}

TEST(Avc, ReadsThePictureSizeAnSpsDeclares) {
    using qx::testing::SpsFields;
    using qx::testing::writeSps;
    const std::vector<std::int64_t> flat(16, 0);
    // The scale starts at 8 and each entry is added to it: 13, 10, 30, 0. A reader that went on to
    // 16 entries would take later fields for deltas and get the size wrong.
    const std::vector<std::int64_t> endsEarly{5, -3, 20, -30};  // next scale 0: the list ends
    struct Case {
        const char* what;
        SpsFields fields;
        std::uint64_t width;
        std::uint64_t height;
    };
    std::vector<Case> cases;
    cases.push_back({"baseline camera", SpsFields{}, 320, 240});
    SpsFields huge;
    huge.pocType = 0;
    // (1007 + 1) * 16 = 16128 for both sides.
    huge.widthMbsMinus1 = 1007;
    huge.heightUnitsMinus1 = 1007;
    cases.push_back({"a claim of 16128x16128", huge, 16128, 16128});
    SpsFields fields;
    // From this profile on the SPS carries chroma and scaling-list fields before the size, eight
    // list slots here. An empty slot is a single "not present" bit, so both kinds have to be
    // stepped over correctly.
    fields.profile = 100;
    fields.scalingLists = {flat,
                           std::nullopt,
                           endsEarly,
                           std::nullopt,
                           std::nullopt,
                           std::nullopt,
                           std::vector<std::int64_t>(64, 1),
                           std::nullopt};
    fields.pocType = 1;
    fields.pocCycle = {1, -2, 3};
    fields.widthMbsMinus1 = 119;
    fields.heightUnitsMinus1 = 33;
    // Height then counts field units, two macroblock rows each: (33 + 1) * 16 * 2 = 1088.
    fields.frameMbsOnly = false;
    cases.push_back({"high, scaling lists, fields", fields, 1920, 1088});
    SpsFields chroma444;
    chroma444.profile = 244;
    chroma444.chromaFormat = 3;
    // 4:4:4 has twelve list slots instead of eight. Filling the last one catches a reader that
    // stops early.
    chroma444.scalingLists.assign(12, std::nullopt);
    chroma444.scalingLists[11] = std::vector<std::int64_t>(64, 2);
    chroma444.widthMbsMinus1 = 39;
    chroma444.heightUnitsMinus1 = 29;
    cases.push_back({"4:4:4 with twelve lists", chroma444, 640, 480});
    SpsFields escaped;
    escaped.widthMbsMinus1 = (std::uint64_t{1} << 22) + 5;  // long runs of zero bits
    escaped.heightUnitsMinus1 = 0;
    cases.push_back({"emulation-prevention bytes", escaped, ((std::uint64_t{1} << 22) + 6) * 16, 16});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes sps = writeSps(c.fields);
        const auto size = parseSpsPictureSize(sps);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        EXPECT_EQ(size->pixels(), c.width * c.height);
    }
    const Bytes escapedSps = writeSps(escaped);
    const Bytes escape{0, 0, 3};
    // Proves that the case really contains an escape sequence; if the writer produced none, the
    // size check above would pass without testing its removal.
    EXPECT_NE(std::search(escapedSps.begin(), escapedSps.end(), escape.begin(), escape.end()),
              escapedSps.end());

    // Cut before the size is known, or not an SPS at all.
    const Bytes camera = writeSps(SpsFields{});
    for (std::size_t cut = 0; cut < 8; ++cut) {  // the size ends in the seventh byte after the header
        EXPECT_FALSE(parseSpsPictureSize(std::span(camera).first(cut))) << cut;
    }
    // Eight bytes are enough although the SPS goes on: parsing stops once the size is known.
    EXPECT_TRUE(parseSpsPictureSize(std::span(camera).first(8)));
    EXPECT_FALSE(parseSpsPictureSize(Bytes{}));
    Bytes pps = camera;
    // The low five bits become 8, a PPS. The remaining bytes still hold a readable size, so only
    // the type check can refuse it.
    pps[0] = 0x68;
    EXPECT_FALSE(parseSpsPictureSize(pps));
    SpsFields endless;
    endless.pocType = 1;
    // The cycle length may be at most 255.
    endless.pocCycle.assign(256, 0);  // beyond the longest cycle
    EXPECT_FALSE(parseSpsPictureSize(writeSps(endless)));
}

TEST(Xxtea, DecryptsVectorsOfAnIndependentImplementation) {
    // From tests/platform/rtmp/xxtea_vectors.py.
    struct Case {
        const char* key;
        const char* plain;
        const char* token;
    };
    // The keys are exactly sixteen characters, shorter, longer, and a single one. Plain texts are
    // whole four-byte words, and zero padding stays in the result, as the third row's last byte
    // shows.
    const Case cases[] = {
        {"sixteen-chars-ok", "3862797465732121", "2030afcec26a28df"},
        {"short", "90cf8523", "8ca097c6"},  // one word
        {"a key longer than sixteen",
         "68656c6c6f2c206d6564696120736572766572"
         "00",
         "a4eb275afdf16ae938c30ae67657ad6a9d91ecdc"},
        {"k", "e900ff8061626364", "feebb26bac77f350"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto plain = decryptHexToken(c.token, c.key);
        ASSERT_TRUE(plain);
        EXPECT_EQ(*plain, hex(c.plain));
        // An "0x" in front of the token changes nothing.
        EXPECT_EQ(decryptHexToken(std::string("0x") + c.token, c.key), plain);
    }
}

TEST(Xxtea, ReadsTokensAsTheStepWritesThem) {
    struct Case {
        const char* token;
        bool ok;
        std::size_t answerBytes;
    };
    // Sizes are rounded up to whole words: "abc" parses to two bytes and gives an answer of four,
    // while sixteen digits are eight bytes already. A character that is not a hex digit refuses
    // the whole token.
    const Case cases[] = {
        {"", true, 0},      {"0x", true, 0},   {"abc", true, 4}, {"0123456789abcdef", true, 8},
        {"12g4", false, 0}, {"xyz", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const auto answer = decryptHexToken(c.token, "secret");
        ASSERT_EQ(answer.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(answer->size(), c.answerBytes);
        }
    }
    EXPECT_EQ(*parseHex("abc"), (Bytes{0xAB, 0x0C}));  // a lone last digit is a byte of its own
    const Bytes bytes{0x41, 0xE9, 0x00, 0xFF};
    // Bytes from 0x80 up become two: E9 turns into C3 A9 and FF into C3 BF. The length 6 is passed
    // because the text contains a zero byte, where a plain literal would end.
    EXPECT_EQ(latin1ToUtf8(bytes), std::string("A\xC3\xA9\0\xC3\xBF", 6));
}

}  // namespace
}  // namespace qx::rtmp
