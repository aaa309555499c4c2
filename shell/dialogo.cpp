#include "shell/dialogo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace trelvanto {

namespace {
DialogoArquivo::Resposta& RespostaDeTeste() {
    static DialogoArquivo::Resposta r;
    return r;
}
}  // namespace

void DialogoArquivo::DefinirResposta(Resposta r) { RespostaDeTeste() = std::move(r); }

QStringList DialogoArquivo::FiltrosQt() const {
    QStringList r;
    const QStringList partes = Filter.split(u'|');
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString descricao = partes[i].trimmed();
        const QString padrao = QString(partes[i + 1]).replace(u';', u' ').trimmed();
        r << (descricao.contains(u'(') ? descricao : descricao + QStringLiteral(" (") + padrao + u')');
    }
    return r;
}

bool DialogoArquivo::ShowSave(QWidget* pai) {
    std::optional<std::pair<QString, int>> escolha;
    if (RespostaDeTeste()) {
        escolha = RespostaDeTeste()(*this);
    } else {
        const QStringList filtros = FiltrosQt();
        QString filtro = filtros.value(FilterIndex - 1);
        QString inicio = FileName.isEmpty() ? InitDir : FileName;
        if (!FileName.isEmpty() && QFileInfo(FileName).isRelative() && !InitDir.isEmpty())
            inicio = QDir(InitDir).filePath(FileName);
        QFileDialog::Options opcoes;
        if (!(Flags & SobrescreverPergunta)) opcoes |= QFileDialog::DontConfirmOverwrite;
        const QString arquivo =
            QFileDialog::getSaveFileName(pai, QString(), inicio, filtros.join(QStringLiteral(";;")), &filtro, opcoes);
        if (!arquivo.isEmpty()) escolha = std::make_pair(arquivo, static_cast<int>(filtros.indexOf(filtro)) + 1);
    }
    if (!escolha || escolha->first.isEmpty()) {
        if (CancelError) throw DialogoCancelado();
        return false;
    }
    FileName = escolha->first;
    if (escolha->second >= 1) FilterIndex = static_cast<std::int16_t>(escolha->second);
    return true;
}

}  // namespace trelvanto
