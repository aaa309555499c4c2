// The options dialog `Opcoes` and the skin kit: every setting read and stored, the three
// stored forms of a flag, Cancel bringing back what was read at opening, a skin kept across a
// restart, the system skins, the language list from Language/*.lng and the language copy.
#include "apoio.h"

#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "shell/estilos.h"
#include "shell/mascara.h"
#include "shell/opcoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace teste;

namespace {

const QString Fonte = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/");

void CopiarPasta(const QString& de, const QString& para) {
    QDirIterator it(de, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString destino = para + QDir(de).relativeFilePath(f);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile::copy(f, destino);
    }
}

// A program folder with our skins and the two language files.
struct ProgramaComEstilos : AmbienteDeTeste {
    ProgramaComEstilos() {
        CopiarPasta(Fonte + QStringLiteral("Estilos"), pasta() + QStringLiteral("Estilos/"));
        QDir().mkpath(pasta() + QStringLiteral("Language"));
        QFile::copy(Fonte + QStringLiteral("Language/English.lng"), pasta() + QStringLiteral("Language/English.lng"));
        QFile::copy(Fonte + QStringLiteral("Default.lng"), pasta() + QStringLiteral("Language/Portugues.lng"));
    }
    QString estilo(const char* nome) const { return QDir(pasta() + QStringLiteral("Estilos/") + nome).absolutePath(); }
};

QString Config(const char* secao, const char* chave) { return LerConfiguracao(secao, chave, QStringLiteral("<nada>")); }
void Guardar(const char* secao, const char* chave, const char* valor) { GravarConfiguracao(secao, chave, valor); }

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ok(Opcoes& d) { d.findChild<QPushButton*>(QStringLiteral("Comando(0)"))->click(); }
void Cancela(Opcoes& d) { d.findChild<QPushButton*>(QStringLiteral("Comando(1)"))->click(); }

void Artefato(QWidget& w, const char* nome) {
#ifdef TRELVANTO_ARTEFATOS
    QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
    w.grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/") + QString::fromLatin1(nome));
#else
    (void)w;
    (void)nome;
#endif
}

}  // namespace

class TesteOpcoes : public QObject {
    Q_OBJECT
private slots:
    void kitDeMascaras();
    void idaEVoltaDeCadaConfiguracao();
    void formasDasFlags_data();
    void formasDasFlags();
    void cadaControleGravaOSeu();
    void cancelarRestaura();
    void mascaraMantidaAoReiniciar();
    void mascarasDoSistema();
    void casosDeBorda();
    void abreNaMascaraEmUso();
    void nomesNoIdiomaEmUso();
    void listaETrocaDeIdioma();
};

void TesteOpcoes::kitDeMascaras() {
    ProgramaComEstilos amb;
    const auto skins = ListarMascaras(amb.pasta() + QStringLiteral("Estilos"), false);
    QCOMPARE(skins.size(), size_t(3));
    QCOMPARE(skins[0].Nome, QStringLiteral("Aço escovado"));
    QCOMPARE(skins[1].Nome, QStringLiteral("Concreto aparente"));
    QCOMPARE(skins[2].Nome, QStringLiteral("Prancheta"));
    for (const auto& s : skins) {
        QVERIFY(s.Entradas.size() >= 6);  // at least two schemes and three sizes
        for (const auto& e : s.Entradas) {
            const auto folha = MontarFolha(s.Caminho, e.Ini, AplicarMetricas | AplicarMolduras | AplicarCores);
            QVERIFY(folha && !folha->isEmpty());
            QVERIFY2(!folha->contains(u'@'), qPrintable(s.Nome + " " + e.Ini));  // every name has its value
        }
    }
    // The apply options choose the parts.
    const QString c = amb.estilo("Concreto");
    QVERIFY(MontarFolha(c, "Esquema1-Fonte2", AplicarMetricas)->contains(QStringLiteral("font-size: 11pt")));
    QVERIFY(!MontarFolha(c, "Esquema1-Fonte2", AplicarMetricas)->contains(QStringLiteral("#d6d6d2")));
    QVERIFY(MontarFolha(c, "Esquema1-Fonte2", AplicarCores)->contains(QStringLiteral("#d6d6d2")));
    QCOMPARE(*MontarFolha(c, "Esquema1-Fonte2", 8), QString());
    QVERIFY(!MontarFolha(c, "Esquema9-Fonte1", 15));
    QVERIFY(!MontarFolha(c, "../Aco/Esquema1-Fonte1", 15));
    // Nested folders count only for the system-style search with subfolders.
    QVERIFY(ListarMascaras(amb.pasta(), false).empty());
    QCOMPARE(ListarMascaras(amb.pasta(), true).size(), size_t(3));
}

