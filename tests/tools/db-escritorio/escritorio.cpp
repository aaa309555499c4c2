/*
 * Fills a database with made-up rows, overwrites some of its pages, and finds which rows still
 * read. Gerar lets the program's own code make the blank file, then inserts through a raw SQLite
 * connection in one transaction: lookups first, because works and section designs store their
 * codes, then works, then the beams that belong to them. Insercao binds values by field name, with
 * the larger tables' fields taken from the program's schema. Gerar's random draws share one
 * generator, so adding or moving a draw changes those after it. Danificar and LinhasLegiveis work
 * on a finished file, each through connections of its own.
 */
#include "escritorio.h"

#include "engine/campos_registro.h"
#include "foundation/banco/esquema.h"
#include "platform/db/db.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace trelvanto::escritorio {

namespace {

// Each array's size must match its number of entries: a missing entry would be a null pointer,
// which cannot be made into a std::string.
const std::array<const char*, 60> kSobrenomes = {
    "Silva",     "Souza",     "Oliveira",  "Araújo",   "Gonçalves", "Conceição", "Ávila",    "Brandão",
    "Estevão",   "Magalhães", "Simões",    "Guimarães", "Assunção", "Falcão",    "Leão",     "Romão",
    "Sebastião", "Damião",    "Lourenço",  "Peçanha",  "Pereira",   "Costa",     "Rodrigues", "Almeida",
    "Nascimento", "Lima",     "Carvalho",  "Gomes",    "Martins",   "Rocha",     "Ribeiro",  "Alves",
    "Monteiro",  "Mendes",    "Barros",    "Freitas",  "Barbosa",   "Pinto",     "Moura",    "Cavalcanti",
    "Dias",      "Castro",    "Campos",    "Cardoso",  "Teixeira",  "Vieira",    "Nunes",    "Moreira",
    "Ramos",     "Fonseca",   "Medeiros",  "Brito",    "Sá",        "Queiroz",   "Aragão",   "Mourão",
    "Tavares",   "Xavier",    "Müller",    "Öztürk"};
const std::array<const char*, 8> kRamos = {"Construtora", "Engenharia", "Incorporadora", "Pré-Moldados",
                                           "Estruturas",  "Concreto",   "Galpões",       "Obras"};
const std::array<const char*, 7> kSufixos = {"Ltda", "S.A.", "& Filhos", "Irmãos", "do Brasil", "Engenharia",
                                             "EIRELI"};
const std::array<const char*, 12> kTiposObra = {"Galpão", "Edifício", "Residencial", "Centro Comercial",
                                                "Ponte",  "Viaduto",  "Escola",      "Hospital",
                                                "Armazém", "Indústria", "Condomínio", "Shopping"};
const std::array<const char*, 12> kPrenomes = {"João",   "José",  "Antônio", "Márcia", "Luíza",    "Sérgio",
                                               "Fábio",  "Cláudia", "André", "Mônica", "Inês", "Vinícius"};
// The apostrophe in one of these names needs no escaping, because names reach the tables as bound
// values and not as part of the SQL text.
const std::array<const char*, 14> kCidades = {
    "São Paulo", "Ribeirão Preto", "Goiânia", "Belém",   "Maceió",  "Florianópolis",         "Niterói",
    "Jundiaí",   "Uberlândia",     "Cuiabá",  "Vitória", "Paraná", "Santa Bárbara d'Oeste", "Itajaí"};
const std::array<const char*, 6> kPecas = {"V", "P", "Viga V", "Pilar P", "Laje L", "Viga VB"};

// Joins the parts with single spaces. An empty part is skipped together with its space, so no
// double or leading space appears.
std::string Nome(std::initializer_list<std::string> partes) {
    std::string s;
    for (const std::string& p : partes) {
        if (p.empty()) continue;
        if (!s.empty()) s += ' ';
        s += p;
    }
    return s;
}

// Picks 0..n-1, the low ones far more often: a few clients bring most of the work.
int Frequentes(std::mt19937& g, int n) {
    // Cubing u pulls the draw towards 0. With n = 50, u = 0.5 gives 50 * 0.125 = 6.25, so index 6:
    // about half the draws fall on the first seven entries.
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(g);
    // The cap keeps the index inside the list should rounding bring the product up to n. It takes
    // n to be at least 1.
    return std::min(n - 1, static_cast<int>(n * u * u * u));
}

// Draws a whole number of tenths, both ends included: from 4 to 9 there are 50 steps, giving 4.0,
// 4.1 and so on up to 9.0.
double Decimal(std::mt19937& g, double de, double ate) {
    const int passos = static_cast<int>((ate - de) * 10);
    return de + std::uniform_int_distribution<int>(0, passos)(g) / 10.0;
}

std::string Data(std::mt19937& g) {
    const int ano = std::uniform_int_distribution<int>(2009, 2024)(g);
    const int mes = std::uniform_int_distribution<int>(1, 12)(g);
    // Stopping at day 28 makes the date valid in every month, February included, with no calendar
    // check.
    const int dia = std::uniform_int_distribution<int>(1, 28)(g);
    char s[16];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", ano, mes, dia);
    return s;
}

// Owns one connection and closes it on destruction. Closing with a transaction still open rolls it
// back, so an exception in the middle of Gerar leaves none of its inserted rows behind.
class Sqlite {
public:
    // The default flags leave out SQLITE_OPEN_CREATE, so a wrong path throws instead of making an
    // empty file.
    explicit Sqlite(const std::string& arquivo, int flags = SQLITE_OPEN_READWRITE) {
        if (sqlite3_open_v2(arquivo.c_str(), &db_, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("não abriu " + arquivo);
    }
    ~Sqlite() { sqlite3_close_v2(db_); }
    sqlite3* get() const { return db_; }
    void Exec(const std::string& sql) {
        char* erro = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
            // The message belongs to SQLite and is copied before it is freed, since the exception
            // text is built from it afterwards.
            const std::string e = erro ? erro : "?";
            sqlite3_free(erro);
            throw std::runtime_error(e + " [" + sql + "]");
        }
    }

private:
    sqlite3* db_ = nullptr;
};

// An INSERT prepared once and run for every row, its values bound by field name.
class Insercao {
public:
    Insercao(sqlite3* db, const std::string& tabela, const std::vector<std::string>& campos) : db_(db) {
        std::string sql = "INSERT INTO [" + tabela + "] (";
        std::string marcas;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            sql += (i ? ", [" : "[") + campos[i] + "]";
            marcas += i ? ", ?" : "?";
            // SQLite numbers parameters from 1, so the first field gets place 1.
            indice_[campos[i]] = static_cast<int>(i) + 1;
        }
        sql += ") VALUES (" + marcas + ")";
        // When preparing fails s_ stays null, so there is no statement to release although the
        // destructor will not run.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db) + (" [" + sql + "]"));
    }
    ~Insercao() { sqlite3_finalize(s_); }
    void Por(const std::string& campo, double v) { sqlite3_bind_double(s_, Lugar(campo), v); }
    // Callers write std::int64_t{0} and not a plain 0, because an int converts equally well to
    // double and to int64 and the call would be ambiguous.
    void Por(const std::string& campo, std::int64_t v) { sqlite3_bind_int64(s_, Lugar(campo), v); }
    void Por(const std::string& campo, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy. Callers pass temporaries, such as the
        // result of Data, that are gone before Gravar runs.
        sqlite3_bind_text(s_, Lugar(campo), v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    // A member of the program's records, stored as its type is.
    template <class T>
    void Membro(const std::string& campo, const T& v) {
        // The bool case must come before the last branch, which would store true as 1 where -1 is
        // wanted. That last branch takes the remaining types, such as the 16 and 32 bit integers,
        // as int64.
        if constexpr (std::is_same_v<T, double>) Por(campo, v);
        else if constexpr (std::is_same_v<T, bool>) Por(campo, std::int64_t{v ? -1 : 0});
        else if constexpr (std::is_same_v<T, std::string>) Por(campo, v);
        else Por(campo, static_cast<std::int64_t>(v));
    }
    // Runs the INSERT with the values bound so far and readies it for the next row. Clearing the
    // bindings means a field not set for that row goes in as NULL, not with the previous row's
    // value. The row id returned is what Gerar stores as the code in the tables that refer to this
    // row.
    std::int64_t Gravar() {
        if (sqlite3_step(s_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        return sqlite3_last_insert_rowid(db_);
    }

private:
    int Lugar(const std::string& campo) const {
        const auto it = indice_.find(campo);
        // A name that is not in the INSERT stops the run, so a misspelt or left-out field cannot
        // lose its value silently.
        if (it == indice_.end()) throw std::runtime_error("campo " + campo);
        return it->second;
    }
    // Borrowed, not owned: the Sqlite object must outlive the statement. Gerar sees to this by
    // declaring its inserts in inner blocks.
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    std::map<std::string, int> indice_;
};

// Gives the table's fields in schema order without those in `fora`. Gerar leaves out each table's
// own code, which it then learns from the row id. Names are compared exactly, and an unknown table
// throws.
std::vector<std::string> CamposSem(const char* tabela, std::initializer_list<const char*> fora) {
    for (const TabelaDoBanco& t : TabelasDoBanco()) {
        if (std::string(t.nome) != tabela) continue;
        std::vector<std::string> v;
        for (const CampoDoBanco& c : t.campos)
            if (std::none_of(fora.begin(), fora.end(), [&](const char* f) { return std::string(f) == c.nome; }))
                v.emplace_back(c.nome);
        return v;
    }
    throw std::runtime_error(std::string("tabela ") + tabela);
}

// The statement must have been made with both Nome and Marca, or Lugar throws.
std::int64_t Lookup(Insercao& ins, const std::string& nome) {
    ins.Por("Nome", nome);
    ins.Por("Marca", std::int64_t{0});
    return ins.Gravar();
}

}  // namespace

Resumo Gerar(const std::string& arquivo, const Tamanho& t, std::uint32_t semente) {
    db::DBEngine::CreateDatabaseAtomically(arquivo, [](db::Database& d) {
        CriarTabelas(d);
        GravarLinhasIniciais(d);
    });
    Sqlite s(arquivo);
    // Without an explicit transaction each INSERT would be committed by itself, which is very slow
    // over many thousands of rows.
    s.Exec("BEGIN");
    std::mt19937 g(semente);
    Resumo r;

    // The four header lookups.
    const int nClientes = std::max(5, t.obras / 20);
    // With 1000 works there are 50 clients and 250 projects. The floor of 5 gives Frequentes a
    // list to pick from even for a single work.
    const int nProjetos = std::max(5, t.obras / 4);
    std::vector<std::int64_t> clientes, projetos, autores, pecas;
    {
        Insercao c(s.get(), "Cliente", {"Nome", "Marca"});
        for (int i = 0; i < nClientes; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // The steps 7, 13 and 3 share no factor with the list sizes 8, 60 and 7, so each list
            // is used up before it repeats. For k = 1 the indexes are 7, 13 and 3: "Obras Falcão
            // Irmãos". Adding k / 60 shifts the surnames by one on each round.
            clientes.push_back(Lookup(c, Nome({kRamos[k * 7 % kRamos.size()],
                                               kSobrenomes[(k * 13 + k / kSobrenomes.size()) % kSobrenomes.size()],
                                               kSufixos[k * 3 % kSufixos.size()]})));
        }
        Insercao p(s.get(), "Projeto", {"Nome", "Marca"});
        for (int i = 0; i < nProjetos; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            std::string nome = Nome({kTiposObra[k % kTiposObra.size()], kSobrenomes[(k * 7 + 3) % kSobrenomes.size()]});
            // The block number starts at k = 12 * 60 / 4 = 180. There 180 % 97 + 1 = 84, giving
            // "Galpão Araújo - Bloco 84".
            if (k >= kTiposObra.size() * kSobrenomes.size() / 4) nome += " - Bloco " + std::to_string(k % 97 + 1);
            projetos.push_back(Lookup(p, nome));
        }
        Insercao a(s.get(), "Autor", {"Nome", "Marca"});
        for (std::size_t k = 0; k < kPrenomes.size(); ++k)
            autores.push_back(Lookup(a, Nome({"Eng.", kPrenomes[k], kSobrenomes[(k * 11 + 5) % kSobrenomes.size()]})));
        // Pieces of the section designs come from a pool, as an office names its beams and
        // columns again and again; the sites of the works are added with them below.
        Insercao campo(s.get(), "Campo", {"Nome", "Marca"});
        // Makes 6 * 250 = 1500 names, numbering each prefix from 1 to 250: k = 7 takes prefix 1
        // and number 7 / 6 + 1 = 2, so "P2".
        for (std::size_t k = 0; k < kPecas.size() * 250; ++k)
            pecas.push_back(Lookup(campo, kPecas[k % kPecas.size()] + std::to_string(k / kPecas.size() + 1)));
    }

    // The works, each on its own site (now and then one already used).
    std::vector<std::int64_t> obras;
    {
        Insercao campo(s.get(), "Campo", {"Nome", "Marca"});
        Insercao o(s.get(), "Obra", CamposSem("Obra", {"CodigoObra"}));
        // Sites go into the same table as the pieces, but their codes are kept apart here, so a
        // section design, which draws from `pecas`, never gets a street address.
        std::vector<std::int64_t> locais;
        for (int i = 0; i < t.obras; ++i) {
            std::int64_t local;
            // About one work in ten reuses a site. The first work always makes a new one, and the
            // empty list also skips the draw.
            if (!locais.empty() && std::uniform_int_distribution<int>(0, 9)(g) == 0) {
                local = locais[std::uniform_int_distribution<std::size_t>(0, locais.size() - 1)(g)];
            } else {
                const std::string nome =
                    "Rua " + std::string(kSobrenomes[std::uniform_int_distribution<std::size_t>(0, kSobrenomes.size() - 1)(g)]) +
                    ", " + std::to_string(std::uniform_int_distribution<int>(1, 4999)(g)) + " - " +
                    kCidades[std::uniform_int_distribution<std::size_t>(0, kCidades.size() - 1)(g)];
                local = Lookup(campo, nome);
                locais.push_back(local);
            }
            // The count given to Frequentes equals the size of the list, which keeps the index in
            // range.
            o.Por("CodigoCliente", clientes[static_cast<std::size_t>(Frequentes(g, nClientes))]);
            o.Por("CodigoProjeto", projetos[static_cast<std::size_t>(Frequentes(g, nProjetos))]);
            o.Por("CodigoAutor", autores[std::uniform_int_distribution<std::size_t>(0, autores.size() - 1)(g)]);
            o.Por("CodigoCampo", local);
            o.Por("DataCalculo", Data(g));
            o.Por("Marca", std::int64_t{0});
            obras.push_back(o.Gravar());
        }
    }

    // The beams, each work's together (an engineer enters a work's beams in one sitting),
    // named V1, V2, ... within their work.
    if (!obras.empty()) {
        Insercao v(s.get(), "Viga", CamposSem("Viga", {"CodigoViga"}));
        int anterior = -1, n = 0;
        for (int j = 0; j < t.vigas; ++j) {
            // Spreads the beams evenly and in order: 5 beams over 2 works give k = 0, 0, 0, 1, 1.
            // The product is taken in 64 bits, since 300,000 beams times 10,000 works exceeds an
            // int. With fewer beams than works, some works get none.
            const int k = static_cast<int>(static_cast<long long>(j) * t.obras / t.vigas);
            // k never goes back to an earlier work, so restarting the count when it changes is
            // enough: the example above gives V1, V2, V3, then V1, V2.
            n = (k == anterior) ? n + 1 : 1;
            anterior = k;
            // Each beam starts from the defaults again, so nothing set for one carries over to the
            // next.
            RegistroViga reg = RegistroVigaInicial();
            reg.CodigoObra = static_cast<std::int32_t>(obras[static_cast<std::size_t>(k)]);
            reg.Quantidade = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 12)(g));
            reg.NomeViga = "V" + std::to_string(n);
            // Spans run from 300 to 900 in steps of 5.
            reg.Viga.Comprimento = 300 + 5 * std::uniform_int_distribution<int>(0, 120)(g);
            reg.Cargas.CargaParede = Decimal(g, 4, 9);
            reg.Secao.b1 = std::array<double, 3>{15, 20, 25}[std::uniform_int_distribution<int>(0, 2)(g)];
            reg.Secao.h1 = 40 + 5 * std::uniform_int_distribution<int>(0, 6)(g);
            // Derived from the width and height just drawn, so it must follow them: 20 by 50 gives
            // 2.5.
            reg.Viga.CargaViga = reg.Secao.b1 * reg.Secao.h1 * 0.0025;
            reg.Viga.Materiais.Fck = std::array<double, 3>{25, 30, 35}[std::uniform_int_distribution<int>(0, 2)(g)];
            // The two walks pass each member with its field name, so the fields need no list here.
            // A name that is not a field of Viga makes Lugar throw.
            CamposCabecalhoViga(std::as_const(reg), [&](const char* c, const auto& m) { v.Membro(c, m); });
            CamposViga(std::as_const(reg), [&](const char* c, const auto& m) { v.Membro(c, m); });
            v.Por("Marca", std::int64_t{0});
            v.Gravar();
        }
    }

    // The section designs.
    std::vector<std::int64_t> secoes;
    {
        Insercao d(s.get(), "Direto", CamposSem("Direto", {"CodigoSecao"}));
        for (int i = 0; i < t.secoes; ++i) {
            // As with the beams, a fresh set of defaults is varied in a few values only: moment
            // 30.0 to 65.0, shear 0.0 to 8.0, and one of three Fck values.
            EntradasDireto e = EntradasIniciaisDireto();
            e.Momento = Decimal(g, 30, 65);
            e.Cortante = Decimal(g, 0, 8);
            e.Mat.Fck = std::array<double, 3>{25, 30, 35}[std::uniform_int_distribution<int>(0, 2)(g)];
            d.Por("CodigoCliente", clientes[static_cast<std::size_t>(Frequentes(g, nClientes))]);
            d.Por("CodigoProjeto", projetos[static_cast<std::size_t>(Frequentes(g, nProjetos))]);
            d.Por("CodigoAutor", autores[std::uniform_int_distribution<std::size_t>(0, autores.size() - 1)(g)]);
            d.Por("CodigoCampo", pecas[std::uniform_int_distribution<std::size_t>(0, pecas.size() - 1)(g)]);
            d.Por("DataCalculo", Data(g));
            CamposDireto(std::as_const(e), [&](const char* c, const auto& m) { d.Membro(c, m); });
            d.Por("Marca", std::int64_t{0});
            secoes.push_back(d.Gravar());
        }
    }

    // Both modules open in the middle of their lists, on a beam of the work.
    if (!obras.empty()) r.obraPadrao = static_cast<std::int32_t>(obras[obras.size() / 2]);
    // The codes are in insertion order, so 10000 designs give the one at index 5000. With none,
    // the code stays 0 and 0 is what gets written below.
    if (!secoes.empty()) r.secaoPadrao = static_cast<std::int32_t>(secoes[secoes.size() / 2]);
    // There is no WHERE, so every row of PadraoViga is set.
    s.Exec("UPDATE PadraoViga SET CodigoObra = " + std::to_string(r.obraPadrao) + ", Linha = 1");
    s.Exec("UPDATE PadraoDireto SET UltimaSecao = " + std::to_string(r.secaoPadrao));
    // The program's indexes, built once over all the rows (the program keeps them up row by row).
    for (const IndiceDoBanco& i : IndicesDoBanco()) s.Exec(ComandoCriarIndice(i));
    s.Exec("COMMIT");

    // Counts every table of the schema, including those holding only the initial rows. A table
    // whose count cannot be run gets no entry.
    for (const TabelaDoBanco& tab : TabelasDoBanco()) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(s.get(), ("SELECT count(*) FROM [" + std::string(tab.nome) + "]").c_str(), -1, &q, nullptr);
        if (sqlite3_step(q) == SQLITE_ROW) r.linhas[tab.nome] = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
    }
    return r;
}

std::vector<std::uint32_t> Danificar(const std::string& arquivo, std::uint32_t semente, int paginas) {
    std::vector<std::uint32_t> escolhidas;
    int tamanhoPagina = 4096;
    {
        // The inner block closes this connection before the file is opened for raw writing below.
        Sqlite s(arquivo, SQLITE_OPEN_READONLY);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(s.get(), "PRAGMA page_size", -1, &q, nullptr);
        if (sqlite3_step(q) == SQLITE_ROW) tamanhoPagina = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
        std::mt19937 g(semente);
        for (const char* tabela : {"Viga", "Direto"}) {
            std::vector<std::uint32_t> folhas;
            // dbstat lists the pages of each b-tree under its own name, so the leaves of the
            // table's indexes are not among these. It exists only in an SQLite built with it;
            // without it the list stays empty and no page is chosen.
            sqlite3_prepare_v2(s.get(), "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno",
                               -1, &q, nullptr);
            sqlite3_bind_text(q, 1, tabela, -1, SQLITE_STATIC);
            while (sqlite3_step(q) == SQLITE_ROW) folhas.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(q, 0)));
            sqlite3_finalize(q);
            // Leaving out the first and last leaf of fewer than three leaves nothing to choose
            // from.
            if (folhas.size() < 3) continue;
            // The set drops pages drawn twice, and the limit of leaves minus two lets the loop
            // end: with 5 leaves and 10 pages asked for, it stops at the 3 inner ones.
            std::set<std::uint32_t> daTabela;
            while (static_cast<int>(daTabela.size()) < std::min<int>(paginas, static_cast<int>(folhas.size()) - 2))
                daTabela.insert(folhas[std::uniform_int_distribution<std::size_t>(1, folhas.size() - 2)(g)]);
            escolhidas.insert(escolhidas.end(), daTabela.begin(), daTabela.end());
        }
    }
    // Opening for reading as well as writing keeps the contents; writing alone would empty the
    // file.
    std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
    std::mt19937 g(semente ^ 0x5eed);
    for (std::uint32_t p : escolhidas) {
        std::string lixo(static_cast<std::size_t>(tamanhoPagina), '\0');
        for (char& c : lixo) c = static_cast<char>(g() & 0xFF);
        lixo[0] = static_cast<char>(0x0D);  // still says "leaf", its cells point anywhere
        // Pages are numbered from 1, so with a page size of 4096 page 3 starts at byte 8192. The
        // cast keeps offsets in large files from overflowing.
        f.seekp(static_cast<std::streamoff>(p - 1) * tamanhoPagina);
        f.write(lixo.data(), static_cast<std::streamsize>(lixo.size()));
    }
    return escolhidas;
}

