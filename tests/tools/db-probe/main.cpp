// db-probe: the program's own database code from the command line.
//
//   db-probe create FILE   makes a blank database exactly as the start-up does when the user
//                          accepts one (an existing FILE is left alone: the overwrite question is
//                          answered No). Prints "created" (exit 0) or "not created" (exit 1).
//   db-probe verify FILE   runs the start-up's verification with every question answered No and
//                          prints the number it returns: 0, 3024, 3049, 3026 (no room on the disk
//                          for the repair) or 3043. Exit 0.
//   db-probe new-beam FILE WORK NAME QUANTITY SPAN
//                          adds the beam NAME to the work whose CodigoObra is WORK from the
//                          template, as the beam list's Save does, and prints its CodigoViga.
//   db-probe beam FILE CODE
//                          prints the stored beam as the JSON case engine-probe beam reads, with
//                          NomeViga and Quantidade added (a text that is not UTF-8 with
//                          replacement characters). A design field that cannot be read is
//                          printed as the word "damaged" (never the template's value), and
//                          the key "damaged" lists those fields.
//   db-probe work FILE CODE
//                          prints the beams of the work whose CodigoObra is CODE as the beam list
//                          reads them, one line each in name order: CodigoViga, name, quantity and
//                          span separated by tabs, a value that cannot be read (or lies outside what
//                          the list stores) given as the word "damaged"; a row whose design
//                          fields hold values that cannot be read gets a fifth column
//                          "damaged:FIELD,FIELD".
// Messages come in the program's built-in Portuguese (the tool has no language file).
// A missing work or beam, or a bad argument, exits 2 with a message; a failed write exits 1.
//
// The message boxes the code shows are written to standard error as "[title] text".
#include "beam/obras.h"
#include "beam/registro_viga.h"
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

class CaixasNoTerminal : public trelvanto::Mensagens {
public:
    trelvanto::Resposta mostrar(const QString& texto, const QString& titulo, trelvanto::Botoes botoes,
                                trelvanto::Icone) override {
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")).replace(u'\r', QStringLiteral(" / "));
        std::fprintf(stderr, "[%s] %s\n", titulo.toUtf8().constData(), t.toUtf8().constData());
        switch (botoes) {
        case trelvanto::Botoes::SimNao:
        case trelvanto::Botoes::SimNaoCancelar: return trelvanto::Resposta::Nao;
        case trelvanto::Botoes::RepetirCancelar:
        case trelvanto::Botoes::OkCancelar: return trelvanto::Resposta::Cancelar;
        case trelvanto::Botoes::Ok: return trelvanto::Resposta::Ok;
        }
        return trelvanto::Resposta::Ok;
    }
};

int Uso() {
    std::fprintf(stderr,
                 "uso: db-probe create ARQUIVO | db-probe verify ARQUIVO |\n"
                 "     db-probe new-beam ARQUIVO OBRA NOME QUANTIDADE VAO | db-probe beam ARQUIVO CODIGO |\n"
                 "     db-probe work ARQUIVO CODIGO\n");
    return 2;
}

int Erro(const char* comando, const std::string& texto, int codigo = 2) {
    std::fprintf(stderr, "db-probe %s: %s\n", comando, texto.c_str());
    return codigo;
}

// A whole number in [minimo, maximo], the whole text.
bool Inteiro(const char* texto, long long minimo, long long maximo, long long& valor) {
    char* fim = nullptr;
    errno = 0;
    const long long v = std::strtoll(texto, &fim, 10);
    if (errno != 0 || fim == texto || *fim != '\0' || v < minimo || v > maximo) return false;
    valor = v;
    return true;
}

