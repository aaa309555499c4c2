#include "platform/db/value.h"

#include "platform/db/error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace trelvanto::db {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::int64_t RoundHalfEven(double d) {
    if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18)
        throw Error(err::Overflow, "Estouro: o valor não cabe num número inteiro.");
    return static_cast<std::int64_t>(std::nearbyint(d));  // the default mode rounds half to even
}
}  // namespace

bool Value::ParseNumber(std::string_view text, double& out, bool& integral, std::int64_t& whole) {
    text = Trim(text);
    if (text.empty()) return false;
    std::string_view t = text;
    if (t.front() == '+') t.remove_prefix(1);
    // Whole numbers first, so that large codes keep every digit.
    {
        std::int64_t w = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
        if (ec == std::errc() && p == t.data() + t.size()) {
            integral = true;
            whole = w;
            out = static_cast<double>(w);
            return true;
        }
    }
    double d = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::general);
    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(d)) return false;
    integral = false;
    out = d;
    return true;
}

Value Value::Date(int year, int month, int day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return Value(std::string(buf));
}

Value Value::DateTime(int year, int month, int day, int hour, int minute, int second) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return Value(std::string(buf));
}

std::int64_t Value::AsLong() const {
    switch (v_.index()) {
    case 0: return 0;
    case 1: return std::get<1>(v_);
    case 2: return RoundHalfEven(std::get<2>(v_));
    default: {
        double d;
        bool integral;
        std::int64_t w;
        if (!ParseNumber(std::get<3>(v_), d, integral, w))
            throw Error(err::ConversionError,
                        "Erro de conversão: o texto \"" + std::get<3>(v_) + "\" não é um número.");
        return integral ? w : RoundHalfEven(d);
    }
    }
}

std::int32_t Value::AsInt() const {
    const std::int64_t v = AsLong();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw Error(err::Overflow, "Estouro: o valor não cabe num número inteiro de 32 bits.");
    return static_cast<std::int32_t>(v);
}

double Value::AsDouble() const {
    switch (v_.index()) {
    case 0: return 0.0;
    case 1: return static_cast<double>(std::get<1>(v_));
    case 2: return std::get<2>(v_);
    default: {
        double d;
        bool integral;
        std::int64_t w;
        if (!ParseNumber(std::get<3>(v_), d, integral, w))
            throw Error(err::ConversionError,
                        "Erro de conversão: o texto \"" + std::get<3>(v_) + "\" não é um número.");
        return d;
    }
    }
}

std::string Value::AsText() const {
    switch (v_.index()) {
    case 0: return {};
    case 1: return std::to_string(std::get<1>(v_));
    case 2: {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, std::get<2>(v_));
        return ec == std::errc() ? std::string(buf, p) : std::string();
    }
    default: return std::get<3>(v_);
    }
}

bool Value::AsBool() const {
    switch (v_.index()) {
    case 0: return false;
    case 1: return std::get<1>(v_) != 0;
    case 2: return std::get<2>(v_) != 0.0;
    default: {
        const std::string_view t = Trim(std::get<3>(v_));
        if (t.empty()) return false;
        double d;
        bool integral;
        std::int64_t w;
        if (ParseNumber(t, d, integral, w)) return d != 0.0;
        if (t.size() == 5) {
            std::string l(t);
            for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (l == "false") return false;
        }
        return true;
    }
    }
}

Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

}  // namespace trelvanto::db