void TesteOpcoes::idaEVoltaDeCadaConfiguracao() {
    ProgramaComEstilos amb;
    Guardar("Usuario", "DicaSetada", "0");
    Guardar("Usuario", "Atualizacao", "1");
    Guardar("Usuario", "SomNoPrograma", "0");
    Guardar("Mascara", "Local", "True");
    Guardar("Mascara", "Indice", "1");
    Guardar("Mascara", "Cor", "Cinza escuro");
    Guardar("Mascara", "Fonte", "Grande");
    Guardar("Mascara", "Flags", "11");
    Guardar("Mascara", "Caminho", qPrintable(amb.estilo("Concreto")));
    Guardar("Mascara", "IniFile", "Esquema2-Fonte2");
    const QByteArray antes = Ler(amb.arquivoConfiguracao());
    {
        Mascara m;
        Opcoes d(&m);
        QVERIFY(!d.Checar(0)->isChecked() && d.Checar(1)->isChecked() && !d.Checar(2)->isChecked());
        QVERIFY(d.Locais()->isChecked());
        QCOMPARE(d.ListaSkins()->currentRow(), 1);
        QCOMPARE(d.Esquemas()->currentText(), QStringLiteral("Cinza escuro"));
        QCOMPARE(d.Fontes()->currentText(), QStringLiteral("Grande"));
        QVERIFY(d.AplicarMetrica()->isChecked() && d.AplicarMoldura()->isChecked() && !d.AplicarCor()->isChecked());
        // The skin the dialog shows is the stored one.
        QCOMPARE(m.Caminho(), amb.estilo("Concreto"));
        QCOMPARE(m.Ini(), QStringLiteral("Esquema2-Fonte2"));
        Ok(d);
    }
    // Nothing changed its meaning; only the start-up switches take the dialog's own form.
    QCOMPARE(Config("Usuario", "DicaSetada"), QStringLiteral("0"));
    QCOMPARE(Config("Usuario", "Atualizacao"), QStringLiteral("1"));
    QCOMPARE(Config("Usuario", "SomNoPrograma"), QStringLiteral("0"));
    QCOMPARE(Ler(amb.arquivoConfiguracao()), antes);
    QCOMPARE(trelvanto::ambiente().SomLigado, Falso);
}

void TesteOpcoes::formasDasFlags_data() {
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<bool>("ligado");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("0") << "0" << false;
}

void TesteOpcoes::formasDasFlags() {
    QFETCH(QString, guardado);
    QFETCH(bool, ligado);
    ProgramaComEstilos amb;
    for (const char* k : {"DicaSetada", "Atualizacao", "SomNoPrograma"}) GravarConfiguracao("Usuario", k, guardado);
    // The list opens on the skin in force; Local is stored in the dialog's own form.
    GravarConfiguracao("Mascara", "Local", guardado);
    if (ligado) {
        GravarConfiguracao("Mascara", "Caminho", amb.estilo("Aco"));
        GravarConfiguracao("Mascara", "IniFile", "Esquema1-Fonte1");
    }
    Mascara m;
    Opcoes d(&m);
    for (int i = 0; i < 3; ++i) QCOMPARE(d.Checar(i)->isChecked(), ligado);
    QCOMPARE(d.Locais()->isChecked(), ligado);
    Ok(d);
    const QString numero = ligado ? QStringLiteral("1") : QStringLiteral("0");
    for (const char* k : {"DicaSetada", "Atualizacao", "SomNoPrograma"}) QCOMPARE(Config("Usuario", k), numero);
    QCOMPARE(Config("Mascara", "Local"), ligado ? QStringLiteral("True") : QStringLiteral("False"));
}

