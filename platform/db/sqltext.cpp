/*
 * Cuts SQL text into tokens with one lexer and answers every question about a statement from the
 * token list, so words inside quotes or comments are never taken for SQL. Each token keeps its
 * offset in the source, which lets the rewriting and splitting functions copy the untouched text
 * between tokens exactly as it was written. An unclosed quote throws from the lexer: Adapt lets
 * that error reach its caller, while the functions that only examine a text catch it and give
 * their cautious answer. None of them parses full SQL; a form they do not recognise is left alone
 * or refused.
 */
#include "platform/db/sqltext.h"

#include "platform/db/error.h"
#include "platform/db/internal.h"

#include <cctype>

namespace trelvanto::db::sqltext {

namespace {
// Bytes from 0x80 up count as letters, so a UTF-8 name with accents stays one token. The parameter
// is unsigned because std::isalpha is undefined for a negative char. A '$' may continue a word but
// not start one, since at the start it marks a parameter.
bool IsWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}
}  // namespace

// The order of the tests matters: comments go before operators, or "--" would become two minus
// symbols, and pairs go before single characters. Every branch moves i forward or throws, so the
// loop ends. "a<=1" gives the word a, the symbol <= and the number 1.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const std::size_t e = s.find("*/", i + 2);
            i = (e == std::string_view::npos) ? n : e + 2;
            continue;
        }
        const std::size_t start = i;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = (c == '[') ? ']' : static_cast<char>(c);
            ++i;
            for (;;) {
                if (i >= n)
                    throw Error(err::Syntax, "Erro de sintaxe: aspas ou colchetes sem fechamento em \"" +
                                                 std::string(s) + "\".");
                if (s[i] == close) {
                    // A doubled closing quote is a quote inside the text, so both characters are
                    // skipped and 'a''b' stays one token. Brackets have no such escape: the first
                    // ']' ends the name.
                    if (close != ']' && i + 1 < n && s[i + 1] == close) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            // The token keeps its quotes; Identifier takes them off. Only the single quote makes a
            // string, the other three marks make a name.
            out.push_back({c == '\'' ? Token::String : Token::Quoted, s.substr(start, i - start), start});
            continue;
        }
        if (IsWordStart(c)) {
            while (i < n && IsWordChar(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Token::Word, s.substr(start, i - start), start});
            continue;
        }
        if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            // Letters are taken along with the digits, so 0x1F and 1e-5 are each one token. A sign
            // belongs to the number only right after an e: 1-2 is three tokens. The first
            // character is a digit or a point, so s[i - 1] is read from the second one on.
            while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.' ||
                             ((s[i] == '+' || s[i] == '-') && (s[i - 1] == 'e' || s[i - 1] == 'E'))))
                ++i;
            out.push_back({Token::Number, s.substr(start, i - start), start});
            continue;
        }
        if (c == '?' || c == ':' || c == '@' || c == '$') {
            ++i;
            while (i < n && IsWordChar(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Token::Param, s.substr(start, i - start), start});
            continue;
        }
        // Two-character operators.
        if (i + 1 < n) {
            const std::string_view two = s.substr(i, 2);
            if (two == "<>" || two == "<=" || two == ">=" || two == "!=" || two == "==" || two == "||") {
                out.push_back({Token::Symbol, two, start});
                i += 2;
                continue;
            }
        }
        // Whatever no branch above took becomes a symbol of one byte, so an unknown character is
        // not refused here.
        out.push_back({Token::Symbol, s.substr(i, 1), start});
        ++i;
    }
    return out;
}

std::string Identifier(const Token& t) {
    if (t.kind == Token::Quoted && t.text.size() >= 2) {
        std::string_view in = t.text.substr(1, t.text.size() - 2);
        // 0 stands for a bracketed name, in which nothing is doubled. For the other marks the loop
        // keeps one quote of each doubled pair: "a""b" gives a"b.
        const char q = t.text.front() == '[' ? 0 : t.text.front();
        std::string out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            out += in[i];
            if (q && in[i] == q && i + 1 < in.size() && in[i + 1] == q) ++i;
        }
        return out;
    }
    return std::string(t.text);
}

// `upper` must already be in capitals, as only the token is converted. A quoted token is never a
// keyword, so a column written [From] cannot be mistaken for the clause.
bool IsKeyword(const Token& t, std::string_view upper) {
    return t.kind == Token::Word && Upper(t.text) == upper;
}

