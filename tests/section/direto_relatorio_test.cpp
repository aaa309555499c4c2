// The section form driven offscreen, the report toolbar: zoom and print, the report out of
// date, the PDF saved and read back, a PDF that cannot be saved, and the screenshots.
#include "formulario_direto_teste.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/painel_cad.h"

#include <QDateEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <cmath>

using namespace trelvanto;

class DiretoRelatorioTest : public QObject, teste::FormularioDireto {
    Q_OBJECT
private slots:
    void init() { Abrir(); }
    void cleanup() { Fechar(); }

    void barraDoRelatorio();
    void relatorioDesatualizado();
    void desenhosDesatualizados();
    void formaNovaApagaOQueSeVe();
    void pdfGravadoELido();
    void pdfQueNaoPodeSerGravado();
    void capturas();
};

void DiretoRelatorioTest::barraDoRelatorio() {
    // Nothing to print or save before a design.
    for (int i = 0; i < 5; ++i) {
        amb->mensagens.mostradas.clear();
        W<QPushButton>(QStringLiteral("BotaRelato(%1)").arg(i))->click();
        QCOMPARE(UltimoTitulo(), Msg("034"));
    }
    Retangulo(100);
    Calcular();
    const int zoom = form->FolhaRelatorio()->Zoom();
    QCOMPARE(zoom, 80);
    W<QPushButton>("BotaRelato(0)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 90);
    W<QPushButton>("BotaRelato(1)")->click();
    W<QPushButton>("BotaRelato(1)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 70);
    W<QPushButton>("BotaRelato(2)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 100);
    // Print: the dialog's answer decides; the printer gets the document.
    QTemporaryDir dir;
    bool perguntou = false;
    form->DefinirDialogoImpressao([&](QPrinter& p) {
        perguntou = true;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath("impresso.pdf"));
        return true;
    });
    W<QPushButton>("BotaRelato(4)")->click();
    QVERIFY(perguntou);
    QVERIFY(QFileInfo(dir.filePath("impresso.pdf")).size() > 0);
}

void DiretoRelatorioTest::relatorioDesatualizado() {
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    int dialogos = 0;
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo&) {
        ++dialogos;
        return std::make_optional(std::make_pair(dir.filePath("r.pdf"), 1));
    });
    // An input the report prints changed: print and PDF say so and do nothing else.
    W("TextoD(6)")->setText("30");
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(UltimoTitulo(), Msg("752"));
    QCOMPARE(dialogos, 0);
    W<QPushButton>("BotaRelato(4)")->click();
    QCOMPARE(UltimoTitulo(), Msg("752"));
    W<QPushButton>("BotaRelato(0)")->click();  // zooming still works
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(2));
    // The same for the header, the date and the forces.
    for (auto mudar : std::vector<std::function<void()>>{
             [&] { W<QComboBox>("ComboA(0)")->setEditText("Outro"); },
             [&] { form->findChild<QDateEdit*>("DataCal")->setDate(QDate(2020, 1, 1)); },
             [&] { W("TextoE(1)")->setText("5"); }}) {
        Calcular();
        QVERIFY(!form->Estado().RelatorioDesatualizado);
        QVERIFY(form->FolhaRelatorio()->Aviso().isEmpty());
        const QImage limpa = form->FolhaRelatorio()->ImagemPagina(0);
        mudar();
        QVERIFY(form->Estado().RelatorioDesatualizado);
        // The preview says it plainly across the page.
        QCOMPARE(form->FolhaRelatorio()->Aviso(), LerIdioma("Messages", "752"));
        QVERIFY(form->FolhaRelatorio()->ImagemPagina(0) != limpa);
    }
    // Designing again makes the report current.
    Calcular();
    amb->mensagens.mostradas.clear();
    amb->mensagens.respostas = {Resposta::Nao};
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(dialogos, 1);
    QCOMPARE(UltimoTitulo(), Msg("170"));
}

