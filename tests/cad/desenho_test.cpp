// The drawing module: set-up, layers, value labels, the status-bar coordinates, printing,
// the extents' area, the centroid cross, the section bitmaps and the engine's texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QPrinter>
#include <QRectF>
#include <QTemporaryDir>
#include <cmath>

#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/relatorio/impressao.h"
#include "platform/cad/qt/cad_qt.h"

using namespace trelvanto;

namespace {

constexpr double Pi = 3.14159265358979323846;

class Sink : public BarraStatus {
public:
    QString paineis[3];
    void escrever(int painel, const QString& texto) override {
        if (painel >= 0 && painel < 3) paineis[painel] = texto;
    }
};

class Desenho : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char nome[] = "cad_desenho_test";
        static char* argv[] = {nome, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // A program folder of our own, with the resources the drawings read.
        const QString fonte = QString::fromLocal8Bit(qgetenv("TRELVANTO_SOURCE_DIR")) + "/resources/";
        QDir().mkpath(pasta.path() + "/Fonts");
        for (const char* n : {"Default.lng", "acad.lin", "hatches.pat", "Fonts/DejaVuSans.ttf"})
            QFile::copy(fonte + n, pasta.path() + "/" + n);
        DefinirPasta(pasta.path());
        cad::Motor::instancia().reiniciar();
        e = EstadoDesenho{};
        d = CadCreate();
    }

    cad::Texto* Texto(CadHandle h) { return dynamic_cast<cad::Texto*>(cad::Motor::instancia().entidade(h)); }
    std::string CamadaAtual(CadHandle dwg) { return CadLayerGetName(CadGetCurLayer(dwg)); }

    QTemporaryDir pasta;
    EstadoDesenho e;
    CadHandle d = 0;
};

