#include "foundation/banco/banco.h"

#include "foundation/ambiente.h"
#include "foundation/banco/esquema.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/db/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <optional>

namespace trelvanto {

const char* const SqlTabFerragem = "SELECT Ferragem.* FROM Ferragem ORDER BY Bitola;";
const char* const SqlTabCliente = "SELECT Cliente.* FROM Cliente ORDER BY Nome;";
const char* const SqlTabProjeto = "SELECT Projeto.* FROM Projeto ORDER BY Nome;";
const char* const SqlTabAutor = "SELECT Autor.* FROM Autor ORDER BY Nome;";
const char* const SqlTabCampo = "SELECT Campo.* FROM Campo ORDER BY Nome;";
const char* const SqlTabViga = "SELECT Viga.* FROM Viga;";
const char* const SqlTabObra = "SELECT Obra.* FROM Obra;";
const char* const SqlListaObras =
    "SELECT * FROM ((((Obra "
    "LEFT JOIN Cliente ON Cliente.CodigoCliente = Obra.CodigoCliente) "
    "LEFT JOIN Projeto ON Projeto.CodigoProjeto = Obra.CodigoProjeto) "
    "LEFT JOIN Autor ON Autor.CodigoAutor = Obra.CodigoAutor) "
    "LEFT JOIN Campo ON Campo.CodigoCampo = Obra.CodigoCampo) "
    "ORDER BY Cliente.Nome, Projeto.Nome, Autor.Nome, Campo.Nome, Obra.DataCalculo;";
const char* const SqlTabPadraoViga = "SELECT PadraoViga.* FROM PadraoViga;";
const char* const SqlTabDireto = "SELECT Direto.* FROM Direto;";
const char* const SqlTabPadraoDireto = "SELECT PadraoDireto.* FROM PadraoDireto;";
const char* const SqlListaSecoes =
    "SELECT * FROM ((((Direto "
    "LEFT JOIN Cliente ON Cliente.CodigoCliente = Direto.CodigoCliente) "
    "LEFT JOIN Projeto ON Projeto.CodigoProjeto = Direto.CodigoProjeto) "
    "LEFT JOIN Autor ON Autor.CodigoAutor = Direto.CodigoAutor) "
    "LEFT JOIN Campo ON Campo.CodigoCampo = Direto.CodigoCampo) "
    "ORDER BY Cliente.Nome, Projeto.Nome, Autor.Nome, Campo.Nome, Direto.DataCalculo;";
const char* const SqlTabProcura = "SELECT Procura.* FROM Procura;";

void AbrirRecordsetsCompartilhados(Banco& b) {
    db::Database& d = b.BancoDados;
    b.TabFerragem = d.OpenRecordset(SqlTabFerragem, db::dbOpenDynaset);
    b.TabCliente = d.OpenRecordset(SqlTabCliente, db::dbOpenDynaset);
    b.TabProjeto = d.OpenRecordset(SqlTabProjeto, db::dbOpenDynaset);
    b.TabAutor = d.OpenRecordset(SqlTabAutor, db::dbOpenDynaset);
    b.TabCampo = d.OpenRecordset(SqlTabCampo, db::dbOpenDynaset);
    b.TabViga = d.OpenRecordset(SqlTabViga, db::dbOpenDynaset);
    b.TabObra = d.OpenRecordset(SqlTabObra, db::dbOpenDynaset);
    b.ListaObras = d.OpenRecordset(SqlListaObras, db::dbOpenSnapshot);
    b.TabPadraoViga = d.OpenRecordset(SqlTabPadraoViga, db::dbOpenDynaset);
    b.TabPadraoViga.MoveFirst();
    b.TabDireto = d.OpenRecordset(SqlTabDireto, db::dbOpenDynaset);
    b.TabPadraoDireto = d.OpenRecordset(SqlTabPadraoDireto, db::dbOpenDynaset);
    b.TabPadraoDireto.MoveFirst();
    b.ListaSecoes = d.OpenRecordset(SqlListaSecoes, db::dbOpenSnapshot);
    b.TabProcura = d.OpenRecordset(SqlTabProcura, db::dbOpenDynaset);
}

void FecharBanco(Banco& b) {
    if (!b.BancoDados.IsOpen()) return;
    db::Recordsets abertos = b.BancoDados.GetRecordsets();
    for (int i = abertos.Count() - 1; i >= 0; --i) abertos.Item(i).Close();
    b.BancoDados.Close();
}

namespace {

// The start-up's own messages about the database file, from the language files; their lines
// ("/013" there) are joined by a carriage return alone, as these boxes always had them.
QString Texto(int chave) { return TextoMensagem(chave).replace(QStringLiteral("/013"), QStringLiteral("\r")); }

bool Existe(const QString& caminho) { return QFileInfo::exists(caminho); }

// Opens the file as a test: it must open, pass the integrity check and hold every table, field
// and defaults row. Returns 0 or the error number; the handle is released before returning.
// `paginas` false: a file the repair has just written whole needs no check of every page.
int TestarAbertura(const QString& caminho, bool paginas = true) {
    try {
        db::Database d = db::DBEngine::OpenDatabase(caminho.toStdString());
        const bool completo = ProblemasDoBanco(d, paginas).empty();
        if (completo) {
            // A file from before the program kept indexes gets them now. Without them (a
            // read-only file, a full disk) the program still works, only slower.
            try {
                db::Transaction t(d);
                CriarIndices(d);
                t.Commit();
            } catch (const db::Error&) {
            }
        }
        d.Close();
        return completo ? 0 : db::err::Damaged;
    } catch (const db::Error& e) {
        return e.Number();
    } catch (...) {
        return db::err::Other;
    }
}

}  // namespace

bool CriarBancoDados(const QString& caminho) {
    try {
        bool substituir = false;
        if (Existe(caminho)) {
            const Resposta r = MostrarMensagem(
                Texto(1400), Texto(1401), Botoes::SimNao, Icone::Pergunta);
            if (r != Resposta::Sim) return false;
            // The old file goes only when the new one is complete and takes its place.
            substituir = true;
        }
        db::DBEngine::CreateDatabaseAtomically(
            caminho.toStdString(),
            [](db::Database& d) {
                CriarTabelas(d);
                GravarLinhasIniciais(d);
                CriarIndices(d);
            },
            substituir);
    } catch (...) {
        TocarSom(1);
        MostrarMensagem(Texto(1402), Texto(1403), Botoes::Ok, Icone::Informacao);
        return false;
    }
    MostrarMensagem(Texto(1404), Texto(1405), Botoes::Ok, Icone::Informacao);
    return true;
}

bool CriarBancoDados() { return CriarBancoDados(ambiente().ArquivoBanco); }

namespace {

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// A repair message must fit on the screen with its OK button and the backup's path, whatever
// the damaged file held (thousands of foreign objects, names of any length): a few names, each
// cut to a readable length, and the count of the rest.
constexpr int kNomesNaMensagem = 8;
constexpr qsizetype kLarguraDoNome = 60;

// A name of the damaged file is shown on the line the message gives it: a control character in
// it (a line break, a tab) or a line separator shows as the replacement character, and the
// message's own line breaks are put in before any name goes in, so a name holding "/013" stays
// as it is.
QString NomeCurto(const std::string& nome) {
    QString t = Texto(nome);
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    return t.size() <= kLarguraDoNome ? t : t.left(kLarguraDoNome - 1) + QChar(0x2026);
}

QString Resto(qsizetype n) {
    return SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("5100"))),
                             QString::number(n));
}

