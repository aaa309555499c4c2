#pragma once
// A program folder of a test's own for the beam editor's Qt tests: the language file and the
// pictures copied from the sources, an empty Dados, a configuration file of its own, Brazilian
// number formats, messages recorded instead of shown and no sound.
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

namespace teste_viga {

inline void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files)) QFile::copy(de + u'/' + nome, para + u'/' + nome);
}

inline QString Fonte() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"); }

inline void PrepararPastaDoPrograma(const QString& raiz, trelvanto::MensagensDeTeste& mensagens) {
    using namespace trelvanto;
    QFile::copy(Fonte() + QStringLiteral("/Default.lng"), raiz + QStringLiteral("/Default.lng"));
    CopiarPasta(Fonte() + QStringLiteral("/imagens"), raiz + QStringLiteral("/imagens"));
    QDir().mkpath(raiz + QStringLiteral("/Dados"));
    DefinirPasta(raiz);
    DefinirArquivoConfiguracao(raiz + QStringLiteral("/config.ini"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DefinirMensagens(&mensagens);
    ambiente().SomLigado = Falso;
}

}  // namespace teste_viga
