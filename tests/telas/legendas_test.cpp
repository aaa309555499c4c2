// Every caption whole, in every skin and font size and in both languages: the beam editor's
// six pages, the workflow panel with its drawing buttons, the bar-diameter dialog with each
// role's description, the section form's four pages, the options dialog, the results table
// and the search dialog, each under no skin, under every skin of Estilos/ at each of its font
// sizes and under a system style at each size; none cut, none drawn smaller than its window's
// font, every value readable (4.5:1). Each window is kept as a picture per skin and page.
#include "legendas.h"

#include "beam/capa.h"
#include "beam/saida_tabela.h"
#include "beam/tramo.h"
#include "beam/troca_bitola.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "section/direto.h"
#include "shell/estilos.h"
#include "shell/mascara.h"
#include "shell/opcoes.h"
#include "shell/estado.h"
#include "shell/procura_dialogo.h"
#include "foundation/banco/banco.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

using namespace trelvanto;
using teste::Arquivo;
using teste::CopiarArvore;

namespace {

QString Fonte() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"); }

// What a window shows, page by page: `paginas` says how many there are and brings one forward.
// A dialog has its owner, which wears the skin as the program's main window does.
struct Tela {
    std::unique_ptr<QWidget> dono;
    std::unique_ptr<QWidget> janela;
    int paginas = 1;
    std::function<void(int)> pagina = [](int) {};
};

Tela PorAbas(std::unique_ptr<QWidget> w) {
    Tela t;
    auto* abas = w->findChild<QTabWidget*>();
    t.paginas = abas ? abas->count() : 1;
    t.pagina = [abas](int k) {
        if (abas) abas->setCurrentIndex(k);
    };
    t.janela = std::move(w);
    return t;
}

ServicosTramo ServicosDoEditor() {
    ServicosTramo s;
    s.TwipsPorPixel = 15;
    s.Ferragem = [] { return std::vector<LinhaBitola>{{5, 0.154, 0}, {6.3, 0.245, 0}, {10, 0.617, 0}, {12.5, 0.963, 0}}; };
    return s;
}

Tela Editor() {
    auto t = std::make_unique<Tramo>(ServicosDoEditor());
    t->AoCarregar();
    // Every load row and caption of the beam page shown: two slabs, the wall, two point loads,
    // added as while a beam is open for design (the pages are locked while works are browsed).
    t->EstaDimensionando(true);
    for (int i : {0, 0, 1, 2, 2}) t->Comando[i]->click();
    return PorAbas(std::move(t));
}

Tela Painel() {
    auto c = std::make_unique<Capa>();
    c->resize(1200, 800);
    c->Chapa->show();  // the drawing buttons, as a drawing step shows them
    Tela t;
    t.janela = std::move(c);
    return t;
}

// The dialog with each role's title and description in turn, the longest texts included.
Tela Bitola() {
    static const char* const chaves[10][2] = {{"092", "094"}, {"096", "098"}, {"100", "102"}, {"104", "106"},
                                              {"076", "078"}, {"084", "085"}, {"072", "074"}, {"086", "087"},
                                              {"080", "082"}, {"108", "110"}};
    PedidoBitola p;
    p.Atual = 10;
    p.Bitolas = {5, 6.3, 8, 10, 12.5};
    Tela t;
    t.dono = std::make_unique<QWidget>();
    auto d = std::make_unique<MudaBitola>(p, t.dono.get());
    MudaBitola* bruto = d.get();
    t.paginas = 10;
    t.pagina = [bruto](int k) {
        // The program sets the role's texts before it shows the dialog.
        bruto->hide();
        bruto->setWindowTitle(LerIdioma(QStringLiteral("Forms"), QLatin1String(chaves[k][0])));
        bruto->Rotulo15->setText(LerIdioma(QStringLiteral("Forms"), QLatin1String(chaves[k][1])));
        bruto->show();
    };
    t.janela = std::move(d);
    return t;
}

Tela FormularioSecao() {
    auto d = std::make_unique<Direto>();
    d->resize(1198, 764);
    return PorAbas(std::move(d));
}

Tela Preferencias(Mascara* m) { return PorAbas(std::make_unique<Opcoes>(m)); }

// The search dialog as the beam editor opens it (its fourth name is the site of a work).
Tela Busca() {
    static Banco banco;
    contexto().modulos.ModuloAtual = 0;
    Tela t;
    t.janela = std::make_unique<Procurar>(banco, [] {});
    return t;
}

// The results table's title and headings (no station file: no rows), in Portuguese and then
// in English, whose headings are the longer.
Tela Resultados() {
    auto idioma = std::make_shared<QString>();
    ServicosSaidaTabela s;
    s.arquivoTabela = std::filesystem::path("/nenhum/Tabela.dad");
    s.texto = [idioma](const QString& secao, const QString& chave) {
        return idioma->isEmpty() ? LerIdioma(secao, chave) : LerIdioma(secao, chave, *idioma);
    };
    auto t = std::make_unique<SaidaTabela>(s);
    t->resize(1000, 400);
    SaidaTabela* bruto = t.get();
    Tela r;
    r.paginas = 2;
    r.pagina = [bruto, idioma](int k) {
        *idioma = k == 0 ? QString() : ambiente().PastaApp + QStringLiteral("Language/English.lng");
        bruto->AoCarregar();
    };
    r.janela = std::move(t);
    return r;
}

// A text as the English file holds it: one line, no access-key mark, no "%v".
QString Normal(QString t) {
    t.replace(QStringLiteral("/013"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return t.simplified();
}

// Every text a person reads in a window: captions, group titles, tabs, tips, combo items and
// table headings, of the page on show.
QStringList TextosVisiveis(QWidget* janela) {
    QStringList r;
    QList<QWidget*> todos = janela->findChildren<QWidget*>();
    todos.prepend(janela);
    for (QWidget* w : todos) {
        if (!w->isVisible()) continue;
        r << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) r << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) r << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) r << g->title();
        else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) r << t->tabText(i) << t->tabToolTip(i);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->isEditable())
                for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            for (int k = 0; k < v->model()->columnCount(); ++k) r << v->model()->headerData(k, Qt::Horizontal).toString();
        } else if (auto* lista = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
        }
    }
    return r;
}

}  // namespace