TEST_F(Desenho, PrepararDesenhoCreatesTheLayersStylesAndLineTypes) {
    PrepararDesenho(e, d, 3.0, 12.5);
    struct Camada {
        int n;
        const char* nome;
        int cor;
        bool travada;
        const char* tipo;
    };
    const Camada esperadas[] = {
        {1, "Camada Preta", 7, false, "Continuous"},     {2, "Camada Magenta", 6, false, "dashed"},
        {3, "Camada Cian", 4, false, "Continuous"},      {4, "Camada Cinza", 9, false, "Continuous"},
        {5, "Camada Azul Escuro", 162, true, "Continuous"}, {6, "Camada Azul Bonito", 160, false, "Continuous"},
        {7, "Camada Vermelho Bonito", 242, true, "Continuous"}, {8, "Camada Verde Claro", 92, true, "Continuous"},
        {9, "Camada Verde Escuro", 86, true, "Continuous"}, {10, "Camada Tracejada", 6, false, "dashed"},
    };
    for (const Camada& c : esperadas) {
        const CadHandle h = CadGetLayerByName(d, c.nome);
        ASSERT_GT(h, 0) << c.nome;
        EXPECT_EQ(NomeCamada(c.n).toStdString(), c.nome);
        EXPECT_EQ(CadLayerGetColor(h), c.cor) << c.nome;
        EXPECT_EQ(CadLayerGetLock(h), c.travada ? 1 : 0) << c.nome;
        EXPECT_EQ(cad::Motor::instancia().camada(h)->tipoLinha, c.tipo) << c.nome;
        EXPECT_EQ(cad::Motor::instancia().camada(h)->espessura, 20) << c.nome;
    }
    // "Texto" is current and its id kept; "Continuous" is the current line type.
    EXPECT_EQ(e.IdEstiloTexto, CadGetCurTStyle(d));
    EXPECT_EQ(cad::Motor::instancia().estiloTexto(CadGetCurTStyle(d))->nome, "Texto");
    EXPECT_EQ(cad::Motor::instancia().tipoLinha(CadGetCurLinetype(d))->nome, "Continuous");

    struct Estilo {
        const char* nome;
        double seta, texto;
        std::map<int, int> setas;
    };
    for (const Estilo& s : {Estilo{"Secao", 2, 2.5, {{4, 5}, {5, 5}, {6, 1}}}, Estilo{"Elemento", 4, 4, {{4, 5}, {5, 5}, {6, 5}}}}) {
        const cad::EstiloCota* c = cad::Motor::instancia().documento(d)->estiloCota(s.nome);
        ASSERT_NE(c, nullptr) << s.nome;
        EXPECT_EQ(c->tamanhoSeta, s.seta);
        EXPECT_EQ(c->alturaTexto, s.texto);
        EXPECT_EQ(c->setas, s.setas);
        EXPECT_EQ(c->casasDecimais, 2);
        EXPECT_TRUE(c->suprimeZerosFinais);
        EXPECT_EQ(c->corLinha, 252);
        EXPECT_EQ(c->corExtensao, 252);
        EXPECT_EQ(c->corTexto, 7);
        EXPECT_EQ(c->extensaoAlem, 0.5);
        EXPECT_EQ(c->afastamentoExtensao, 0.5);
        EXPECT_EQ(c->posicaoTexto, 9);
        EXPECT_EQ(c->estiloTexto, "Texto");
        // The measures take the program's decimal separator, as the drawings' labels do.
        EXPECT_EQ(c->separadorDecimal, QLocale().decimalPoint().at(0).toLatin1());
    }
    EXPECT_EQ(e.EstiloCotaAtual, cad::Motor::instancia().documento(d)->estiloCota("Elemento")->handle);
    // Cover 3 cm and main bars of 12.5 mm: the second line of "Elemento" at −(3 + 0.625).
    auto* doc = cad::Motor::instancia().documento(d);
    const CadHandle elemento = doc->estiloMultilinha("Elemento")->handle;
    EXPECT_DOUBLE_EQ(CadMlineStyleGetOffset(elemento, 1), -3.625);
    EXPECT_DOUBLE_EQ(CadMlineStyleGetOffset(doc->estiloMultilinha("Secao")->handle, 1), -3.0);
    EXPECT_EQ(doc->estiloMultilinha("Elemento")->elementos[1].cor, 5);
    EXPECT_EQ(doc->estiloMultilinha("Secao")->elementos[1].cor, 86);

    // In Brazil they write a comma (the tests run in the C locale: a point above).
    {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const CadHandle br = CadCreate();
        PrepararDesenho(e, br, 3.0, 12.5);
        EXPECT_EQ(cad::Motor::instancia().documento(br)->estiloCota("Secao")->separadorDecimal, ',');
        CadDelete(br);
        QLocale::setDefault(antes);
        PrepararDesenho(e, d, 3.0, 12.5);
    }

    // Purged and prepared again: the same tables, nothing twice.
    const std::size_t camadas = doc->camadas.size(), estilos = doc->estilosCota.size();
    CadPurge(d, 0);
    PrepararDesenho(e, d, 3.0, 12.5);
    EXPECT_EQ(doc->camadas.size(), camadas);
    EXPECT_EQ(doc->estilosCota.size(), estilos);
    EXPECT_EQ(e.IdEstiloTexto, CadGetCurTStyle(d));
}

TEST_F(Desenho, SelecionarCamadaSetsLayerAndLineTypeAndKeepsEachDashScale) {
    PrepararDesenho(e, d, 3, 10);
    SelecionarCamada(3, d);
    for (int n : {0, 11, -1}) {
        SelecionarCamada(n, d);
        EXPECT_EQ(CamadaAtual(d), "Camada Cian") << n;
        EXPECT_EQ(cad::Motor::instancia().tipoLinha(CadGetCurLinetype(d))->nome, "Continuous") << n;
    }
    SelecionarCamada(2, d);
    const CadHandle a = CadAddLine(d, 0, 0, 0, 10, 0, 0);
    SelecionarCamada(10, d);
    const CadHandle b = CadAddLine(d, 0, 1, 0, 10, 1, 0);
    EXPECT_EQ(CamadaAtual(d), "Camada Tracejada");
    const auto* ea = cad::Motor::instancia().entidade(a);
    const auto* eb = cad::Motor::instancia().entidade(b);
    EXPECT_EQ(ea->camada, "Camada Magenta");
    EXPECT_EQ(ea->tipoLinha, "dashed");
    EXPECT_EQ(ea->escalaTipoLinha, 10);  // what layer 2 drew keeps its dashes
    EXPECT_EQ(eb->escalaTipoLinha, 3.5);
    SelecionarCamada(1, d);
    const CadHandle c = CadAddLine(d, 0, 2, 0, 10, 2, 0);
    EXPECT_EQ(cad::Motor::instancia().entidade(c)->tipoLinha, "Continuous");
    EXPECT_EQ(CamadaAtual(d), "Camada Preta");
}

