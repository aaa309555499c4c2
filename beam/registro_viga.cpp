#include "beam/registro_viga.h"

#include "beam/validacao_viga.h"
#include "foundation/idioma.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

namespace trelvanto {

namespace {

// --- one field's value, when it is one of the member's kind -------------------------------

bool Ler(const db::Value& v, double& x) {
    if (v.IsNull()) return false;
    const double d = v.AsDouble();
    if (!std::isfinite(d)) return false;
    x = d;
    return true;
}
template <class Inteiro>
bool LerInteiro(const db::Value& v, Inteiro& x) {
    if (v.IsNull()) return false;
    const double d = v.AsDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<Inteiro>::min() ||
        d > std::numeric_limits<Inteiro>::max())
        return false;
    x = static_cast<Inteiro>(d);
    return true;
}
bool Ler(const db::Value& v, std::int16_t& x) { return LerInteiro(v, x); }
bool Ler(const db::Value& v, std::int32_t& x) { return LerInteiro(v, x); }
bool Ler(const db::Value& v, bool& x) {
    if (v.IsNull()) return false;
    x = v.AsBool();
    return true;
}
bool Ler(const db::Value& v, std::string& x) {
    if (v.IsNull()) return false;
    x = v.AsText();
    return true;
}

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Reads every field of a list that the row holds and can give; the others keep what the
// record held before (the template's values).
class LeitorGuardado {
public:
    // `ilegiveis`, when given, collects the fields present with a value that cannot be read.
    explicit LeitorGuardado(const db::Recordset& rs, std::vector<std::string>* ilegiveis = nullptr)
        : rs_(rs), ilegiveis_(ilegiveis) {
        for (const std::string& n : rs.FieldNames()) nomes_.insert(Minusculas(n));
    }
    template <class T>
    void operator()(const char* nome, T& alvo) const {
        if (!nomes_.count(Minusculas(nome))) return;
        bool lido = false, nulo = false;
        try {
            T valor = alvo;
            const db::Value v = rs_[nome].GetValue();
            nulo = v.IsNull();
            if (Ler(v, valor)) {
                alvo = valor;
                lido = true;
            }
        } catch (const std::exception&) {
            // A value that is no number of the field's kind: the template's value stays, and
            // the caller that asks is told which field it was.
        }
        if (!lido && !nulo && ilegiveis_) ilegiveis_->push_back(nome);
    }

private:
    const db::Recordset& rs_;
    std::vector<std::string>* ilegiveis_;
    std::set<std::string> nomes_;
};

// "[a] = ?, [b] = ?, ..." and the values in the same order.
struct Atribuicoes {
    std::string sql;
    db::Params valores;
    template <class T>
    void operator()(const char* nome, const T& valor) {
        if (!sql.empty()) sql += ", ";
        sql += std::string("[") + nome + "] = ?";
        valores.emplace_back(valor);
    }
};

// The record as stored: loads compacted from the load table.
RegistroViga ParaGravar(const RegistroViga& r) {
    RegistroViga g = r;
    g.Cargas = CompactarCargas(r.Viga.Cargas);
    return g;
}

long long Contar(db::Database& banco, const std::string& sql, const db::Params& p) {
    db::Recordset rs = banco.OpenRecordset(sql, db::dbOpenSnapshot, p);
    const long long n = rs.Fields(0).AsLong();
    rs.Close();
    return n;
}

}  // namespace

std::vector<Carga> MontarCargas(const CargasGravadas& c) {
    const int n = std::max<int>(0, c.NumeroCargas);
    std::vector<Carga> cargas(static_cast<std::size_t>(n) + 1);
    const struct {
        double valor, distancia;
        std::int16_t indice, tipo;
    } lidas[5] = {{c.CargaLaje0, 0, c.IndexLaje0, 0},
                  {c.CargaLaje1, 0, c.IndexLaje1, 1},
                  {c.CargaParede, 0, c.IndexParede, 2},
                  {c.CargaPontual0, c.DistanciaEsq, c.IndexPontual0, 3},
                  {c.CargaPontual1, c.DistanciaDir, c.IndexPontual1, 4}};
    for (const auto& l : lidas) {
        if (l.valor == 0 || l.indice < 1 || l.indice > n) continue;
        Carga& k = cargas[static_cast<std::size_t>(l.indice)];
        k.Tipo = l.tipo;
        k.Ativa = true;
        k.Valor = l.valor;
        k.Distancia = l.tipo >= 3 ? l.distancia : 0.0;
    }
    return cargas;
}

