// Drawing export: the seven filters and what each writes, the remembered folder and format,
// cancel, refusals and failed saves; and the DWG writer's own framing (signature, section
// locators, CRCs, object map) checked byte by byte against the format's rules.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdint>
#include <map>

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/desenho/exportar.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/cad/dwg.h"
#include "platform/cad/motor.h"

using namespace trelvanto;

namespace {

class Exportar : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char nome[] = "cad_exportar_test";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        DefinirPasta(pasta.path());
        DefinirArquivoConfiguracao(pasta.filePath("config.ini"));
        DefinirMensagens(&mensagens);
        cad::Motor::instancia().reiniciar();
        d = CadCreate();
        CadAddLine(d, 0, 0, 0, 100, 50, 0);
        CadAddText(d, "Armação Ø 12,5", 10, 10, 0);
    }
    void TearDown() override {
        DefinirMensagens(nullptr);
        DefinirArquivoConfiguracao({});
    }
    // A dialog that answers with `nome` and `filtro` and records what it was shown.
    EscolherArquivoExportacao Responder(const QString& nome, int filtro) {
        return [=, this](const QString& p, const QString& f, int i, QWidget*) -> std::optional<std::pair<QString, int>> {
            pastaMostrada = p;
            filtroMostrado = f;
            indiceMostrado = i;
            return std::make_pair(nome, filtro);
        };
    }
    static QByteArray Inicio(const QString& arquivo, int n) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }

    QTemporaryDir pasta;
    MensagensDeTeste mensagens;
    CadHandle d = 0;
    QString pastaMostrada, filtroMostrado;
    int indiceMostrado = 0;
};

TEST_F(Exportar, TheFilterListsTheSevenFormatsInOrderAndMarksThoseNotWritten) {
    const QStringList partes = FiltroExportacao().split(u'|');
    ASSERT_EQ(partes.size(), 14);
    const char* esperados[] = {"AutoCAD 2007 (*.dwg)", "AutoCAD 2004 (*.dwg)", "AutoCAD 2000 (*.dwg)", "AutoCAD 14 (*.dwg)",
                               "AutoCAD 2000 (*.dxf)", "AutoCAD 14 (*.dxf)",   "Desenho (*.vec)"};
    for (int i = 0; i < 7; ++i) {
        const FormatoExportacao& f = FormatosExportacao()[i];
        EXPECT_EQ(f.rotulo, QString::fromUtf8(esperados[i]));
        EXPECT_EQ(partes[2 * i + 1], "*." + f.extensao);
        EXPECT_EQ(partes[2 * i].contains(QStringLiteral("não disponível")), !f.disponivel) << i;
    }
    // Every format is written: DWG 2007 to R14, both DXF releases and the native format, so the
    // dialog opens on DWG 2007.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(FormatosExportacao()[i].disponivel) << i;
    EXPECT_EQ(FiltroExportacaoInicial(), 1);
}