TEST_F(Desenho, CorDoSistemaGivesThePlatformColourOfASystemColour) {
    const QColor botao = QApplication::palette().color(QPalette::Button);
    const std::uint32_t esperado = botao.red() | (botao.green() << 8) | (botao.blue() << 16);
    EXPECT_EQ(CorDoSistema(0x8000000Fu), esperado);
    EXPECT_EQ(CorDoSistema(255), 255u);
    EXPECT_EQ(CorDoSistema(0x00FF00FFu), 0x00FF00FFu);
}

TEST_F(Desenho, MostrarValorDiagramaLabelsTheOrdinateBeyondItsFreeEnd) {
    PrepararDesenho(e, d, 3, 10);
    e.CadAtual = d;
    SelecionarCamada(3, d);
    e.EscalaMomento[0] = 0.2;
    e.AlturaTextoValor[0] = 2;
    e.OrdenadaMomento = Verdadeiro;
    // 25 drawing units at 0.2 per kN·m: 125, written 2h below the lower end, reading downwards.
    const CadHandle ordenada = CadAddLine(d, 100, 0, 0, 100, -25, 0);
    MostrarValorDiagrama(e, ordenada, false);
    ASSERT_GT(e.RotuloTemporario, 0);
    const cad::Texto* t = Texto(e.RotuloTemporario);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->texto, "125");
    EXPECT_DOUBLE_EQ(t->insercao.x, 100);
    EXPECT_DOUBLE_EQ(t->insercao.y, -29);
    EXPECT_EQ(t->alinhamento, 4);
    EXPECT_DOUBLE_EQ(t->altura, 2);
    EXPECT_DOUBLE_EQ(t->angulo, -3.1415926535897 / 2);
    EXPECT_EQ(t->camada, "Camada Vermelho Bonito");
    EXPECT_EQ(CamadaAtual(d), "Camada Cian");  // the layer of before is back
    EXPECT_EQ(e.AlturaTexto, 2);

    // Upwards: 2h above the end; a lasting label goes to UltimaEntidade.
    const CadHandle sobe = CadAddLine(d, 0, 0, 0, 0, 10, 0);
    MostrarValorDiagrama(e, sobe, true);
    EXPECT_DOUBLE_EQ(Texto(e.UltimaEntidade)->insercao.y, 14);
    EXPECT_EQ(Texto(e.UltimaEntidade)->texto, "50");

    // Whole numbers with halves to the even one: 12.5 → 12, 13.5 → 14; the shear scale when
    // the shear flag is the one set.
    e.OrdenadaMomento = Falso;
    e.OrdenadaCortante = Verdadeiro;
    e.EscalaCortante[0] = 1;
    for (auto [comprimento, rotulo] : {std::pair{12.5, "12"}, {13.5, "14"}, {0.4, "0"}}) {
        MostrarValorDiagrama(e, CadAddLine(d, 5, 0, 0, 5, comprimento, 0), true);
        EXPECT_EQ(Texto(e.UltimaEntidade)->texto, rotulo) << comprimento;
    }

    // Neither flag: nothing written, the layer untouched.
    e.OrdenadaCortante = Falso;
    const int antes = CadCount(d);
    e.UltimaEntidade = 0;
    MostrarValorDiagrama(e, ordenada, true);
    EXPECT_EQ(CadCount(d), antes);
    EXPECT_EQ(e.UltimaEntidade, 0);
    EXPECT_EQ(CamadaAtual(d), "Camada Cian");
    // Something that is not a line gets no label either.
    e.OrdenadaMomento = Verdadeiro;
    MostrarValorDiagrama(e, CadAddCircle(d, 0, 0, 0, 3), true);
    EXPECT_EQ(e.UltimaEntidade, 0);
}

