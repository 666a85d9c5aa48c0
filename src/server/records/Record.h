#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/utils/StringUtil.h"

// Records from the server: each record declares its fields once, in a static
// fields() that names the JSON key of every member; the member's initialiser is
// its value in a new record.
//
//     struct StreamContract {
//         std::string streamName;
//         std::int32_t index = 0;
//         double amount = std::numeric_limits<double>::quiet_NaN();
//         static constexpr auto fields() {
//             using R = StreamContract;
//             return std::tuple{records::field("streamName", &R::streamName),
//                               records::field("index", &R::index),
//                               records::field("amount", &R::amount).mayBeAbsent()};
//         }
//     };
//
// Members may be bool, integers, reals, std::string, nlohmann::json (taken as it
// is), records, std::optional, std::vector and std::map<std::string, …> of these.
//
// The reading rules, one set for every record. Decoding never throws; each
// problem is noted in the report under its path.
// - Absent key or null: the member stays as it is; noted unless the member is a
//   std::optional or its field is marked mayBeAbsent() (a key that a partial
//   push may leave out).
// - A value of the wrong kind: the member stays as it is; noted. A field marked
//   refusesOtherKinds() refuses its record instead.
// - A fraction in an integer member is cut towards zero.
// - A number an integer member cannot hold (a negative in an unsigned member, one
//   beyond its range) refuses the record that holds it: any stand-in would change
//   what the record says (-1 read as seat 0, or as the first code).
// - A refused record, and a list or map element that cannot be read, is left out
//   where it stands: an element is dropped, a std::optional member stays as it
//   was, a plain record member refuses its own record in turn.
// - At the top level, a value of the wrong kind or a refused record fails the
//   whole value.
// std::optional members that hold nothing are left out when a record is written.
namespace qx::server::records {

template <class R, class M>
struct Field {
    std::string_view key;
    M R::*member;
    bool optionalKey = false;  // absent is no problem
    bool strictKind = false;   // a value of another kind refuses the record

    // The key may be left out (a partial push): absent keeps the member as it is, silently.
    constexpr Field mayBeAbsent() const { return Field{key, member, true, strictKind}; }
    // A value of another kind refuses the record instead of keeping the member, for
    // a key whose kept value would say something else (a guid 42 read as no guid).
    constexpr Field refusesOtherKinds() const { return Field{key, member, optionalKey, true}; }
};

template <class R, class M>
constexpr Field<R, M> field(std::string_view key, M R::*member) {
    return Field<R, M>{key, member};
}

template <class T>
concept Record = requires {
    T::fields();
};

// What went wrong while one value was read: the problems, by path.
struct DecodeReport {
    static constexpr std::size_t kMaxProblems = 20;

    std::vector<std::string> problems;
    std::size_t dropped = 0;  // problems past kMaxProblems, only counted
    bool failed = false;      // the value as a whole could not be read