// A drawing never passes for one of values the form no longer holds. The section with its bars
// says it is out of date once an input of the design changes, as the report does (the header
// and the date are not drawn); the dimensioned section says so once a dimension changes, and
// goes with its shape. Each step makes its drawing current again.
void DiretoRelatorioTest::desenhosDesatualizados() {
    const auto entidades = [](PainelCad* p) { return cad::Motor::instancia().documento(p->Documento())->entidades().size(); };
    PainelCad* secao = form->PainelSecao();
    PainelCad* armada = form->PainelArmada();
    Retangulo(100);
    struct Mudanca {
        const char* oque;
        std::function<void()> mudar;
        bool desenhada;  // the bars are drawn from it
    };
    const std::vector<Mudanca> mudancas{
        {"fck", [&] { W("TextoD(6)")->setText("30"); }, true},
        {"cobrimento", [&] { W("TextoD(20)")->setText("2"); }, true},
        {"momento", [&] { W("TextoE(0)")->setText("80"); }, true},
        {"normal", [&] { W("TextoE(2)")->setText("-20"); }, true},
        {"estribo", [&] { W<QComboBox>("Combo(0)")->setCurrentIndex(W<QComboBox>("Combo(0)")->currentIndex() + 1); }, true},
        {"arranjo", [&] { Arranjo(1); }, true},
        {"cliente", [&] { W<QComboBox>("ComboA(0)")->setEditText("Outro"); }, false},
        {"data", [&] { form->findChild<QDateEdit*>("DataCal")->setDate(QDate(2020, 1, 1)); }, false},
    };
    for (const Mudanca& m : mudancas) {
        Calcular();
        QVERIFY2(entidades(armada) > 0 && armada->Aviso().isEmpty(), m.oque);
        m.mudar();
        QVERIFY2(entidades(armada) > 0, m.oque);  // still there, to compare with
        QCOMPARE(armada->Aviso(), m.desenhada ? LerIdioma("Messages", "972") : QString());
        QVERIFY2(secao->Aviso().isEmpty(), m.oque);
    }
    Calcular();
    QVERIFY(armada->Aviso().isEmpty());
    // A dimension: the section drawn says it is out of date; the bars go with the design.
    W("TextoB(0)")->setText("25");
    QVERIFY(entidades(secao) > 0);
    QCOMPARE(secao->Aviso(), LerIdioma("Messages", "970"));
    QCOMPARE(entidades(armada), size_t(0));
    Geometria();
    QVERIFY(secao->Aviso().isEmpty());
    // Another shape: its predecessor's drawing goes until the geometry step draws the new one.
    W<QComboBox>("ComboImagem")->setCurrentIndex(1);
    QCOMPARE(entidades(secao), size_t(0));
    QVERIFY(secao->Aviso().isEmpty());
}

// What the user sees, not only the document: the pane of a shape left behind is painted empty
// at once, not when the mouse next passes over it.
void DiretoRelatorioTest::formaNovaApagaOQueSeVe() {
    PainelCad* secao = form->PainelSecao();
    auto* pasta = form->findChild<QTabWidget*>();
    QVERIFY(pasta);
    for (int i = 0; i < pasta->count(); ++i)
        if (pasta->widget(i)->isAncestorOf(secao)) pasta->setCurrentIndex(i);
    QVERIFY(secao->isVisible());
    const auto escuros = [&] {
        QTest::qWait(50);
        const QImage tela = form->screen()->grabWindow(form->winId()).toImage();
        const QImage pano = tela.copy(QRect(secao->mapTo(form.get(), QPoint(0, 0)), secao->size()));
        int n = 0;
        for (int y = 0; y < pano.height(); ++y)
            for (int x = 0; x < pano.width(); ++x) n += qGray(pano.pixel(x, y)) < 128;
        return n;
    };
    Retangulo(100);
    QVERIFY(escuros() > 100);  // the dimensioned rectangle
    W<QComboBox>("ComboImagem")->setCurrentIndex(1);
    QCOMPARE(escuros(), 0);
}