void TesteOpcoes::cadaControleGravaOSeu() {
    ProgramaComEstilos amb;
    Mascara m;
    Opcoes d(&m);
    Artefato(d, "opcoes_preferencias.png");
    // Defaults: tips on, updates off, sounds on, 13; no skin yet, so the system's style.
    QVERIFY(d.Checar(0)->isChecked() && !d.Checar(1)->isChecked() && d.Checar(2)->isChecked());
    QVERIFY(d.DoSistema()->isChecked());
    d.Locais()->click();
    d.Checar(0)->click();
    d.Checar(1)->click();
    d.Checar(2)->click();
    d.ListaSkins()->setCurrentRow(0);
    QCOMPARE(d.Esquemas()->count(), 2);
    QCOMPARE(d.Fontes()->count(), 3);
    d.Esquemas()->setCurrentIndex(1);
    d.Fontes()->setCurrentIndex(2);
    QCOMPARE(m.Ini(), QStringLiteral("Esquema2-Fonte3"));
    QVERIFY(m.Folha().contains(QStringLiteral("#2c323a")));  // Grafite, live
    d.AplicarCor()->click();                                 // colours off: at once
    QVERIFY(!m.Folha().contains(QStringLiteral("#2c323a")));
    QCOMPARE(m.Opcoes(), 9);
    d.AplicarMetrica()->click();  // metrics off also disables the font size
    QVERIFY(!d.Fontes()->isEnabled());
    d.AplicarMetrica()->click();
    QVERIFY(d.Fontes()->isEnabled());
    d.AplicarMoldura()->click();
    QCOMPARE(m.Opcoes(), 11);
    static_cast<QTabWidget*>(d.findChild<QWidget*>(QStringLiteral("Pasta")))->setCurrentIndex(1);
    Artefato(d, "opcoes_aparencia.png");
    Ok(d);
    QCOMPARE(Config("Usuario", "DicaSetada"), QStringLiteral("0"));
    QCOMPARE(Config("Usuario", "Atualizacao"), QStringLiteral("1"));
    QCOMPARE(Config("Usuario", "SomNoPrograma"), QStringLiteral("0"));
    QCOMPARE(trelvanto::ambiente().SomLigado, Falso);
    QCOMPARE(Config("Mascara", "Local"), QStringLiteral("True"));
    QCOMPARE(Config("Mascara", "Indice"), QStringLiteral("0"));
    QCOMPARE(Config("Mascara", "Cor"), QStringLiteral("Grafite"));
    QCOMPARE(Config("Mascara", "Fonte"), QStringLiteral("Muito grande"));
    QCOMPARE(Config("Mascara", "Flags"), QStringLiteral("11"));
    QCOMPARE(Config("Mascara", "Caminho"), amb.estilo("Aco"));
    QCOMPARE(Config("Mascara", "IniFile"), QStringLiteral("Esquema2-Fonte3"));
}