QString Juntar(const QStringList& nomes) {
    if (nomes.size() <= kNomesNaMensagem) return nomes.join(QStringLiteral(", "));
    return (nomes.first(kNomesNaMensagem) << Resto(nomes.size() - kNomesNaMensagem)).join(QStringLiteral(", "));
}

QString Juntar(const std::vector<std::string>& nomes) {
    QStringList l;
    for (const std::string& n : nomes) l << NomeCurto(n);
    return Juntar(l);
}

}  // namespace

QString TextoDoReparo(const ResultadoReparo& r) {
    const auto msg = [](const char* chave) {
        return AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QString::fromLatin1(chave)));
    };
    QStringList linhas{msg("900")};
    qsizetype perdas = 0;
    for (const db::RepairReport::Table& t : r.relatorio.tables) {
        if (!t.lostRows) continue;
        if (++perdas <= kNomesNaMensagem) linhas << SubstituirValores(msg("904"), NomeCurto(t.name), QString::number(t.kept));
    }
    if (perdas > kNomesNaMensagem) linhas << Resto(perdas - kNomesNaMensagem);
    // A table the file did not hold as a table had its rows, if any, elsewhere: nothing says
    // none were lost.
    if (perdas == 0 && r.tabelasRefeitas.empty()) linhas << msg("906");
    if (!r.tabelasRefeitas.empty()) linhas << SubstituirValores(msg("912"), Juntar(r.tabelasRefeitas));
    if (!r.padroesRefeitos.empty()) linhas << SubstituirValores(msg("910"), Juntar(r.padroesRefeitos));
    if (const auto descartados = ObjetosDescartados(r.relatorio); !descartados.empty()) {
        QStringList objetos;
        for (const auto& o : descartados) objetos << NomeCurto(o.name) + QStringLiteral(" (") + Texto(o.type) + u')';
        linhas << SubstituirValores(msg("908"), Juntar(objetos));
    }
    // The path in full: the user must be able to find the file.
    linhas << SubstituirValores(msg("914"), QDir::toNativeSeparators(Texto(r.relatorio.backup)));
    return linhas.join(QStringLiteral("\r\n"));
}