    bool clean() const { return problems.empty() && !failed; }
    void add(const std::string& path, std::string_view what) {
        if (problems.size() < kMaxProblems) {
            problems.push_back((path.empty() ? std::string("(value)") : path) + ": " + std::string(what));
        } else {
            ++dropped;
        }
    }
    // "a: missing; b.c: expected a number, got string" and the count of the rest.
    std::string summary() const {
        std::string out;
        for (const auto& p : problems) {
            if (!out.empty()) {
                out += "; ";
            }
            out += p;
        }
        if (dropped > 0) {
            out += "; and " + std::to_string(dropped) + " more";
        }
        return out;
    }
};

// How one value was read.
enum class Read {
    Done,     // the value holds what the JSON said
    Kept,     // the JSON was of another kind: the value is as it was
    Refused,  // the JSON held a number the value cannot hold: its entry is refused
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class V>
struct ElementOf {
    using type = typename V::value_type;
};
template <class T, class C, class A>
struct ElementOf<std::map<std::string, T, C, A>> {
    using type = T;
};

inline std::string kindOf(const nlohmann::json& j) {
    return j.type_name();
}

inline std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

inline Read kept(DecodeReport& report, const std::string& path, std::string_view expected,
                 const nlohmann::json& j) {
    report.add(path, "expected " + std::string(expected) + ", got " + kindOf(j));
    return Read::Kept;
}

inline Read refused(DecodeReport& report, const std::string& path, const nlohmann::json& j) {
    report.add(path, "out of range: " + StringUtil::numberText(j.get<double>()));
    return Read::Refused;
}

// An integer of type V from any JSON number: a fraction is cut towards zero, a
// value outside V's range (a negative for an unsigned V) is refused.
template <class V>
Read readInteger(const nlohmann::json& j, V& value, DecodeReport& report, const std::string& path) {
    using Limits = std::numeric_limits<V>;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) {
            return refused(report, path, j);
        }
        value = static_cast<V>(u);
        return Read::Done;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        const bool fits = std::is_signed_v<V> ? i >= static_cast<std::int64_t>(Limits::min()) &&
                                                    i <= static_cast<std::int64_t>(Limits::max())
                                              : i >= 0 && static_cast<std::uint64_t>(i) <= Limits::max();
        if (!fits) {
            return refused(report, path, j);
        }
        value = static_cast<V>(i);
        return Read::Done;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        const double cut = std::trunc(d);
        // max() + 1 is a power of two, exact as a double, where max() may not be.
        const double above = static_cast<double>(Limits::max() / 2 + 1) * 2;
        if (!std::isfinite(d) || (!std::is_signed_v<V> && d < 0) ||
            cut < static_cast<double>(Limits::min()) || cut >= above) {
            return refused(report, path, j);
        }
        value = static_cast<V>(cut);
        return Read::Done;
    }
    return kept(report, path, "an integer", j);
}

}  // namespace detail

// Reads json into value by the rules above; the report says what went wrong.
// On Kept the value is as it was; on Refused a record may be partly read.
template <class T>
Read readValue(const nlohmann::json& j, T& value, DecodeReport& report, const std::string& path);

template <class T>
Read readValue(const nlohmann::json& j, T& value, DecodeReport& report, const std::string& path) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, nlohmann::json>) {
        value = j;
        return Read::Done;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) {
            return detail::kept(report, path, "a boolean", j);
        }
        value = j.get<bool>();
        return Read::Done;
    } else if constexpr (std::is_integral_v<V>) {
        return detail::readInteger(j, value, report, path);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) {
            return detail::kept(report, path, "a number", j);
        }
        value = j.get<V>();
        return Read::Done;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) {
            return detail::kept(report, path, "a string", j);
        }
        value = j.get_ref<const std::string&>();
        return Read::Done;
    } else if constexpr (detail::IsOptional<V>::value) {
        if (j.is_null()) {
            value.reset();
            return Read::Done;
        }
        typename V::value_type inner{};
        const Read read = readValue(j, inner, report, path);
        if (read == Read::Done) {
            value = std::move(inner);
        } else if (read == Read::Refused) {
            report.add(path, "left out");
        }
        // A refused entry ends here: the optional stays as it was.
        return read == Read::Done ? Read::Done : Read::Kept;
    } else if constexpr (detail::IsVector<V>::value || detail::IsStringMap<V>::value) {
        constexpr bool isList = detail::IsVector<V>::value;
        if (isList ? !j.is_array() : !j.is_object()) {
            return detail::kept(report, path, isList ? "an array" : "an object", j);
        }
        V out;
        std::size_t index = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++index) {
            std::string itemPath;
            if constexpr (isList) {
                itemPath = path + "[" + std::to_string(index) + "]";
            } else {
                itemPath = detail::join(path, it.key());
            }
            // An element has no default to fall back on: one that cannot be read is dropped.
            typename detail::ElementOf<V>::type item{};
            if (readValue(it.value(), item, report, itemPath) != Read::Done) {
                report.add(itemPath, "left out");
                continue;
            }
            if constexpr (isList) {
                out.push_back(std::move(item));
            } else {
                out.emplace(it.key(), std::move(item));
            }
        }
        value = std::move(out);
        return Read::Done;
    } else if constexpr (Record<V>) {
        if (!j.is_object()) {
            return detail::kept(report, path, "an object", j);
        }
        // A refused record is dropped by whoever holds it (or fails the whole
        // value), so the fields read before the refusal need no undoing.
        bool refused = false;
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& f) {
                        if (refused) {
                            return;
                        }
                        using M = std::remove_cvref_t<decltype(value.*(f.member))>;
                        const std::string fieldPath = detail::join(path, f.key);
                        const auto it = j.find(f.key);
                        if (it == j.end() || it->is_null()) {
                            if (!detail::IsOptional<M>::value && !f.optionalKey) {
                                report.add(fieldPath, it == j.end() ? "missing" : "null");
                            }
                            return;
                        }
                        const Read read = readValue(*it, value.*(f.member), report, fieldPath);
                        refused = read == Read::Refused || (read == Read::Kept && f.strictKind);
                    }(fields),
                    ...);
            },
            V::fields());
        return refused ? Read::Refused : Read::Done;
    } else {
        static_assert(sizeof(V) == 0, "this member type cannot be read from the server's JSON");
    }
}