void TesteOpcoes::cancelarRestaura() {
    ProgramaComEstilos amb;
    Guardar("Mascara", "Caminho", qPrintable(amb.estilo("Concreto")));
    Guardar("Mascara", "IniFile", "Esquema1-Fonte1");
    Guardar("Mascara", "Indice", "1");
    Guardar("Mascara", "Local", "True");
    Guardar("Mascara", "Cor", "Cinza claro");
    Guardar("Mascara", "Fonte", "Normal");
    Guardar("Mascara", "Flags", "13");
    Guardar("Usuario", "DicaSetada", "True");
    Mascara m;
    m.Carregar(amb.estilo("Concreto"), "Esquema1-Fonte1");
    const QString folhaInicial = m.Folha();
    QWidget janela;
    m.Aplicar(&janela);
    {
        Opcoes d(&m);
        d.ListaSkins()->setCurrentRow(2);
        d.Esquemas()->setCurrentIndex(1);
        QCOMPARE(m.Caminho(), amb.estilo("Prancheta"));
        QCOMPARE(janela.styleSheet(), m.Folha());  // every attached window follows at once
        d.ListaSkins()->setCurrentRow(0);
        d.AplicarMoldura()->click();
        d.Checar(0)->click();
        d.DoSistema()->click();
        Cancela(d);
    }
    QCOMPARE(m.Caminho(), amb.estilo("Concreto"));
    QCOMPARE(m.Ini(), QStringLiteral("Esquema1-Fonte1"));
    QCOMPARE(m.Opcoes(), 13);
    QCOMPARE(m.Folha(), folhaInicial);
    QCOMPARE(janela.styleSheet(), folhaInicial);
    QCOMPARE(Config("Mascara", "Local"), QStringLiteral("-1"));
    QCOMPARE(Config("Mascara", "Indice"), QStringLiteral("1"));
    QCOMPARE(Config("Mascara", "Flags"), QStringLiteral("13"));
    QCOMPARE(Config("Mascara", "IniFile"), QStringLiteral("Esquema1-Fonte1"));
    QCOMPARE(Config("Usuario", "DicaSetada"), QStringLiteral("True"));  // Cancel stores no switch
    // The close box is Cancel too.
    {
        Opcoes d(&m);
        d.show();
        d.ListaSkins()->setCurrentRow(0);
        d.close();
    }
    QCOMPARE(m.Caminho(), amb.estilo("Concreto"));
}

void TesteOpcoes::mascaraMantidaAoReiniciar() {
    ProgramaComEstilos amb;
    {
        PrincipalDeTeste p;
        QVERIFY(p->styleSheet().isEmpty());
        Opcoes d(&p->mascara());
        d.Locais()->click();
        d.ListaSkins()->setCurrentRow(2);
        d.Esquemas()->setCurrentText(QStringLiteral("Cópia heliográfica"));
        QVERIFY(p->styleSheet().contains(QStringLiteral("#1f3f6e")));  // the main window, live
        Ok(d);
    }
    // The next start loads it, with its apply options.
    PrincipalDeTeste p;
    QCOMPARE(p->mascara().Caminho(), amb.estilo("Prancheta"));
    QCOMPARE(p->mascara().Ini(), QStringLiteral("Esquema2-Fonte1"));
    QVERIFY(p->styleSheet().contains(QStringLiteral("#1f3f6e")));
    QCOMPARE(p->styleSheet(), *MontarFolha(amb.estilo("Prancheta"), "Esquema2-Fonte1", 13));
}

void TesteOpcoes::mascarasDoSistema() {
    ProgramaComEstilos amb;
    const QString original = QApplication::style()->name();
    const QStringList estilos = QStyleFactory::keys();
    QVERIFY(!estilos.isEmpty());
    Mascara m;
    {
        Opcoes d(&m);
        d.DoSistema()->click();
        QCOMPARE(d.ListaSkins()->count(), estilos.size());
        const int fusion = static_cast<int>(estilos.indexOf(QStringLiteral("Fusion")));
        QVERIFY(fusion >= 0);
        d.ListaSkins()->setCurrentRow(fusion);
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QCOMPARE(m.Caminho(), QStringLiteral("estilo:Fusion"));
        Ok(d);
    }
    QCOMPARE(Config("Mascara", "Local"), QStringLiteral("False"));
    QCOMPARE(Config("Mascara", "Caminho"), QStringLiteral("estilo:Fusion"));
    // A local skin again puts the original style back.
    m.Carregar(amb.estilo("Aco"), "Esquema1-Fonte1");
    QCOMPARE(QApplication::style()->name(), original);
}

