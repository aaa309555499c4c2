#pragma once
// Find criteria ("Nome = ?", "CodigoObra = 12 AND NomeViga = ?") compiled once and tested
// against rows held in memory (internal to the database layer).
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace trelvanto::db {

// The database's comparison of two values: numbers by value, texts in the database's order, a
// number against a text by value when the text holds a number. Empty when either is Null.
std::optional<int> CompareValues(const Value& a, const Value& b);

class Criteria {
public:
    // `resolve` maps a field name to its column index (-1 when unknown -> error 3070).
    Criteria(std::string_view text, const Params& params,
             const std::function<int(std::string_view)>& resolve);
    ~Criteria();
    bool Matches(const std::vector<Value>& row) const;
    // "Field = value" (either way round): the field's column and the value, so that a recordset
    // can look the value up instead of testing every row; empty for any other criteria.
    struct Equality {
        int column;
        Value value;
    };
    std::optional<Equality> AsEquality() const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace trelvanto::db