TEST_F(Desenho, TheCursorCoordinatesUseThePatternAndTheLocaleSeparator) {
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Caso {
        double v;
        const char* texto;
    };
    for (const Caso& c : {Caso{12.5, "12,5"}, Caso{3, "3,"}, Caso{0.25, ",25"}, Caso{-0.25, "-,25"}, Caso{0.125, ",13"},
                          Caso{99.999, "100,"}, Caso{1234.5678, "1234,57"}, Caso{-0.004, ","}, Caso{0, ","}})
        EXPECT_EQ(FormatarCoordenada(c.v).toStdString(), c.texto) << c.v;

    Sink barra;
    DefinirBarraStatus(&barra);
    DefinirBarraCursor(&barra);
    AoMoverMouse(e, d, 0, 0, 0, 0, 12.5, 3, 0);
    EXPECT_EQ(barra.paineis[2].toStdString(), "X = 12,5    Y = 3,");
    EXPECT_EQ(barra.paineis[0], LerIdioma("Messages", "146"));
    // A module whose drawing changes a bar on a click says so while the cursor moves.
    bool clicavel = true;
    DesenhoModulo m;
    m.barraClicavel = [&](const EstadoDesenho&) { return clicavel; };
    const int numero = RegistrarDesenhoModulo(m);
    AoMoverMouse(e, d, 0, 0, 0, 0, 0.25, 3, 0);
    EXPECT_EQ(barra.paineis[2].toStdString(), "X = ,25    Y = 3,");
    EXPECT_EQ(barra.paineis[0], LerIdioma("Messages", "148"));
    // Another page put on show takes the hint away, with no move of the cursor over it.
    RetirarDicaBarra(e);
    EXPECT_EQ(barra.paineis[0], LerIdioma("Messages", "146"));
    MensagemStatus(QStringLiteral("outra"));
    RetirarDicaBarra(e);  // only its own hint
    EXPECT_EQ(barra.paineis[0], QStringLiteral("outra"));
    clicavel = false;
    AoMoverMouse(e, d, 0, 0, 0, 0, 0.25, 3, 0);
    EXPECT_EQ(barra.paineis[0], LerIdioma("Messages", "146"));
    RemoverDesenhoModulo(numero);
    EXPECT_FALSE(barra.paineis[0].isEmpty());
    DefinirBarraStatus(nullptr);
    DefinirBarraCursor(nullptr);
    QLocale::setDefault(anterior);
    EXPECT_EQ(AoPressionarTecla(d, 65, 0, 0, 0), 112);
}

TEST_F(Desenho, AreaDasExtensoesRoundsEachEdgeHalvesToEven) {
    CadAddLine(d, -0.4, 0.5, 0, 10.6, 20.5, 0);
    EXPECT_EQ(AreaDasExtensoes(d), 11 * 20);
    CadAddLine(d, 0, 0, 0, 1e6, 1e6, 0);  // 10¹² does not fit 32 bits
    EXPECT_EQ(AreaDasExtensoes(d), 0);
    EXPECT_EQ(AreaDasExtensoes(CadCreate()), 0);  // empty
    EXPECT_EQ(AreaDasExtensoes(987654), 0);       // unknown
}

TEST_F(Desenho, InterpolarIsTheStraightLineBetweenTheTwoEnds) {
    EXPECT_EQ(Interpolar(0, 10, 3, 7), 3);
    EXPECT_EQ(Interpolar(10, 10, 3, 7), 7);
    EXPECT_EQ(Interpolar(5, 10, 3, 7), 5);
    EXPECT_EQ(Interpolar(20, 10, 3, 7), 11);  // beyond the ends too
    EXPECT_EQ(Interpolar(4, 0, 3, 7), 3);
}