// Each filter writes its own format, with the filter's extension added to a bare name; a release
// not written here gives a message and no file, never another release's file.
TEST_F(Exportar, EachFilterWritesItsFormat) {
    struct Caso {
        int filtro;
        const char* nome;
        const char* arquivo;
        QByteArray assinatura;
    };
    const Caso casos[] = {
        {1, "a", "a.dwg", "AC1021"},       {2, "b", "b.dwg", "AC1018"},      {3, "c.dwg", "c.dwg", "AC1015"},
        {4, "d", "d.dwg", "AC1014"},       {5, "e", "e.dxf", "AC1015"},      {6, "f.DXF", "f.DXF", "AC1014"},
        // Another format's extension gives way to the filter's; any other suffix stays.
        {7, "g.dxf", "g.vec", "{"},        {1, "folha.dxf", "folha.dwg", "AC1021"}, {5, "v.2", "v.2.dxf", "AC1015"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        mensagens.mostradas.clear();
        const QString nome = pasta.filePath(c.nome), arquivo = pasta.filePath(c.arquivo);
        const bool escrito = ExportarDesenho(d, 0, nullptr, Responder(nome, c.filtro));
        const FormatoExportacao& f = FormatosExportacao()[c.filtro - 1];
        if (!f.disponivel) {
            EXPECT_FALSE(escrito);
            EXPECT_FALSE(QFileInfo::exists(arquivo));
            ASSERT_EQ(mensagens.mostradas.size(), 1u);
            EXPECT_TRUE(mensagens.mostradas[0].texto.contains(QStringLiteral("não é gravado"))) << mensagens.mostradas[0].texto.toStdString();
            continue;
        }
        ASSERT_TRUE(escrito) << (mensagens.mostradas.empty() ? std::string() : mensagens.mostradas[0].texto.toStdString());
        EXPECT_TRUE(mensagens.mostradas.empty());
        if (f.tipo == FormatoExportacao::Dxf) {
            QFile arq(arquivo);
            ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
            const QByteArray dxf = arq.readAll();
            EXPECT_TRUE(dxf.contains("$ACADVER\r\n  1\r\n" + c.assinatura)) << c.arquivo;
        } else if (f.tipo == FormatoExportacao::Nativo) {
            QFile arq(arquivo);
            ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
            EXPECT_TRUE(arq.readAll().contains("\"formato\": \"trelvanto-vec\"")) << c.arquivo;
        } else {
            EXPECT_EQ(Inicio(arquivo, 6), c.assinatura);
        }
        EXPECT_EQ(LerConfiguracao("Usuario", "DWG"), arquivo);
        EXPECT_EQ(LerConfiguracao("Usuario", "DWGFormato"), QString::number(c.filtro));
    }
    // No temporary file is left behind.
    for (const QString& n : QDir(pasta.path()).entryList(QDir::Files)) EXPECT_FALSE(n.contains(".tmp")) << n.toStdString();
}

// The temporary name is short and of our own shape, so a name the file system takes (up to
// 255 bytes) is written; a longer one is refused with the system's reason and writes nothing.
// A temporary of ours that a killed save left (older than ten minutes) goes at the next save
// into its folder; a young one, and other programs' files, stay.
TEST_F(Exportar, LongNamesAndTemporariesLeftByAKill) {
    QDir dir(pasta.path());
    for (int bytes : {246, 251, 255, 256}) {
        // "é" takes two bytes: the limit is the file system's, in bytes.
        QString nome = QStringLiteral("é") + QString(bytes - 2 - 4, u'v') + QStringLiteral(".dxf");
        ASSERT_EQ(nome.toUtf8().size(), bytes);
        mensagens.mostradas.clear();
        const bool escrito = ExportarDesenho(d, 0, nullptr, Responder(dir.filePath(nome), 5));
        EXPECT_EQ(escrito, bytes <= 255) << bytes;
        EXPECT_EQ(QFileInfo::exists(dir.filePath(nome)), bytes <= 255) << bytes;
        if (bytes > 255) {
            ASSERT_EQ(mensagens.mostradas.size(), 1u);
            EXPECT_TRUE(mensagens.mostradas[0].texto.contains(QStringLiteral("long"), Qt::CaseInsensitive))
                << mensagens.mostradas[0].texto.toStdString();
        }
    }
    auto plantar = [&](const QString& nome, int minutos) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutos), QFileDevice::FileModificationTime);
    };
    plantar(QStringLiteral("~trv0a1b2c.tmp"), 60);     // a kill an hour ago
    plantar(QStringLiteral("~trvffffff.tmp"), 1);      // perhaps a save in progress
    plantar(QStringLiteral("planta.dxf.tmp123456"), 60);  // not ours
    plantar(QStringLiteral("~trv12345.tmp"), 60);      // not our shape
    ASSERT_TRUE(ExportarDesenho(d, 0, nullptr, Responder(dir.filePath("planta"), 5)));
    QStringList restantes = dir.entryList({QStringLiteral("*.tmp*")}, QDir::Files);
    restantes.sort();
    EXPECT_EQ(restantes, (QStringList{QStringLiteral("planta.dxf.tmp123456"), QStringLiteral("~trv12345.tmp"),
                                      QStringLiteral("~trvffffff.tmp")}));
}

