// Qt's own texts follow the language file in use: the standard buttons of every question and
// the labels of the file dialog read Portuguese with the Portuguese file and English with the
// English one, also when the language is set again in the same run.
#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/traducao_qt.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

using namespace trelvanto;

namespace {
QString Fonte(const char* relativo) { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QString::fromLatin1(relativo); }

QStringList Botoes() {
    QDialogButtonBox caixa(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QStringList r;
    for (auto b : {QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Cancel, QDialogButtonBox::Save})
        r << caixa.button(b)->text().remove(u'&');
    return r;
}
}  // namespace

class TraducaoQt : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ambiente().ArquivoIdioma.clear(); }

    void botoesEDialogosNoIdiomaDoArquivo_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("botoes");
        QTest::addColumn<QString>("procurarEm");  // the file dialog's "Look in:"
        QTest::newRow("Português") << Fonte("/resources/Default.lng") << "pt_BR"
                                   << QStringList{"Sim", "Não", "Cancelar", "Salvar"} << "Procurar em:";
        QTest::newRow("English") << Fonte("/resources/Language/English.lng") << "en"
                                 << QStringList{"Yes", "No", "Cancel", "Save"} << "Look in:";
    }
    void botoesEDialogosNoIdiomaDoArquivo() {
        QFETCH(QString, arquivo);
        QFETCH(QString, locale);
        QFETCH(QStringList, botoes);
        QFETCH(QString, procurarEm);
        // Portuguese first, then English in the same run: the earlier translation goes away.
        ambiente().ArquivoIdioma = Fonte("/resources/Default.lng");
        QVERIFY(InstalarTraducaoQt());
        ambiente().ArquivoIdioma = arquivo;
        QCOMPARE(LocaleQtDoIdioma(), locale);
        QVERIFY(InstalarTraducaoQt());
        QCOMPARE(Botoes(), botoes);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), procurarEm);
    }

    // A translation that cannot be found leaves Qt's English texts, not the last language's, and
    // says so.
    void semTraducao() {
        ambiente().ArquivoIdioma = Fonte("/resources/Language/English.lng");
        QVERIFY(InstalarTraducaoQt());
        ambiente().ArquivoIdioma = Fonte("/resources/Default.lng");
        QVERIFY(!InstalarTraducaoQt(QStringLiteral("/nenhuma/pasta")));
        QCOMPARE(Botoes(), (QStringList{"Yes", "No", "Cancel", "Save"}));
    }
};

QTEST_MAIN(TraducaoQt)
#include "traducao_qtest.moc"