// Whether the first page of a PDF is wider than tall (its /MediaBox).
bool PaginaDeitada(const std::string& pdf) {
    QFile f(QString::fromStdString(pdf));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray dados = f.readAll();
    const int i = dados.indexOf("/MediaBox [");
    if (i < 0) return false;
    const QList<QByteArray> n = dados.mid(i + 11, dados.indexOf(']', i) - i - 11).simplified().split(' ');
    return n.size() == 4 && n[2].toDouble() - n[0].toDouble() > n[3].toDouble() - n[1].toDouble();
}

TEST_F(Desenho, ImprimirDesenhoFitsTheDrawingToThePaper) {
    QTemporaryDir saida;
    const std::string pdf = (saida.path() + "/impressao.pdf").toStdString();
    // The print dialog answered with the PDF file, its orientation as the program set it.
    DefinirDialogoImpressao([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        return true;
    });
    CadPrintPutPaperSize(200, 280);
    e.CadAtual = d;
    // 400 × 100 on 280 × 200 (landscape): 0.7 across, 2 up; the smaller, less 3%.
    CadAddLine(d, 0, 0, 0, 400, 100, 0);
    ASSERT_TRUE(ImprimirDesenho(e));
    EXPECT_EQ(CadPrintGetOrient(d), 2);
    EXPECT_NEAR(CadPrintGetScale(d), 0.679, 1e-12);
    EXPECT_GT(QFile(QString::fromStdString(pdf)).size(), 0);
    EXPECT_TRUE(PaginaDeitada(pdf));
    // Taller than wide: portrait, 200 × 280 over 100 × 400.
    const CadHandle alta = CadCreate();
    CadAddLine(alta, 0, 0, 0, 100, 400, 0);
    e.CadAtual = alta;
    ASSERT_TRUE(ImprimirDesenho(e));
    EXPECT_EQ(CadPrintGetOrient(alta), 1);
    EXPECT_NEAR(CadPrintGetScale(alta), 0.679, 1e-12);
    EXPECT_FALSE(PaginaDeitada(pdf));
    // The engine's print dialogs hand over a printer the user may have turned: it stays turned.
    {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(pdf));
        impressora.setPageOrientation(QPageLayout::Landscape);
        ASSERT_TRUE(cad::qt::ImprimirDocumento(*cad::Motor::instancia().documento(alta), impressora));
        EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_TRUE(PaginaDeitada(pdf));
    }
    // A line with no width is fitted by its height alone, and lies on the paper at that scale
    // (10 px per mm here): 100 units at 2.716 mm each, not squeezed into a dot, on a 200 × 300 mm
    // sheet whose margins (NBR 10068: 25 mm left, 7 mm on the other sides of a sheet under A1)
    // leave 168 × 286 mm: centred in them, at x = 25 + 168/2 = 109 mm and y = 7 + 286/2 = 150 mm.
    const CadHandle vertical = CadCreate();
    CadAddLine(vertical, 0, 0, 0, 0, 100, 0);
    e.CadAtual = vertical;
    ASSERT_TRUE(ImprimirDesenho(e));
    EXPECT_NEAR(CadPrintGetScale(vertical), 2.8 * 0.97, 1e-12);
    cad::Caixa janela;
    QRectF alvo;
    const auto* docVertical = cad::Motor::instancia().documento(vertical);
    ASSERT_TRUE(cad::qt::LayoutImpressao(*docVertical, QRectF(0, 0, 2000, 3000), 10, janela, alvo));
    EXPECT_NEAR(alvo.height() / janela.altura(), 27.16, 1e-9);
    EXPECT_NEAR(alvo.width() / janela.largura(), 27.16, 1e-9);
    EXPECT_NEAR(alvo.center().x(), 1090, 1e-9);
    EXPECT_NEAR(alvo.center().y(), 1500, 1e-9);
    // The 200 × 280 mm sheet leaves 266 mm between its margins: fitted to them (2.66 mm a unit).
    ASSERT_TRUE(cad::qt::LayoutImpressao(*docVertical, QRectF(0, 0, 2000, 2800), 10, janela, alvo));
    EXPECT_NEAR(alvo.height(), 2660, 1e-9);
    EXPECT_NEAR(alvo.top(), 70, 1e-9);
    // A printer sheet smaller than the one the scale was set for: fitted within its margins,
    // never off the paper nor into them (100 × 150 mm: 68 × 136 mm inside).
    ASSERT_TRUE(cad::qt::LayoutImpressao(*docVertical, QRectF(0, 0, 1000, 1500), 10, janela, alvo));
    EXPECT_NEAR(alvo.height(), 1360, 1e-9);
    EXPECT_TRUE(QRectF(250, 70, 680, 1360).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(alvo));
    // An A1 sheet (594 × 841 mm) keeps 10 mm on the sides other than the left: centred in
    // 559 × 821 mm, at x = 25 + 559/2 = 304.5 mm and y = 10 + 821/2 = 420.5 mm.
    ASSERT_TRUE(cad::qt::LayoutImpressao(*docVertical, QRectF(0, 0, 5940, 8410), 10, janela, alvo));
    EXPECT_NEAR(alvo.center().x(), 3045, 1e-9);
    EXPECT_NEAR(alvo.center().y(), 4205, 1e-9);
    // Nothing to print: an empty drawing, a deleted one.
    e.CadAtual = CadCreate();
    EXPECT_FALSE(ImprimirDesenho(e));
    CadDelete(d);
    e.CadAtual = d;
    EXPECT_FALSE(ImprimirDesenho(e));
    DefinirDialogoImpressao(nullptr);
    CadPrintPutPaperSize(210, 297);
}

