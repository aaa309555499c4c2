#include "section/registros.h"

#include "foundation/banco/banco.h"
#include "foundation/banco/nomes.h"
#include "foundation/banco/qvalor.h"
#include "foundation/idioma.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "section/validacao_secao.h"

#include <type_traits>
#include <utility>

namespace trelvanto {

const std::array<const char*, 4> TabelasCabecalho = {"Cliente", "Projeto", "Autor", "Campo"};

namespace {

const char* const kCamposCodigo[4] = {"CodigoCliente", "CodigoProjeto", "CodigoAutor", "CodigoCampo"};

// The inputs a design row and the defaults row have in common, by the fields' own names.
void LerEntradas(const db::Recordset& r, ValoresDireto& v) {
    CamposDireto(static_cast<EntradasDireto&>(v), [&r](const char* campo, auto& membro) {
        using T = std::remove_reference_t<decltype(membro)>;
        if constexpr (std::is_same_v<T, double>) membro = r[campo].AsDouble();
        else membro = static_cast<T>(r[campo].AsLong());
    });
}

// Writes the inputs of a design row or of the defaults row, with `s` as the dimensions; the
// caller then writes the layer counts it keeps.
void EscreverEntradas(db::Recordset& r, const ValoresDireto& v, const DimensoesSecao& s) {
    EntradasDireto e = v;
    e.Secao = s;
    CamposDireto(std::as_const(e), [&r](const char* campo, const auto& membro) { r[campo] = membro; });
}

bool MantemRegra(const CamadasPadrao& c) {
    return TotalCamadas(c.Camadas, c.BarrasPrimeira, c.BarrasUltima, c.BarrasOutras) == c.TotalBarras;
}

std::int16_t TotalPelaRegra(std::int16_t camadas, std::int16_t primeira, std::int16_t ultima, std::int16_t outras) {
    // The form's total box computes it in 16 bits, and so does the row.
    return static_cast<std::int16_t>(TotalCamadas(camadas, primeira, ultima, outras));
}

db::Recordset& Padrao(Banco& b) {
    db::Recordset& r = b.TabPadraoDireto;
    if (!r.IsOpen()) r = b.BancoDados.OpenRecordset(SqlTabPadraoDireto, db::dbOpenDynaset);
    if (r.RecordCount() < 1) throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4473).toStdString());
    if (r.Bof() || r.Eof()) r.MoveFirst();
    return r;
}

db::Recordset& TabDireto(Banco& b) {
    db::Recordset& r = b.TabDireto;
    if (!r.IsOpen()) r = b.BancoDados.OpenRecordset(SqlTabDireto, db::dbOpenDynaset);
    return r;
}

// Places TabDireto on the design `codigo`; false when it is not in the table.
bool PosicionarDireto(Banco& b, std::int32_t codigo) {
    db::Recordset& r = TabDireto(b);
    if (codigo <= 0) return false;
    r.FindFirst("CodigoSecao = ?", {codigo});
    if (!r.NoMatch()) return true;
    // A row written since the recordset was opened (by another path) is found once it is
    // read again.
    r.Requery();
    r.FindFirst("CodigoSecao = ?", {codigo});
    return !r.NoMatch();
}

QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }

}  // namespace

RegistroDireto LerRegistro(const db::Recordset& lista) {
    RegistroDireto reg;
    reg.CodigoSecao = static_cast<std::int32_t>(lista["Direto.CodigoSecao"].AsLong());
    for (int i = 0; i < 4; ++i)
        reg.Codigos[static_cast<std::size_t>(i)] = lista[std::string("Direto.") + kCamposCodigo[i]].AsLong();
    ValoresDireto& v = reg.v;
    v.NomeCliente = ComoQString(lista["Cliente.Nome"]);
    v.NomeProjeto = ComoQString(lista["Projeto.Nome"]);
    v.NomeAutor = ComoQString(lista["Autor.Nome"]);
    v.NomePeca = ComoQString(lista["Campo.Nome"]);
    v.DataObra = ComoQDate(lista["DataCalculo"]);
    LerEntradas(lista, v);
    return reg;
}

CamadasPadrao CamadasDoPadrao(const CamadasPadrao& solver, const ValoresDireto& v) {
    if (MantemRegra(solver)) return solver;
    CamadasPadrao c;
    c.Camadas = v.NCamadas;
    c.BarrasPrimeira = v.NPrimeira;
    c.BarrasUltima = v.NUltima;
    c.BarrasOutras = v.NFerros;
    c.TotalBarras = TotalPelaRegra(c.Camadas, c.BarrasPrimeira, c.BarrasUltima, c.BarrasOutras);
    return c;
}

PadraoDireto LerPadrao(Banco& b) {
    db::Recordset& r = Padrao(b);
    PadraoDireto p;
    LerEntradas(r, p.v);
    // The form keeps its total box by the rule; a row that an older version left otherwise
    // would put a total into the box that its layers do not add up to.
    p.v.TotBarras = TotalPelaRegra(p.v.NCamadas, p.v.NPrimeira, p.v.NUltima, p.v.NFerros);
    p.UltimaSecao = static_cast<std::int32_t>(r["UltimaSecao"].AsLong());
    return p;
}