// Reads a whole value (a reply or push body). False, with report.failed set,
// when the top level is not of the value's kind or is refused; value is then
// not to be used.
template <class T>
bool decodeInto(const nlohmann::json& j, T& value, DecodeReport& report) {
    if (readValue(j, value, report, {}) != Read::Done) {
        report.failed = true;
        return false;
    }
    return true;
}

// A new value read from json, or nothing when decodeInto fails.
template <class T>
std::optional<T> decode(const nlohmann::json& j, DecodeReport& report) {
    T value{};
    if (!decodeInto(j, value, report)) {
        return std::nullopt;
    }
    return value;
}

template <class T>
nlohmann::json writeValue(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, nlohmann::json>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> ||
                         std::is_same_v<V, std::string>) {
        return nlohmann::json(value);
    } else if constexpr (detail::IsOptional<V>::value) {
        return value ? writeValue(*value) : nlohmann::json(nullptr);
    } else if constexpr (detail::IsVector<V>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) {
            out.push_back(writeValue(item));
        }
        return out;
    } else if constexpr (detail::IsStringMap<V>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value) {
            out[key] = writeValue(item);
        }
        return out;
    } else if constexpr (Record<V>) {
        nlohmann::json out = nlohmann::json::object();
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& f) {
                        using M = std::remove_cvref_t<decltype(value.*(f.member))>;
                        if constexpr (detail::IsOptional<M>::value) {
                            if (!(value.*(f.member))) {
                                return;
                            }
                        }
                        out[std::string(f.key)] = writeValue(value.*(f.member));
                    }(fields),
                    ...);
            },
            V::fields());
        return out;
    } else {
        static_assert(sizeof(V) == 0, "this member type cannot be written as JSON");
    }
}

// A record as its JSON object, as request bodies carry it.
template <Record T>
nlohmann::json toJson(const T& record) {
    return writeValue(record);
}

}  // namespace qx::server::records

// Records convert with nlohmann's own calls too (json j = record; log lines).
// j.get<T>() reads leniently, as the server's bodies are read.
namespace nlohmann {
template <qx::server::records::Record T>
struct adl_serializer<T, void> {
    static void to_json(json& j, const T& value) { j = qx::server::records::writeValue(value); }
    static void from_json(const json& j, T& value) {
        qx::server::records::DecodeReport report;
        qx::server::records::decodeInto(j, value, report);
    }
};
}  // namespace nlohmann
