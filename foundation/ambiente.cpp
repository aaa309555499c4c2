/*
 * Keeps the program folder in one shared Ambiente and builds file paths from it. DefinirPasta
 * stores the folder there and Caminho reads it back at each call, so DefinirPasta must run first:
 * until then PastaApp is empty and paths come out relative.
 */
#include "foundation/ambiente.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace trelvanto {

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void DefinirPasta(const QString& pasta) {
    QString p = QDir::fromNativeSeparators(pasta);
    if (!p.endsWith(u'/')) p += u'/';
    Ambiente& a = ambiente();
    // Set before the Caminho calls below, which read it from the shared instance and would
    // otherwise build on the previous folder.
    a.PastaApp = p;
    a.ArquivoIdioma = p + QStringLiteral("Default.lng");
    a.ArquivoBanco = Caminho(Pasta::Dados, QStringLiteral("Vedad.mdb"));
    a.ArquivoAjuda = Caminho(Pasta::Help, QStringLiteral("index.html"));
}

void DefinirPasta() {
    const QByteArray env = qgetenv("TRELVANTO_APP_DIR");
    if (!env.isEmpty()) {
        DefinirPasta(QString::fromLocal8Bit(env));
    } else if (QCoreApplication::instance()) {
        // Qt knows this folder only once an application object exists, hence the test above.
        DefinirPasta(QCoreApplication::applicationDirPath());
    } else {
        DefinirPasta(QDir::currentPath());
    }
}

QString NomePasta(Pasta p) {
    switch (p) {
    case Pasta::Raiz: return {};
    case Pasta::Dados: return QStringLiteral("Dados");
    case Pasta::Imagens: return QStringLiteral("imagens");
    case Pasta::Sons: return QStringLiteral("Sons");
    case Pasta::Help: return QStringLiteral("Help");
    case Pasta::Fonts: return QStringLiteral("Fonts");
    case Pasta::Language: return QStringLiteral("Language");
    case Pasta::Estilos: return QStringLiteral("Estilos");
    case Pasta::Updates: return QStringLiteral("Updates");
    }
    // Reached only by a value outside the enum, which Caminho then treats as Raiz.
    return {};
}

QString Caminho(Pasta p, const QString& arquivo) {
    QString base = ambiente().PastaApp;
    const QString nome = NomePasta(p);
    // Raiz has no name, so it adds no second slash; with "/opt/t/", Dados gives "/opt/t/Dados/".
    if (!nome.isEmpty()) base += nome + u'/';
    return base + arquivo;
}

QString PastaDocumentos() {
    // A documents folder the system names but that is not there (a fresh account) would
    // leave the dialog in whatever folder the process is in.
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !d.isEmpty() && QDir(d).exists() ? d : QDir::homePath();
}

}  // namespace trelvanto
