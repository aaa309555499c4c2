#include "foundation/banco/nomes.h"

#include <algorithm>

#include "platform/db/error.h"

#include <QLocale>

#include <cmath>

namespace trelvanto {

bool TemCaractereDeControle(const QString& nome) {
    return std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

namespace {

struct Lookup {
    const char* tabela;
    const char* campoCodigo;
    const char* const* sql;
};

const Lookup& DadosDoTipo(TipoNome tipo) {
    static const Lookup tipos[] = {
        {"Cliente", "CodigoCliente", &SqlTabCliente},
        {"Projeto", "CodigoProjeto", &SqlTabProjeto},
        {"Autor", "CodigoAutor", &SqlTabAutor},
        {"Campo", "CodigoCampo", &SqlTabCampo},
        {"Ferragem", "CodigoFerro", &SqlTabFerragem},
    };
    return tipos[static_cast<int>(tipo)];
}

TipoNome TipoOuErro(const QString& tabela, bool ferroPermitido) {
    const auto t = TipoDaTabela(tabela);
    if (!t || (!ferroPermitido && *t == TipoNome::Ferro))
        throw db::Error(db::err::InvalidArgument, "Tabela de nomes desconhecida: \"" + tabela.toStdString() + "\".");
    return *t;
}

// A diameter typed or listed as text: the bar list writes it in the user's number format
// ("12,5" in a comma locale); a point is read too.
std::optional<double> LerBitola(const QString& texto) {
    bool ok = false;
    const QString t = texto.trimmed();
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

std::optional<TipoNome> TipoDaTabela(const QString& tabela) {
    static const char* const nomes[] = {"Cliente", "Projeto", "Autor", "Campo", "Ferro"};
    for (int i = 0; i < 5; ++i)
        if (tabela == QLatin1String(nomes[i])) return static_cast<TipoNome>(i);
    return std::nullopt;
}

db::Recordset& RecordsetDoTipo(Banco& b, TipoNome tipo) {
    db::Recordset* rs = nullptr;
    switch (tipo) {
    case TipoNome::Cliente: rs = &b.TabCliente; break;
    case TipoNome::Projeto: rs = &b.TabProjeto; break;
    case TipoNome::Autor: rs = &b.TabAutor; break;
    case TipoNome::Campo: rs = &b.TabCampo; break;
    case TipoNome::Ferro: rs = &b.TabFerragem; break;
    }
    if (!rs->IsOpen()) *rs = b.BancoDados.OpenRecordset(*DadosDoTipo(tipo).sql, db::dbOpenDynaset);
    return *rs;
}

bool ExisteNome(Banco& b, const QString& nome, const QString& tabela) {
    const TipoNome tipo = TipoOuErro(tabela, true);
    // A second cursor, so that the shared recordset's current row does not move.
    db::Recordset copia = RecordsetDoTipo(b, tipo).Clone();
    if (tipo == TipoNome::Ferro) {
        // The diameter as the bar list writes it, or the same number however it was typed
        // ("12,50" is the 12.5 mm bar as much as "12,5" is).
        const std::optional<double> numero = LerBitola(nome);
        const QString texto = nome.trimmed();
        copia.FindFirst([&](const db::Recordset& r) {
            const db::Value v = r["Bitola"].GetValue();
            if (v.IsNull()) return false;
            const double bitola = v.AsDouble();
            if (QLocale().toString(bitola) == texto) return true;
            return numero && std::fabs(*numero - bitola) <= 1e-9 * std::max(1.0, std::fabs(bitola));
        });
    } else {
        copia.FindFirst("Nome = ?", {nome});
    }
    const bool achou = !copia.NoMatch();
    copia.Close();
    return achou;
}

void ExcluirSemUso(Banco& b, std::int64_t codigo, const QString& tabela, bool doDireto) {
    // The bar table is no lookup of a header: no work or design refers to its rows by code.
    if (TipoDaTabela(tabela) == TipoNome::Ferro) return;
    const TipoNome tipo = TipoOuErro(tabela, false);
    const Lookup& l = DadosDoTipo(tipo);
    struct FechaConsulta {
        db::Recordset& rs;
        ~FechaConsulta() { rs.Close(); }
    } fecha{b.TabConsulta};

    long total = 0;
    for (const char* uso : {"Direto", "Obra"}) {
        b.TabConsulta = b.BancoDados.OpenRecordset(
            std::string("SELECT COUNT(*) AS TotalReg FROM ") + uso + " WHERE " + l.campoCodigo + " = ?",
            db::dbOpenSnapshot, {codigo});
        total += static_cast<long>(b.TabConsulta["TotalReg"].AsLong());
        b.TabConsulta.Close();
    }
    if (total != 1) return;

    db::Recordset& rs = RecordsetDoTipo(b, tipo);
    rs.FindFirst(std::string(l.campoCodigo) + " = ?", {codigo});
    if (!rs.NoMatch()) rs.Delete();
    // The list follows the file: only once the deletion is permanent (at once outside a
    // transaction), and never when it is rolled back.
    const std::function<void(int)>& remover = doDireto ? b.RemoverDaListaDireto : b.RemoverDaListaTramo;
    if (remover) {
        const int lista = static_cast<int>(tipo);
        b.BancoDados.OnCommit([remover, lista] { remover(lista); });
    }
}

CodigoDoNome ObterCodigoDoNome(Banco& b, const QString& tabela, const QString& nome) {
    const TipoNome tipo = TipoOuErro(tabela, false);
    const Lookup& l = DadosDoTipo(tipo);
    db::Recordset& rs = RecordsetDoTipo(b, tipo);
    rs.FindFirst("Nome = ?", {nome});
    if (!rs.NoMatch()) return {rs[l.campoCodigo].AsLong(), false, {}};
    rs.AddNew();
    rs["Nome"] = nome;
    return {rs.Update(), true, {}};
}

CodigoDoNome TrocarNome(Banco& b, const QString& tabela, const QString& nome, std::int64_t codigoAntigo,
                        bool doDireto) {
    CodigoDoNome novo = ObterCodigoDoNome(b, tabela, nome);
    if (novo.codigo != codigoAntigo) {
        ExcluirSemUso(b, codigoAntigo, tabela, doDireto);
    } else if (!novo.novo) {
        // The same row under another case or accents: the user meant the new spelling, and
        // every work and design that names the row shows it from now on.
        db::Recordset& rs = RecordsetDoTipo(b, TipoOuErro(tabela, false));
        const QString antiga = QString::fromStdString(rs["Nome"].AsText());
        if (antiga != nome) {
            rs.Edit();
            rs["Nome"] = nome;
            rs.Update();
            novo.grafiaAnterior = antiga;
        }
    }
    return novo;
}

}  // namespace trelvanto