std::map<std::string, std::vector<std::int64_t>> LinhasLegiveis(const std::string& arquivo) {
    std::map<std::string, std::vector<std::int64_t>> r;
    // Every page read is checked against its bounds, as the repair reads the file. A page that
    // fails the check stays in SQLite's cache as if it had passed it, and is read past its end
    // at the next look-up: after a failed look-up the file is opened afresh.
    std::unique_ptr<Sqlite> s;
    const auto abrir = [&] {
        s = std::make_unique<Sqlite>(arquivo, SQLITE_OPEN_READONLY);
        // The setting belongs to the connection and not to the file, so it is made again at every
        // opening.
        s->Exec("PRAGMA cell_size_check = ON");
        // One read transaction for many look-ups, not one per row.
        s->Exec("BEGIN");
    };
    abrir();
    for (const TabelaDoBanco& t : TabelasDoBanco()) {
        // Indexing the map creates the entry, so a table with no readable row is still listed,
        // with an empty list.
        std::vector<std::int64_t>& linhas = r[t.nome];
        // The counter tells how far codes went; every code up to it is looked up alone, and
        // so is a stretch above it, for tables without a counter.
        std::int64_t topo = 0;
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(s->get(), "SELECT seq FROM sqlite_sequence WHERE name = ?", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, t.nome, -1, SQLITE_STATIC);
        if (sqlite3_step(q) == SQLITE_ROW) topo = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
        // A counter of 10000 means codes 1 to 11000 are tried; with no counter, 1 to 1000.
        topo += 1000;
        const std::string sql = "SELECT * FROM [" + std::string(t.nome) + "] WHERE _rowid_ = ?";
        q = nullptr;
        sqlite3_prepare_v2(s->get(), sql.c_str(), -1, &q, nullptr);
        for (std::int64_t id = 1; id <= topo; ++id) {
            sqlite3_bind_int64(q, 1, id);
            const int rc = sqlite3_step(q);
            // A row counts as read only when every one of its values comes out.
            bool inteira = rc == SQLITE_ROW;
            if (inteira)
                for (int c = 0; c < sqlite3_column_count(q); ++c) {
                    sqlite3_column_value(q, c);
                    // The error is checked straight after each value, before another call on the
                    // connection can replace it.
                    if (sqlite3_errcode(s->get()) == SQLITE_CORRUPT) inteira = false;
                }
            // A statement must be reset before it can be bound again, and only once the row's
            // values have been read.
            sqlite3_reset(q);
            if (inteira) linhas.push_back(id);
            // SQLITE_DONE only means that no row has this code. After any other failure the
            // statement is finalized before its connection is replaced, then prepared on the new
            // one, and the loop goes on with the next code.
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                sqlite3_finalize(q);
                abrir();
                q = nullptr;
                sqlite3_prepare_v2(s->get(), sql.c_str(), -1, &q, nullptr);
            }
        }
        sqlite3_finalize(q);
    }
    return r;
}

bool LerTamanho(const std::string& texto, Tamanho& t) {
    int a = 0, b = 0, c = 0;
    char resto = 0;
    // The final %c catches trailing text: "10,20,30" converts three items and passes, "10,20,30x"
    // converts four and is refused. At least one work is required, but beams and sections may be
    // 0. On failure `t` is left as it was.
    if (std::sscanf(texto.c_str(), "%d,%d,%d%c", &a, &b, &c, &resto) != 3 || a < 1 || b < 0 || c < 0) return false;
    t = {a, b, c};
    return true;
}

}  // namespace trelvanto::escritorio