// A name that only gets its extension after the dialog, and so was not asked about there, is
// asked about before an existing file goes: a question, No by default, and No writes nothing.
TEST_F(Exportar, AnExistingFileUnderTheNewExtensionIsAskedAboutAndNoKeepsIt) {
    QFile antigo(pasta.filePath("h.dwg"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    mensagens.respostas = {Resposta::Nao};
    EXPECT_FALSE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("h.dxf"), 1)));
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].icone, Icone::Pergunta);
    EXPECT_EQ(mensagens.mostradas[0].padrao, Resposta::Nao);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("h.dwg"));
    EXPECT_EQ(Inicio(pasta.filePath("h.dwg"), 6), QByteArray("antigo"));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("h.dxf")));
}

TEST(PastaDocumentos, TheDocumentsFolderWhenThereElseHome) {
    // A fresh account names a documents folder that is not made yet: the dialog then opens at
    // home, not in whatever folder the program runs in.
    QTemporaryDir casa;
    const QByteArray antes = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (casa.path() + "/.config").toUtf8());
    EXPECT_EQ(QDir(PastaDocumentos()), QDir(casa.path()));
    ASSERT_TRUE(QDir(casa.path()).mkpath("Documents"));
    EXPECT_EQ(QDir(PastaDocumentos()), QDir(casa.filePath("Documents")));
    qputenv("HOME", antes);
    if (xdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", xdg);
}

TEST_F(Exportar, TheNextExportOpensWhereTheLastWentInItsFormat) {
    // First export of a user: the documents folder and the first format that is written.
    ASSERT_TRUE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("primeiro"), 6)));
    // The user's documents (or home) folder, one that is there, never the program's.
    EXPECT_EQ(QDir(pastaMostrada), QDir(PastaDocumentos()));
    EXPECT_TRUE(QDir(pastaMostrada).exists());
    EXPECT_NE(QDir(pastaMostrada), QDir(ambiente().PastaApp));
    int primeiro = 0;
    while (!FormatosExportacao()[primeiro].disponivel) ++primeiro;
    EXPECT_EQ(indiceMostrado, primeiro + 1);
    // The second opens in that file's folder, on DXF R14.
    QDir(pasta.path()).mkpath("outra");
    ASSERT_TRUE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("outra/segundo"), 3)));
    EXPECT_EQ(QDir(pastaMostrada), QDir(pasta.path()));
    EXPECT_EQ(indiceMostrado, 6);
    ASSERT_TRUE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("terceiro"), 3)));
    EXPECT_EQ(QDir(pastaMostrada), QDir(pasta.filePath("outra")));
    EXPECT_EQ(indiceMostrado, 3);
}

TEST_F(Exportar, CancelWritesNothingAndChangesNoSetting) {
    GravarConfiguracao("Usuario", "DWG", "/antes/desenho.dxf");
    GravarConfiguracao("Usuario", "DWGFormato", "5");
    const auto cancelar = [](const QString&, const QString&, int, QWidget*) -> std::optional<std::pair<QString, int>> {
        return std::nullopt;
    };
    EXPECT_FALSE(ExportarDesenho(d, 0, nullptr, cancelar));
    EXPECT_TRUE(mensagens.mostradas.empty());
    EXPECT_EQ(LerConfiguracao("Usuario", "DWG"), "/antes/desenho.dxf");
    EXPECT_EQ(LerConfiguracao("Usuario", "DWGFormato"), "5");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"config.ini"});
}

TEST_F(Exportar, AFailedSaveSaysWhyAndKeepsTheSettings) {
    GravarConfiguracao("Usuario", "DWG", "/antes/desenho.dxf");
    QDir(pasta.path()).mkpath("somente");
    QFile::setPermissions(pasta.filePath("somente"), QFile::ReadOwner | QFile::ExeOwner);
    const bool root = QFileInfo(pasta.filePath("somente")).isWritable();
    EXPECT_FALSE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath(root ? "nao/existe/x" : "somente/x"), 3)));
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].icone, Icone::Critico);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("x.dwg"));
    // The system's refusal in the language in use, its own text after it in brackets.
    const int numero = root ? ENOENT : EACCES;
    const QString motivo = TextoMensagem(root ? 4204 : 4203) + " (" + QString::fromLocal8Bit(std::strerror(numero)) + ")";
    EXPECT_TRUE(mensagens.mostradas[0].texto.endsWith(motivo)) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_EQ(LerConfiguracao("Usuario", "DWG"), "/antes/desenho.dxf");
    EXPECT_FALSE(ExisteConfiguracao("Usuario", "DWGFormato"));
    QFile::setPermissions(pasta.filePath("somente"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Exportar, WithoutADrawingTheExportRefuses) {
    bool perguntou = false;
    const auto escolher = [&](const QString&, const QString&, int, QWidget*) -> std::optional<std::pair<QString, int>> {
        perguntou = true;
        return std::make_pair(pasta.filePath("x"), 5);
    };
    CadDelete(d);
    for (CadHandle h : {d, CadHandle{0}}) {
        mensagens.mostradas.clear();
        EXPECT_FALSE(ExportarDesenho(h, 0, nullptr, escolher));
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
    }
    EXPECT_FALSE(perguntou);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("x.dxf")));
}