namespace {
// "INSERT INTO T SELECT a AS X, b AS Y FROM ..." fills T's fields X and Y: the Jet engine matches
// the selected columns to the table's fields by name, SQLite by place. Returns the field list to
// insert after the table name, or empty when the statement is not of that form or a column has
// no name of its own ("*", an expression without AS).
std::string InsertSelectFields(const std::vector<Token>& toks) {
    // A statement that already lists its fields has "(" in the fourth place instead of SELECT, and
    // so is left as it is.
    if (toks.size() < 5 || !IsKeyword(toks[0], "INSERT") || !IsKeyword(toks[1], "INTO") ||
        (toks[2].kind != Token::Word && toks[2].kind != Token::Quoted) || !IsKeyword(toks[3], "SELECT"))
        return {};
    std::vector<std::string> names;
    std::vector<const Token*> item;
    int depth = 0;
    // Names the selected column gathered in `item` and empties it for the next. It accepts "... AS
    // X", a lone X and T.X; anything else, such as a + 1 or T.*, makes the whole list fail, since
    // a partial field list would not match the number of selected columns.
    auto close = [&]() {
        const std::size_t n = item.size();
        if (n >= 2 && IsKeyword(*item[n - 2], "AS") &&
            (item[n - 1]->kind == Token::Word || item[n - 1]->kind == Token::Quoted)) {
            names.push_back(Identifier(*item[n - 1]));
        } else if ((n == 1 || (n == 3 && item[1]->kind == Token::Symbol && item[1]->text == ".")) &&
                   (item[n - 1]->kind == Token::Word || item[n - 1]->kind == Token::Quoted)) {
            names.push_back(Identifier(*item[n - 1]));
        } else {
            return false;
        }
        item.clear();
        return true;
    };
    // Commas and FROM count only outside parentheses: "f(a, b) AS X, c" gives the two names X and
    // c.
    for (std::size_t k = 4; k < toks.size(); ++k) {
        const Token& t = toks[k];
        if (t.kind == Token::Symbol && t.text == "(") ++depth;
        if (t.kind == Token::Symbol && t.text == ")") --depth;
        if (depth == 0 && IsKeyword(t, "DISTINCT") && k == 4) continue;
        if (depth == 0 && (IsKeyword(t, "FROM") || (t.kind == Token::Symbol && t.text == ";"))) {
            if (!close()) return {};
            break;
        }
        if (depth == 0 && t.kind == Token::Symbol && t.text == ",") {
            if (!close()) return {};
            continue;
        }
        item.push_back(&t);
    }
    // A SELECT without FROM ends with its last column still open; after a FROM or a semicolon
    // `item` is already empty.
    if (!item.empty() && !close()) return {};
    if (names.empty()) return {};
    // The names are quoted again with inner quotes doubled, so one with spaces or equal to a
    // keyword still reads as a name.
    std::string list = " (";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) list += ", ";
        list += "\"";
        for (char c : names[i]) list += c == '"' ? std::string("\"\"") : std::string(1, c);
        list += "\"";
    }
    return list + ")";
}
}  // namespace

std::string Adapt(std::string_view sql) {
    const std::vector<Token> toks = Tokenize(sql);
    std::string out;
    std::size_t copied = 0;
    // Copies the source from the last edit up to the token, then the new text. Edits must come in
    // rising position, because `copied` only moves forward and the length is an unsigned
    // difference; that is why the field list goes in before the loop.
    auto replace = [&](const Token& t, std::string_view with) {
        out.append(sql.substr(copied, t.pos - copied));
        out.append(with);
        copied = t.pos + t.text.size();
    };
    if (const std::string fields = InsertSelectFields(toks); !fields.empty())
        replace(toks[2], std::string(toks[2].text) + fields);
    for (std::size_t k = 0; k < toks.size(); ++k) {
        const Token& t = toks[k];
        // Jet accepts "DELETE * FROM T"; SQLite has no star there.
        if (k == 1 && IsKeyword(toks[0], "DELETE") && t.kind == Token::Symbol && t.text == "*") {
            replace(t, "");
            continue;
        }
        if (IsKeyword(t, "TRUE") || IsKeyword(t, "FALSE")) {
            const bool qualified = k > 0 && toks[k - 1].kind == Token::Symbol && toks[k - 1].text == ".";
            // After IS or IS NOT the word is SQLite's test of truth, which any nonzero value
            // passes; with a number in its place it would become a comparison with that one value.
            const bool afterIs = (k > 0 && IsKeyword(toks[k - 1], "IS")) ||
                                 (k > 1 && IsKeyword(toks[k - 1], "NOT") && IsKeyword(toks[k - 2], "IS"));
            // Jet's true is -1 while SQLite's TRUE is 1, so a comparison with a stored -1 would
            // fail. The parentheses keep the minus from joining one before it: x-TRUE becomes
            // x-(-1), where x--1 would start a comment.
            if (!qualified && !afterIs) replace(t, IsKeyword(t, "TRUE") ? "(-1)" : "0");
        }
    }
    out.append(sql.substr(copied));
    return out;
}