CargasGravadas CompactarCargas(const std::vector<Carga>& cargas) {
    CargasGravadas g;
    std::int16_t k = 0;
    for (std::size_t i = 1; i < cargas.size(); ++i) {
        const Carga& c = cargas[i];
        if (!c.Ativa || c.Tipo < 0 || c.Tipo > 4) continue;
        ++k;
        switch (c.Tipo) {
        case 0: g.CargaLaje0 = c.Valor, g.IndexLaje0 = k; break;
        case 1: g.CargaLaje1 = c.Valor, g.IndexLaje1 = k; break;
        case 2: g.CargaParede = c.Valor, g.IndexParede = k; break;
        case 3: g.CargaPontual0 = c.Valor, g.DistanciaEsq = c.Distancia, g.IndexPontual0 = k; break;
        case 4: g.CargaPontual1 = c.Valor, g.DistanciaDir = c.Distancia, g.IndexPontual1 = k; break;
        }
    }
    g.NumeroCargas = k;
    return g;
}

RegistroViga LerLinhaViga(const db::Recordset& rs, const RegistroViga& padrao) {
    RegistroViga r = padrao;
    const LeitorGuardado ler(rs);
    CamposCabecalhoViga(r, ler);
    CamposViga(r, ler);
    r.Viga.Cargas = MontarCargas(r.Cargas);
    return r;
}

RegistroViga LerPadraoViga(db::Database& banco) {
    RegistroViga r = RegistroVigaInicial();
    db::Recordset rs = banco.OpenRecordset("SELECT * FROM [PadraoViga]", db::dbOpenSnapshot);
    if (!(rs.Bof() && rs.Eof())) {
        rs.MoveFirst();
        const LeitorGuardado ler(rs);
        CamposPadraoViga(r, ler);
    }
    rs.Close();
    r.Viga.Cargas = MontarCargas(r.Cargas);
    return r;
}

std::vector<std::string> CamposIlegiveis(const db::Recordset& rs) {
    std::vector<std::string> ilegiveis;
    RegistroViga r = RegistroVigaInicial();
    const LeitorGuardado ler(rs, &ilegiveis);
    CamposViga(r, ler);
    return ilegiveis;
}

bool LerViga(db::Database& banco, std::int32_t codigoViga, RegistroViga& r) {
    const RegistroViga padrao = LerPadraoViga(banco);
    db::Recordset rs =
        banco.OpenRecordset("SELECT * FROM [Viga] WHERE [CodigoViga] = ?", db::dbOpenSnapshot, {codigoViga});
    const bool achou = !(rs.Bof() && rs.Eof());
    if (achou) r = LerLinhaViga(rs, padrao);
    rs.Close();
    return achou;
}

bool PesoProprio(std::int16_t tipo, const DimensoesSecao& secao, double& kNm) {
    if (ValidarSecaoViga(tipo, secao)) return false;
    Secao s;
    s.TipoSecaoCalculo = tipo;
    s.SecaoConfirmada = secao;
    PropriedadesGeometricas p;
    PropriedadesSecao(s, p);
    if (ValidarAreaViga(p.AreaSecao)) return false;
    kNm = p.AreaSecao * 0.0025;
    return true;
}

RegistroViga RegistroDoPadrao(const RegistroViga& padrao, const std::string& nome, std::int16_t quantidade,
                              double comprimento, std::vector<Carga>* descartadas) {
    RegistroViga r = padrao;
    r.NomeViga = nome;
    r.Quantidade = quantidade;
    r.Viga.Comprimento = comprimento;
    bool limpou = false;
    for (std::size_t i = 1; i < r.Viga.Cargas.size(); ++i) {
        Carga& c = r.Viga.Cargas[i];
        if (!c.Ativa || (c.Tipo != 3 && c.Tipo != 4)) continue;
        if (CentesimosCm(c.Distancia) >= 0 && CentesimosCm(c.Distancia) <= CentesimosCm(comprimento)) continue;
        if (descartadas) descartadas->push_back(c);
        c = Carga{};  // cleared in its slot, as a deleted load is
        limpou = true;
    }
    if (limpou) r.Cargas = CompactarCargas(r.Viga.Cargas);
    double peso = 0;
    r.Viga.CargaViga = PesoProprio(r.Viga.TipoSecao, r.Secao, peso) ? peso : 0.0;
    r.Viga.SecaoConfirmada = r.Secao;
    return r;
}

