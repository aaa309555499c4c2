/*
 * Compiles a criteria text into a tree of nodes and tests that tree against rows held in memory.
 * Parser reads the tokens once, left to right, binding each "?" to the next parameter and each
 * field name to a column index, so a finished tree no longer needs the text, the parameters or the
 * resolver. Matches then walks the tree through Test and Eval, which carry Null as a third state,
 * unknown, until the last step turns it into no match. AsEquality inspects the same tree without
 * needing a row.
 */
#include "platform/db/criteria.h"

#include "platform/db/collation.h"
#include "platform/db/error.h"
#include "platform/db/sqltext.h"

#include <cmath>

namespace trelvanto::db {

using sqltext::Token;

std::optional<int> CompareValues(const Value& a, const Value& b) {
    if (a.IsNull() || b.IsNull()) return std::nullopt;
    auto asNumber = [](const Value& v, double& d) {
        if (v.IsNumber()) {
            d = v.AsDouble();
            return true;
        }
        bool integral;
        std::int64_t w;
        return Value::ParseNumber(v.AsText(), d, integral, w);
    };
    // Two integers are compared as 64-bit values because a double is exact only up to 2^53:
    // 9007199254740993 and 9007199254740992 would come out equal below.
    if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer) {
        const auto x = a.AsLong(), y = b.AsLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One number is enough to try a comparison by value: 10 against the text "9" gives 1. Two
    // texts never come here, so "10" and "9" are compared as text, as is a number against a text
    // that does not parse.
    if (a.IsNumber() || b.IsNumber()) {
        double x, y;
        if (asNumber(a, x) && asNumber(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = CompareText(a.AsText(), b.AsText());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

struct Criteria::Node {
    enum Kind { Field, Constant, And, Or, Not, Compare, IsNull, LikeOp } kind;
    // Set for Field only. Eval indexes the row with it unchecked, so each row must have the column
    // layout that the resolver described.
    int column = -1;
    Value constant;
    std::string op;  // for Compare
    bool negate = false;
    // Not and IsNull use a alone; And, Or, Compare and LikeOp need both; Field and Constant have
    // neither.
    std::unique_ptr<Node> a, b;

    Value Eval(const std::vector<Value>& row) const {
        switch (kind) {
        case Field: return row[static_cast<std::size_t>(column)];
        case Constant: return constant;
        default: {
            const auto t = Test(row);
            if (!t) return Value();
            return Value(*t);
        }
        }
    }

    // Three-valued: empty is unknown (a Null took part).
    std::optional<bool> Test(const std::vector<Value>& row) const {
        switch (kind) {
        case Field:
        case Constant: {
            const Value v = Eval(row);
            if (v.IsNull()) return std::nullopt;
            return v.AsBool();
        }
        case And: {
            const auto x = a->Test(row);
            // False decides an And even when the other side is unknown, so this must come before
            // the check for unknown: Null AND false is false, Null AND true is unknown.
            if (x && !*x) return false;
            const auto y = b->Test(row);
            if (y && !*y) return false;
            if (!x || !y) return std::nullopt;
            return true;
        }
        case Or: {
            const auto x = a->Test(row);
            // The mirror of And: one true side is enough, so Null OR true is true and Null OR
            // false is unknown.
            if (x && *x) return true;
            const auto y = b->Test(row);
            if (y && *y) return true;
            if (!x || !y) return std::nullopt;
            return false;
        }
        case Not: {
            const auto x = a->Test(row);
            if (!x) return std::nullopt;
            return !*x;
        }
        // Unlike the other tests on a value, this one is never unknown. The != flips the answer
        // for IS NOT NULL.
        case IsNull: return a->Eval(row).IsNull() != negate;
        case LikeOp: {
            const Value v = a->Eval(row), p = b->Eval(row);
            if (v.IsNull() || p.IsNull()) return std::nullopt;
            // The pattern goes first, the tested value second.
            return Like(p.AsText(), v.AsText()) != negate;
        }
        case Compare: {
            const auto c = CompareValues(a->Eval(row), b->Eval(row));
            if (!c) return std::nullopt;
            if (op == "=" || op == "==") return *c == 0;
            if (op == "<>" || op == "!=") return *c != 0;
            if (op == "<") return *c < 0;
            if (op == "<=") return *c <= 0;
            if (op == ">") return *c > 0;
            // Only ">=" is left here, since Predicate stores no operator outside the eight it
            // checks. One added there needs its own line above.
            return *c >= 0;
        }
        }
        return std::nullopt;
    }
};

namespace {

// Recursive descent with one method per level of precedence, loosest first: Or, And, NotExpr,
// Predicate, Operand. k_ is the next unread token, and each method leaves it just past what it
// consumed.
class Parser {
public:
    Parser(std::string_view text, const Params& params, const std::function<int(std::string_view)>& resolve)
        : text_(text), toks_(sqltext::Tokenize(text)), params_(params), resolve_(resolve) {}

    std::unique_ptr<Criteria::Node> Parse() {
        if (toks_.empty()) Fail("critério vazio");
        auto n = Or();
        if (k_ != toks_.size()) Fail("texto a mais");
        // Catches surplus values, which can be known only at the end of the text; too few are
        // caught in Operand when a "?" finds none left.
        if (nextParam_ != params_.size())
            throw Error(err::InvalidArgument, "O critério \"" + std::string(text_) + "\" recebeu " +
                                                  std::to_string(params_.size()) + " valores para " +
                                                  std::to_string(nextParam_) + " parâmetros.");
        return n;
    }

private:
    using NodePtr = std::unique_ptr<Criteria::Node>;

    [[noreturn]] void Fail(const std::string& why) {
        throw Error(err::Syntax, "Erro de sintaxe no critério \"" + std::string(text_) + "\": " + why + ".");
    }
    bool AtKeyword(std::string_view kw) const { return k_ < toks_.size() && sqltext::IsKeyword(toks_[k_], kw); }
    bool AtSymbol(std::string_view s) const {
        return k_ < toks_.size() && toks_[k_].kind == Token::Symbol && toks_[k_].text == s;
    }
    static NodePtr Make(Criteria::Node::Kind kind) {
        auto n = std::make_unique<Criteria::Node>();
        n->kind = kind;
        return n;
    }
    NodePtr Binary(Criteria::Node::Kind kind, NodePtr a, NodePtr b) {
        auto n = Make(kind);
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    NodePtr Or() {
        auto n = And();
        // Repeated operators group to the left: a OR b OR c becomes Or(Or(a, b), c). And does the
        // same one level tighter.
        while (AtKeyword("OR")) {
            ++k_;
            n = Binary(Criteria::Node::Or, std::move(n), And());
        }
        return n;
    }
    NodePtr And() {
        auto n = NotExpr();
        while (AtKeyword("AND")) {
            ++k_;
            n = Binary(Criteria::Node::And, std::move(n), NotExpr());
        }
        return n;
    }
    NodePtr NotExpr() {
        if (AtKeyword("NOT")) {
            ++k_;
            auto n = Make(Criteria::Node::Not);
            // Calling itself allows NOT NOT x. NOT takes in a whole comparison but stops before
            // AND: NOT a = 1 AND b = 2 is (NOT a = 1) AND b = 2.
            n->a = NotExpr();
            return n;
        }
        return Predicate();
    }
    NodePtr Predicate() {
        if (AtSymbol("(")) {
            ++k_;
            auto n = Or();
            if (!AtSymbol(")")) Fail("falta \")\"");
            ++k_;
            return n;
        }
        // Comparisons take plain operands, not groups: in "(a) = 1" the group returns above and
        // Parse rejects the leftover "= 1".
        auto left = Operand();
        if (AtKeyword("IS")) {
            ++k_;
            auto n = Make(Criteria::Node::IsNull);
            if (AtKeyword("NOT")) {
                ++k_;
                n->negate = true;
            }
            if (!AtKeyword("NULL")) Fail("esperava NULL depois de IS");
            ++k_;
            n->a = std::move(left);
            return n;
        }
        bool negate = false;
        if (AtKeyword("NOT")) {
            ++k_;
            negate = true;
            if (!AtKeyword("LIKE")) Fail("esperava LIKE depois de NOT");
        }
        if (AtKeyword("LIKE")) {
            ++k_;
            auto n = Binary(Criteria::Node::LikeOp, std::move(left), Operand());
            n->negate = negate;
            return n;
        }
        if (k_ < toks_.size() && toks_[k_].kind == Token::Symbol) {
            const std::string_view op = toks_[k_].text;
            if (op == "=" || op == "==" || op == "<>" || op == "!=" || op == "<" || op == "<=" ||
                op == ">" || op == ">=") {
                ++k_;
                auto n = Binary(Criteria::Node::Compare, std::move(left), Operand());
                n->op = std::string(op);
                return n;
            }
        }
        return left;  // a bare field or value taken as a yes/no
    }
    NodePtr Operand() {
        if (k_ >= toks_.size()) Fail("o critério termina cedo");
        const Token& t = toks_[k_];
        // Steps past the current token itself, so the branches that use it must not advance k_
        // again.
        auto constant = [&](Value v) {
            auto n = Make(Criteria::Node::Constant);
            n->constant = std::move(v);
            ++k_;
            return n;
        };
        // The sign is folded into the constant, so "Campo = -5" still has a Constant on its right
        // and AsEquality accepts it. The inner Operand reads 5 and consumes it, then the value is
        // replaced by -5.
        if (t.kind == Token::Symbol && t.text == "-" && k_ + 1 < toks_.size() &&
            toks_[k_ + 1].kind == Token::Number) {
            ++k_;
            NodePtr n = Operand();
            double d;
            bool integral;
            std::int64_t w;
            Value::ParseNumber(n->constant.AsText(), d, integral, w);
            n->constant = integral ? Value(-w) : Value(-d);
            return n;
        }
        if (t.kind == Token::Number) {
            double d;
            bool integral;
            std::int64_t w;
            if (!Value::ParseNumber(t.text, d, integral, w)) Fail("número inválido " + std::string(t.text));
            // Whole numbers stay integers, which keeps the exact comparison in CompareValues
            // available to them.
            return constant(integral ? Value(w) : Value(d));
        }
        if (t.kind == Token::String) {
            std::string s;
            // Drops the outer quotes; the loop then keeps one quote of each doubled pair, so
            // 'a''b' yields a'b.
            const std::string_view in = t.text.substr(1, t.text.size() - 2);
            for (std::size_t i = 0; i < in.size(); ++i) {
                s += in[i];
                if (in[i] == '\'' && i + 1 < in.size() && in[i + 1] == '\'') ++i;
            }
            return constant(Value(s));
        }
        if (t.kind == Token::Param) {
            if (t.text != "?") Fail("use \"?\" para os parâmetros");
            if (nextParam_ >= params_.size())
                throw Error(err::InvalidArgument,
                            "O critério \"" + std::string(text_) + "\" tem mais parâmetros que valores.");
            return constant(params_[nextParam_++]);
        }
        // These words are taken as constants before names are tried, so a field called TRUE or
        // NULL must be quoted to be reached.
        if (t.kind == Token::Word && (sqltext::IsKeyword(t, "TRUE") || sqltext::IsKeyword(t, "FALSE")))
            return constant(Value(sqltext::IsKeyword(t, "TRUE")));
        if (t.kind == Token::Word && sqltext::IsKeyword(t, "NULL")) return constant(Value());
        if (t.kind == Token::Word || t.kind == Token::Quoted) {
            std::string name = sqltext::Identifier(t);
            ++k_;
            // A qualified name reaches the resolver as one string, such as "T.F", with any quoting
            // already removed from both halves.
            if (AtSymbol(".") && k_ + 1 < toks_.size() &&
                (toks_[k_ + 1].kind == Token::Word || toks_[k_ + 1].kind == Token::Quoted)) {
                name += "." + sqltext::Identifier(toks_[k_ + 1]);
                k_ += 2;
            }
            const int col = resolve_(name);
            if (col < 0)
                throw Error(err::UnknownFieldInCriteria,
                            "O critério \"" + std::string(text_) + "\" cita o campo \"" + name +
                                "\", que o conjunto de registros não tem.");
            auto n = Make(Criteria::Node::Field);
            n->column = col;
            return n;
        }
        Fail("não esperava \"" + std::string(t.text) + "\"");
    }

    std::string_view text_;
    std::vector<Token> toks_;
    // Held by reference, so both must outlive the parser; the constructor below uses it only as a
    // temporary within one expression.
    const Params& params_;
    const std::function<int(std::string_view)>& resolve_;
    std::size_t k_ = 0;
    std::size_t nextParam_ = 0;
};

}  // namespace

Criteria::Criteria(std::string_view text, const Params& params,
                   const std::function<int(std::string_view)>& resolve)
    : root_(Parser(text, params, resolve).Parse()) {}

// Defined here because unique_ptr needs the complete Node to delete it, and the header only
// declares that type.
Criteria::~Criteria() = default;

std::optional<Criteria::Equality> Criteria::AsEquality() const {
    const Node& n = *root_;
    if (n.kind != Node::Compare || (n.op != "=" && n.op != "==")) return std::nullopt;
    if (n.a->kind == Node::Field && n.b->kind == Node::Constant) return Equality{n.a->column, n.b->constant};
    // Equality is symmetric, so "12 = Campo" gives the same result as "Campo = 12". The value may
    // be Null, and for such a criteria Matches is false on every row.
    if (n.b->kind == Node::Field && n.a->kind == Node::Constant) return Equality{n.b->column, n.a->constant};
    return std::nullopt;
}

bool Criteria::Matches(const std::vector<Value>& row) const {
    const auto r = root_->Test(row);
    // Unknown counts as no match, so a row where Campo is Null fails both "Campo = 1" and "NOT
    // Campo = 1".
    return r && *r;
}

}  // namespace trelvanto::db