void TesteOpcoes::casosDeBorda() {
    ProgramaComEstilos amb;
    {
        // Indice past the end of the local list: no skin selected, none loaded, OK stores
        // empty names.
        Guardar("Mascara", "Indice", "7");
        Guardar("Mascara", "Flags", "99");  // outside 8-15: the boxes stay as they are
        Mascara m;
        Opcoes d(&m);
        d.Locais()->click();
        d.ListaSkins()->setCurrentRow(7);
        QCOMPARE(d.ListaSkins()->currentRow(), -1);
        QCOMPARE(d.Esquemas()->count(), 0);
        QVERIFY(!d.AplicarMetrica()->isChecked() && !d.AplicarMoldura()->isChecked() && !d.AplicarCor()->isChecked());
        QVERIFY(m.Caminho().isEmpty());
        Ok(d);
        QCOMPARE(Config("Mascara", "Caminho"), QString());
        QCOMPARE(Config("Mascara", "IniFile"), QString());
    }
    {
        // Garbage in the stored numbers reads as the defaults.
        Guardar("Mascara", "Indice", "dois");
        Guardar("Mascara", "Flags", "x");
        Mascara m;
        Opcoes d(&m);
        QVERIFY(d.AplicarMetrica()->isChecked() && !d.AplicarMoldura()->isChecked() && d.AplicarCor()->isChecked());
    }
    {
        // A Language folder without files: no items, the language in use still shown.
        QDir(amb.pasta() + QStringLiteral("Language")).removeRecursively();
        Mascara m;
        Opcoes d(&m);
        QCOMPARE(d.Combo()->count(), 0);
        QCOMPARE(d.Combo()->placeholderText(), QStringLiteral("Português"));
        // An empty Estilos folder: nothing to select, nothing loaded.
        QDir(amb.pasta() + QStringLiteral("Estilos")).removeRecursively();
        d.Locais()->click();
        QCOMPARE(d.ListaSkins()->count(), 0);
        Ok(d);
    }
}