void GravarViga(db::Database& banco, std::int32_t codigoViga, const RegistroViga& r, bool comCabecalho) {
    const RegistroViga g = ParaGravar(r);
    Atribuicoes a;
    if (comCabecalho)
        CamposCabecalhoViga(g, [&](const char* nome, const auto& valor) {
            if (std::string(nome) != "CodigoObra") a(nome, valor);
        });
    CamposViga(g, a);
    a.valores.emplace_back(codigoViga);
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [Viga] SET " + a.sql + " WHERE [CodigoViga] = ?", a.valores) != 1)
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4471).toStdString());
    t.Commit();
}

void GravarPadraoViga(db::Database& banco, const RegistroViga& r) {
    const RegistroViga g = ParaGravar(r);
    Atribuicoes a;
    CamposPadraoViga(g, a);
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [PadraoViga] SET " + a.sql, a.valores) < 1)
        throw db::Error(db::err::NoCurrentRecord, "falta a linha de PadraoViga");
    t.Commit();
}

void GravarLinhaPadrao(db::Database& banco, std::int32_t linha) {
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [PadraoViga] SET [Linha] = ?", {linha}) < 1)
        throw db::Error(db::err::NoCurrentRecord, "falta a linha de PadraoViga");
    t.Commit();
}

std::int32_t NovaViga(db::Database& banco, std::int32_t codigoObra, const std::string& nome,
                      std::int16_t quantidade, double comprimento, std::vector<Carga>* descartadas) {
    db::Transaction t(banco);
    if (Contar(banco, "SELECT COUNT(*) FROM [Obra] WHERE [CodigoObra] = ?", {codigoObra}) == 0)
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4472).toStdString());
    std::vector<Carga> fora;
    RegistroViga r = RegistroDoPadrao(LerPadraoViga(banco), nome, quantidade, comprimento, &fora);
    r.CodigoObra = codigoObra;
    const RegistroViga g = ParaGravar(r);

    std::int32_t codigo = 0;
    {
        db::Recordset rs = banco.OpenRecordset(
            "SELECT [CodigoViga] FROM [Viga] WHERE [NomeViga] = ? AND [CodigoObra] = ?", db::dbOpenSnapshot,
            {nome, codigoObra});
        if (!(rs.Bof() && rs.Eof())) codigo = rs.Fields(0).AsInt();
        rs.Close();
    }
    Atribuicoes a;
    CamposCabecalhoViga(g, a);
    CamposViga(g, a);
    std::int32_t linha = 0;
    if (codigo != 0) {
        // The entry names a beam the work has: the beam list opens that row and stores the
        // template into it.
        db::Params p = a.valores;
        p.emplace_back(codigo);
        banco.Execute("UPDATE [Viga] SET " + a.sql + " WHERE [CodigoViga] = ?", p);
        linha = static_cast<std::int32_t>(Contar(
            banco, "SELECT COUNT(*) FROM [Viga] WHERE [CodigoObra] = ? AND [NomeViga] <= ?", {codigoObra, nome}));
    } else {
        std::string campos, marcas;
        CamposCabecalhoViga(g, [&](const char* n, const auto&) { campos += std::string(campos.empty() ? "" : ", ") + "[" + n + "]"; });
        CamposViga(g, [&](const char* n, const auto&) { campos += std::string(", [") + n + "]"; });
        for (std::size_t i = 0; i < a.valores.size(); ++i) marcas += i ? ", ?" : "?";
        banco.Execute("INSERT INTO [Viga] (" + campos + ") VALUES (" + marcas + ")", a.valores);
        codigo = static_cast<std::int32_t>(Contar(banco, "SELECT MAX([CodigoViga]) FROM [Viga]", {}));
        // A new entry is the grid's new last row.
        linha = static_cast<std::int32_t>(
            Contar(banco, "SELECT COUNT(*) FROM [Viga] WHERE [CodigoObra] = ?", {codigoObra}));
    }
    if (banco.Execute("UPDATE [PadraoViga] SET [Linha] = ?", {linha}) < 1)
        throw db::Error(db::err::NoCurrentRecord, "falta a linha de PadraoViga");
    t.Commit();
    if (descartadas) *descartadas = std::move(fora);
    return codigo;
}

}  // namespace trelvanto
