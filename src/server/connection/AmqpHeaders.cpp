/*
 * Converts message headers to broker field tables and back by walking the values recursively.
 * toFieldTable runs toField on each header; fromFieldTable starts fromField at depth 0, which
 * calls itself for arrays and goes through fromTable for nested tables. The two directions are not
 * exact mirrors: text is trimmed coming in, and timestamps, decimals and byte arrays arrive as
 * plain numbers or text, so a round trip can change a value's type.
 */
#include "server/connection/AmqpHeaders.h"

#include <cstdint>
#include <limits>

#include "core/utils/StringUtil.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {

namespace {

amqp::FieldValue toField(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return amqp::FieldValue(value.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return amqp::FieldValue(value.get<bool>());
        case nlohmann::json::value_t::number_integer: {
            const auto i = value.get<std::int64_t>();
            // The narrow type is used whenever the value fits: 5 goes as 32-bit, 3000000000 as
            // 64-bit.
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max()) {
                return amqp::FieldValue(static_cast<std::int32_t>(i));
            }
            return amqp::FieldValue(i);
        }
        case nlohmann::json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return amqp::FieldValue(static_cast<std::int32_t>(u));
            }
            // Above the signed 64-bit maximum the value is capped at 9223372036854775807, since a
            // plain cast would turn it negative.
            return amqp::FieldValue(static_cast<std::int64_t>(std::min<std::uint64_t>(
                u, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))));
        }
        case nlohmann::json::value_t::number_float:
            return amqp::FieldValue(value.get<double>());
        case nlohmann::json::value_t::array: {
            amqp::FieldArray array;
            for (const auto& item : value) {
                array.push_back(toField(item));
            }
            return amqp::FieldValue(std::move(array));
        }
        case nlohmann::json::value_t::object: {
            amqp::FieldTable table;
            for (auto it = value.begin(); it != value.end(); ++it) {
                table.set(it.key(), toField(it.value()));
            }
            return amqp::FieldValue(std::move(table));
        }
        // JSON null ends here, and so do binary and discarded values.
        default:
            return amqp::FieldValue(amqp::Void{});
    }
}

nlohmann::json fromField(const amqp::FieldValue& field, int depth);

nlohmann::json fromTable(const amqp::FieldTable& table, int depth) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : table) {
        // Names that become equal after printable share one key, and the later value wins.
        out[JSONSerializer::printable(name)] = fromField(value, depth + 1);
    }
    return out;
}

nlohmann::json fromField(const amqp::FieldValue& field, int depth) {
    // Bounds the recursion on incoming data: each array or table level adds one, and anything
    // deeper than kMaxNesting becomes null instead of going further down the stack.
    if (depth > amqp::codec::kMaxNesting) {
        return nullptr;
    }
    if (const auto* text = field.get<std::string>()) {
        return StringUtil::trim(JSONSerializer::printable(*text));
    }
    // Tests whether the field holds an integer, not its value, so 0 is returned here as 0.
    if (const auto integer = field.toInteger()) {
        return *integer;
    }
    if (const auto* b = field.get<bool>()) {
        return *b;
    }
    if (const auto* f = field.get<float>()) {
        return static_cast<double>(*f);
    }
    if (const auto* d = field.get<double>()) {
        return *d;
    }
    if (const auto* t = field.get<amqp::Timestamp>()) {
        return t->seconds;
    }
    if (const auto* dec = field.get<amqp::Decimal>()) {
        // Moves the decimal point by scale places: value 12345 with scale 2 gives 1234.5, then
        // 123.45.
        double v = dec->value;
        for (int i = 0; i < dec->scale; ++i) {
            v /= 10;
        }
        return v;
    }
    if (const auto* bytes = field.get<amqp::ByteArray>()) {
        // Unlike long strings, byte arrays keep their surrounding blanks.
        return JSONSerializer::printable(bytes->bytes);
    }
    if (const auto* array = field.get<amqp::FieldArray>()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : *array) {
            out.push_back(fromField(item, depth + 1));
        }
        return out;
    }
    if (const auto* table = field.get<amqp::FieldTable>()) {
        return fromTable(*table, depth);
    }
    return nullptr;
}

}  // namespace

amqp::FieldTable toFieldTable(const Headers& headers) {
    amqp::FieldTable table;
    for (const auto& [name, value] : headers.getHeaders()) {
        table.set(name, toField(value));
    }
    return table;
}

Headers fromFieldTable(const amqp::FieldTable& table) {
    Headers headers;
    for (const auto& [name, value] : table) {
        headers.addHeader(JSONSerializer::printable(name), fromField(value, 0));
    }
    return headers;
}

}  // namespace qx::server