void DiretoRelatorioTest::pdfGravadoELido() {
    W<QComboBox>("ComboA(0)")->setEditText(QStringLiteral("Construtora Alfa"));
    W<QComboBox>("ComboA(3)")->setEditText(QStringLiteral("V-101"));
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("secao.pdf");
    QString pastaOferecida, filtroOferecido, nomeOferecido;
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo& d) {
        pastaOferecida = d.InitDir;
        filtroOferecido = d.Filter;
        nomeOferecido = d.FileName;
        [&] { QVERIFY(d.CancelError); QCOMPARE(d.Flags, 6); }();
        return std::make_optional(std::make_pair(arquivo, 1));
    });
    QString aberto;
    form->DefinirAbridorArquivo([&](const QString& a) { aberto = a; return true; });
    amb->mensagens.respostas = {Resposta::Sim};
    W<QPushButton>("BotaRelato(3)")->click();
    // First save: the user's documents (or home) folder, one that is there, not the program's.
    QCOMPARE(pastaOferecida, PastaDocumentos());
    QVERIFY(QDir(pastaOferecida).exists());
    QVERIFY(QDir(pastaOferecida) != QDir(ambiente().PastaApp));
    QCOMPARE(filtroOferecido, QStringLiteral("PDF (*.pdf)|*.pdf"));
    QVERIFY(!nomeOferecido.isEmpty());  // "Sem nome" until the dialog is first used
    QCOMPARE(UltimoTitulo(), Msg("170"));
    QCOMPARE(aberto, arquivo);
    QCOMPARE(LerConfiguracao("Usuario", "PDF"), arquivo);

    // The text column (to 12.8 cm, 363 points) apart from the section drawings beside it at
    // 13 cm, whose own dimension texts pdftotext would otherwise merge into its lines.
    auto lerPdf = [&](double xPt, double larguraPt) {
        QProcess leitor;
        leitor.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-x"), QString::number(int(xPt)), QStringLiteral("-y"),
                      QStringLiteral("0"), QStringLiteral("-W"), QString::number(int(larguraPt)), QStringLiteral("-H"),
                      QStringLiteral("842"), arquivo, QStringLiteral("-")});
        [&] { QVERIFY(leitor.waitForFinished(20000)); }();
        return QString::fromUtf8(leitor.readAllStandardOutput());
    };
    const QString lido = lerPdf(0, 363);
    // The drawings are vectors: the dimensions of the 20 x 50 section are text in the file,
    // in the picture's place (from 13 cm, 368 points), and the bars are drawn there too.
    const QStringList desenho = lerPdf(368, 595 - 368).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QVERIFY2(desenho.count(QStringLiteral("20")) >= 1 && desenho.count(QStringLiteral("50")) >= 1, qPrintable(desenho.join(u' ')));
    const Relatorio::Pagina& pagina = form->FolhaRelatorio()->Documento().PaginaN(0);
    QCOMPARE(pagina.vetores.size(), 2);
    QVERIFY(pagina.figuras.isEmpty());
    // In the pictures' places, with their proportions, as wide as the room beside the text
    // column: from 13 cm to the page's right margin (11906 − 720 twips).
    const double largura = 11906 - 720 - Relatorio::Cm(13);
    const QImage* imagens[2] = {&form->Estado().SecaoPequena, &form->Estado().SecaoGrande};
    const double topos[2] = {Relatorio::Cm(1), Relatorio::Cm(15)};
    for (int i = 0; i < 2; ++i) {
        const QRectF a = pagina.vetores[i].area;
        QCOMPARE(a.topLeft(), QPointF(Relatorio::Cm(13), topos[i]));
        QVERIFY(std::fabs(a.width() - largura) < 1e-6);
        QVERIFY(std::fabs(a.height() / a.width() - double(imagens[i]->height()) / imagens[i]->width()) < 1e-9);
    }
    const ResultadoSecao& r = form->Estado().Resultado;
    for (const QString& e : {QStringLiteral("Nome do Cliente: Construtora Alfa"), QStringLiteral("Nome da Peça: V-101"),
                             QStringLiteral("Ac = 1000,0 cm²"), QStringLiteral("Mk = 100 kN·m"),
                             QStringLiteral("As1 = ") + FormatarNumero(r.Flexao.AreaAco1, QStringLiteral("0.00")) + " cm²",
                             QStringLiteral("Estribo a cada ") + FormatarNumero(r.Limites.EspacamentoEstribos, QStringLiteral("0.0"))})
        QVERIFY2(lido.contains(e), qPrintable(e + "\n--\n" + lido));
    // Every line of the report, fixed texts and numbers alike, is in the file as text (the
    // columns of the layout read as single blanks).
    QStringList linhasPdf;
    for (const QString& l : lido.split(u'\n')) linhasPdf << l.simplified();
    for (const QString& l : TextoRelatorio().split(u'\n'))
        QVERIFY2(linhasPdf.contains(l.simplified()), qPrintable(l + "\n--\n" + lido));
    QProcess f;
    f.start(QStringLiteral("pdffonts"), {arquivo});
    QVERIFY(f.waitForFinished(20000));
    const QStringList linhas = QString::fromUtf8(f.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.size() > 2);
    for (int i = 2; i < linhas.size(); ++i) QVERIFY2(linhas[i].contains(QStringLiteral(" yes ")), qPrintable(linhas[i]));

    // The next save starts in the folder of the last one, with the last name.
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(pastaOferecida, dir.path());
    QCOMPARE(nomeOferecido, arquivo);
}

