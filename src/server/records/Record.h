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

// Records from the server: each record declares its fields once, in a static
// fields() that names the JSON key of every member; the member's initialiser is
// the value it keeps when the key is absent or holds the wrong kind of value.
//
//     struct StreamContract {
//         std::string streamName;
//         std::int32_t index = 0;
//         double amount = std::numeric_limits<double>::quiet_NaN();
//         static constexpr auto fields() {
//             using R = StreamContract;
//             return std::tuple{records::field("streamName", &R::streamName),
//                               records::field("index", &R::index), records::field("amount", &R::amount)};
//         }
//     };
//
// Decoding never throws on bad input: every mismatch is noted in the report and
// the field keeps its default. Members may be bool, integers, reals, std::string,
// nlohmann::json (taken as it is), records, std::optional, std::vector and
// std::map<std::string, …> of these. std::optional members that hold nothing
// are left out when a record is written.
namespace qx::server::records {

template <class R, class M>
struct Field {
    std::string_view key;
    M R::*member;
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

inline std::string kindOf(const nlohmann::json& j) {
    return j.type_name();
}

inline std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

}  // namespace detail

// Reads json into value; returns false (value unchanged) when json is not of
// the value's kind. Nested problems are reported and defaulted, not failed.
template <class T>
bool readValue(const nlohmann::json& j, T& value, DecodeReport& report, const std::string& path);

template <class T>
bool readValue(const nlohmann::json& j, T& value, DecodeReport& report, const std::string& path) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, nlohmann::json>) {
        value = j;
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) {
            report.add(path, "expected a boolean, got " + detail::kindOf(j));
            return false;
        }
        value = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            if (j.is_number_unsigned()) {
                const auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) {
                    report.add(path, "integer out of range");
                    return false;
                }
                value = static_cast<V>(u);
                return true;
            }
            const auto i = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<V>) {
                if (i < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<V>::max())) {
                    report.add(path, "integer out of range");
                    return false;
                }
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<V>::max()) {
                    report.add(path, "integer out of range");
                    return false;
                }
            }
            value = static_cast<V>(i);
            return true;
        }
        if (j.is_number_float()) {
            // The server writes some counters as 3.0.
            const double d = j.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d &&
                d >= static_cast<double>(std::numeric_limits<V>::min()) &&
                d <= static_cast<double>(std::numeric_limits<V>::max())) {
                value = static_cast<V>(d);
                return true;
            }
            report.add(path, "expected an integer, got a fraction");
            return false;
        }
        report.add(path, "expected an integer, got " + detail::kindOf(j));
        return false;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) {
            report.add(path, "expected a number, got " + detail::kindOf(j));
            return false;
        }
        value = j.get<V>();
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) {
            report.add(path, "expected a string, got " + detail::kindOf(j));
            return false;
        }
        value = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsOptional<V>::value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        typename V::value_type inner{};
        if (!readValue(j, inner, report, path)) {
            return false;
        }
        value = std::move(inner);
        return true;
    } else if constexpr (detail::IsVector<V>::value) {
        if (!j.is_array()) {
            report.add(path, "expected an array, got " + detail::kindOf(j));
            return false;
        }
        V out;
        out.reserve(j.size());
        std::size_t index = 0;
        for (const auto& element : j) {
            typename V::value_type item{};
            readValue(element, item, report, path + "[" + std::to_string(index++) + "]");
            out.push_back(std::move(item));
        }
        value = std::move(out);
        return true;
    } else if constexpr (detail::IsStringMap<V>::value) {
        if (!j.is_object()) {
            report.add(path, "expected an object, got " + detail::kindOf(j));
            return false;
        }
        V out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename V::mapped_type item{};
            readValue(it.value(), item, report, detail::join(path, it.key()));
            out.emplace(it.key(), std::move(item));
        }
        value = std::move(out);
        return true;
    } else if constexpr (Record<V>) {
        if (!j.is_object()) {
            report.add(path, "expected an object, got " + detail::kindOf(j));
            return false;
        }
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& f) {
                        using M = std::remove_cvref_t<decltype(value.*(f.member))>;
                        const std::string fieldPath = detail::join(path, f.key);
                        const auto it = j.find(f.key);
                        if (it == j.end() || it->is_null()) {
                            // An optional member that is absent is no problem.
                            if constexpr (!detail::IsOptional<M>::value) {
                                report.add(fieldPath, it == j.end() ? "missing" : "null");
                            }
                            return;
                        }
                        M read = value.*(f.member);
                        if (readValue(*it, read, report, fieldPath)) {
                            value.*(f.member) = std::move(read);
                        }
                    }(fields),
                    ...);
            },
            V::fields());
        return true;
    } else {
        static_assert(sizeof(V) == 0, "this member type cannot be read from the server's JSON");
    }
}

// Reads a whole value (a reply or push body). False, with report.failed set,
// when the top level is not of the value's kind.
template <class T>
bool decodeInto(const nlohmann::json& j, T& value, DecodeReport& report) {
    if (!readValue(j, value, report, {})) {
        report.failed = true;
        return false;
    }
    return true;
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
