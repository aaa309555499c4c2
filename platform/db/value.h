#pragma once
// One field value: Null, a whole number, a floating-point number or UTF-8 text. Reading a Null
// as a number gives 0 and as text gives "" (the forms read optional numeric fields that way).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace trelvanto::db {

class Value {
public:
    enum class Type { Null, Integer, Double, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    // A yes/no value: true is stored as -1, like every flag of the program.
    Value(bool b) : v_(std::int64_t{b ? -1 : 0}) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T v) : v_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    Value(T v) : v_(static_cast<double>(v)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    // Any string type that converts itself to UTF-8 (QString among them) is accepted as text,
    // so Qt forms pass their texts without this library depending on Qt.
    template <class S>
        requires requires(const S& s) {
            { s.toStdString() } -> std::convertible_to<std::string>;
        }
    Value(const S& s) : v_(std::string(s.toStdString())) {}

    // A calendar date as stored in DATETIME fields: "YYYY-MM-DD".
    static Value Date(int year, int month, int day);
    // A date and time: "YYYY-MM-DD HH:MM:SS".
    static Value DateTime(int year, int month, int day, int hour, int minute, int second);

    Type type() const { return static_cast<Type>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }
    bool IsNumber() const { return v_.index() == 1 || v_.index() == 2; }

    // Whole number; Null -> 0, a double is rounded half to even, a text must hold a number.
    std::int64_t AsLong() const;
    // The same, checked to fit 32 bits (error 6 otherwise).
    std::int32_t AsInt() const;
    double AsDouble() const;      // Null -> 0; text must hold a number (error 3421 otherwise)
    std::string AsText() const;   // Null -> ""; numbers in the shortest exact form, "." decimal
    bool AsBool() const;          // non-zero (and non-empty, non-"0" text) is true
    std::int16_t AsFlag() const { return AsBool() ? -1 : 0; }

    // Exact equality of type and content (tests and bookkeeping; not the database's comparison).
    bool operator==(const Value& o) const { return v_ == o.v_; }

    // Parses a whole text as a number (blanks around it allowed, "." decimal); false when it
    // is not one.
    static bool ParseNumber(std::string_view text, double& out, bool& integral, std::int64_t& whole);

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

}  // namespace trelvanto::db
