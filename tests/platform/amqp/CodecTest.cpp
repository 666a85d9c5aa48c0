/*
 * Checks the AMQP codec in both directions: tables, methods, content headers and frames are
 * encoded, compared byte for byte with a reference and decoded back to an equal value. The
 * reference is either rabbitmq-c encoding the same fields or bytes written out by hand in hex.
 * Shared builders make one value twice, once in the codec's types and once in rabbitmq-c's
 * structs, and the two have to be changed together. Further tests decode into used storage, feed a
 * stream in single bytes, and give the decoders malformed input with the exact error expected.
 */
#include <amqp.h>
#include <amqp_framing.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/amqp/ContentHeader.h"
#include "platform/amqp/FieldTable.h"
#include "platform/amqp/Frame.h"
#include "platform/amqp/Methods.h"
#include "platform/amqp/Wire.h"

namespace qx::amqp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns spaced hex text into bytes by dropping all that is not a hex digit and pairing the rest:
// "00 1f" gives 0x00, 0x1f. Spaces need not fall on byte borders. An odd last digit is dropped
// silently, and a "0x" prefix would add its 0 as a digit and shift the pairs.
Bytes hex(const std::string& text) {
    Bytes out;
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits.push_back(c);
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Comparing this text instead of the vectors makes a failed test print readable bytes. Each byte
// is followed by a space, the last one too, so an expected value has to pass through here as well
// and not be typed as a plain literal.
std::string toHex(const Bytes& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        // The high four bits come first: 0xce gives index 12, 'c', then 14, 'e'.
        out += kHex[b >> 4];
        out += kHex[b & 15];
        out += ' ';
    }
    return out;
}

// The writer works directly on out, so the result is there once writeTable() returns.
Bytes tableBytes(const FieldTable& table) {
    Bytes out;
    wire::Writer w(out);
    codec::writeTable(w, table);
    return out;
}

// Only a view: the characters are not copied, so s must outlive every use of the result, and a
// temporary would leave it dangling. The const_cast is there because rabbitmq-c's struct has a
// non-const pointer; the encoders used here just read from it.
amqp_bytes_t cbytes(const std::string& s) {
    return amqp_bytes_t{s.size(), const_cast<char*>(s.data())};
}