TEST_F(Exportar, AnExistingFileGettingAnExtensionIsAskedAbout) {
    QFile f(pasta.filePath("planta.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antes");
    f.close();
    mensagens.respostas = {Resposta::Nao};
    EXPECT_FALSE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("planta"), 5)));
    EXPECT_EQ(Inicio(pasta.filePath("planta.dxf"), 5), "antes");
    mensagens.respostas = {Resposta::Sim};
    EXPECT_TRUE(ExportarDesenho(d, 0, nullptr, Responder(pasta.filePath("planta"), 5)));
    EXPECT_NE(Inicio(pasta.filePath("planta.dxf"), 5), "antes");
}

// ---- The DWG container, checked against the format's framing rules ----------------------------

std::uint16_t Crc16(const std::uint8_t* p, std::size_t n, std::uint16_t c) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
    }
    return c;
}
std::uint32_t Rl(const std::string& s, std::size_t i) {
    return std::uint8_t(s[i]) | std::uint8_t(s[i + 1]) << 8 | std::uint8_t(s[i + 2]) << 16 | std::uint32_t(std::uint8_t(s[i + 3])) << 24;
}

TEST_F(Exportar, DwgSectionsAreWhereTheLocatorsSayWithTheirCrcs) {
    const cad::Documento& doc = *cad::Motor::instancia().documento(d);
    for (cad::VersaoDwg v : {cad::VersaoDwg::R14, cad::VersaoDwg::R2000}) {
        SCOPED_TRACE(cad::AssinaturaDwg(v));
        const auto bytes = cad::EscreverDwg(doc, v);
        ASSERT_TRUE(bytes);
        const std::string& s = *bytes;
        const auto* u = reinterpret_cast<const std::uint8_t*>(s.data());
        EXPECT_EQ(s.substr(0, 6), cad::AssinaturaDwg(v));
        EXPECT_EQ(u[0x13] | u[0x14] << 8, 30);  // code page ANSI_1252
        const std::uint32_t n = Rl(s, 0x15);
        ASSERT_EQ(n, 3u);
        const std::size_t fimLocal = 0x19 + 9 * n;
        const std::uint16_t xorCrc = 0xA598;  // the value for three records
        EXPECT_EQ((u[fimLocal] | u[fimLocal + 1] << 8), Crc16(u, fimLocal, 0) ^ xorCrc);
        for (std::uint32_t r = 0; r < n; ++r) {
            const std::size_t base = 0x19 + 9 * r;
            const std::uint32_t inicio = Rl(s, base + 1), tamanho = Rl(s, base + 5);
            ASSERT_LE(inicio + tamanho, s.size());
            if (u[base] == 2) {
                // Object map: sections of (big-endian size, pairs, big-endian CRC), the last one empty.
                std::size_t p = inicio;
                while (true) {
                    const std::size_t t = u[p] << 8 | u[p + 1];
                    ASSERT_LE(t, 2032u);
                    EXPECT_EQ(u[p + t] << 8 | u[p + t + 1], Crc16(u + p, t, 0xC0C1));
                    p += t + 2;
                    if (t == 2) break;
                }
                EXPECT_EQ(p, inicio + tamanho);
            } else {
                // Header variables and classes: sentinel, size, data, CRC over size and data, sentinel.
                const std::uint32_t dados = Rl(s, inicio + 16);
                EXPECT_EQ(tamanho, 16 + 4 + dados + 2 + 16);
                const std::size_t c = inicio + 20 + dados;
                EXPECT_EQ(u[c] | u[c + 1] << 8, Crc16(u + inicio + 16, 4 + dados, 0xC0C1));
            }
        }
    }
    // The engine's save writes 2007 under its own signature, the writer's bytes (its container:
    // cad_dwg2007_test).
    CadSetDwgVersion(9);
    ASSERT_EQ(CadFileSaveAs(d, 0, pasta.filePath("x.dwg").toStdString()), 1);
    QFile x(pasta.filePath("x.dwg"));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_EQ(x.readAll().toStdString(), cad::EscreverDwg(doc, cad::VersaoDwg::R2007).value());
}