bool Real(const char* texto, double& valor) {
    char* fim = nullptr;
    const double v = std::strtod(texto, &fim);
    if (fim == texto || *fim != '\0' || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

trelvanto::db::Database Abrir(const QString& arquivo) {
    return trelvanto::db::DBEngine::OpenDatabase(arquivo.toStdString());
}

int NovaViga(const QString& arquivo, char** argv) {
    long long obra = 0, quantidade = 0;
    double vao = 0;
    const std::string nome = argv[4];
    if (!Inteiro(argv[3], 1, std::numeric_limits<std::int32_t>::max(), obra))
        return Erro("new-beam", "WORK must be a positive whole number");
    if (nome.empty() || QString::fromUtf8(nome.c_str()).size() > 50)
        return Erro("new-beam", "NAME must have 1 to 50 characters");
    if (!Inteiro(argv[5], 1, std::numeric_limits<std::int16_t>::max(), quantidade))
        return Erro("new-beam", "QUANTITY must be a whole number from 1 to 32767");
    if (!Real(argv[6], vao) || !(vao > 0)) return Erro("new-beam", "SPAN must be a positive length in cm");
    try {
        trelvanto::db::Database banco = Abrir(arquivo);
        const std::int32_t codigo = trelvanto::NovaViga(banco, static_cast<std::int32_t>(obra), nome,
                                                        static_cast<std::int16_t>(quantidade), vao);
        banco.Close();
        std::printf("%d\n", static_cast<int>(codigo));
        return 0;
    } catch (const trelvanto::db::Error& e) {
        return Erro("new-beam", e.Description(), e.Number() == trelvanto::db::err::NoCurrentRecord ? 2 : 1);
    }
}

int Viga(const QString& arquivo, const char* textoCodigo) {
    using nlohmann::json;
    long long codigo = 0;
    if (!Inteiro(textoCodigo, 1, std::numeric_limits<std::int32_t>::max(), codigo))
        return Erro("beam", "CODE must be a positive whole number");
    trelvanto::RegistroViga r;
    std::vector<std::string> ilegiveis;
    try {
        trelvanto::db::Database banco = Abrir(arquivo);
        const bool achou = trelvanto::LerViga(banco, static_cast<std::int32_t>(codigo), r);
        if (achou) {
            trelvanto::db::Recordset rs = banco.OpenRecordset("SELECT * FROM [Viga] WHERE [CodigoViga] = ?",
                                                              trelvanto::db::dbOpenSnapshot, {codigo});
            ilegiveis = trelvanto::CamposIlegiveis(rs);
            rs.Close();
        }
        banco.Close();
        if (!achou) return Erro("beam", "no beam has this CodigoViga");
    } catch (const trelvanto::db::Error& e) {
        return Erro("beam", e.Description(), 1);
    }
    // The keys engine-probe beam reads, walked from the same field lists.
    const trelvanto::Viga& v = r.Viga;
    json o;
    o["NomeViga"] = r.NomeViga;
    o["Quantidade"] = r.Quantidade;
    o["Comprimento"] = v.Comprimento;
    o["CargaViga"] = v.CargaViga;
    o["EngasteEsq"] = v.EngasteEsq;
    o["EngasteDir"] = v.EngasteDir;
    json cargas = json::array();
    for (std::size_t i = 1; i < v.Cargas.size(); ++i) {
        const trelvanto::Carga& c = v.Cargas[i];
        if (!c.Ativa) continue;
        cargas.push_back({{"Tipo", c.Tipo}, {"Ativa", true}, {"Valor", c.Valor}, {"Distancia", c.Distancia}});
    }
    o["Cargas"] = cargas;
    o["TipoSecao"] = v.TipoSecao;
    json secao = json::object();
    trelvanto::CamposDimensoes(r.Secao, [&](const char* nome, double x) { secao[nome] = x; });
    o["SecaoConfirmada"] = secao;
    trelvanto::CamposMateriais(v.Materiais, [&](const char* nome, double x) { o[nome] = x; });
    trelvanto::CamposBitolas(v.Bitolas, [&](const char* nome, double x) { o[nome] = x; });
    o["ConsoleEsq"] = v.ConsoleEsq;
    o["ConsoleDir"] = v.ConsoleDir;
    o["ApoioEsq"] = v.ApoioEsq;
    o["ApoioDir"] = v.ApoioDir;
    o["LigaConsole"] = v.LigaConsole;
    trelvanto::CamposExtremos(v, [&](const char* nome, double x) { o[nome] = x; });
    // A field that cannot be read is never printed as the template's value the editor would
    // put in its place: it reads "damaged", as db-probe work marks it, and "damaged" lists them.
    if (!ilegiveis.empty()) {
        for (const std::string& campo : ilegiveis)
            if (o.contains(campo)) o[campo] = "damaged";
        o["damaged"] = ilegiveis;
    }
    // A stored text that is not UTF-8 (a damaged name) is printed with replacement characters,
    // never thrown as an exception.
    std::cout << o.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    return 0;
}

int Obra(const QString& arquivo, const char* textoCodigo) {
    long long codigo = 0;
    if (!Inteiro(textoCodigo, 1, std::numeric_limits<std::int32_t>::max(), codigo))
        return Erro("work", "CODE must be a positive whole number");
    std::vector<trelvanto::LinhaVigaObra> vigas;
    try {
        trelvanto::db::Database banco = Abrir(arquivo);
        trelvanto::db::Recordset obra = banco.OpenRecordset("SELECT [CodigoObra] FROM [Obra] WHERE [CodigoObra] = ?",
                                                            trelvanto::db::dbOpenSnapshot, {codigo});
        const bool achou = !(obra.Bof() && obra.Eof());
        obra.Close();
        if (achou) vigas = trelvanto::VigasDaObra(banco, static_cast<std::int32_t>(codigo));
        banco.Close();
        if (!achou) return Erro("work", "no work has this CodigoObra");
    } catch (const trelvanto::db::Error& e) {
        return Erro("work", e.Description(), 1);
    }
    for (const trelvanto::LinhaVigaObra& v : vigas) {
        const std::string danificado = "damaged";
        char vao[64];
        std::snprintf(vao, sizeof vao, "%.15g", v.Comprimento);
        std::cout << v.CodigoViga << '\t' << (v.NomeLido ? v.Nome.toStdString() : danificado) << '\t'
                  << (v.QuantidadeLida ? std::to_string(v.Quantidade) : danificado) << '\t'
                  << (v.ComprimentoLido ? std::string(vao) : danificado);
        // Design fields that cannot be read make the row damaged too: named after the span.
        if (!v.CamposIlegiveis.isEmpty()) std::cout << '\t' << danificado << ':' << v.CamposIlegiveis.join(u',').toStdString();
        std::cout << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Uso();
    CaixasNoTerminal caixas;
    trelvanto::DefinirMensagens(&caixas);
    trelvanto::ambiente().SomLigado = trelvanto::Falso;
    // The tool ships no language file: naming one that is not there makes every text come
    // from the Portuguese file built into the program, so its messages read as the program's.
    trelvanto::ambiente().ArquivoIdioma =
        QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("sem-idioma/Default.lng"));
    const QString arquivo = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (std::strcmp(argv[1], "new-beam") == 0) return argc == 7 ? NovaViga(arquivo, argv) : Uso();
    if (std::strcmp(argv[1], "beam") == 0) return argc == 4 ? Viga(arquivo, argv[3]) : Uso();
    if (std::strcmp(argv[1], "work") == 0) return argc == 4 ? Obra(arquivo, argv[3]) : Uso();
    if (argc != 3) return Uso();
    if (std::strcmp(argv[1], "create") == 0) {
        const bool criado = trelvanto::CriarBancoDados(arquivo);
        std::printf("%s\n", criado ? "created" : "not created");
        return criado ? 0 : 1;
    }
    if (std::strcmp(argv[1], "verify") == 0) {
        std::printf("%d\n", static_cast<int>(trelvanto::VerificarBancoDados(arquivo)));
        return 0;
    }
    return Uso();
}
