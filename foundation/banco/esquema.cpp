#include "foundation/banco/esquema.h"

#include "engine/campos_registro.h"
#include "foundation/idioma.h"
#include "platform/db/error.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace trelvanto {

namespace {

std::vector<CampoDoBanco> Campos(std::initializer_list<const char*> nomes, const char* tipo) {
    std::vector<CampoDoBanco> v;
    for (const char* n : nomes) v.push_back({n, tipo});
    return v;
}

void Juntar(std::vector<CampoDoBanco>& a, const std::vector<CampoDoBanco>& b) { a.insert(a.end(), b.begin(), b.end()); }

TabelaDoBanco Lookup(const char* tabela, const char* codigo) {
    return {tabela, {{codigo, "COUNTER"}, {"Nome", "TEXT(50)"}, {"Marca", "BIT"}}};
}

// The fields of a list, each with the type of its member.
template <class Lista>
std::vector<CampoDoBanco> CamposDaLista(Lista lista) {
    std::vector<CampoDoBanco> v;
    lista([&v](const char* nome, const auto& membro) { v.push_back({nome, TipoBanco(membro)}); });
    return v;
}

TabelaDoBanco TabelaViga() {
    const RegistroViga modelo;
    TabelaDoBanco t{"Viga", {{"CodigoViga", "COUNTER"}}};
    Juntar(t.campos, CamposDaLista([&](auto f) { CamposCabecalhoViga(modelo, f); }));
    Juntar(t.campos, CamposDaLista([&](auto f) { CamposViga(modelo, f); }));
    t.campos.push_back({"Marca", "BIT"});
    return t;
}

TabelaDoBanco PadraoViga() {
    const RegistroViga modelo;
    TabelaDoBanco t{"PadraoViga", {{"Linha", "LONG"}}};
    Juntar(t.campos, CamposDaLista([&](auto f) { CamposPadraoViga(modelo, f); }));
    t.campos.push_back({"CodigoObra", "LONG"});
    t.campos.push_back({"Marca", "BIT"});
    return t;
}

// The design fields of Direto and PadraoDireto, from the one list of the stored inputs.
std::vector<CampoDoBanco> CamposDeCalculoDireto() {
    std::vector<CampoDoBanco> v;
    const EntradasDireto modelo;
    CamposCalculoDireto(modelo, [&v](const char* nome, const auto& membro) { v.push_back({nome, TipoBanco(membro)}); });
    return v;
}

TabelaDoBanco Direto() {
    // The file keeps the date between the piece type and the shape.
    const EntradasDireto modelo;
    TabelaDoBanco t{"Direto", {{"CodigoSecao", "COUNTER"}}};
    Juntar(t.campos, Campos({"CodigoCliente", "CodigoProjeto", "CodigoAutor", "CodigoCampo"}, "LONG"));
    t.campos.push_back({"TipoPeca", TipoBanco(modelo.TipoPeca)});
    t.campos.push_back({"DataCalculo", "DATETIME"});
    t.campos.push_back({"TipoSecao", TipoBanco(modelo.TipoSecao)});
    Juntar(t.campos, CamposDeCalculoDireto());
    t.campos.push_back({"Marca", "BIT"});
    return t;
}

TabelaDoBanco PadraoDireto() {
    TabelaDoBanco t{"PadraoDireto", {}};
    const EntradasDireto modelo;
    CamposDireto(modelo, [&t](const char* nome, const auto& membro) { t.campos.push_back({nome, TipoBanco(membro)}); });
    t.campos.push_back({"UltimaSecao", "LONG"});
    t.campos.push_back({"Marca", "BIT"});
    return t;
}

std::string TipoSql(const std::string& tipo) {
    if (tipo == "COUNTER") return "INTEGER PRIMARY KEY AUTOINCREMENT";
    if (tipo.rfind("TEXT", 0) == 0) return tipo + " COLLATE NOCASE";
    if (tipo == "BIT") return "BIT NOT NULL DEFAULT 0";
    return tipo;  // LONG, INTEGER, DOUBLE, DATETIME
}

bool MesmoNome(const std::string& a, const char* b) {
    const std::string bb(b);
    return a.size() == bb.size() && std::equal(a.begin(), a.end(), bb.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

long ContarLinhas(db::Database& banco, const char* tabela) {
    db::Recordset rs = banco.OpenRecordset(std::string("SELECT COUNT(*) AS TotalReg FROM [") + tabela + "]",
                                           db::dbOpenSnapshot);
    const long n = static_cast<long>(rs["TotalReg"].AsLong());
    rs.Close();
    return n;
}

}  // namespace

const std::vector<TabelaDoBanco>& TabelasDoBanco() {
    static const std::vector<TabelaDoBanco> tabelas = {
        Lookup("Cliente", "CodigoCliente"),
        Lookup("Projeto", "CodigoProjeto"),
        Lookup("Autor", "CodigoAutor"),
        Lookup("Campo", "CodigoCampo"),
        {"Ferragem", {{"CodigoFerro", "COUNTER"}, {"Bitola", "DOUBLE"}, {"Area", "DOUBLE"}, {"Peso", "DOUBLE"},
                      {"Marca", "BIT"}}},
        {"Obra", {{"CodigoObra", "COUNTER"}, {"CodigoCliente", "LONG"}, {"CodigoProjeto", "LONG"},
                  {"CodigoAutor", "LONG"}, {"CodigoCampo", "LONG"}, {"DataCalculo", "DATETIME"}, {"Marca", "BIT"}}},
        TabelaViga(),
        PadraoViga(),
        Direto(),
        PadraoDireto(),
        {"Procura", {{"Codigo", "LONG"}, {"Marca", "BIT"}}},
    };
    return tabelas;
}

std::string ComandoCriarTabela(const TabelaDoBanco& tabela) {
    std::string sql = std::string("CREATE TABLE [") + tabela.nome + "] (";
    for (std::size_t i = 0; i < tabela.campos.size(); ++i) {
        sql += std::string("[") + tabela.campos[i].nome + "] " + TipoSql(tabela.campos[i].tipo);
        sql += (i + 1 < tabela.campos.size()) ? "," : ")";
    }
    return sql;
}

void CriarTabelas(db::Database& banco) {
    for (const TabelaDoBanco& t : TabelasDoBanco()) banco.Execute(ComandoCriarTabela(t));
}

const std::vector<IndiceDoBanco>& IndicesDoBanco() {
    static const std::vector<IndiceDoBanco> indices = {
        {"IndiceVigaObra", "Viga", {"CodigoObra"}},
        {"IndiceObraLista", "Obra", {"CodigoCliente", "CodigoProjeto", "CodigoAutor", "CodigoCampo", "DataCalculo"}},
        {"IndiceDiretoLista", "Direto", {"CodigoCliente", "CodigoProjeto", "CodigoAutor", "CodigoCampo", "DataCalculo"}},
    };
    return indices;
}

std::string ComandoCriarIndice(const IndiceDoBanco& indice) {
    std::string sql = std::string("CREATE INDEX [") + indice.nome + "] ON [" + indice.tabela + "] (";
    for (std::size_t i = 0; i < indice.campos.size(); ++i) sql += std::string(i ? ", [" : "[") + indice.campos[i] + "]";
    return sql + ")";
}

namespace {
// A statement's text with its blanks collapsed and its letters in upper case.
std::string Normalizado(const std::string& sql) {
    std::string t;
    for (char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!t.empty() && t.back() != ' ') t += ' ';
        } else {
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
}  // namespace

bool EhIndiceDoPrograma(const std::string& nome, const std::string& sql) {
    for (const IndiceDoBanco& i : IndicesDoBanco())
        if (MesmoNome(nome, i.nome)) return Normalizado(sql) == Normalizado(ComandoCriarIndice(i));
    return false;
}

void CriarIndices(db::Database& banco) {
    for (const IndiceDoBanco& i : IndicesDoBanco()) {
        std::string sql = ComandoCriarIndice(i);
        sql.insert(std::string("CREATE INDEX ").size(), "IF NOT EXISTS ");
        banco.Execute(sql);
    }
}

void GravarLinhaPadraoViga(db::Database& banco) {
    // Linha and CodigoObra stay empty: no beam row or work has been shown yet.
    db::Recordset rs = banco.OpenRecordset("PadraoViga");
    rs.AddNew();
    const RegistroViga iniciais = RegistroVigaInicial();
    CamposPadraoViga(iniciais, [&rs](const char* campo, const auto& valor) { rs[campo] = valor; });
    rs["Marca"] = false;
    rs.Update();
    rs.Close();
}

void GravarLinhaPadraoDireto(db::Database& banco) {
    db::Recordset rs = banco.OpenRecordset("PadraoDireto");
    rs.AddNew();
    const EntradasDireto iniciais = EntradasIniciaisDireto();
    CamposDireto(iniciais, [&rs](const char* campo, const auto& valor) { rs[campo] = valor; });
    rs["UltimaSecao"] = 0;
    rs["Marca"] = false;
    rs.Update();
    rs.Close();
}

namespace {
void GravarFerragem(db::Database& banco) {
    // Diameter (mm), area of one bar (cm²), weight (kg/m).
    static const double bitolas[12][3] = {
        {3.2, 0.08, 0.063}, {4, 0.125, 0.1}, {5, 0.2, 0.16},   {6.3, 0.315, 0.25}, {8, 0.5, 0.4},   {10, 0.8, 0.63},
        {12.5, 1.25, 1},    {16, 2, 1.6},    {20, 3.15, 2.5}, {25, 5, 4},         {32, 8, 6.3},    {40, 12.5, 10}};
    db::Recordset rs = banco.OpenRecordset("Ferragem");
    for (const auto& b : bitolas) {
        rs.AddNew();
        rs["Bitola"] = b[0];
        rs["Area"] = b[1];
        rs["Peso"] = b[2];
        rs.Update();
    }
    rs.Close();
}
}  // namespace

void GravarLinhasIniciais(db::Database& banco) {
    GravarFerragem(banco);
    GravarLinhaPadraoViga(banco);
    GravarLinhaPadraoDireto(banco);
}

namespace {

bool EhPadrao(const TabelaDoBanco& t) {
    return std::string(t.nome) == "PadraoViga" || std::string(t.nome) == "PadraoDireto";
}

// Rows of a defaults table in which a field the forms read as a number holds text or bytes
// (a column of a number type keeps a text only when it does not read as a number).
long LinhasComValoresNaoNumericos(db::Database& banco, const TabelaDoBanco& t) {
    std::string onde;
    for (const CampoDoBanco& c : t.campos) {
        if (std::string(c.tipo).rfind("TEXT", 0) == 0) continue;
        onde += std::string(onde.empty() ? "" : " OR ") + "typeof([" + c.nome + "]) IN ('text', 'blob')";
    }
    db::Recordset rs = banco.OpenRecordset(std::string("SELECT COUNT(*) AS N FROM [") + t.nome + "] WHERE " + onde,
                                           db::dbOpenSnapshot);
    const long n = static_cast<long>(rs["N"].AsLong());
    rs.Close();
    return n;
}

struct ObjetoDoArquivo {
    std::string tipo, nome, sql;
};

std::vector<ObjetoDoArquivo> ObjetosDoArquivo(db::Database& banco) {
    std::vector<ObjetoDoArquivo> v;
    db::Recordset rs = banco.OpenRecordset(
        "SELECT type, name, sql FROM sqlite_master WHERE NOT (type = 'table' AND name LIKE 'sqlite\\_%' ESCAPE '\\') "
        "ORDER BY rowid",
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) v.push_back({rs["type"].AsText(), rs["name"].AsText(), rs["sql"].AsText()});
    rs.Close();
    return v;
}

bool ComecaCom(const std::string& texto, const char* prefixo) {
    std::string t;
    for (char c : texto) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!t.empty() && t.back() != ' ') t += ' ';
        } else {
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return t.rfind(prefixo, 0) == 0;
}

// A table the program can read by row: neither virtual (its reads would run a module's code)
// nor WITHOUT ROWID.
bool TabelaComum(db::Database& banco, const ObjetoDoArquivo& o) {
    if (ComecaCom(o.sql, "CREATE VIRTUAL")) return false;
    try {
        db::Recordset rs = banco.OpenRecordset("SELECT wr FROM pragma_table_list(?)", db::dbOpenSnapshot, {o.nome});
        const bool semRowid = !rs.Eof() && rs["wr"].AsLong() != 0;
        rs.Close();
        return !semRowid;
    } catch (const db::Error&) {
        return false;
    }
}

}  // namespace

namespace {
// A problem of the file, told in the language in use ([Messages] `chave` with "%v" and "%x").
std::string Problema(int chave, const std::string& v, const std::string& x = {}) {
    return SubstituirValores(TextoMensagem(chave), QString::fromStdString(v), QString::fromStdString(x)).toStdString();
}
}  // namespace

std::string ProblemaDasPaginas(db::Database& banco) {
    std::string r;
    try {
        db::Recordset check = banco.OpenRecordset("PRAGMA quick_check", db::dbOpenSnapshot);
        r = check.Fields(0).AsText();
        check.Close();
    } catch (const db::Error& e) {
        // The check stops at what the file's schema asks for and the program does not offer (an
        // index in an unknown order, a constraint calling an unknown function): the file is
        // damaged. A disk or a lock that stops it is no damage of the file.
        switch (e.Number()) {
        case db::err::DiskOrNetwork:
        case db::err::DiskFull:
        case db::err::Locked:
        case db::err::ReadOnly: throw;
        default: r = e.Description();
        }
    }
    return r == "ok" ? std::string() : Problema(4477, r);
}

std::vector<std::string> ProblemasDoBanco(db::Database& banco, bool paginas) {
    std::vector<std::string> problemas;
    if (paginas)
        if (std::string p = ProblemaDasPaginas(banco); !p.empty()) problemas.push_back(std::move(p));
    // The kind of every object first: a view under a table's name must never be read (a
    // recursive one never ends), and the program makes no view or trigger, and no index but its own.
    const std::vector<ObjetoDoArquivo> objetos = ObjetosDoArquivo(banco);
    for (const ObjetoDoArquivo& o : objetos)
        if (o.tipo == "view" || o.tipo == "trigger" || (o.tipo == "index" && !o.sql.empty() && !EhIndiceDoPrograma(o.nome, o.sql)))
            problemas.push_back(Problema(4478, o.tipo + " " + o.nome));
    std::vector<const TabelaDoBanco*> legiveis;
    for (const TabelaDoBanco& t : TabelasDoBanco()) {
        const auto o = std::find_if(objetos.begin(), objetos.end(), [&](const ObjetoDoArquivo& x) { return MesmoNome(x.nome, t.nome); });
        if (o == objetos.end()) {
            problemas.push_back(Problema(4479, t.nome));
            continue;
        }
        if (o->tipo != "table" || !TabelaComum(banco, *o)) {
            problemas.push_back(Problema(4480, t.nome, o->tipo));
            continue;
        }
        // The file's text for the table must be the program's own: another one (a changed name,
        // type or collation, a constraint calling a function the program does not offer) fails
        // at the table's first use, or reads its rows under other names.
        if (!db::SameTableDefinition(o->sql, ComandoCriarTabela(t))) {
            problemas.push_back(Problema(4485, t.nome));
            continue;
        }
        const std::vector<std::string> existentes = banco.TableFields(t.nome);
        bool completa = true;
        for (const CampoDoBanco& c : t.campos)
            if (std::none_of(existentes.begin(), existentes.end(), [&](const std::string& e) { return MesmoNome(e, c.nome); })) {
                problemas.push_back(Problema(4481, std::string(t.nome) + "." + c.nome));
                completa = false;
            }
        if (completa) legiveis.push_back(&t);
    }
    for (const TabelaDoBanco* t : legiveis) {
        if (!EhPadrao(*t)) continue;
        if (ContarLinhas(banco, t->nome) == 0) problemas.push_back(Problema(4482, t->nome));
        else if (LinhasComValoresNaoNumericos(banco, *t) > 0)
            problemas.push_back(Problema(4483, t->nome));
    }
    return problemas;
}

// The indexes too: the repair takes them off while the rows go in and builds them over the rows
// (a large table's beside the new file, on a second thread, while the others are copied).
void PrepararReparo(db::Database& banco) {
    CriarTabelas(banco);
    CriarIndices(banco);
}

void CompletarReparo(db::Database& banco, const db::RepairReport& relatorio, ResultadoReparo& resultado) {
    const auto copiada = [&](const char* nome) {
        return std::any_of(relatorio.tables.begin(), relatorio.tables.end(),
                           [&](const db::RepairReport::Table& t) { return MesmoNome(t.name, nome); });
    };
    const auto& tabelas = TabelasDoBanco();
    if (std::none_of(tabelas.begin(), tabelas.end(), [&](const TabelaDoBanco& t) { return copiada(t.nome); }))
        throw db::Error(db::err::Damaged, TextoMensagem(4484).toStdString());
    for (const TabelaDoBanco& t : tabelas) {
        if (copiada(t.nome)) continue;
        resultado.tabelasRefeitas.push_back(t.nome);
        if (std::string(t.nome) == "Ferragem") GravarFerragem(banco);
    }
    for (const TabelaDoBanco& t : tabelas) {
        if (!EhPadrao(t)) continue;
        const long linhas = ContarLinhas(banco, t.nome);
        if (linhas > 0 && LinhasComValoresNaoNumericos(banco, t) == 0) continue;
        // A row that cannot be read as numbers would stop the form with a conversion error at
        // every start; the seed values are the program's own defaults.
        if (linhas > 0) banco.Execute(std::string("DELETE FROM [") + t.nome + "]");
        if (std::string(t.nome) == "PadraoViga") GravarLinhaPadraoViga(banco);
        else GravarLinhaPadraoDireto(banco);
        if (copiada(t.nome)) resultado.padroesRefeitos.push_back(t.nome);
    }
    CriarIndices(banco);
}

std::vector<db::RepairReport::Object> ObjetosDescartados(const db::RepairReport& relatorio) {
    std::vector<db::RepairReport::Object> v;
    for (const db::RepairReport::Object& o : relatorio.dropped)
        if (!(o.type == "index" && EhIndiceDoPrograma(o.name, o.sql))) v.push_back(o);
    return v;
}

}  // namespace trelvanto
