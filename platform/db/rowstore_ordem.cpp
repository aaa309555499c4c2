// The keys of a list sorted by its lookups' names: each distinct name ranked once in the text
// order, then the rows ordered by their ranks (instead of SQLite's sorter).
#include "platform/db/collation.h"
#include "platform/db/criteria.h"
#include "platform/db/internal.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace trelvanto::db {

Chave ChaveDe(sqlite3_stmt* st, int col) {
    Chave k;
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        k.classe = 1;
        k.inteiro = true;
        k.i = sqlite3_column_int64(st, col);
        k.d = static_cast<double>(k.i);
        break;
    case SQLITE_FLOAT:
        k.classe = 1;
        k.d = sqlite3_column_double(st, col);
        break;
    default: {
        k.classe = sqlite3_column_type(st, col) == SQLITE_TEXT ? 2 : 3;
        const void* p = k.classe == 2 ? static_cast<const void*>(sqlite3_column_text(st, col)) : sqlite3_column_blob(st, col);
        k.s.assign(static_cast<const char*>(p ? p : ""), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    }
    }
    return k;
}

int Comparar(const Chave& a, const Chave& b, bool nocase) {
    if (a.classe != b.classe) return a.classe < b.classe ? -1 : 1;
    switch (a.classe) {
    case 0: return 0;
    case 1:
        if (a.inteiro && b.inteiro) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
    case 2:
        if (nocase) {
            const int c = CompareText(a.s, b.s);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        [[fallthrough]];
    default: {
        const int c = a.s.compare(b.s);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

namespace {

// The distinct values of one ORDER BY field, each row holding the number of its value; the
// values are ranked once at the end (a list of thousands of rows holds a few hundred names).
class Distintos {
public:
    explicit Distintos(bool nocase) : nocase_(nocase) {}
    std::uint32_t Id(sqlite3_stmt* st, int col) {
        const int tipo = sqlite3_column_type(st, col);
        chave_.assign(1, static_cast<char>('0' + tipo));
        if (tipo == SQLITE_INTEGER) {
            const std::int64_t i = sqlite3_column_int64(st, col);
            chave_.append(reinterpret_cast<const char*>(&i), sizeof i);
        } else if (tipo == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(st, col);
            chave_.append(reinterpret_cast<const char*>(&d), sizeof d);
        } else if (tipo != SQLITE_NULL) {
            const void* p = tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, col)) : sqlite3_column_blob(st, col);
            if (p) chave_.append(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
        }
        const auto [it, novo] = ids_.try_emplace(chave_, static_cast<std::uint32_t>(valores_.size()));
        if (novo) valores_.push_back(ChaveDe(st, col));
        return it->second;
    }
    // Rank of each value by number: equal values (in the field's order) share one, Null is 0.
    std::vector<std::uint32_t> Ranks() const {
        // Texts in the database's order compare as their folded forms do, byte by byte: each is
        // folded once instead of at every comparison.
        std::vector<std::string> dobradas;
        if (nocase_) {
            dobradas.resize(valores_.size());
            for (std::size_t k = 0; k < valores_.size(); ++k)
                if (valores_[k].classe == 2) dobradas[k] = Fold(valores_[k].s);
        }
        auto comparar = [&](std::uint32_t a, std::uint32_t b) {
            const Chave& x = valores_[a];
            const Chave& y = valores_[b];
            if (nocase_ && x.classe == 2 && y.classe == 2) {
                const int c = dobradas[a].compare(dobradas[b]);
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            }
            return Comparar(x, y, nocase_);
        };
        std::vector<std::uint32_t> ordem(valores_.size());
        for (std::uint32_t k = 0; k < ordem.size(); ++k) ordem[k] = k;
        std::sort(ordem.begin(), ordem.end(), [&](std::uint32_t a, std::uint32_t b) { return comparar(a, b) < 0; });
        std::vector<std::uint32_t> rank(valores_.size());
        std::uint32_t r = 0;
        for (std::size_t k = 0; k < ordem.size(); ++k) {
            if (k > 0 && comparar(ordem[k - 1], ordem[k]) != 0) ++r;
            rank[ordem[k]] = valores_[ordem[k]].classe == 0 ? 0 : r + 1;
        }
        return rank;
    }

private:
    bool nocase_;
    std::string chave_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<Chave> valores_;
};

// Row id -> place of a table's rows: a plain array when the ids are dense (a lookup numbered
// from 1), a hash otherwise.
class Lugares {
public:
    static constexpr std::uint32_t kNenhum = UINT32_MAX;
    void Por(std::int64_t id, std::uint32_t lugar) { pares_.emplace_back(id, lugar); }
    void Fechar() {
        std::int64_t maior = 0;
        bool denso = true;
        for (const auto& [id, l] : pares_) {
            if (id < 0) denso = false;
            maior = std::max(maior, id);
        }
        denso = denso && maior < static_cast<std::int64_t>(pares_.size()) * 4 + 4096;
        if (denso) {
            array_.assign(static_cast<std::size_t>(maior) + 1, kNenhum);
            for (const auto& [id, l] : pares_) array_[static_cast<std::size_t>(id)] = l;
        } else {
            for (const auto& [id, l] : pares_) hash_.emplace(id, l);
        }
        pares_.clear();
        pares_.shrink_to_fit();
    }
    std::uint32_t Lugar(std::int64_t id) const {
        if (!array_.empty() || hash_.empty()) {
            return id >= 0 && static_cast<std::uint64_t>(id) < array_.size() ? array_[static_cast<std::size_t>(id)] : kNenhum;
        }
        const auto it = hash_.find(id);
        return it == hash_.end() ? kNenhum : it->second;
    }

private:
    std::vector<std::pair<std::int64_t, std::uint32_t>> pares_;
    std::vector<std::uint32_t> array_;
    std::unordered_map<std::int64_t, std::uint32_t> hash_;
};

}  // namespace

std::unordered_map<std::int64_t, std::uint32_t> RanksOfLookup(Connection& c, const std::string& table,
                                                              const std::string& field, bool nocase) {
    const std::string q = "SELECT _rowid_, " + QuoteId(field) + " FROM " + QuoteId(table);
    {
        // A lookup of names (texts and Nulls, as the program's are): each text taken in its
        // folded form once and the rows sorted by it, without telling values apart by type.
        Stmt st = c.Prepare(q);
        std::vector<std::pair<std::string, std::int64_t>> textos;
        std::unordered_map<std::int64_t, std::uint32_t> r;
        bool soTexto = true;
        int rc;
        while (soTexto && (rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(st.get(), 0);
            const int tipo = sqlite3_column_type(st.get(), 1);
            if (tipo == SQLITE_NULL) {
                r.emplace(id, 0);
            } else if (tipo == SQLITE_TEXT) {
                const std::string_view t(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)),
                                         static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 1)));
                textos.emplace_back(nocase ? Fold(t) : std::string(t), id);
            } else {
                soTexto = false;
            }
        }
        if (soTexto) {
            if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
            std::sort(textos.begin(), textos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::uint32_t rank = 0;
            for (std::size_t k = 0; k < textos.size(); ++k) {
                if (k == 0 || textos[k].first != textos[k - 1].first) ++rank;
                r.emplace(textos[k].second, rank);
            }
            return r;
        }
    }
    Stmt st = c.Prepare(q);
    Distintos valores(nocase);
    std::vector<std::pair<std::int64_t, std::uint32_t>> ids;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) ids.emplace_back(sqlite3_column_int64(st.get(), 0), valores.Id(st.get(), 1));
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
    const std::vector<std::uint32_t> rank = valores.Ranks();
    std::unordered_map<std::int64_t, std::uint32_t> r;
    r.reserve(ids.size());
    for (const auto& [id, n] : ids) r.emplace(id, rank[n]);
    return r;
}