void GravarPadrao(Banco& b, const ValoresDireto& v, const DimensoesSecao& confirmada, const CamadasPadrao& c,
                  std::int32_t ultimaSecao) {
    db::Recordset& r = Padrao(b);
    r.Edit();
    EscreverEntradas(r, v, confirmada);
    r["NPrimeira"] = c.BarrasPrimeira;
    r["NUltima"] = c.BarrasUltima;
    r["NCamadas"] = c.Camadas;
    r["NFerros"] = c.BarrasOutras;
    r["TotBarras"] = c.TotalBarras;
    r["TotBarrasC"] = v.TotBarrasC;
    r["UltimaSecao"] = ultimaSecao;
    r.Update();
}

void GravarUltimaSecao(Banco& b, std::int32_t codigoSecao) {
    db::Recordset& r = Padrao(b);
    r.Edit();
    r["UltimaSecao"] = codigoSecao;
    r.Update();
}

namespace {
// The form's refusal names its five header boxes and the empty one by its caption
// (client, project, author, piece: Labels 043-046; the design date: 047).
QString CabecalhoIncompleto(int campo) {
    const QString rotulo =
        LerIdioma(QStringLiteral("Labels"), QStringLiteral("%1").arg(43 + campo, 3, 10, QLatin1Char('0')));
    return SubstituirValores(AplicarQuebras(L("Messages", "078")), rotulo);
}
}  // namespace

std::optional<FalhaCabecalho> ValidarCabecalho(const std::array<QString, 4>& nomes, const QDate& data) {
    for (int i = 0; i < 4; ++i) {
        const QString nome = nomes[static_cast<std::size_t>(i)].trimmed();
        if (nome.isEmpty()) return FalhaCabecalho{i, CabecalhoIncompleto(i), L("Messages", "080")};
        if (TemCaractereDeControle(nome))
            return FalhaCabecalho{i, SubstituirValores(AplicarQuebras(L("Messages", "5209")), nome), L("Messages", "5210")};
        if (nome.size() > TamanhoMaximoNome)
            return FalhaCabecalho{i,
                                  SubstituirValores(AplicarQuebras(L("Messages", "400")), nome,
                                                    QString::number(nome.size())),
                                  L("Messages", "402")};
    }
    if (!data.isValid()) return FalhaCabecalho{4, CabecalhoIncompleto(4), L("Messages", "080")};
    return std::nullopt;
}

ResultadoGravacao GravarDireto(Banco& b, const Gravacao& g) {
    ResultadoGravacao res;
    db::Transaction t(b.BancoDados);
    std::array<std::int64_t, 4> codigos{};
    if (!g.Insercao && !PosicionarDireto(b, g.CodigoSecao))
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4474).toStdString());
    for (std::size_t i = 0; i < 4; ++i) {
        const QString nome = g.Nomes[i].trimmed();
        const QString tabela = QString::fromLatin1(TabelasCabecalho[i]);
        res.Nomes[i] = nome;
        if (g.Insercao) {
            const CodigoDoNome c = ObterCodigoDoNome(b, tabela, nome);
            codigos[i] = c.codigo;
            res.NomeNovo[i] = c.novo;
            continue;
        }
        // The code the design still holds in the file, read before anything changes.
        const std::int64_t antigo = b.TabDireto[kCamposCodigo[i]].AsLong();
        if (nome == g.NomesAnteriores[i].trimmed()) {
            codigos[i] = antigo;
            continue;
        }
        const CodigoDoNome c = TrocarNome(b, tabela, nome, antigo, true);
        codigos[i] = c.codigo;
        res.NomeNovo[i] = c.novo;
        res.GrafiaAnterior[i] = c.grafiaAnterior;
    }
    // The lookup upkeep may have moved TabDireto's clones; find the design again by its key.
    db::Recordset& r = TabDireto(b);
    if (g.Insercao) {
        r.AddNew();
    } else {
        if (!PosicionarDireto(b, g.CodigoSecao))
            throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4474).toStdString());
        r.Edit();
    }
    for (std::size_t i = 0; i < 4; ++i) r[kCamposCodigo[i]] = codigos[i];
    r["DataCalculo"] = ValorData(g.v.DataObra);
    EscreverEntradas(r, g.v, g.Confirmada);
    r["NPrimeira"] = g.v.NPrimeira;
    r["NUltima"] = g.v.NUltima;
    r["NCamadas"] = g.v.NCamadas;
    r["NFerros"] = g.v.NFerros;
    r["TotBarras"] = g.v.TotBarras;
    r["TotBarrasC"] = g.v.TotBarrasC;
    const std::int64_t chave = r.Update();
    res.CodigoSecao = static_cast<std::int32_t>(g.Insercao ? chave : g.CodigoSecao);
    GravarPadrao(b, g.v, g.Confirmada, g.Padrao, res.CodigoSecao);
    t.Commit();
    return res;
}

bool ExcluirDireto(Banco& b, std::int32_t codigoSecao) {
    db::Transaction t(b.BancoDados);
    if (!PosicionarDireto(b, codigoSecao)) return false;
    std::array<std::int64_t, 4> codigos{};
    for (std::size_t i = 0; i < 4; ++i) codigos[i] = b.TabDireto[kCamposCodigo[i]].AsLong();
    for (std::size_t i = 0; i < 4; ++i) ExcluirSemUso(b, codigos[i], QString::fromLatin1(TabelasCabecalho[i]), true);
    if (!PosicionarDireto(b, codigoSecao)) return false;
    b.TabDireto.Delete();
    t.Commit();
    return true;
}

}  // namespace trelvanto