void TesteOpcoes::abreNaMascaraEmUso() {
    ProgramaComEstilos amb;
    const QString estilo = QApplication::style()->name();
    {
        // A fresh settings folder: the program shows no skin, the dialog opens on the system's
        // style in use, whose scheme is not a choice but whose font size is, and OK changes
        // nothing.
        PrincipalDeTeste p;
        QVERIFY(p->styleSheet().isEmpty());
        Opcoes d(&p->mascara());
        QVERIFY(d.DoSistema()->isChecked());
        QVERIFY(d.ListaSkins()->currentItem());
        QCOMPARE(d.ListaSkins()->currentItem()->text().toLower(), estilo.toLower());
        QVERIFY(!d.Esquemas()->isEnabled() && d.Fontes()->isEnabled());
        QCOMPARE(d.Fontes()->count(), 3);
        QVERIFY(p->styleSheet().isEmpty());  // nothing previewed
        Ok(d);
        QVERIFY(p->mascara().Caminho().isEmpty());
        QVERIFY(p->styleSheet().isEmpty());
        QCOMPARE(QApplication::style()->name(), estilo);
        QCOMPARE(Config("Mascara", "Caminho"), QString());
        QCOMPARE(Config("Mascara", "IniFile"), QString());
    }
    {
        // The next start is the same, and so is the dialog.
        PrincipalDeTeste p;
        QVERIFY(p->styleSheet().isEmpty());
        Opcoes d(&p->mascara());
        QVERIFY(d.DoSistema()->isChecked());
        QCOMPARE(d.ListaSkins()->currentItem()->text().toLower(), estilo.toLower());
        // The local skins: the schemes and sizes are a choice again.
        d.Locais()->click();
        QVERIFY(d.Esquemas()->isEnabled() && d.Fontes()->isEnabled());
        d.DoSistema()->click();
        QCOMPARE(d.ListaSkins()->currentRow(), -1);  // nothing to fill the boxes with: disabled
        QVERIFY(!d.Esquemas()->isEnabled() && !d.Fontes()->isEnabled());
        // A system style is offered at every font size: the largest keeps the style and gives
        // the windows its font, and Cancel takes it back.
        const auto itens = d.ListaSkins()->findItems(estilo, Qt::MatchFixedString);
        QVERIFY(!itens.isEmpty());
        d.ListaSkins()->setCurrentItem(itens.front());
        QVERIFY(!d.Esquemas()->isEnabled() && d.Fontes()->isEnabled());
        d.Fontes()->setCurrentIndex(2);
        QVERIFY2(p->styleSheet().contains(QStringLiteral("font-size: 13pt")), qPrintable(p->styleSheet()));
        QCOMPARE(p->mascara().Ini(), QStringLiteral("MuitoGrande"));
        QCOMPARE(QApplication::style()->name(), estilo);
        Cancela(d);
        QVERIFY(p->styleSheet().isEmpty());
    }
    {
        // A skin in force opens as itself, even where the stored index and names disagree
        // (written by another language or by hand).
        Guardar("Mascara", "Caminho", qPrintable(amb.estilo("Concreto")));
        Guardar("Mascara", "IniFile", "Esquema3-Fonte2");
        Guardar("Mascara", "Indice", "0");
        Guardar("Mascara", "Local", "False");
        Guardar("Mascara", "Cor", "Sand");
        Guardar("Mascara", "Fonte", "Large");
        PrincipalDeTeste p;
        const QString folha = p->styleSheet();
        QVERIFY(!folha.isEmpty());
        Opcoes d(&p->mascara());
        QVERIFY(d.Locais()->isChecked());
        QCOMPARE(d.ListaSkins()->currentRow(), 1);
        QCOMPARE(d.Esquemas()->currentText(), QStringLiteral("Areia"));
        QCOMPARE(d.Fontes()->currentText(), QStringLiteral("Grande"));
        Ok(d);
        QCOMPARE(p->styleSheet(), folha);
        QCOMPARE(Config("Mascara", "Caminho"), amb.estilo("Concreto"));
        QCOMPARE(Config("Mascara", "IniFile"), QStringLiteral("Esquema3-Fonte2"));
        QCOMPARE(Config("Mascara", "Indice"), QStringLiteral("1"));
    }
}