// A table with every field type, and the same table built with rabbitmq-c.
FieldTable everyType() {
    FieldTable nested;
    nested.set("inner", std::int32_t{-7});
    // The C++ type of each value picks its field type, so the casts matter as much as the numbers.
    // Order matters too, since the encoded bytes follow it: RabbitTable::build() has to list the
    // same keys and values in the same sequence. 1.5 and -2.25 are exact in binary, so they
    // compare equal after a round trip. The byte array is given its length because it begins with
    // a zero byte.
    return FieldTable{
        {"void", Void{}},
        {"bool", true},
        {"i8", std::int8_t{-5}},
        {"u8", std::uint8_t{250}},
        {"i16", std::int16_t{-30000}},
        {"u16", std::uint16_t{60000}},
        {"i32", std::int32_t{-2'000'000'000}},
        {"u32", std::uint32_t{4'000'000'000u}},
        {"i64", std::int64_t{-9'000'000'000'000'000'000}},
        {"f32", 1.5f},
        {"f64", -2.25},
        {"dec", Decimal{2, 12345}},
        {"text", std::string("Привет")},
        {"array", FieldArray{std::int32_t{1}, std::string("two"), false}},
        {"time", Timestamp{1'700'000'000}},
        {"table", nested},
        {"bytes", ByteArray{std::string("\x00\x01\xff", 3)}},
    };
}

// Owns all that the built amqp_table_t points to, since rabbitmq-c's structs hold bare pointers.
// It must stay alive, and must not be copied or moved, until the encoding is done.
struct RabbitTable {
    std::vector<amqp_table_entry_t> entries;
    std::vector<amqp_field_value_t> arrayItems;
    amqp_table_entry_t nestedEntry;
    std::string text = "Привет", two = "two", bytes = std::string("\x00\x01\xff", 3);

    // To be called once per object: entries are appended, so a second call would list every key
    // twice.
    amqp_table_t build() {
        // Sized before the address of its data is taken for "array" below; growing it later could
        // move the items and leave that pointer stale.
        arrayItems.resize(3);
        arrayItems[0].kind = AMQP_FIELD_KIND_I32;
        arrayItems[0].value.i32 = 1;
        arrayItems[1].kind = AMQP_FIELD_KIND_UTF8;
        arrayItems[1].value.bytes = cbytes(two);
        arrayItems[2].kind = AMQP_FIELD_KIND_BOOLEAN;
        arrayItems[2].value.boolean = 0;
        nestedEntry.key = amqp_cstring_bytes("inner");
        nestedEntry.value.kind = AMQP_FIELD_KIND_I32;
        nestedEntry.value.value.i32 = -7;
        // Starts each entry zeroed, sets its key and lets the callback choose kind and value. The
        // key is not copied, which is fine for the string literals passed here.
        auto add = [this](const char* key, std::function<void(amqp_field_value_t&)> fill) {
            amqp_table_entry_t e{};
            e.key = amqp_cstring_bytes(key);
            fill(e.value);
            entries.push_back(e);
        };
        add("void", [](auto& v) { v.kind = AMQP_FIELD_KIND_VOID; });
        add("bool", [](auto& v) { v.kind = AMQP_FIELD_KIND_BOOLEAN, v.value.boolean = 1; });
        add("i8", [](auto& v) { v.kind = AMQP_FIELD_KIND_I8, v.value.i8 = -5; });
        add("u8", [](auto& v) { v.kind = AMQP_FIELD_KIND_U8, v.value.u8 = 250; });
        add("i16", [](auto& v) { v.kind = AMQP_FIELD_KIND_I16, v.value.i16 = -30000; });
        add("u16", [](auto& v) { v.kind = AMQP_FIELD_KIND_U16, v.value.u16 = 60000; });
        add("i32", [](auto& v) { v.kind = AMQP_FIELD_KIND_I32, v.value.i32 = -2'000'000'000; });
        add("u32", [](auto& v) { v.kind = AMQP_FIELD_KIND_U32, v.value.u32 = 4'000'000'000u; });
        add("i64", [](auto& v) { v.kind = AMQP_FIELD_KIND_I64, v.value.i64 = -9'000'000'000'000'000'000; });
        add("f32", [](auto& v) { v.kind = AMQP_FIELD_KIND_F32, v.value.f32 = 1.5f; });
        add("f64", [](auto& v) { v.kind = AMQP_FIELD_KIND_F64, v.value.f64 = -2.25; });
        // Two decimal places and the value 12345, that is 123.45.
        add("dec", [](auto& v) { v.kind = AMQP_FIELD_KIND_DECIMAL, v.value.decimal = {2, 12345}; });
        add("text", [this](auto& v) { v.kind = AMQP_FIELD_KIND_UTF8, v.value.bytes = cbytes(text); });
        add("array", [this](auto& v) {
            v.kind = AMQP_FIELD_KIND_ARRAY;
            v.value.array = {static_cast<int>(arrayItems.size()), arrayItems.data()};
        });
        // A timestamp has no union member of its own and uses the unsigned 64-bit one.
        add("time", [](auto& v) { v.kind = AMQP_FIELD_KIND_TIMESTAMP, v.value.u64 = 1'700'000'000; });
        add("table", [this](auto& v) { v.kind = AMQP_FIELD_KIND_TABLE, v.value.table = {1, &nestedEntry}; });
        add("bytes", [this](auto& v) { v.kind = AMQP_FIELD_KIND_BYTES, v.value.bytes = cbytes(bytes); });
        // Taken after the last push_back, because growth of the vector may move the entries.
        return amqp_table_t{static_cast<int>(entries.size()), entries.data()};
    }
};

// Encodes with rabbitmq-c into a fixed buffer. The call moves offset from 0 to the end of what it
// wrote, and the result is cut there. A table that does not fit in 4096 bytes fails the
// expectation; it is an EXPECT since gtest's ASSERT macros cannot be used in a function that
// returns a value.
Bytes rabbitTableBytes(amqp_table_t table) {
    std::vector<char> buffer(4096);
    size_t offset = 0;
    EXPECT_EQ(amqp_encode_table(amqp_bytes_t{buffer.size(), buffer.data()}, &table, &offset), AMQP_STATUS_OK);
    return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
}

TEST(FieldTableCodec, EveryFieldTypeEncodesAsRabbitmqCDoesAndDecodesBack) {
    RabbitTable rabbit;
    const Bytes expected = rabbitTableBytes(rabbit.build());
    const FieldTable table = everyType();
    const Bytes encoded = tableBytes(table);
    EXPECT_EQ(toHex(encoded), toHex(expected));

    wire::Reader reader(encoded);
    const FieldTable decoded = codec::readTable(reader);
    // The reader must stop exactly at the end, otherwise a length was read wrongly even if the
    // fields look right.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(decoded, table);
    // Encoding the decoded table again also pins its order and field types, beyond what equality
    // may look at.
    EXPECT_EQ(tableBytes(decoded), encoded);
    EXPECT_EQ(decoded.find("i64")->toInteger(), -9'000'000'000'000'000'000);
    EXPECT_EQ(*decoded.find("text")->get<std::string>(), "Привет");
}

// The length in front counts the entries but not itself. "status" takes 1 + 6 + 1 + 4 + 2 = 14
// bytes and "method_name" 1 + 11 + 1 + 4 = 17, together 31 or 0x1f.
TEST(FieldTableCodec, SmallTableMatchesTheProtocolBytes) {
    const FieldTable table{{"status", std::string("ok")}, {"method_name", std::int32_t{1234}}};
    EXPECT_EQ(toHex(tableBytes(table)), toHex(hex("00 00 00 1f"
                                                  "06 737461747573 53 00000002 6f6b"
                                                  "0b 6d6574686f645f6e616d65 49 000004d2")));
}

// Each method the client uses, checked against rabbitmq-c's encoding of the same
// fields, then decoded back to the same value.
struct MethodCase {
    // More than a label: the test compares it with what methodName() returns, so it has to be the
    // protocol's name.
    const char* name;
    Method method;
    // Class and method id in one number, class in the upper 16 bits.
    amqp_method_number_t rabbitId;
    std::function<void*(std::vector<std::string>&)> rabbit;  // builds rabbitmq-c's struct
};

// Copies a struct to the heap and keeps it until the thread ends, so the returned pointer outlives
// the lambda that made it. The shared_ptr<void> still destroys it as a T. The copy is shallow:
// tables and strings the struct points to need a lifetime of their own, hence the static entries
// and keepAlive in the cases.
template <class T>
void* keep(T value) {
    static thread_local std::vector<std::shared_ptr<void>> store;
    auto p = std::make_shared<T>(value);
    store.push_back(p);
    return p.get();
}

// Pairs each method with a callback that fills rabbitmq-c's struct with the same fields. The
// callback runs later, in the test loop, so nothing it returns may point to its own locals. Fields
// set on neither side are compared as well, with the method's defaults against rabbitmq-c's
// zeroes.
std::vector<MethodCase> methodCases() {
    std::vector<MethodCase> cases;
    {
        method::ConnectionStartOk m;
        m.clientProperties = FieldTable{{"product", std::string("qx")}};
        m.mechanism = "AMQPLAIN";
        m.response = "\x05LOGINS\x00\x00\x00\x01u";
        // The length is passed because the text contains zero bytes, at which a plain literal
        // would end. The callback below has to use the same length.
        m.response = std::string("\x05LOGINS\x00\x00\x00\x01u", 11);
        cases.push_back({"connection.start-ok", m, AMQP_CONNECTION_START_OK_METHOD, [](auto& keepAlive) {
                             // Static because the struct only points to this entry, which is read
                             // after the callback has returned.
                             static amqp_table_entry_t entry;
                             entry.key = amqp_cstring_bytes("product");
                             entry.value.kind = AMQP_FIELD_KIND_UTF8;
                             entry.value.value.bytes = amqp_cstring_bytes("qx");
                             // cbytes() does not copy, so the string is parked in the caller's
                             // vector until the encoding is over. Its address is taken after the
                             // push; another push afterwards could move it.
                             keepAlive.push_back(std::string("\x05LOGINS\x00\x00\x00\x01u", 11));
                             amqp_connection_start_ok_t r{};
                             r.client_properties = {1, &entry};
                             r.mechanism = amqp_cstring_bytes("AMQPLAIN");
                             r.response = cbytes(keepAlive.back());
                             // The method above leaves its locale unset, so the bytes match only
                             // if its default is en_US.
                             r.locale = amqp_cstring_bytes("en_US");
                             return keep(r);
                         }});
    }
    // Both sides are filled by position: highest channel number, largest frame, heartbeat in
    // seconds.
    cases.push_back({"connection.tune-ok", method::ConnectionTuneOk{2047, 131072, 60},
                     AMQP_CONNECTION_TUNE_OK_METHOD, [](auto&) {
                         return keep(amqp_connection_tune_ok_t{2047, 131072, 60});
                     }});
    cases.push_back(
        {"connection.open", method::ConnectionOpen{"poker", "", false}, AMQP_CONNECTION_OPEN_METHOD,
         [](auto&) {
             return keep(amqp_connection_open_t{amqp_cstring_bytes("poker"), amqp_empty_bytes, 0});
         }});
    cases.push_back({"connection.close", method::ConnectionClose{200, "Goodbye", 0, 0},
                     AMQP_CONNECTION_CLOSE_METHOD, [](auto&) {
                         return keep(amqp_connection_close_t{200, amqp_cstring_bytes("Goodbye"), 0, 0});
                     }});
    cases.push_back({"channel.open", method::ChannelOpen{}, AMQP_CHANNEL_OPEN_METHOD,
                     [](auto&) { return keep(amqp_channel_open_t{amqp_empty_bytes}); }});
    // The last two numbers name the call that failed, by class and method: 50 and 20 are
    // queue.bind.
    cases.push_back({"channel.close", method::ChannelClose{404, "NOT_FOUND - no exchange 'x'", 50, 20},
                     AMQP_CHANNEL_CLOSE_METHOD, [](auto&) {
                         return keep(amqp_channel_close_t{
                             404, amqp_cstring_bytes("NOT_FOUND - no exchange 'x'"), 50, 20});
                     }});
    {
        method::QueueDeclare m;
        m.queue = "reply.q";
        // The flags share one byte, in the order passive, durable, exclusive, auto-delete,
        // no-wait. Durable and auto-delete give 2 + 8 = 10, so a swapped or shifted bit shows in
        // the comparison.
        m.durable = true;
        m.autoDelete = true;
        // The value is a signed 32-bit integer, matching the I32 kind below; another integer type
        // would be written with another type byte.
        m.arguments = FieldTable{{"x-expires", std::int32_t{60000}}};
        cases.push_back({"queue.declare", m, AMQP_QUEUE_DECLARE_METHOD, [](auto&) {
                             static amqp_table_entry_t entry;
                             entry.key = amqp_cstring_bytes("x-expires");
                             entry.value.kind = AMQP_FIELD_KIND_I32;
                             entry.value.value.i32 = 60000;
                             amqp_queue_declare_t r{};
                             r.queue = amqp_cstring_bytes("reply.q");
                             r.durable = 1;
                             r.auto_delete = 1;
                             r.arguments = {1, &entry};
                             return keep(r);
                         }});
    }
    {
        method::QueueBind m;
        m.queue = "reply.q";
        m.exchange = "qxv";
        m.routingKey = "GameTable_17";
        cases.push_back({"queue.bind", m, AMQP_QUEUE_BIND_METHOD, [](auto&) {
                             amqp_queue_bind_t r{};
                             r.queue = amqp_cstring_bytes("reply.q");
                             r.exchange = amqp_cstring_bytes("qxv");
                             r.routing_key = amqp_cstring_bytes("GameTable_17");
                             r.arguments = amqp_empty_table;
                             return keep(r);
                         }});
    }
    {
        // Carries the same names as queue.bind, but its arguments have no no-wait flag, so the
        // encoding lacks that byte.
        method::QueueUnbind m;
        m.queue = "reply.q";
        m.exchange = "qxv";
        m.routingKey = "GameTable_17";
        cases.push_back({"queue.unbind", m, AMQP_QUEUE_UNBIND_METHOD, [](auto&) {
                             amqp_queue_unbind_t r{};
                             r.queue = amqp_cstring_bytes("reply.q");
                             r.exchange = amqp_cstring_bytes("qxv");
                             r.routing_key = amqp_cstring_bytes("GameTable_17");
                             r.arguments = amqp_empty_table;
                             return keep(r);
                         }});
    }
    {
        method::BasicConsume m;
        m.queue = "reply.q";
        // The flag byte begins with no-local, so no-ack and exclusive give 2 + 4 = 6.
        m.noAck = true;
        m.exclusive = true;
        cases.push_back({"basic.consume", m, AMQP_BASIC_CONSUME_METHOD, [](auto&) {
                             amqp_basic_consume_t r{};
                             r.queue = amqp_cstring_bytes("reply.q");
                             r.consumer_tag = amqp_empty_bytes;
                             r.no_ack = 1;
                             r.exclusive = 1;
                             r.arguments = amqp_empty_table;
                             return keep(r);
                         }});
    }
    cases.push_back(
        {"basic.cancel", method::BasicCancel{"amq.ctag-1", true}, AMQP_BASIC_CANCEL_METHOD, [](auto&) {
             return keep(amqp_basic_cancel_t{amqp_cstring_bytes("amq.ctag-1"), 1});
         }});
    {
        method::BasicPublish m;
        m.exchange = "qxv";
        m.routingKey = "game_provider";
        m.mandatory = true;
        cases.push_back({"basic.publish", m, AMQP_BASIC_PUBLISH_METHOD, [](auto&) {
                             return keep(amqp_basic_publish_t{0, amqp_cstring_bytes("qxv"),
                                                              amqp_cstring_bytes("game_provider"), 1, 0});
                         }});
    }
    {
        // Each byte of the delivery tag is different, so a wrong byte order cannot go unnoticed.
        method::BasicDeliver m{"amq.ctag-1", 0x0102030405060708ull, true, "qxv", "GameTable_17"};
        cases.push_back({"basic.deliver", m, AMQP_BASIC_DELIVER_METHOD, [](auto&) {
                             return keep(amqp_basic_deliver_t{
                                 amqp_cstring_bytes("amq.ctag-1"), 0x0102030405060708ull, 1,
                                 amqp_cstring_bytes("qxv"), amqp_cstring_bytes("GameTable_17")});
                         }});
    }
    // This reply and the two cases after it are sent by the broker. The client has to decode them,
    // and encoding them here gives the decoder its input.
    cases.push_back({"basic.consume-ok", method::BasicConsumeOk{"amq.ctag-1"}, AMQP_BASIC_CONSUME_OK_METHOD,
                     [](auto&) { return keep(amqp_basic_consume_ok_t{amqp_cstring_bytes("amq.ctag-1")}); }});
    cases.push_back({"queue.declare-ok", method::QueueDeclareOk{"amq.gen-x", 3, 1},
                     AMQP_QUEUE_DECLARE_OK_METHOD, [](auto&) {
                         return keep(amqp_queue_declare_ok_t{amqp_cstring_bytes("amq.gen-x"), 3, 1});
                     }});
    cases.push_back(
        {"connection.tune", method::ConnectionTune{0, 131072, 60}, AMQP_CONNECTION_TUNE_METHOD, [](auto&) {
             return keep(amqp_connection_tune_t{0, 131072, 60});
         }});
    return cases;
}

// Runs every case through both encoders, checks the id and the name, and decodes the payload
// again.
TEST(MethodCodec, EachMethodEncodesAsRabbitmqCDoesAndDecodesBack) {
    for (const MethodCase& c : methodCases()) {
        SCOPED_TRACE(c.name);
        const Bytes payload = encodeMethod(c.method);
        // Guards the begin() + 4 further down, which would run past the end of a shorter payload.
        ASSERT_GE(payload.size(), 4u);
        const MethodId id = methodId(c.method);
        // Joined as rabbitmq-c does it: queue.bind is 50 << 16 | 20, or 0x00320014.
        EXPECT_EQ(((std::uint32_t{id.classId} << 16) | id.methodId), c.rabbitId);
        EXPECT_STREQ(methodName(id), c.name);

        // Declared outside the encoding call so that the strings stored by the callback are still
        // there while it reads them.
        std::vector<std::string> keepAlive;
        std::vector<char> buffer(4096);
        const int size =
            amqp_encode_method(c.rabbitId, c.rabbit(keepAlive), amqp_bytes_t{buffer.size(), buffer.data()});
        // A negative result is an error code, and using it as a length would make the range below
        // invalid.
        ASSERT_GE(size, 0);
        const Bytes expected(buffer.begin(), buffer.begin() + size);
        // rabbitmq-c writes the arguments alone, while the payload starts with two bytes of class
        // id and two of method id, so those four are left out.
        EXPECT_EQ(toHex(Bytes(payload.begin() + 4, payload.end())), toHex(expected));

        Decoded<Method> decoded = decodeMethod(payload);
        ASSERT_TRUE(decoded.ok()) << decoded.error().message;
        EXPECT_EQ(decoded.value(), c.method);
    }
}

// The size field counts the payload alone: 2 + 2 for the ids and 2 + 4 + 2 for the arguments make
// 12, or 0x0c. Type, channel, size and end byte add eight more, so the frame has 20 bytes.
TEST(MethodCodec, TuneOkFrameMatchesTheProtocolBytes) {
    Bytes frame;
    appendFrame(frame, FrameType::Method, 0, encodeMethod(method::ConnectionTuneOk{2047, 131072, 60}));
    EXPECT_EQ(toHex(frame), toHex(hex("01 0000 0000000c  000a 001f  07ff 00020000 003c  ce")));
    // The shortest frame there is: with no payload just the eight bytes of framing remain.
    Bytes heartbeat;
    appendFrame(heartbeat, FrameType::Heartbeat, 0, {});
    EXPECT_EQ(toHex(heartbeat), toHex(hex("08 0000 00000000 ce")));
}

// Sets all fourteen properties, compares the fixed part with hand-written bytes and the rest with
// rabbitmq-c, then repeats the check with no property set.
TEST(ContentHeaderCodec, EveryPropertyEncodesAsRabbitmqCDoesAndDecodesBack) {
    ContentHeader header;
    header.bodySize = 70000;
    BasicProperties& p = header.properties;
    p.contentType = "application/json";
    p.contentEncoding = "utf-8";
    p.headers = everyType();
    p.deliveryMode = 1;
    // Zero is still a value that is present, as is the empty clusterId below. Both must set their
    // flag and be written, unlike a property left unset.
    p.priority = 0;
    p.correlationId = "c-42";
    p.replyTo = "reply.q";
    p.expiration = "60000";
    p.messageId = "m-1";
    p.timestamp = 1'700'000'000;
    p.type = "t";
    p.userId = "poker-serv";
    p.appId = "qx";
    p.clusterId = "";
    const Bytes payload = encodeContentHeader(header);
    ASSERT_GE(payload.size(), 12u);
    // Two bytes of class 60, two of weight and eight of body size; 70000 is 0x11170.
    EXPECT_EQ(toHex(Bytes(payload.begin(), payload.begin() + 12)), toHex(hex("003c 0000 0000000000011170")));

    RabbitTable rabbitHeaders;
    amqp_basic_properties_t r{};
    // One bit for each property from the top down: fourteen ones and two zeroes. rabbitmq-c writes
    // the properties flagged here, so a field filled in without its bit would be left out.
    r._flags = 0xFFFC;
    r.content_type = amqp_cstring_bytes("application/json");
    r.content_encoding = amqp_cstring_bytes("utf-8");
    r.headers = rabbitHeaders.build();
    r.delivery_mode = 1;
    r.priority = 0;
    r.correlation_id = amqp_cstring_bytes("c-42");
    r.reply_to = amqp_cstring_bytes("reply.q");
    r.expiration = amqp_cstring_bytes("60000");
    r.message_id = amqp_cstring_bytes("m-1");
    r.timestamp = 1'700'000'000;
    r.type = amqp_cstring_bytes("t");
    r.user_id = amqp_cstring_bytes("poker-serv");
    r.app_id = amqp_cstring_bytes("qx");
    r.cluster_id = amqp_empty_bytes;
    std::vector<char> buffer(8192);
    const int size = amqp_encode_properties(AMQP_BASIC_CLASS, &r, amqp_bytes_t{buffer.size(), buffer.data()});
    ASSERT_GE(size, 0);
    // amqp_encode_properties() starts with the flags, so the twelve bytes checked above are
    // skipped on our side.
    EXPECT_EQ(toHex(Bytes(payload.begin() + 12, payload.end())),
              toHex(Bytes(buffer.begin(), buffer.begin() + size)));

    Decoded<ContentHeader> decoded = decodeContentHeader(payload);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value(), header);

    // With no property set the flags are zero and nothing follows them, which makes 14 bytes in
    // all.
    ContentHeader bare;
    bare.bodySize = 2;
    const Bytes barePayload = encodeContentHeader(bare);
    EXPECT_EQ(toHex(barePayload), toHex(hex("003c 0000 0000000000000002 0000")));
}

// Decoding into what the last decode left must give exactly what a fresh decode gives:
// nothing of the one before may stay, whatever shrinks, vanishes or changes type.
TEST(DecodeIntoReusedStorage, LeavesNothingOfTheValueBefore) {
    // Two versions of the "nested" value with no key in common, so a key left over from the big
    // one would show up in the small one.
    FieldTable nestedBig;
    nestedBig.set("a", std::string(40, 'a'));
    nestedBig.set("b", std::int32_t{2});
    FieldTable nestedSmall;
    nestedSmall.set("c", true);
    std::vector<ContentHeader> headers(5);
    headers[0].bodySize = 10;
    headers[0].properties.headers = everyType();
    headers[0].properties.headers->set("nested", nestedBig);
    headers[0].properties.correlationId = std::string(100, 'c');
    headers[0].properties.contentType = "application/json";
    headers[0].properties.timestamp = 5;
    headers[1].bodySize = 3;  // nothing at all
    // "text" turns from a string into an integer and "nested" shrinks to a single other key, while
    // the remaining fields of the first header are gone.
    headers[2].properties.headers = FieldTable{{"text", std::int32_t{7}}, {"nested", nestedSmall}};
    headers[2].properties.correlationId = "c";
    // "nested" is now a string where a table stood, and the two keys have changed places.
    headers[3].properties.headers =
        FieldTable{{"nested", std::string("now a text")}, {"text", std::string("x")}};
    // The full header once more, so the storage has to grow back after shrinking.
    headers[4] = headers[0];
    // Lives outside the loop on purpose: each round decodes over the result of the round before.
    ContentHeader reused;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        SCOPED_TRACE(i);
        // This overload returns the error, if there is one, so an empty result means success.
        ASSERT_FALSE(decodeContentHeader(encodeContentHeader(headers[i]), reused).has_value());
        EXPECT_EQ(reused, headers[i]);
    }

    // The order is the test: the same method twice with shorter strings, a change to another
    // method, a full argument table followed by an empty one, and then back to the first kind.
    const std::vector<Method> methods = {
        method::BasicDeliver{std::string(60, 't'), 1, true, "qxv", std::string(200, 'r')},
        method::BasicDeliver{"t", 2, false, "", "q"},
        method::QueueDeclare{0, "q", true, false, true, false, false, everyType()},
        method::QueueDeclare{0, "q2", false, false, false, false, false, {}},
        method::BasicDeliver{"t2", 3, false, "x", "r"},
    };
    Method reusedMethod;
    for (std::size_t i = 0; i < methods.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(decodeMethod(encodeMethod(methods[i]), reusedMethod).has_value());
        EXPECT_EQ(reusedMethod, methods[i]);
    }
}

// Feeds three frames one byte at a time, so every header, payload and end byte arrives in pieces.
TEST(FrameDecoder, CutsAStreamFedByteByByteIntoFrames) {
    Bytes stream;
    appendFrame(stream, FrameType::Method, 1, encodeMethod(method::ChannelOpenOk{}));
    appendFrame(stream, FrameType::Heartbeat, 0, {});
    const Bytes body = {'{', '}'};
    appendFrame(stream, FrameType::Body, 1, body);

    FrameDecoder decoder(kFrameMinSize);
    std::vector<std::pair<FrameType, Bytes>> frames;
    FrameView view;
    for (std::uint8_t b : stream) {
        decoder.feed(std::span<const std::uint8_t>(&b, 1));
        // Asks until no whole frame is left, as one feed may in general complete more than one.
        while (decoder.next(view) == FrameDecoder::Status::Frame) {
            // The payload is copied at once, so the checks after the loop do not depend on how
            // long the view stays valid.
            frames.emplace_back(view.type, Bytes(view.payload.begin(), view.payload.end()));
        }
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].first, FrameType::Method);
    EXPECT_EQ(frames[1].first, FrameType::Heartbeat);
    EXPECT_EQ(frames[2].second, body);
    // Nothing may remain: a leftover byte would be taken for the start of the next frame.
    EXPECT_EQ(decoder.buffered(), 0u);
}

// Tells input that is merely unfinished, which has to answer NeedMore, from input that can never
// become a frame, which has to fail with a given code.
TEST(FrameDecoder, RejectsMalformedFramesCleanly) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::uint32_t frameMax;
        FrameDecoder::Status status;
        // Checked for the Error cases alone; those that need more input leave it empty.
        CodecErrc code;
    };
    // The frame limit includes the framing: 0xff9 is 4089, and with eight more bytes that is 4097,
    // one over 4096. A limit of 0 stands for no negotiated maximum, yet a huge size is still
    // refused.
    const std::vector<Case> cases = {
        {"truncated header", hex("01 0000 0000"), 4096, FrameDecoder::Status::NeedMore, {}},
        {"truncated payload", hex("01 0000 00000010 000a"), 4096, FrameDecoder::Status::NeedMore, {}},
        {"wrong frame end", hex("08 0000 00000000 00"), 4096, FrameDecoder::Status::Error,
         CodecErrc::BadFrameEnd},
        {"unknown frame type", hex("04 0000 00000000 ce"), 4096, FrameDecoder::Status::Error,
         CodecErrc::UnknownFrameType},
        {"protocol header instead of a frame", hex("414d5150 00000901"), 4096, FrameDecoder::Status::Error,
         CodecErrc::UnknownFrameType},
        // Refused on its header alone: the four gigabytes never arrive.
        {"size beyond frame-max", hex("03 0001 fffffff0"), 131072, FrameDecoder::Status::Error,
         CodecErrc::FrameTooLarge},
        {"one byte beyond frame-max", hex("03 0001 00000ff9"), 4096, FrameDecoder::Status::Error,
         CodecErrc::FrameTooLarge},
        {"no frame-max still has a hard limit", hex("03 0001 7fffffff"), 0, FrameDecoder::Status::Error,
         CodecErrc::FrameTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDecoder decoder(c.frameMax);
        decoder.feed(c.bytes);
        FrameView view;
        EXPECT_EQ(decoder.next(view), c.status);
        if (c.status == FrameDecoder::Status::Error) {
            EXPECT_EQ(decoder.error().code, c.code) << decoder.error().message;
            EXPECT_FALSE(decoder.error().message.empty());
            // A failed decoder stays failed.
            decoder.feed(hex("08 0000 00000000 ce"));
            // The bytes just fed are a complete and correct heartbeat, so an Error here can come
            // only from the earlier failure.
            EXPECT_EQ(decoder.next(view), FrameDecoder::Status::Error);
        }
    }
    // The other side of the limit: a payload of 4096 - kFrameOverhead bytes makes a frame of
    // exactly 4096, which has to pass.
    FrameDecoder exact(4096);
    Bytes largest;
    appendFrame(largest, FrameType::Body, 1, Bytes(4096 - kFrameOverhead, 'x'));
    exact.feed(largest);
    FrameView view;
    EXPECT_EQ(exact.next(view), FrameDecoder::Status::Frame);
}

TEST(MethodCodec, RejectsMalformedArgumentsCleanly) {
    // A correct method with one byte too many. Leftover bytes after the arguments have to be an
    // error and not be ignored.
    Bytes withTrailing = encodeMethod(method::ChannelOpenOk{});
    withTrailing.push_back(0);
    Bytes deep;
    {
        // A table nested deeper than the limit: a stack overflow if unchecked.
        FieldTable table;
        // Wraps the table in a new one on each pass, ending at least five levels past the limit.
        // Moving it avoids copying the whole nest every time.
        for (int i = 0; i < codec::kMaxNesting + 5; ++i) {
            FieldTable outer;
            outer.set("t", std::move(table));
            table = std::move(outer);
        }
        method::QueueDeclare m;
        m.arguments = table;
        // Encoding has to accept this depth, since the limit is tested on the decoding side.
        deep = encodeMethod(m);
    }
    struct Case {
        const char* name;
        Bytes payload;
        CodecErrc code;
    };
    // Each payload breaks at a different place. In the short string case the length byte says
    // 0x20, or 32, with a single byte left; in the unknown method case class 10 exists but method
    // 99 does not.
    const std::vector<Case> cases = {
        {"no method id", hex("000a"), CodecErrc::Truncated},
        {"unknown method", hex("000a 0063"), CodecErrc::UnknownMethod},
        {"unknown class", hex("00ff 000a"), CodecErrc::UnknownMethod},
        {"arguments cut short", hex("000a 001e 07ff 0002"), CodecErrc::Truncated},
        {"short string longer than the payload", hex("0014 0028 0194 20 41"), CodecErrc::Truncated},
        {"table size beyond the payload", hex("003c 0014 0000 00 00 00 ffffffff"), CodecErrc::Truncated},
        {"unknown field type", hex("0032 000a 0000 00 00 00000003 01 61 5a"), CodecErrc::UnknownFieldType},
        {"trailing bytes", withTrailing, CodecErrc::TrailingBytes},
        {"nesting too deep", deep, CodecErrc::NestingTooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded<Method> decoded = decodeMethod(c.payload);
        // An ASSERT, because the next line reads the error, which a successful result would not
        // have.
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error().code, c.code) << decoded.error().message;
    }
    // Class 40 instead of 60: content headers are accepted for the basic class.
    EXPECT_FALSE(decodeContentHeader(hex("0028 0000 0000000000000000 0000")).ok());
    // The lowest flag bit announces a further word of flags, and none follows.
    EXPECT_EQ(decodeContentHeader(hex("003c 0000 0000000000000000 0001")).error().code,
              CodecErrc::BadContentHeader);
    // The top bit says a content type is present; its length byte promises five characters and one
    // is there.
    EXPECT_EQ(decodeContentHeader(hex("003c 0000 0000000000000000 8000 05 61")).error().code,
              CodecErrc::Truncated);
}

// A short string has a single byte for its length, so 255 is the most it can state and 256 would
// wrap to 0. Both sides of that border are tried, with the refusal coming as an exception rather
// than as a cut string.
TEST(MethodCodec, RefusesToEncodeAShortStringOver255Bytes) {
    method::BasicPublish m;
    m.routingKey = std::string(256, 'k');
    EXPECT_THROW(encodeMethod(m), CodecException);
    m.routingKey = std::string(255, 'k');
    EXPECT_NO_THROW(encodeMethod(m));
}

}  // namespace
}  // namespace qx::amqp