bool IsTableName(std::string_view source) {
    std::vector<Token> toks;
    try {
        toks = Tokenize(source);
    } catch (const Error&) {
        return false;
    }
    // One closing semicolon is allowed. After that, exactly one token must remain.
    if (toks.size() == 2 && toks[1].kind == Token::Symbol && toks[1].text == ";") toks.pop_back();
    if (toks.size() != 1) return false;
    // Quoting settles it: [Select] is a table, while the bare word SELECT begins a statement.
    if (toks[0].kind == Token::Quoted) return true;
    if (toks[0].kind != Token::Word) return false;
    static const char* const kVerbs[] = {"SELECT", "WITH", "VALUES", "PRAGMA", "TRANSFORM"};
    for (const char* v : kVerbs)
        if (IsKeyword(toks[0], v)) return false;
    return true;
}

// Gives the offset just after the word SELECT, 6 for "SELECT a FROM T", where text can be put
// ahead of the first column. Nothing is returned when a result row may not stand for a single
// source row, as with grouping, DISTINCT or a union.
std::optional<std::size_t> SelectListStart(std::string_view sql) {
    std::vector<Token> toks;
    try {
        toks = Tokenize(sql);
    } catch (const Error&) {
        return std::nullopt;
    }
    if (toks.empty() || !IsKeyword(toks[0], "SELECT")) return std::nullopt;
    if (toks.size() > 1 && (IsKeyword(toks[1], "DISTINCT") || IsKeyword(toks[1], "ALL"))) return std::nullopt;
    int depth = 0;
    for (std::size_t k = 1; k < toks.size(); ++k) {
        const Token& t = toks[k];
        if (t.kind == Token::Symbol && t.text == "(") ++depth;
        if (t.kind == Token::Symbol && t.text == ")") --depth;
        // The contents of parentheses are passed over, so a GROUP BY within a subquery does not
        // count against the outer statement.
        if (depth != 0) continue;
        static const char* const kReadOnly[] = {"GROUP", "UNION", "INTERSECT", "EXCEPT", "HAVING",
                                                "WINDOW", "DISTINCT"};
        for (const char* w : kReadOnly)
            if (IsKeyword(t, w)) return std::nullopt;
        // The name must be followed by "(", so a column merely called Count is accepted.
        if (t.kind == Token::Word && k + 1 < toks.size() && toks[k + 1].kind == Token::Symbol &&
            toks[k + 1].text == "(") {
            // Aggregates make one row of many.
            static const char* const kAggregates[] = {"COUNT", "SUM", "AVG", "MIN", "MAX", "TOTAL",
                                                      "GROUP_CONCAT"};
            for (const char* a : kAggregates)
                if (IsKeyword(t, a)) return std::nullopt;
        }
    }
    return toks[0].pos + toks[0].text.size();
}

namespace {
bool IsSymbol(const Token& t, std::string_view s) { return t.kind == Token::Symbol && t.text == s; }
bool IsJoinWord(const Token& t) {
    for (const char* w : {"LEFT", "RIGHT", "FULL", "INNER", "OUTER", "CROSS", "NATURAL", "JOIN"})
        if (IsKeyword(t, w)) return true;
    return false;
}
}  // namespace