// ---- The 2004 container ----------------------------------------------------------------------
// Read here from its description: the page header at 0x80 masked with the generated sequence
// and guarded by a CRC-32, the page map (numbers and sizes, in file order from 0x100), the
// section map (each section's pages), data pages masked by their address with two checksums,
// and the compressed runs.

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
}
// Two sums modulo 65521, reduced every 0x15B0 bytes.
std::uint32_t Soma(std::uint32_t semente, const std::uint8_t* p, std::size_t n) {
    std::uint32_t a = semente & 0xFFFF, b = semente >> 16;
    for (std::size_t i = 0; i < n; ++i) {
        a += p[i];
        b += a;
        if ((i + 1) % 0x15B0 == 0 || i + 1 == n) a %= 65521, b %= 65521;
    }
    return b << 16 | a;
}
// A compressed run made of literals only, ending with 0x11.
std::string Descomprimir(const std::uint8_t* p, std::size_t n) {
    std::string r;
    std::size_t i = 0;
    while (i < n && p[i] != 0x11) {
        std::size_t k = p[i++];
        if (k > 0x0F) return "?";  // a back reference: not written by us
        if (k == 0) {
            k = 0x0F;
            while (p[i] == 0) k += 0xFF, ++i;
            k += p[i++];
        }
        k += 3;
        r.append(reinterpret_cast<const char*>(p + i), k);
        i += k;
    }
    return r;
}

