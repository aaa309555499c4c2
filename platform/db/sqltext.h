#pragma once
// Small lexical helpers over SQL text (internal to the database layer).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvanto::db::sqltext {

struct Token {
    enum Kind { Word, Quoted, String, Number, Param, Symbol } kind;
    std::string_view text;  // as written (quotes and brackets included)
    std::size_t pos;
};

// Splits SQL text into tokens, skipping blanks and comments. Throws Error(3075) on an
// unterminated string or quoted name.
std::vector<Token> Tokenize(std::string_view sql);

// The identifier a Word or Quoted token names ([x], "x", `x` unwrapped).
std::string Identifier(const Token& t);

bool IsKeyword(const Token& t, std::string_view upper);

// Jet spellings that SQLite reads differently: bare TRUE/FALSE become -1/0 (the stored yes/no
// values; SQLite's TRUE is 1), a leading "DELETE *" becomes "DELETE", and "INSERT INTO T SELECT
// x AS F, ..." names T's fields F, ... (Jet matches them by name, SQLite by place).
std::string Adapt(std::string_view sql);

// True when `source` is a single (optionally bracketed) name rather than a statement.
bool IsTableName(std::string_view source);

// Where to insert a leading column into a plain SELECT (just after the SELECT keyword); empty
// when the statement is not a plain single-row-per-source-row SELECT (DISTINCT, GROUP BY,
// aggregates over the whole, UNION, WITH ...), which makes it read-only.
std::optional<std::size_t> SelectListStart(std::string_view sql);

// A SELECT taken apart so that a recordset can read the keys of its rows first and their values
// later: the FROM clause, the WHERE condition and the ORDER BY terms as written, and the tables
// the FROM clause names, in order.
struct SelectParts {
    std::string from;
    std::string where;    // empty when there is none
    std::string orderBy;  // empty when there is none
    std::vector<std::string> tables;
    // For each table after the first: how it is joined ("LEFT JOIN", "JOIN", ",", ...) and the
    // condition of its ON, as written (empty when there is none).
    std::vector<std::string> joins;
    std::vector<std::string> conditions;
};
// Empty unless the statement is a plain SELECT whose rows each come from one row of each table of
// its FROM clause, every table named once, by its own name (no alias, no schema, no subquery or
// table function in FROM), without DISTINCT, grouping, LIMIT, compound parts or ORDER BY terms
// that name result columns by number.
std::optional<SelectParts> SplitSelect(std::string_view sql);

// True when text after the first statement holds anything but blanks, comments and ';'.
bool HasTrailingStatement(std::string_view tail);

}  // namespace trelvanto::db::sqltext