void TesteOpcoes::nomesNoIdiomaEmUso() {
    // The skins, their schemes and sizes, and the system styles' one entry read in the language
    // in use; the stored skin still opens by its path and entry.
    ProgramaComEstilos amb;
    Guardar("Mascara", "Caminho", qPrintable(amb.estilo("Prancheta")));
    Guardar("Mascara", "IniFile", "Esquema1-Fonte3");
    Guardar("Mascara", "Cor", "Papel manteiga");
    Guardar("Mascara", "Fonte", "Muito grande");
    trelvanto::ambiente().ArquivoIdioma = amb.pasta() + QStringLiteral("Language/English.lng");
    Mascara m;
    Opcoes d(&m);
    QCOMPARE(d.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(d.ListaSkins()->currentItem()->text(), QStringLiteral("Drafting table"));
    QCOMPARE(d.Esquemas()->currentText(), QStringLiteral("Tracing paper"));
    QCOMPARE(d.Fontes()->currentText(), QStringLiteral("Very large"));
    QCOMPARE(m.Ini(), QStringLiteral("Esquema1-Fonte3"));
    QStringList nomes;
    for (int i = 0; i < d.ListaSkins()->count(); ++i) nomes << d.ListaSkins()->item(i)->text();
    QCOMPARE(nomes, (QStringList{"Brushed steel", "Exposed concrete", "Drafting table"}));
    d.DoSistema()->click();
    d.ListaSkins()->setCurrentRow(0);
    QCOMPARE(d.Esquemas()->currentText(), QStringLiteral("Default"));
    // The font size in force stays with the other skin, which offers it by the same name.
    QCOMPARE(d.Fontes()->currentText(), QStringLiteral("Very large"));
    Cancela(d);
}

void TesteOpcoes::listaETrocaDeIdioma() {
    ProgramaComEstilos amb;
    const QString padrao = amb.pasta() + QStringLiteral("Default.lng");
    const QByteArray portugues = Ler(padrao);
    const QByteArray ingles = Ler(amb.pasta() + QStringLiteral("Language/English.lng"));
    {
        // The list is the files' LangName in the files' order; the one in use is selected.
        Mascara m;
        Opcoes d(&m);
        QCOMPARE(d.Combo()->count(), 2);
        QCOMPARE(d.Combo()->itemText(0), QStringLiteral("English"));
        QCOMPARE(d.Combo()->itemText(1), QStringLiteral("Português"));
        QCOMPARE(d.Combo()->currentIndex(), 1);
        // The language in use again: no question, no copy.
        d.Combo()->setCurrentIndex(1);
        emit d.Combo()->activated(1);
        Ok(d);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    }
    {
        // No keeps the language.
        Mascara m;
        Opcoes d(&m);
        d.Combo()->setCurrentIndex(0);
        emit d.Combo()->activated(0);
        amb.mensagens.respostas = {Resposta::Nao};
        Ok(d);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
        QVERIFY(amb.mensagens.mostradas[0].texto.contains(QStringLiteral("English")));
        QVERIFY(amb.mensagens.mostradas[0].padrao == Resposta::Nao);
        QCOMPARE(Ler(padrao), portugues);
    }
    {
        // A copy that fails is reported and leaves the language in use whole.
        amb.mensagens.mostradas.clear();
        Mascara m;
        Opcoes d(&m);
        d.Combo()->setCurrentIndex(0);
        emit d.Combo()->activated(0);
        QFile::rename(amb.pasta() + QStringLiteral("Language/English.lng"), amb.pasta() + QStringLiteral("English.bak"));
        amb.mensagens.respostas = {Resposta::Sim};
        Ok(d);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(2));
        QVERIFY(amb.mensagens.mostradas[1].texto.startsWith(QStringLiteral("Não foi possível trocar o idioma")));
        QCOMPARE(Ler(padrao), portugues);
        QFile::rename(amb.pasta() + QStringLiteral("English.bak"), amb.pasta() + QStringLiteral("Language/English.lng"));
    }
    {
        // Yes copies the chosen file over Default.lng, whole and with nothing left beside it.
        amb.mensagens.mostradas.clear();
        Mascara m;
        Opcoes d(&m);
        d.Combo()->setCurrentIndex(0);
        emit d.Combo()->activated(0);
        amb.mensagens.respostas = {Resposta::Sim};
        Ok(d);
        QCOMPARE(Ler(padrao), ingles);
        const QStringList sobras = QDir(amb.pasta()).entryList({QStringLiteral("Default.lng*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(sobras, QStringList{QStringLiteral("Default.lng")});
        // Nothing switches before the restart: the windows open, and every window or message
        // of the rest of the run, keep Portuguese; the file the next start reads is English.
        QCOMPARE(LerIdioma(QStringLiteral("Forms"), QStringLiteral("150")), QStringLiteral("Preferências"));
        QCOMPARE(LerIdioma(QStringLiteral("Language"), QStringLiteral("LangName"), padrao), QStringLiteral("English"));
        Mascara m2;
        Opcoes depois(&m2);
        QCOMPARE(depois.windowTitle(), QStringLiteral("Preferências"));
        // Going back to Portuguese in the same run is a change of the next start's language.
        amb.mensagens.mostradas.clear();
        depois.Combo()->setCurrentIndex(1);
        emit depois.Combo()->activated(1);
        amb.mensagens.respostas = {Resposta::Sim};
        Ok(depois);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
        QCOMPARE(Ler(padrao), portugues);
    }
}

QTEST_MAIN(TesteOpcoes)
#include "opcoes_test.moc"