TEST_F(Exportar, Dwg2004PagesAndSectionsAreWhereTheMapsSay) {
    const cad::Documento& doc = *cad::Motor::instancia().documento(d);
    const auto bytes = cad::EscreverDwg(doc, cad::VersaoDwg::R2004);
    ASSERT_TRUE(bytes);
    const std::string& s = *bytes;
    const auto* u = reinterpret_cast<const std::uint8_t*>(s.data());
    ASSERT_EQ(s.substr(0, 6), "AC1018");
    EXPECT_EQ(u[0x13] | u[0x14] << 8, 30);
    // The page header: unmasked, with its CRC taken over it with the CRC field zero.
    std::uint8_t seq[0x100];
    for (std::uint32_t i = 0, r = 1; i < 0x100; ++i) {
        r = r * 0x343FD + 0x269EC3;
        seq[i] = static_cast<std::uint8_t>(r >> 16);
    }
    std::string h(0x6C, '\0');
    for (int i = 0; i < 0x6C; ++i) h[i] = static_cast<char>(u[0x80 + i] ^ seq[i]);
    EXPECT_EQ(h.substr(0, 12), std::string("AcFssFcAJMB\0", 12));
    const std::uint32_t crc = Rl(h, 0x68);
    for (int i = 0x68; i < 0x6C; ++i) h[i] = 0;
    EXPECT_EQ(crc, Crc32(reinterpret_cast<const std::uint8_t*>(h.data()), 0x6C));
    EXPECT_EQ(s.substr(0xEC, 0x14), std::string(reinterpret_cast<const char*>(seq + 0xEC), 0x14));

    auto sistema = [&](std::size_t a, std::uint32_t tipo) {
        EXPECT_EQ(Rl(s, a), tipo);
        const std::uint32_t bruto = Rl(s, a + 4), comprimido = Rl(s, a + 8);
        std::string cab = s.substr(a, 20);
        for (int i = 16; i < 20; ++i) cab[i] = 0;
        EXPECT_EQ(Rl(s, a + 16), Soma(Soma(0, reinterpret_cast<const std::uint8_t*>(cab.data()), 20), u + a + 20, comprimido));
        const std::string dados = Descomprimir(u + a + 20, comprimido);
        EXPECT_EQ(dados.size(), bruto);
        return dados;
    };
    // Page map: the pages follow one another from 0x100 and it lists itself.
    const std::size_t enderecoMapa = 0x100 + Rl(h, 0x54);
    const std::string mapa = sistema(enderecoMapa, 0x41630E3B);
    std::map<std::uint32_t, std::pair<std::size_t, std::uint32_t>> paginas;  // number -> (address, size)
    std::size_t a = 0x100;
    for (std::size_t i = 0; i + 8 <= mapa.size(); i += 8) {
        paginas[Rl(mapa, i)] = {a, Rl(mapa, i + 4)};
        a += Rl(mapa, i + 4);
    }
    EXPECT_EQ(a, s.size());
    EXPECT_EQ(paginas.size(), Rl(h, 0x40));
    ASSERT_TRUE(paginas.count(Rl(h, 0x50)));
    EXPECT_EQ(paginas[Rl(h, 0x50)].first, enderecoMapa);
    ASSERT_TRUE(paginas.count(Rl(h, 0x5C)));

    // Section map: each section's pages, unmasked, checked and put together.
    const std::string secoes = sistema(paginas[Rl(h, 0x5C)].first, 0x4163003B);
    std::map<std::string, std::string> conteudo;
    std::size_t p = 20;
    for (std::uint32_t k = Rl(secoes, 0); k > 0; --k) {
        const std::uint32_t tamanho = Rl(secoes, p), npag = Rl(secoes, p + 8), maximo = Rl(secoes, p + 12),
                            compressao = Rl(secoes, p + 20), id = Rl(secoes, p + 24);
        const std::string nome = secoes.substr(p + 32, 64).c_str();
        p += 96;
        std::string dados;
        for (std::uint32_t j = 0; j < npag; ++j, p += 16) {
            ASSERT_TRUE(paginas.count(Rl(secoes, p))) << nome;
            const std::size_t e = paginas[Rl(secoes, p)].first;
            std::string cab = s.substr(e, 32);
            for (int w = 0; w < 8; ++w)
                for (int b = 0; b < 4; ++b) cab[4 * w + b] ^= static_cast<char>((0x4164536Bu ^ e) >> (8 * b));
            EXPECT_EQ(Rl(cab, 0), 0x4163043Bu);
            EXPECT_EQ(Rl(cab, 4), id);
            const std::uint32_t comprimido = Rl(cab, 8), bruto = Rl(cab, 12);
            EXPECT_EQ(Rl(cab, 16), dados.size()) << nome;  // the page's place in its section
            EXPECT_EQ(Rl(secoes, p + 4), comprimido);
            const std::uint32_t somaDados = Soma(0, u + e + 32, comprimido);
            EXPECT_EQ(Rl(cab, 0x1C), somaDados);
            const std::uint32_t somaCab = Rl(cab, 0x18);
            for (int i = 0x18; i < 0x1C; ++i) cab[i] = 0;
            EXPECT_EQ(somaCab, Soma(somaDados, reinterpret_cast<const std::uint8_t*>(cab.data()), 32));
            const std::string parte = compressao == 2 ? Descomprimir(u + e + 32, comprimido) : s.substr(e + 32, comprimido);
            EXPECT_EQ(parte.size(), bruto);
            EXPECT_LE(bruto, maximo);
            dados += parte;
        }
        EXPECT_EQ(dados.size(), tamanho) << nome;
        conteudo[nome] = dados;
        if (nome == "AcDb:AppInfo") {
            // Stored as it is, in pages readers take (libredwg refuses pages over 0x400 bytes).
            EXPECT_EQ(compressao, 1u);
            EXPECT_LE(maximo, 0x400u);
        }
    }
    for (const char* n : {"AcDb:Header", "AcDb:Classes", "AcDb:Handles", "AcDb:AcDbObjects", "AcDb:AuxHeader", "AcDb:AppInfo"})
        EXPECT_TRUE(conteudo.count(n)) << n;
    // The header variables open with their sentinel; the application information with its name.
    EXPECT_EQ(static_cast<std::uint8_t>(conteudo["AcDb:Header"][0]), 0xCF);
    EXPECT_EQ(conteudo["AcDb:AppInfo"].substr(0, 18), std::string("\x10\0AppInfoDataList\0", 18));
}

}  // namespace
