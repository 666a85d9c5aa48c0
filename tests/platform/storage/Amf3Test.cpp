/*
 * Checks the AMF3 encoder and decoder against fixed byte sequences. The golden cases run both
 * ways: a value has to encode to exactly these bytes, and the bytes have to decode to an equal
 * value. Objects take a longer path: the registry finds a maker by the alias in the bytes, and the
 * new object then reads its own fields. Input that cannot be read has to end in DecodeError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/Amf3.h"

namespace qx::storage {
namespace {

// Takes ints so that the lists can mix numbers and character literals without narrowing errors;
// each value is cut to 8 bits.
Bytes hex(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// A small externalisable class: an int and a text in its own form.
class Marker final : public IExternalizable {
public:
    std::int32_t id = 0;
    std::string label;

    std::string externalAlias() const override { return "Mk"; }
    // The fields carry no names in the stream, so readExternal has to read them in exactly this
    // order.
    void writeExternal(DataOutput& out) const override {
        out.writeInt(id);
        out.writeUTF(label);
    }
    void readExternal(DataInput& in) override {
        id = in.readInt();
        label = in.readUTF();
    }
};

Amf3ClassRegistry registry() {
    Amf3ClassRegistry classes;
    // The alias has to equal Marker's externalAlias, or objects it wrote would not find their
    // maker.
    classes.registerClass("Mk", [] { return std::make_shared<Marker>(); });
    return classes;
}

struct Golden {
    const char* name;
    Amf3Value value;
    Bytes bytes;
};

TEST(Amf3, ScalarsAndTextsEncodeToTheirGoldenBytesAndBack) {
    // Integers follow marker 0x04 in groups of 7 bits, highest first, and the top bit says that
    // another byte follows: 128 is the groups 1 and 0, hence 0x81 0x00. A fourth byte holds a full
    // 8 bits, which makes 29 in all. Texts follow marker 0x06 with twice their length in bytes
    // plus one: "de" gives 2 * 2 + 1 = 5, and three Cyrillic letters are 6 bytes and give 0x0D.
    const std::vector<Golden> cases = {
        {"undefined", Amf3Undefined{}, hex({0x00})},
        {"null", Amf3Null{}, hex({0x01})},
        {"false", false, hex({0x02})},
        {"true", true, hex({0x03})},
        {"integer 0", 0, hex({0x04, 0x00})},
        {"integer 127 (one byte)", 127, hex({0x04, 0x7F})},
        {"integer 128 (two bytes)", 128, hex({0x04, 0x81, 0x00})},
        {"integer 16383", 16383, hex({0x04, 0xFF, 0x7F})},
        {"integer 16384 (three bytes)", 16384, hex({0x04, 0x81, 0x80, 0x00})},
        {"integer 2097151", 2097151, hex({0x04, 0xFF, 0xFF, 0x7F})},
        {"integer 2097152 (four bytes)", 2097152, hex({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {"largest integer", kAmf3IntMax, hex({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {"integer -1", -1, hex({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"smallest integer", kAmf3IntMin, hex({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {"double 0.5", 0.5, hex({0x05, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"double -1.5", -1.5, hex({0x05, 0xBF, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"epoch milliseconds", 1700000000000.0, hex({0x05, 0x42, 0x78, 0xBC, 0xFE, 0x56, 0x80, 0x00, 0x00})},
        {"empty text", std::string(), hex({0x06, 0x01})},
        {"text de", std::string("de"), hex({0x06, 0x05, 0x64, 0x65})},
        {"Cyrillic text", std::string("\xD0\x9F\xD1\x80\xD0\xB8"),
         hex({0x06, 0x0D, 0xD0, 0x9F, 0xD1, 0x80, 0xD0, 0xB8})},
        {"text with a character beyond the BMP", std::string("a\xF0\x9F\x82\xA1"),
         hex({0x06, 0x0B, 0x61, 0xF0, 0x9F, 0x82, 0xA1})},
    };
    const auto classes = registry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeAmf3(c.value), c.bytes);
        EXPECT_EQ(decodeAmf3(c.bytes, classes), c.value);
    }
}

TEST(Amf3, IntegersOutsideTwentyNineBitsGoAsDoubles) {
    const auto classes = registry();
    // One step past either end already takes the double form of a marker and 8 bytes. Nothing in
    // the bytes tells that it was an integer, so it comes back as a double.
    for (const std::int32_t v :
         {kAmf3IntMax + 1, kAmf3IntMin - 1, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(v);
        const Bytes bytes = encodeAmf3(v);
        ASSERT_EQ(bytes.size(), 9u);
        EXPECT_EQ(bytes[0], 0x05);
        EXPECT_EQ(decodeAmf3(bytes, classes), Amf3Value(static_cast<double>(v)));
    }
    // This is 2^28: the exponent field is 1023 + 28 = 0x41B and the mantissa is zero, hence 0x41
    // 0xB0 and zeros.
    EXPECT_EQ(encodeAmf3(268435456), hex({0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(Amf3, ExternalisableObjectCarriesItsAliasThenItsOwnForm) {
    auto marker = std::make_shared<Marker>();
    marker->id = 258;
    marker->label = "\xC3\xBC";  // ü
    // 0x0A marks an object, 0x07 announces an externalisable class described in place, and 0x05 is
    // the length of "Mk". Marker's own form follows: 258 as four big-endian bytes, then a 16-bit
    // length of 2 and the two bytes of the text.
    const Bytes golden = hex({0x0A, 0x07, 0x05, 'M', 'k', 0x00, 0x00, 0x01, 0x02, 0x00, 0x02, 0xC3, 0xBC});
    EXPECT_EQ(encodeAmf3(std::shared_ptr<IExternalizable>(marker)), golden);

    const auto decoded = decodeAmf3(golden, registry());
    const auto* object = std::get_if<std::shared_ptr<IExternalizable>>(&decoded);
    ASSERT_TRUE(object);
    // The decoder hands back the interface, so the cast shows that the registered maker built the
    // object.
    const auto* back = dynamic_cast<const Marker*>(object->get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 258);
    EXPECT_EQ(back->label, "\xC3\xBC");
}

TEST(Amf3, UnreadableBytesAreRefused) {
    // Arrays, dates and dynamic objects are regular AMF3, but this decoder refuses them. In the
    // text case 0x09 promises 4 bytes and 2 follow. 0xC0 0xAF spells '/' in two bytes, which UTF-8
    // forbids because one is enough.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"array marker", hex({0x09, 0x01, 0x01})},
        {"date marker", hex({0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"truncated double", hex({0x05, 0x3F, 0xE0})},
        {"truncated integer", hex({0x04, 0x81})},
        {"text longer than the data", hex({0x06, 0x09, 'a', 'b'})},
        {"text that is not UTF-8", hex({0x06, 0x05, 0xC3, 0x28})},
        {"overlong UTF-8", hex({0x06, 0x05, 0xC0, 0xAF})},
        {"string reference with no strings", hex({0x06, 0x00})},
        {"object of an unregistered class", hex({0x0A, 0x07, 0x05, 'Z', 'z'})},
        {"dynamic object", hex({0x0A, 0x0B, 0x01, 0x01})},
        {"object reference", hex({0x0A, 0x00})},
        {"traits reference out of range", hex({0x0A, 0x01})},
        {"object whose form is cut short", hex({0x0A, 0x07, 0x05, 'M', 'k', 0x00, 0x00})},
    };
    const auto classes = registry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decodeAmf3(c.bytes, classes), DecodeError);
    }
}

TEST(Amf3, TextLongerThanSixteenBitsIsRefusedByTheDataForm) {
    DataOutput out;
    // The length goes in front as 16 bits, so 65535 bytes are the most that fit. 70000 would wrap
    // round to 4464, and so it has to throw.
    EXPECT_THROW(out.writeUTF(std::string(70000, 'x')), std::length_error);
    EXPECT_NO_THROW(out.writeUTF(std::string(65535, 'x')));
}

}  // namespace
}  // namespace qx::storage