// Works in two passes: the first finds FROM, WHERE and ORDER BY outside parentheses, the second
// reads the FROM clause as a small state machine. "SELECT * FROM A LEFT JOIN B ON A.x = B.x WHERE
// A.y > 1" gives tables A and B, one join "LEFT JOIN", its condition "A.x = B.x" and where "A.y >
// 1". Joins and conditions are one shorter than the tables: entry i belongs to table i + 1.
std::optional<SelectParts> SplitSelect(std::string_view sql) {
    std::vector<Token> toks;
    try {
        toks = Tokenize(sql);
    } catch (const Error&) {
        return std::nullopt;
    }
    while (!toks.empty() && IsSymbol(toks.back(), ";")) toks.pop_back();
    if (toks.empty() || !IsKeyword(toks[0], "SELECT")) return std::nullopt;
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t from = npos, where = npos, order = npos;
    int depth = 0;
    for (std::size_t k = 1; k < toks.size(); ++k) {
        const Token& t = toks[k];
        if (IsSymbol(t, "(")) ++depth;
        if (IsSymbol(t, ")")) --depth;
        if (depth != 0 || t.kind != Token::Word) continue;
        for (const char* w : {"DISTINCT", "ALL", "GROUP", "HAVING", "LIMIT", "UNION", "INTERSECT", "EXCEPT", "WINDOW",
                              "VALUES", "WITH"})
            if (IsKeyword(t, w)) return std::nullopt;
        if (IsKeyword(t, "FROM") && from == npos) {
            from = k;
        } else if (IsKeyword(t, "WHERE") && from != npos && where == npos && order == npos) {
            where = k;
        } else if (IsKeyword(t, "ORDER") && from != npos && order == npos && k + 1 < toks.size() &&
                   IsKeyword(toks[k + 1], "BY")) {
            order = k;
        }
    }
    if (from == npos || from + 1 >= toks.size()) return std::nullopt;
    auto text = [&](std::size_t a, std::size_t b) {  // tokens [a, b) as written
        // An empty range gives empty text, as when ORDER BY directly follows WHERE.
        if (a >= b) return std::string();
        const std::size_t end = toks[b - 1].pos + toks[b - 1].text.size();
        return std::string(sql.substr(toks[a].pos, end - toks[a].pos));
    };

    SelectParts p;
    const std::size_t fromEnd = where != npos ? where : (order != npos ? order : toks.size());
    // The tables of the FROM clause: a name where a source is expected, never followed by an
    // alias; ON and USING conditions are skipped up to the next join.
    enum class Modo { Fonte, Depois, Condicao } modo = Modo::Fonte;
    int d = 0, condicao = 0;
    std::string juncao;                  // the join words since the last table
    std::size_t inicioCondicao = 0;      // first token of the ON condition being read
    // Stores the ON text in the entry made for the last table. 0 means no ON is open, which no
    // real start can be, as token 0 is SELECT. USING never sets it, so its condition stays empty.
    auto fecharCondicao = [&](std::size_t fim) {
        if (inicioCondicao && !p.conditions.empty()) p.conditions.back() = text(inicioCondicao, fim);
        inicioCondicao = 0;
    };
    for (std::size_t k = from + 1; k < fromEnd; ++k) {
        const Token& t = toks[k];
        const Token* seguinte = k + 1 < fromEnd ? &toks[k + 1] : nullptr;
        if (IsSymbol(t, "(")) {
            ++d;
            // A subquery as a source is refused, but parentheses that only group joins are
            // followed through `d`.
            if (modo == Modo::Fonte && seguinte &&
                (IsKeyword(*seguinte, "SELECT") || IsKeyword(*seguinte, "VALUES") || IsKeyword(*seguinte, "WITH")))
                return std::nullopt;
            continue;
        }
        if (IsSymbol(t, ")")) {
            --d;
            // Only a parenthesis opened before the ON ends its condition. In "(A INNER JOIN B ON
            // A.x = B.x) LEFT JOIN C" the ON is read at depth 1 and the ")" drops to 0; in "ON
            // (A.x = B.x)" the depth merely returns to that of the ON.
            if (modo == Modo::Condicao && d < condicao) {
                fecharCondicao(k);
                modo = Modo::Depois;
            }
            continue;
        }
        if (modo == Modo::Condicao) {
            if (d == condicao && IsSymbol(t, ",")) {
                fecharCondicao(k);
                juncao = ",";
                modo = Modo::Fonte;
                continue;
            }
            if (d != condicao || !IsJoinWord(t)) continue;
            // No continue follows: the join word that ended the condition is also the first of the
            // next join, and the block below must read it.
            fecharCondicao(k);
            modo = Modo::Depois;
        }
        if (modo == Modo::Depois) {
            if (IsKeyword(t, "JOIN") || IsSymbol(t, ",")) {
                juncao += juncao.empty() || IsSymbol(t, ",") ? "" : " ";
                juncao += IsSymbol(t, ",") ? std::string(",") : Upper(t.text);
                modo = Modo::Fonte;
            } else if (IsKeyword(t, "ON") || IsKeyword(t, "USING")) {
                modo = Modo::Condicao;
                condicao = d;
                if (IsKeyword(t, "ON")) inicioCondicao = k + 1;
            } else if (IsJoinWord(t)) {
                juncao += (juncao.empty() ? "" : " ") + Upper(t.text);
            } else {
                return std::nullopt;  // an alias, INDEXED BY, ...
            }
            continue;
        }
        // A source.
        if (t.kind != Token::Word && t.kind != Token::Quoted) return std::nullopt;
        if (t.kind == Token::Word && (IsKeyword(t, "SELECT") || IsJoinWord(t))) return std::nullopt;
        // A name with a schema and a function used as a table are both refused.
        if (seguinte && (IsSymbol(*seguinte, ".") || IsSymbol(*seguinte, "("))) return std::nullopt;
        std::string nome = Identifier(t);
        // A table joined to itself is refused: without aliases its two uses could not be told
        // apart by name.
        for (const std::string& outro : p.tables)
            if (Upper(outro) == Upper(nome)) return std::nullopt;
        if (!p.tables.empty()) {
            p.joins.push_back(juncao);
            p.conditions.emplace_back();
        }
        juncao.clear();
        p.tables.push_back(std::move(nome));
        modo = Modo::Depois;
    }
    if (modo == Modo::Condicao) fecharCondicao(fromEnd);
    // Ending while a source is still expected means a comma or JOIN with no table after it.
    if (d != 0 || p.tables.empty() || modo == Modo::Fonte) return std::nullopt;
    p.from = text(from + 1, fromEnd);
    if (where != npos) p.where = text(where + 1, order != npos ? order : toks.size());
    if (order != npos) {
        // A term that is a number names a result column by its place.
        bool inicio = true;
        int od = 0;
        for (std::size_t k = order + 2; k < toks.size(); ++k) {
            if (IsSymbol(toks[k], "(")) ++od;
            if (IsSymbol(toks[k], ")")) --od;
            if (inicio && toks[k].kind == Token::Number) return std::nullopt;
            // Only a comma outside parentheses starts a new term: "a, 2" is refused, while "a + 2"
            // and "f(a, 2)" are accepted.
            inicio = od == 0 && IsSymbol(toks[k], ",");
        }
        p.orderBy = text(order + 2, toks.size());
        if (p.orderBy.empty()) return std::nullopt;
    }
    return p;
}