namespace {

void AvisarReparo(const ResultadoReparo& r) {
    MostrarMensagem(TextoDoReparo(r), LerIdioma(QStringLiteral("Messages"), QStringLiteral("902")), Botoes::Ok,
                    Icone::Exclamacao);
}

// `danificado`: every page was read already and one was found damaged; the repair comes first.
std::int16_t Verificar(const QString& caminho, std::optional<ResultadoReparo>& resultado, bool paginas,
                       bool danificado) {
    bool reparado = false;
    for (;;) {
        const int r = danificado && !reparado ? db::err::Damaged : TestarAbertura(caminho, paginas && !resultado);
        if (r == 0) return 0;
        if (r == db::err::FileNotFound) {
            const Resposta primeira = MostrarMensagem(
                Texto(1406), Texto(1407), Botoes::SimNao, Icone::Exclamacao,
                Resposta::Nao);
            if (primeira != Resposta::Sim) return db::err::FileNotFound;
            const Resposta segunda =
                MostrarMensagem(Texto(1408), Texto(1409), Botoes::SimNao, Icone::Pergunta);
            if (segunda != Resposta::Sim) return db::err::FileNotFound;
            return CriarBancoDados(caminho) ? 0 : db::err::FileNotFound;
        }
        if (r == db::err::Damaged && !reparado) {
            // One repair per start-up; its own failure is passed over, the retry tells.
            // A disk without room for the new file is told as such: the file is not the fault.
            try {
                ResultadoReparo feito;
                db::RepairOptions opcoes;
                opcoes.prepare = PrepararReparo;
                opcoes.complete = [&feito](db::Database& d, const db::RepairReport& rel) { CompletarReparo(d, rel, feito); };
                feito.relatorio = db::DBEngine::Repair(caminho.toStdString(), opcoes);
                resultado = std::move(feito);
            } catch (const db::Error& e) {
                if (e.Number() == db::err::DiskFull) return db::err::DiskFull;
            } catch (...) {
            }
            reparado = true;
            continue;
        }
        return static_cast<std::int16_t>(r);
    }
}

// A journal beside the file that would make SQLite delete a file outside the database's folder
// is put aside before anything opens the file, and the user told where it went. One that cannot
// be put aside keeps the file from opening (its open reports it): it is never played back.
void AfastarDiarioSuspeito(const QString& caminho) {
    try {
        const std::string afastado = db::DBEngine::SetAsideForeignJournal(caminho.toStdString());
        if (afastado.empty()) return;
        MostrarMensagem(SubstituirValores(Texto(954), QDir::toNativeSeparators(Texto(afastado))), Texto(956), Botoes::Ok,
                        Icone::Exclamacao);
    } catch (const db::Error&) {
    }
}

std::int16_t VerificarCom(const QString& caminho, bool paginas, bool danificado = false) {
    // A creation or a repair that was killed left its work file beside the database; nothing
    // will ever finish it.
    db::DBEngine::RemoveLeftovers(caminho.toStdString());
    AfastarDiarioSuspeito(caminho);
    std::optional<ResultadoReparo> reparo;
    const std::int16_t r = Verificar(caminho, reparo, paginas, danificado);
    if (r == 0 && reparo) AvisarReparo(*reparo);
    return r;
}

void AbrirCom(const std::function<void(int)>& encerrar, bool paginas, bool danificado = false);

}  // namespace

std::int16_t VerificarBancoDados(const QString& caminho) { return VerificarCom(caminho, true); }

std::int16_t VerificarEstruturaDoBanco(const QString& caminho) { return VerificarCom(caminho, false); }

bool PaginasIntegras(const std::string& caminho) {
    try {
        db::Database d = db::DBEngine::OpenDatabase(caminho);
        const bool integras = ProblemaDasPaginas(d).empty();
        d.Close();
        return integras;
    } catch (const db::Error& e) {
        return e.Number() != db::err::Damaged;
    } catch (...) {
        return true;
    }
}

void AbrirBancoDados(const std::function<void(int)>& encerrar) { AbrirCom(encerrar, true); }

void AbrirBancoDadosSemPaginas(const std::function<void(int)>& encerrar) { AbrirCom(encerrar, false); }

void AbrirBancoDadosDanificado(const std::function<void(int)>& encerrar) { AbrirCom(encerrar, true, true); }

namespace {

void AbrirCom(const std::function<void(int)>& encerrar, bool paginas, bool danificado) {
    Ambiente& a = ambiente();
    a.ArquivoBanco = Caminho(Pasta::Dados, QStringLiteral("Vedad.mdb"));
    // A failure here is passed over: the check below uses the full path and reports it.
    QDir::setCurrent(Caminho(Pasta::Dados));
    const int r = VerificarCom(a.ArquivoBanco, paginas, danificado);
    if (r == 0) return;
    if (r == db::err::FileNotFound) {
        MostrarMensagem(Texto(1410), Texto(1411), Botoes::Ok, Icone::Critico);
    } else if (r == db::err::Damaged) {
        MostrarMensagem(Texto(1412), Texto(1413), Botoes::Ok, Icone::Critico);
    } else if (r == db::err::DiskFull) {
        MostrarMensagem(Texto(958), Texto(960), Botoes::Ok, Icone::Critico);
    } else {
        MostrarMensagem(Texto(1414), Texto(1415), Botoes::Ok, Icone::Critico);
    }
    if (encerrar) {
        encerrar(r);
        return;
    }
    // Ends at once: no window is unloaded and no setting is saved.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

}  // namespace trelvanto