// Printing never does nothing in silence: a cancelled dialog prints nothing and says nothing;
// a print that fails says why (the file that could not be written, the printer that is not
// there).
TEST_F(Desenho, ImprimirDesenhoSaysWhyItFailed) {
    MensagensDeTeste mensagens;
    DefinirMensagens(&mensagens);
    CadAddLine(d, 0, 0, 0, 400, 100, 0);
    e.CadAtual = d;
    QTemporaryDir saida;
    const QString semPasta = saida.path() + "/nao/existe/impressao.pdf";
    struct Caso {
        const char* nome;
        std::function<bool(QPrinter&)> dialogo;
        bool mensagem;
        QString contem;
    };
    const Caso casos[] = {
        {"cancelled", [](QPrinter&) { return false; }, false, {}},
        {"PDF into a missing folder",
         [&](QPrinter& p) {
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName(semPasta);
             return true;
         },
         true, QDir::toNativeSeparators(semPasta)},
        {"no such printer",
         [](QPrinter& p) {
             p.setOutputFormat(QPrinter::NativeFormat);
             p.setPrinterName(QStringLiteral("Impressora que nao existe"));
             return true;
         },
         true, QStringLiteral("impressora")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.mostradas.clear();
        DefinirDialogoImpressao(c.dialogo);
        EXPECT_FALSE(ImprimirDesenho(e));
        ASSERT_EQ(mensagens.mostradas.size(), c.mensagem ? 1u : 0u);
        if (c.mensagem) {
            EXPECT_EQ(mensagens.mostradas[0].titulo, LerIdioma("Messages", "651"));
            EXPECT_TRUE(mensagens.mostradas[0].texto.contains(c.contem)) << mensagens.mostradas[0].texto.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(semPasta));
    DefinirDialogoImpressao(nullptr);
    DefinirMensagens(nullptr);
}

TEST_F(Desenho, RasterizarJanelaWritesTheSectionBitmapsTwoHundredPixelsWide) {
    // Without a window the visible area is the extents: 50 × 30 units at 200/50 = 4 px per unit.
    CadAddRect(d, 25, 15, 0, 50, 30, 0);
    ASSERT_TRUE(RasterizarJanela(d, true));
    const QImage pequena(Caminho(Pasta::Imagens, "secao_pequena.bmp"));
    EXPECT_EQ(pequena.width(), 200);
    EXPECT_EQ(pequena.height(), 120);
    ASSERT_TRUE(RasterizarJanela(d, false));
    EXPECT_EQ(QImage(Caminho(Pasta::Imagens, "secao_grande.bmp")).width(), 200);
    // An empty drawing has no width to fit: nothing is written.
    EXPECT_FALSE(RasterizarJanela(CadCreate(), true));
}

TEST_F(Desenho, AlternarMarcaCruzDrawsAndErasesTheCentroidCross) {
    e.CentroX = 20;
    e.CentroY = 25;
    e.UnidadeDesenho = 1.5;
    AlternarMarcaCruz(e, d);
    ASSERT_EQ(CadCount(d), 2);
    const CadHandle h = e.LinhasCruz[1], v = e.LinhasCruz[0];
    EXPECT_EQ(CadLineGetX1(h), 18.5);
    EXPECT_EQ(CadLineGetX2(h), 21.5);
    EXPECT_EQ(CadLineGetY1(h), 25);
    EXPECT_EQ(CadLineGetY1(v), 23.5);
    EXPECT_EQ(CadLineGetY2(v), 26.5);
    EXPECT_EQ(CadEntityGetColor(h), 242);
    AlternarMarcaCruz(e, d);
    EXPECT_EQ(CadCount(d), 0);
    EXPECT_EQ(e.LinhasCruz[0], 0);
    EXPECT_EQ(e.LinhasCruz[1], 0);
    // The section redrawn (purged) with the handles left behind: the next click draws the cross.
    AlternarMarcaCruz(e, d);
    CadPurge(d, 0);
    AlternarMarcaCruz(e, d);
    EXPECT_EQ(CadCount(d), 2);
}

TEST_F(Desenho, TraduzirCadSetsTheEngineTextsAndMenusOnce) {
    TraduzirCad();
    TraduzirCad();
    EXPECT_EQ(CadGetString(3), "Desenho");
    EXPECT_EQ(CadGetString(412), "Espelho");
    EXPECT_EQ(CadGetString(415), "Apagar");
    EXPECT_EQ(CadGetString(3005), "Apagar");
    EXPECT_EQ(CadGetString(5303), "Nome :");
    EXPECT_EQ(CadGetString(5306), "Área imprimível :");
    EXPECT_EQ(CadGetString(5311), "Extendida");
    EXPECT_EQ(CadGetString(5358), "Tam.Papel");
    EXPECT_EQ(CadGetString(5351), "Imprimir Marca d'Água");
    EXPECT_EQ(cad::Motor::instancia().textos.size(), 68u);
    const auto m2 = CadMenuItems(2), m3 = CadMenuItems(3), m1 = CadMenuItems(1);
    ASSERT_EQ(m2.size(), 12u);
    ASSERT_EQ(m3.size(), 10u);
    ASSERT_EQ(m1.size(), 3u);
    EXPECT_EQ(m2[7].texto, "Espelhar");
    EXPECT_EQ(m2[7].comando, 316);
    EXPECT_EQ(m2[2].texto, "-");
    EXPECT_EQ(m2[2].comando, 0);
    EXPECT_EQ(m3[0].texto, "Repetir ");
    EXPECT_EQ(m3[0].comando, 913);
    EXPECT_EQ(m3[2].texto, "Todo desenho");
    EXPECT_EQ(m3[2].comando, 102);
    EXPECT_EQ(m3[9].comando, 903);
    EXPECT_EQ(m1[0].comando, 902);
    EXPECT_EQ(m1[2].texto, "Sair");
    EXPECT_EQ(m1[2].comando, 904);
}

TEST_F(Desenho, LerVerticesPolilinhaFillsTheArraysFromOne) {
    CadClearVertices();
    CadAddVertex(1, 2, 0);
    CadAddVertex(3, 4, 7);
    CadAddVertex(5, 6, 0);
    const CadHandle p = CadAddPolyline(d, 0, 0);
    LerVerticesPolilinha(e, p);
    ASSERT_EQ(e.NumVertices, 3);
    ASSERT_EQ(e.VertX.size(), 4u);
    EXPECT_EQ(e.VertX[1], 1);
    EXPECT_EQ(e.VertY[2], 4);
    EXPECT_EQ(e.VertX[3], 5);
    EXPECT_EQ(CadCount(d), 1);
    LerVerticesPolilinha(e, p, true);  // marks each vertex with a circle and its number
    EXPECT_EQ(CadCount(d), 7);
    LerVerticesPolilinha(e, 123456);
    EXPECT_EQ(e.NumVertices, 0);
}

TEST_F(Desenho, APressInTheDiagramsLabelsOneOrdinateAtATime) {
    PrepararDesenho(e, d, 3, 10);
    e.CadDiagramas = d;
    e.EscalaMomento[2] = 0.5;
    e.EscalaCortante[2] = 0.25;
    e.AlturaTextoValor[2] = 1;
    const CadHandle momento = CadAddLine(d, 10, 0, 0, 10, -20, 0);   // 40 kN·m
    const CadHandle cortante = CadAddLine(d, 30, 0, 0, 30, 5, 0);    // 20 kN
    CadAddLine(d, 50, 0, 0, 50, 5, 0);                               // no user data
    CadEntityPutUserData(momento, 1);
    CadEntityPutUserData(cortante, 2);

    // Another button only makes the drawing current.
    AoPressionarMousePadrao(e, d, 2, 10, -10);
    EXPECT_EQ(e.CadAtual, d);
    EXPECT_EQ(e.EscalaMomento[0], 0.5);
    EXPECT_EQ(e.RotuloTemporario, 0);

    CadSetCursor(d, 10, -10);
    AoPressionarMousePadrao(e, d, 1, 10, -10);
    ASSERT_GT(e.RotuloTemporario, 0);
    EXPECT_EQ(Texto(e.RotuloTemporario)->texto, "40");
    const CadHandle primeiro = e.RotuloTemporario;

    CadSetCursor(d, 30, 2);
    AoPressionarMousePadrao(e, d, 1, 30, 2);
    EXPECT_EQ(CadEntityGetType(primeiro), 0);  // the first label is gone
    EXPECT_EQ(Texto(e.RotuloTemporario)->texto, "20");
    EXPECT_EQ(e.OrdenadaCortante, Verdadeiro);
    EXPECT_EQ(e.OrdenadaMomento, Falso);

    // An ordinate without user data, or empty space: the label goes, none comes.
    const CadHandle segundo = e.RotuloTemporario;
    CadSetCursor(d, 50, 2);
    AoPressionarMousePadrao(e, d, 1, 50, 2);
    EXPECT_EQ(CadEntityGetType(segundo), 0);
    EXPECT_EQ(e.RotuloTemporario, 0);

    // The section drawing: each left press toggles the cross.
    const CadHandle secao = CadCreate();
    e.CadSecao = secao;
    e.UnidadeDesenho = 1;
    AoPressionarMousePadrao(e, secao, 1, 0, 0);
    EXPECT_EQ(CadCount(secao), 2);
    EXPECT_EQ(e.CadAtual, secao);
    AoPressionarMousePadrao(e, secao, 1, 0, 0);
    EXPECT_EQ(CadCount(secao), 0);
    AoPressionarMousePadrao(e, secao, 2, 0, 0);
    EXPECT_EQ(CadCount(secao), 0);

    // Any other drawing goes to the module that registered it, and only to it.
    const CadHandle folha = CadCreate();
    int pressoes = 0, botaoVisto = 0;
    DesenhoModulo m;
    m.possui = [folha](const EstadoDesenho&, CadHandle dwg) { return dwg == folha; };
    m.pressionar = [&](EstadoDesenho&, CadHandle, int botao, double, double) { ++pressoes; botaoVisto = botao; };
    const int numero = RegistrarDesenhoModulo(m);
    AoPressionarMousePadrao(e, folha, 2, 0, 0);
    AoPressionarMousePadrao(e, CadCreate(), 1, 0, 0);  // nobody's drawing: only a refresh
    EXPECT_EQ(pressoes, 1);
    EXPECT_EQ(botaoVisto, 2);
    RemoverDesenhoModulo(numero);
    AoPressionarMousePadrao(e, folha, 1, 0, 0);
    EXPECT_EQ(pressoes, 1);
}

}  // namespace
