#pragma once
// A program folder of its own for each widget test: the language file, the pictures, the
// hatch patterns and line types copied from the sources into a temporary folder, the
// settings in a temporary file, and message boxes answered by a stand-in.
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace trelvanto::teste {

inline void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files)) QFile::copy(de + u'/' + nome, para + u'/' + nome);
}

class AmbienteTeste {
public:
    AmbienteTeste() {
        const QString fonte = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources");
        const QString raiz = pasta.path();
        for (const char* f : {"Default.lng", "hatches.pat", "acad.lin"})
            QFile::copy(fonte + u'/' + QLatin1String(f), raiz + u'/' + QLatin1String(f));
        CopiarPasta(fonte + QStringLiteral("/imagens"), raiz + QStringLiteral("/imagens"));
        CopiarPasta(fonte + QStringLiteral("/Fonts"), raiz + QStringLiteral("/Fonts"));
        QDir().mkpath(raiz + QStringLiteral("/Dados"));
        DefinirPasta(raiz);
        DefinirArquivoConfiguracao(raiz + QStringLiteral("/config.ini"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirMensagens(&mensagens);
    }
    ~AmbienteTeste() {
        DefinirMensagens(nullptr);
        DefinirArquivoConfiguracao(QString());
    }
    QTemporaryDir pasta;
    MensagensDeTeste mensagens;
};

// Where the screenshots of the widget tests are kept (build/artefatos).
inline QString PastaArtefatos() {
    const QString p = qEnvironmentVariable("TRELVANTO_APP_DIR") + QStringLiteral("/../artefatos");
    QDir().mkpath(p);
    return QDir::cleanPath(p);
}

}  // namespace trelvanto::teste