std::vector<std::int64_t> RowStore::ReadStarKeys() {
    Connection& c = *conn;
    const StarPlan& plan = *star;
    const std::size_t nTerms = plan.terms.size();
    const std::size_t nl = plan.lookups.size();

    // Each lookup once: which codes it holds, and the rank of its rows' values of each ORDER BY
    // field of its own.
    struct Lida {
        Lugares lugar;
        std::vector<std::vector<std::uint32_t>> ranks;  // per term of this lookup, per place
    };
    std::vector<Lida> lidas(nl);
    for (std::size_t l = 0; l < nl; ++l) {
        const TableMeta& m = c.MetaOf(plan.lookups[l].table);
        std::string q = "SELECT _rowid_";
        std::vector<std::size_t> termos;
        for (std::size_t t = 0; t < nTerms; ++t)
            if (plan.terms[t].lookup == static_cast<int>(l)) {
                q += ", " + QuoteId(m.fields[static_cast<std::size_t>(plan.terms[t].field)]);
                termos.push_back(t);
            }
        q += " FROM " + QuoteId(plan.lookups[l].table);
        Stmt st = c.Prepare(q);
        std::vector<Distintos> valores;
        std::vector<std::vector<std::uint32_t>> ids(termos.size());
        for (const std::size_t t : termos) valores.emplace_back(plan.terms[t].nocase);
        std::uint32_t lugares = 0;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            lidas[l].lugar.Por(sqlite3_column_int64(st.get(), 0), lugares++);
            for (std::size_t k = 0; k < termos.size(); ++k) ids[k].push_back(valores[k].Id(st.get(), static_cast<int>(k) + 1));
        }
        if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
        lidas[l].lugar.Fechar();
        lidas[l].ranks.resize(nTerms);
        for (std::size_t k = 0; k < termos.size(); ++k) {
            const std::vector<std::uint32_t> rank = valores[k].Ranks();
            std::vector<std::uint32_t>& r = lidas[l].ranks[termos[k]];
            r.resize(ids[k].size());
            for (std::size_t i = 0; i < r.size(); ++i) r[i] = rank[ids[k][i]];
        }
    }

    // The base table once: its row ids, the codes it joins by, and its own ORDER BY fields.
    const TableMeta& bm = c.MetaOf(tables[0].name);
    std::size_t previstas = 0;
    {
        Stmt mx = c.Prepare("SELECT max(_rowid_) FROM " + QuoteId(tables[0].name));
        if (sqlite3_step(mx.get()) == SQLITE_ROW)
            previstas = static_cast<std::size_t>(std::clamp<std::int64_t>(sqlite3_column_int64(mx.get(), 0), 0, 4'000'000));
    }
    std::string q = "SELECT _rowid_";
    for (const StarPlan::Lookup& l : plan.lookups) q += ", " + QuoteId(bm.fields[static_cast<std::size_t>(l.baseField)]);
    std::vector<std::size_t> proprios;
    std::vector<Distintos> valores;
    for (std::size_t t = 0; t < nTerms; ++t)
        if (plan.terms[t].lookup < 0) {
            q += ", " + QuoteId(bm.fields[static_cast<std::size_t>(plan.terms[t].field)]);
            proprios.push_back(t);
            valores.emplace_back(plan.terms[t].nocase);
        }
    q += " FROM " + QuoteId(tables[0].name);
    Stmt st = c.Prepare(q);
    // Per row, in the order read (by row id): the row id with the ranks of its lookups' values
    // packed in one number (each in the width its largest rank needs), and the number of each
    // of its own values (ranked once all are known).
    std::vector<int> largura(nTerms, 0);
    for (std::size_t t = 0; t < nTerms; ++t) {
        const int l = plan.terms[t].lookup;
        if (l < 0) continue;
        std::uint32_t maior = 0;
        for (const std::uint32_t r : lidas[static_cast<std::size_t>(l)].ranks[t]) maior = std::max(maior, r);
        largura[t] = 1;
        while (largura[t] < 32 && (std::uint64_t{1} << largura[t]) <= maior) ++largura[t];
    }
    int bitsLookups = 0;
    for (std::size_t t = 0; t < nTerms; ++t)
        if (plan.terms[t].lookup >= 0) bitsLookups += largura[t];
    // Lookups with so many names that their ranks do not fit in one number keep them per row.
    const bool empacotadas = bitsLookups <= 64;
    std::vector<std::uint32_t> ranksLookups;
    if (!empacotadas) ranksLookups.reserve(previstas * nTerms);
    struct Item {
        std::uint64_t chave;
        std::int64_t id;
    };
    std::vector<Item> itens;
    itens.reserve(previstas);
    std::vector<std::vector<std::uint32_t>> numeros(proprios.size());
    for (auto& v : numeros) v.reserve(previstas);
    std::vector<std::uint32_t> ranksDaLinha(nTerms);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::uint64_t chave = 0;
        std::fill(ranksDaLinha.begin(), ranksDaLinha.end(), 0);
        for (std::size_t l = 0; l < nl; ++l) {
            // The LEFT JOIN finds the lookup's row whose row id equals the code.
            const int col = static_cast<int>(l) + 1;
            std::int64_t id = kNoRow;
            const int tipo = sqlite3_column_type(st.get(), col);
            if (tipo == SQLITE_INTEGER) {
                id = sqlite3_column_int64(st.get(), col);
            } else if (tipo == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st.get(), col);
                if (std::trunc(d) == d && std::fabs(d) < 9.0e18) id = static_cast<std::int64_t>(d);
            }
            const std::uint32_t lugar = id == kNoRow ? Lugares::kNenhum : lidas[l].lugar.Lugar(id);
            if (lugar == Lugares::kNenhum) continue;  // no row: Null, rank 0
            for (std::size_t t = 0; t < nTerms; ++t)
                if (plan.terms[t].lookup == static_cast<int>(l)) ranksDaLinha[t] = lidas[l].ranks[t][lugar];
        }
        if (empacotadas) {
            for (std::size_t t = 0; t < nTerms; ++t)
                if (plan.terms[t].lookup >= 0) chave = (chave << largura[t]) | ranksDaLinha[t];
        } else {
            ranksLookups.insert(ranksLookups.end(), ranksDaLinha.begin(), ranksDaLinha.end());
        }
        itens.push_back({chave, sqlite3_column_int64(st.get(), 0)});
        for (std::size_t k = 0; k < proprios.size(); ++k)
            numeros[k].push_back(valores[k].Id(st.get(), static_cast<int>(nl + 1 + k)));
    }
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
    const std::size_t n = itens.size();
    std::vector<std::vector<std::uint32_t>> ranksProprios(proprios.size());
    std::vector<std::uint32_t> maiorProprio(proprios.size(), 0);
    int bits = bitsLookups;
    for (std::size_t k = 0; k < proprios.size(); ++k) {
        ranksProprios[k] = valores[k].Ranks();
        for (const std::uint32_t r : ranksProprios[k]) maiorProprio[k] = std::max(maiorProprio[k], r);
        int& lw = largura[proprios[k]];
        lw = 1;
        while (lw < 32 && (std::uint64_t{1} << lw) <= maiorProprio[k]) ++lw;
        bits += lw;
    }
    std::vector<std::uint32_t> maior(nTerms, 0);
    for (std::size_t t = 0; t < nTerms; ++t) maior[t] = static_cast<std::uint32_t>((std::uint64_t{1} << largura[t]) - 1);

    // The rank of term t of row i: from the packed lookups' number or from the row's own value.
    auto rank = [&](std::size_t i, std::size_t t) -> std::uint32_t {
        if (plan.terms[t].lookup < 0) {
            const std::size_t k = static_cast<std::size_t>(std::find(proprios.begin(), proprios.end(), t) - proprios.begin());
            return ranksProprios[k][numeros[k][i]];
        }
        if (!empacotadas) return ranksLookups[i * nTerms + t];
        int depois = 0;  // bits of the lookup terms after t
        for (std::size_t u = t + 1; u < nTerms; ++u)
            if (plan.terms[u].lookup >= 0) depois += largura[u];
        return static_cast<std::uint32_t>((itens[i].chave >> depois) & maior[t]);
    };
    std::vector<std::int64_t> out;
    out.reserve(n);
    if (bits <= 64) {
        // Every row gets one number that orders it; ties go by row id, as the rows were read.
        if (!proprios.empty() || std::any_of(plan.terms.begin(), plan.terms.end(), [](const StarPlan::Term& t) { return t.descending; })) {
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t k = 0;
                for (std::size_t t = 0; t < nTerms; ++t) {
                    std::uint32_t r = rank(i, t);
                    if (plan.terms[t].descending) r = maior[t] - r;
                    k = (k << largura[t]) | r;
                }
                itens[i].chave = k;
            }
        }
        std::vector<std::vector<std::uint32_t>>().swap(numeros);
        std::sort(itens.begin(), itens.end(),
                  [](const Item& a, const Item& b) { return a.chave != b.chave ? a.chave < b.chave : a.id < b.id; });
        for (const Item& it : itens) out.push_back(it.id);
    } else {
        std::vector<std::uint32_t> ordem(n);
        for (std::uint32_t i = 0; i < n; ++i) ordem[i] = i;
        std::sort(ordem.begin(), ordem.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (std::size_t t = 0; t < nTerms; ++t) {
                const std::uint32_t ra = rank(a, t), rb = rank(b, t);
                if (ra != rb) return plan.terms[t].descending ? ra > rb : ra < rb;
            }
            return itens[a].id < itens[b].id;
        });
        for (const std::uint32_t i : ordem) out.push_back(itens[i].id);
    }
    return out;
}

}  // namespace trelvanto::db
