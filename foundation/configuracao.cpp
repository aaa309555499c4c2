#include "foundation/configuracao.h"

#include <QSettings>
#include <memory>

namespace trelvanto {

namespace {
QString g_arquivo;  // empty: the user's store

std::unique_ptr<QSettings> abrir() {
    if (!g_arquivo.isEmpty()) return std::make_unique<QSettings>(g_arquivo, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Trelvanto"), QStringLiteral("Trelvanto"));
}

QString chaveCompleta(const QString& secao, const QString& chave) { return secao + u'/' + chave; }
}  // namespace

void DefinirArquivoConfiguracao(const QString& arquivoIni) { g_arquivo = arquivoIni; }

QString ArquivoConfiguracao() { return abrir()->fileName(); }

QString LerConfiguracao(const QString& secao, const QString& chave, const QString& padrao) {
    const auto s = abrir();
    const QVariant v = s->value(chaveCompleta(secao, chave));
    if (!v.isValid()) return padrao;
    return v.toString();
}

void GravarConfiguracao(const QString& secao, const QString& chave, const QString& valor) {
    const auto s = abrir();
    s->setValue(chaveCompleta(secao, chave), valor);
    s->sync();
}

bool ExisteConfiguracao(const QString& secao, const QString& chave) {
    return abrir()->contains(chaveCompleta(secao, chave));
}

bool TextoComoFlag(const QString& texto, bool* reconhecido) {
    const QString t = texto.trimmed();
    bool ok = true;
    bool valor = false;
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        valor = true;
    } else if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0) {
        const double n = t.toDouble(&ok);
        valor = ok && n != 0.0;
    }
    if (reconhecido) *reconhecido = ok;
    return valor;
}

bool LerFlagConfiguracao(const QString& secao, const QString& chave, bool padrao) {
    const auto s = abrir();
    const QVariant v = s->value(chaveCompleta(secao, chave));
    return v.isValid() ? TextoComoFlag(v.toString()) : padrao;
}

QString SiteFabricante() {
    return LerConfiguracao(QStringLiteral("Fabricante"), QStringLiteral("Site"),
                           QStringLiteral("https://www.trelvanto.example/"));
}

QString EmailFabricante() {
    return LerConfiguracao(QStringLiteral("Fabricante"), QStringLiteral("Email"),
                           QStringLiteral("suporte@trelvanto.example"));
}

QString TelefoneFabricante() {
    return LerConfiguracao(QStringLiteral("Fabricante"), QStringLiteral("Telefone"),
                           QStringLiteral("Tel./Fax: (00) 0000-0000"));
}

}  // namespace trelvanto