void DiretoRelatorioTest::pdfQueNaoPodeSerGravado() {
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    const QString ruim = dir.filePath("nao/existe/r.pdf");
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo&) { return std::make_optional(std::make_pair(ruim, 1)); });
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(1));  // the failure, never "saved"
    QCOMPARE(UltimoTitulo(), Msg("756"));
    QVERIFY(amb->mensagens.mostradas[0].texto.contains(QDir::toNativeSeparators(ruim)));
    QVERIFY(LerConfiguracao("Usuario", "PDF").isEmpty());
    // A cancelled dialog saves nothing and shows nothing.
    DialogoArquivo::DefinirResposta([](const DialogoArquivo&) { return std::optional<std::pair<QString, int>>(); });
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QVERIFY(amb->mensagens.mostradas.empty());
}

void DiretoRelatorioTest::capturas() {
    W<QComboBox>("ComboA(0)")->setEditText(QStringLiteral("Construtora Alfa"));
    W<QComboBox>("ComboA(1)")->setEditText(QStringLiteral("Edifício Beta"));
    W<QComboBox>("ComboA(2)")->setEditText(QStringLiteral("Eng. Gama"));
    W<QComboBox>("ComboA(3)")->setEditText(QStringLiteral("V-101"));
    Retangulo(100, 1);
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    const QString pasta = teste::PastaArtefatos();
    auto* abas = W<QTabWidget>("Pasta");
    const char* nomes[4] = {"secao_dados.png", "secao_geometria.png", "secao_formulario.png", "secao_armada.png"};
    for (int i = 0; i < 4; ++i) {
        abas->setCurrentIndex(i);
        QVERIFY(form->grab().save(pasta + u'/' + QLatin1String(nomes[i])));
    }
    QVERIFY(form->FolhaRelatorio()->ImagemPagina(0).save(pasta + QStringLiteral("/relatorio_pagina1.png")));
    QVERIFY(form->FolhaRelatorio()->Documento().GravarPdf(pasta + QStringLiteral("/relatorio.pdf")));
}

QTEST_MAIN(DiretoRelatorioTest)
#include "direto_relatorio_test.moc"
