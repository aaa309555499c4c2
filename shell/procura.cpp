#include "shell/procura.h"

#include "foundation/banco/banco.h"
#include "platform/db/database.h"

#include <algorithm>
#include <string>

namespace trelvanto {

namespace {

// What each module searches: its table, the key the hits keep, and the list the form shows.
struct Alvo {
    const char* tabela;
    const char* chave;
};

const Alvo* AlvoDoModulo(int modulo) {
    static const Alvo alvos[2] = {{"Obra", "CodigoObra"}, {"Direto", "CodigoSecao"}};
    return (modulo == 0 || modulo == 1) ? &alvos[modulo] : nullptr;
}

db::Recordset* ListaDoModulo(Banco& b, int modulo) {
    if (modulo == 0) return &b.ListaObras;
    if (modulo == 1) return &b.ListaSecoes;
    return nullptr;
}

// The lookup of check box i and its code, as the records of both modules name them.
const char* const kNomes[4][2] = {
    {"Cliente", "CodigoCliente"}, {"Projeto", "CodigoProjeto"}, {"Autor", "CodigoAutor"}, {"Campo", "CodigoCampo"}};

const char* const kSqlHits = "SELECT Procura.* FROM Procura WHERE Marca = TRUE;";

// The hits of the checked names, marked, in the order of the module's table: the records one of
// whose checked names contains the bound text. The text is joined to the pattern inside the
// statement, so it never changes what the statement does; LIKE's own wildcards in it keep their
// meaning. Each name is matched in its lookup table (a few thousand names) and the records are
// read once, by their codes: the same records as joining every record with its four names and
// marking, name by name, those that match, with one row for a record found through two names.
std::string ConsultaMarcados(const Alvo& a, const std::array<bool, 4>& campos, int& parametros) {
    std::string onde;
    parametros = 0;
    for (int i = 0; i < 4; ++i) {
        if (!campos[static_cast<std::size_t>(i)]) continue;
        const std::string tabela = kNomes[i][0], codigo = kNomes[i][1];
        onde += std::string(onde.empty() ? "" : " OR ") + codigo + " IN (SELECT " + codigo + " FROM " + tabela +
                " WHERE Nome LIKE '%' || ? || '%')";
        ++parametros;
    }
    return std::string("INSERT INTO Procura (Codigo, Marca) SELECT ") + a.chave + ", TRUE FROM " + a.tabela +
           " WHERE " + onde + ";";
}

}  // namespace

BuscaRegistros::BuscaRegistros(Banco& banco, int modulo, std::int32_t& registroAtual)
    : b_(banco), modulo_(modulo), registroAtual_(registroAtual) {}

bool BuscaRegistros::TemErro(const QString& texto, const std::array<bool, 4>& campos) {
    if (texto.trimmed().isEmpty()) return true;
    for (bool c : campos)
        if (c) return false;
    return true;
}

long BuscaRegistros::Localizar(const QString& texto, const std::array<bool, 4>& campos) {
    const Alvo* a = AlvoDoModulo(modulo_);
    const QString t = texto.trimmed();
    n_ = 0;
    p_ = 0;
    if (b_.TabProcura.IsOpen()) b_.TabProcura.Close();
    try {
        db::Transaction tr(b_.BancoDados);
        b_.BancoDados.Execute("DELETE * FROM Procura;");
        if (a && std::any_of(campos.begin(), campos.end(), [](bool c) { return c; })) {
            int n = 0;
            const std::string sql = ConsultaMarcados(*a, campos, n);
            b_.BancoDados.Execute(sql, db::Params(static_cast<std::size_t>(n), db::Value(t)));
        }
        tr.Commit();
    } catch (...) {
        // The rewrite rolled back: TabProcura goes back to the hits still in the table.
        b_.TabProcura = b_.BancoDados.OpenRecordset(kSqlHits, db::dbOpenDynaset);
        throw;
    }
    b_.TabProcura = b_.BancoDados.OpenRecordset(kSqlHits, db::dbOpenDynaset);
    n_ = b_.TabProcura.RecordCount();
    if (n_ > 0) {
        b_.TabProcura.MoveFirst();
        p_ = 1;
    }
    return n_;
}

bool BuscaRegistros::PosicionarLista() {
    const Alvo* a = AlvoDoModulo(modulo_);
    db::Recordset* lista = ListaDoModulo(b_, modulo_);
    if (!a || !lista || !lista->IsOpen() || !b_.TabProcura.IsOpen()) return false;
    if (b_.TabProcura.Bof() || b_.TabProcura.Eof()) return false;
    const db::Value codigo = b_.TabProcura["Codigo"].GetValue();
    // A record deleted since the list was opened is not there: the list stays on its row
    // rather than show another record under the hit's counter.
    lista->FindFirst(std::string(a->chave) + " = ?", {codigo});
    if (lista->NoMatch()) return false;
    registroAtual_ = static_cast<std::int32_t>(lista->AbsolutePosition() + 1);
    return true;
}

bool BuscaRegistros::Mover(int botao) {
    if (n_ < 1 || !b_.TabProcura.IsOpen() || b_.TabProcura.RecordCount() < 1) return false;
    db::Recordset& r = b_.TabProcura;
    switch (botao) {
    case 0: r.MoveFirst(); break;
    case 1:
        if (!r.Bof()) r.MovePrevious();
        if (r.Bof()) r.MoveFirst();
        break;
    case 2:
        if (!r.Eof()) r.MoveNext();
        if (r.Eof()) r.MoveLast();
        break;
    case 3: r.MoveLast(); break;
    default: return false;
    }
    p_ = r.AbsolutePosition() + 1;
    return PosicionarLista();
}

QString BuscaRegistros::TextoContador() const {
    const db::Recordset* lista = ListaDoModulo(b_, modulo_);
    if (!lista || !lista->IsOpen()) return {};
    if (lista->GetEditMode() != db::dbEditNone) return {};
    if (lista->Bof()) return n_ < 1 ? QStringLiteral("0/0") : QStringLiteral("1/%1").arg(n_);
    if (lista->Eof()) return QStringLiteral("%1/%1").arg(n_);
    return QStringLiteral("%1/%2").arg(p_).arg(n_);
}

std::array<bool, 4> BuscaRegistros::BotoesHabilitados() const {
    if (p_ == 0) return {false, false, false, false};
    const bool varios = n_ >= 2;
    if (p_ == 1) return {false, false, varios, varios};
    if (p_ == n_) return {varios, varios, false, false};
    return {true, true, true, true};
}

}  // namespace trelvanto