// Blanks, comments and semicolons are not a statement. An unclosed quote counts as one, because
// there is some text after all.
bool HasTrailingStatement(std::string_view tail) {
    std::vector<Token> toks;
    try {
        toks = Tokenize(tail);
    } catch (const Error&) {
        return true;
    }
    for (const Token& t : toks)
        if (!(t.kind == Token::Symbol && t.text == ";")) return true;
    return false;
}

}  // namespace trelvanto::db::sqltext

namespace trelvanto::db {

// Accepts a stored definition that equals the caller's or has plain columns added at its end,
// which is how SQLite's ALTER TABLE ADD COLUMN leaves the text. A definition of the caller's that
// does not end in ")", such as one WITHOUT ROWID, never matches.
bool SameTableDefinition(std::string_view stored, std::string_view own) {
    using sqltext::Token;
    std::vector<Token> a, b;
    try {
        a = sqltext::Tokenize(stored);
        b = sqltext::Tokenize(own);
    } catch (const Error&) {
        return false;
    }
    const auto name = [](const Token& t) { return t.kind == Token::Word || t.kind == Token::Quoted; };
    const auto same = [&](const Token& x, const Token& y) {
        // Words and quoted names compare without quotes or case, so [Nome] equals nome; numbers,
        // strings and symbols must match exactly.
        if (name(x) && name(y)) return EqualsNoCase(sqltext::Identifier(x), sqltext::Identifier(y));
        return x.kind == y.kind && x.text == y.text;
    };
    // The caller's statement up to its closing parenthesis, word for word.
    if (b.empty() || a.size() < b.size() || b.back().text != ")") return false;
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (!same(a[i], b[i])) return false;
    // Then only ", name [affinity]" groups, and the parenthesis.
    std::size_t i = b.size() - 1;
    // Own "CREATE TABLE T (a INTEGER)" has 7 tokens, so i starts at 6. With ", b TEXT)" stored
    // from there, i goes to 8 past the name, to 9 past the type, and stops on the parenthesis.
    while (i < a.size() && a[i].text == ",") {
        if (i + 1 >= a.size() || !name(a[i + 1])) return false;
        i += 2;
        if (i < a.size() && a[i].kind == Token::Word)
            for (const char* affinity : {"INTEGER", "TEXT", "REAL", "NUMERIC"})
                if (sqltext::IsKeyword(a[i], affinity)) {
                    ++i;
                    break;
                }
    }
    // The parenthesis must be the last token, so an added column with a constraint or a default,
    // or a table option after the end, gives false. The size is tested first and keeps a[i] within
    // the list.
    return i + 1 == a.size() && a[i].text == ")";
}

}  // namespace trelvanto::db