class LegendasTeste : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;
    MensagensDeTeste mensagens_;

private slots:
    void initTestCase() {
        const QString raiz = pasta_.path();
        for (const char* f : {"Default.lng", "hatches.pat", "acad.lin"})
            QFile::copy(Fonte() + u'/' + QLatin1String(f), raiz + u'/' + QLatin1String(f));
        for (const char* p : {"imagens", "Fonts", "Estilos", "Language"})
            CopiarArvore(Fonte() + u'/' + QLatin1String(p), raiz + u'/' + QLatin1String(p));
        QDir().mkpath(raiz + QStringLiteral("/Dados"));
        DefinirPasta(raiz);
        DefinirArquivoConfiguracao(raiz + QStringLiteral("/config.ini"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirMensagens(&mensagens_);
        ambiente().SomLigado = Falso;
        QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS "/legendas"));
    }
    void cleanupTestCase() { DefinirMensagens(nullptr); }

    // One name, one meaning: the results table's fifth column holds the depth of the
    // compressed block (0.8·x, what the beam design stores for each station), while the section
    // report's "Linha neutra" is x itself; the heading names the block in both languages.
    void colunaDoBloco() {
        const std::pair<const char*, const char*> arquivos[2] = {{"Default.lng", "0,8x"}, {"Language/English.lng", "0.8x"}};
        for (auto [arquivo, bloco] : arquivos) {
            const QString t = LerIdioma(QStringLiteral("Tables"), QStringLiteral("010"), Fonte() + u'/' + QLatin1String(arquivo));
            QVERIFY2(t.contains(QLatin1String(bloco)), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("neutr"), Qt::CaseInsensitive), qPrintable(t));
        }
    }

    // A message box sizes itself to its text: a long refusal is wrapped in it, never drawn in a
    // font shrunk to the width the box had before it measured its text (it came out ~6 px).
    void caixaDeMensagemLonga() {
        Mascara mascara;
        for (const int linhas : {1, 4}) {
            QStringList partes;
            for (int i = 0; i < linhas; ++i)
                partes << QStringLiteral("Apoio esquerdo: o dimensionamento foi recusado: as camadas do tirante não cabem em h/5 da "
                                         "face tracionada (NBR 9062 7.3.3.11): use outra bitola de tirante (até min(b, h)/8 e 25 mm).");
            QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Apoios"), partes.join(u'\n'), QMessageBox::Ok);
            caixa.show();
            QVERIFY(QTest::qWaitForWindowExposed(&caixa));
            QCoreApplication::processEvents();
            const QList<QLabel*> rotulos = caixa.findChildren<QLabel*>();
            const auto texto = std::find_if(rotulos.begin(), rotulos.end(), [](QLabel* l) { return l->text().startsWith(QStringLiteral("Apoio")); });
            QVERIFY(texto != rotulos.end());
            QCOMPARE(QFontInfo((*texto)->font()).pixelSize(), QFontInfo(caixa.font()).pixelSize());
            caixa.close();
        }
    }

    // With the English file in use, every text the windows show is one of its texts (or a part
    // of one); units, symbols and numbers are the same in both languages.
    void inglesEmCadaJanela() {
        const QString ingles = QDir(pasta_.path()).filePath(QStringLiteral("Language/English.lng"));
        QStringList textos;
        // Every key of the file, read through the program's own reader (Windows-1252).
        {
            QFile f(ingles);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString secao;
            for (const QString& linha : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"))) {
                if (linha.startsWith(u'[')) secao = linha.mid(1, linha.indexOf(u']') - 1);
                else if (linha.contains(u'='))
                    for (QString t : Normal(LerIdioma(secao, linha.section(u'=', 0, 0), ingles)).split(QStringLiteral("%v")))
                        if (!t.trimmed().isEmpty()) textos << t.trimmed();
            }
        }
        const QString antes = ambiente().ArquivoIdioma;
        // The texts of the windows with `emUso` as the language file that the English file lacks.
        const auto alheios = [&](const QString& emUso) {
            ambiente().ArquivoIdioma = emUso;
            QStringList portugues;
            Mascara mascara;
            const std::function<Tela()> janelas[] = {Editor, Painel, Bitola, FormularioSecao, [&] { return Preferencias(&mascara); }};
            for (const auto& criar : janelas) {
                Tela t = criar();
                t.janela->show();
                if (!QTest::qWaitForWindowExposed(t.janela.get())) portugues << QStringLiteral("window not shown");
                for (int k = 0; k < t.paginas; ++k) {
                    t.pagina(k);
                    QCoreApplication::processEvents();
                    for (const QString& bruto : TextosVisiveis(t.janela.get())) {
                        const QString texto = Normal(bruto);
                        int letras = 0;
                        for (QChar c : texto) letras += c.isLetter();
                        if (letras < 3) continue;  // a symbol, a number, b1, h5...
                        static const QStringList unidades{"cm.", "mm.", "MPa.", "MPa", "cm2", "cm4", "kN/m", "kN.m", "kN·m", "kg/m", "OK"};
                        if (unidades.contains(texto)) continue;
                        const bool achado = std::any_of(textos.begin(), textos.end(), [&](const QString& e) { return e.contains(texto); }) ||
                                            std::any_of(textos.begin(), textos.end(), [&](const QString& e) { return texto.contains(e) && e.size() * 2 > texto.size(); });
                        const QString linha = QStringLiteral("%1: %2").arg(t.janela->objectName(), texto);
                        if (!achado && !portugues.contains(linha)) portugues << linha;
                    }
                }
            }
            ambiente().ArquivoIdioma = antes;
            return portugues;
        };
        // The check sees the windows' texts: in Portuguese it finds them.
        QVERIFY(alheios(QDir(pasta_.path()).filePath(QStringLiteral("Default.lng"))).size() > 40);
        const QStringList portugues = alheios(ingles);
        QVERIFY2(portugues.isEmpty(), qPrintable(portugues.join(u'\n')));
    }

    void inteiras_data() {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("ingles");
        // No skin, every font size of every skin of the program (the first colour scheme:
        // colours change no size) with every part of the skin applied, and a system style at
        // each of the sizes it is offered with; each in Portuguese and in English.
        std::vector<std::tuple<QString, QString, QString>> mascaras{{QStringLiteral("sem mascara"), {}, {}}};
        for (const MascaraDisponivel& m : ListarMascaras(Fonte() + QStringLiteral("/Estilos"), false))
            for (const EntradaMascara& e : m.Entradas)
                if (e.Esquema == m.Entradas.front().Esquema) mascaras.emplace_back(m.Nome + u' ' + e.Fonte, m.Caminho, e.Ini);
        for (const MascaraDisponivel& m : MascarasDoSistema())
            if (m.Nome.compare(QLatin1String("Fusion"), Qt::CaseInsensitive) == 0)
                for (const EntradaMascara& e : m.Entradas) mascaras.emplace_back(m.Nome + u' ' + e.Fonte, m.Caminho, e.Ini);
        QVERIFY(mascaras.size() >= 13);
        // A run of CTest checks one window per entry (TRELVANTO_TELAS names it), so that the
        // windows are checked side by side; by hand, every window.
        const QStringList escolhidas = qEnvironmentVariable("TRELVANTO_TELAS").split(u',', Qt::SkipEmptyParts);
        for (const char* janela : {"Tramo", "Capa", "MudaBitola", "Direto", "Opcoes", "SaidaTabela", "Procurar"}) {
            if (!escolhidas.isEmpty() && !escolhidas.contains(QLatin1String(janela))) continue;
            for (bool ingles : {false, true})
                for (const auto& [nome, caminho, ini] : mascaras)
                    QTest::newRow(qPrintable(QStringLiteral("%1 / %2 / %3").arg(QLatin1String(janela), nome, ingles ? QStringLiteral("en") : QStringLiteral("pt"))))
                        << QString::fromLatin1(janela) << caminho << ini << ingles;
        }
    }

    void inteiras() {
        QFETCH(QString, janela);
        QFETCH(QString, caminho);
        QFETCH(QString, ini);
        QFETCH(bool, ingles);
        const QString antes = ambiente().ArquivoIdioma;
        if (ingles) ambiente().ArquivoIdioma = QDir(pasta_.path()).filePath(QStringLiteral("Language/English.lng"));
        const auto volta = qScopeGuard([&] { ambiente().ArquivoIdioma = antes; });
        Mascara mascara;
        mascara.DefinirOpcoes(AplicarMetricas | AplicarMolduras | AplicarCores | 8);
        Tela t = janela == QLatin1String("Tramo")        ? Editor()
                 : janela == QLatin1String("Capa")       ? Painel()
                 : janela == QLatin1String("MudaBitola") ? Bitola()
                 : janela == QLatin1String("Direto")     ? FormularioSecao()
                 : janela == QLatin1String("SaidaTabela") ? Resultados()
                 : janela == QLatin1String("Procurar")   ? Busca()
                                                         : Preferencias(&mascara);
        // The skin goes on the window, or on the owner of a dialog: the dialog wears it as it
        // wears the main window's in the program.
        mascara.Aplicar(t.dono ? t.dono.get() : t.janela.get());
        QVERIFY(mascara.Carregar(caminho, ini));
        t.janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.janela.get()));
        const bool doKit = !caminho.isEmpty() && !caminho.startsWith(PrefixoEstiloSistema);
        QStringList erros;
        for (int k = 0; k < t.paginas; ++k) {
            t.pagina(k);
            QCoreApplication::processEvents();
            for (const QString& e : teste::LegendasCortadas(t.janela.get()))
                erros << QStringLiteral("page %1: %2").arg(k).arg(e);
            // Every caption and value in the window's font: none fitted down into a box too
            // small for it (the window grows with its font instead).
            for (const QString& e : teste::LegendasEncolhidas(t.janela.get()))
                erros << QStringLiteral("page %1: %2").arg(k).arg(e);
            // The program's skins keep every value readable, the ones only shown included.
            if (doKit)
                for (const QString& e : teste::ValoresIlegiveis(t.janela.get()))
                    erros << QStringLiteral("page %1: %2").arg(k).arg(e);
            for (const QString& e : teste::TextosIlegiveis(t.janela.get()))
                erros << QStringLiteral("page %1: %2").arg(k).arg(e);
            // A form that grows with its font shows every box without scrolling its pages.
            for (const QScrollArea* r : t.janela->findChildren<QScrollArea*>(QStringLiteral("Rolagem")))
                if (r->horizontalScrollBar()->isVisible() || r->verticalScrollBar()->isVisible())
                    erros << QStringLiteral("page %1: the form scrolls").arg(k);
            t.janela->grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/legendas/") +
                                  Arquivo(QStringLiteral("%1_%2_%3").arg(janela, QString(QTest::currentDataTag()).section(u'/', 1).trimmed()).arg(k)) +
                                  QStringLiteral(".png"));
        }
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
    }

    // Every colour scheme of every skin: the values, enabled or only shown (the stored values
    // while browsing), read at 4.5:1 at least on their boxes, and the check works (a
    // hand-worked pair: #7e8a6a on white is 3.66:1).
    void valoresLegiveis() {
        QCOMPARE(qRound(teste::Contraste(QColor(0x7e, 0x8a, 0x6a), Qt::white) * 100), 366);
        QCOMPARE(qRound(teste::Contraste(Qt::black, Qt::white) * 100), 2100);
        int vistos = 0;
        for (const MascaraDisponivel& m : ListarMascaras(Fonte() + QStringLiteral("/Estilos"), false))
            for (const EntradaMascara& e : m.Entradas) {
                if (e.Fonte != m.Entradas.front().Fonte) continue;
                QWidget janela;
                auto* l = new QVBoxLayout(&janela);
                auto* caixa = new QLineEdit(QStringLiteral("25"), &janela);
                auto* lida = new QLineEdit(QStringLiteral("30"), &janela);
                lida->setEnabled(false);
                auto* combo = new QComboBox(&janela);
                combo->addItem(QStringLiteral("10"));
                combo->setEnabled(false);
                auto* lista = new QListWidget(&janela);
                lista->addItem(QStringLiteral("12.5"));
                lista->setEnabled(false);
                for (QWidget* w : {static_cast<QWidget*>(caixa), static_cast<QWidget*>(lida), static_cast<QWidget*>(combo), static_cast<QWidget*>(lista)})
                    l->addWidget(w);
                Mascara mascara;
                mascara.DefinirOpcoes(AplicarMetricas | AplicarMolduras | AplicarCores | 8);
                mascara.Aplicar(&janela);
                QVERIFY(mascara.Carregar(m.Caminho, e.Ini));
                janela.show();
                QCoreApplication::processEvents();
                const QStringList erros = teste::ValoresIlegiveis(&janela);
                QVERIFY2(erros.isEmpty(), qPrintable(m.Nome + u' ' + e.Esquema + u'\n' + erros.join(u'\n')));
                ++vistos;
            }
        QVERIFY(vistos >= 8);
    }
};

QTEST_MAIN(LegendasTeste)
#include "legendas_test.moc"
