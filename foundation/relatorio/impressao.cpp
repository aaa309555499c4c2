#include "foundation/relatorio/impressao.h"

#include "foundation/idioma.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace trelvanto {

namespace {
std::function<bool(QPrinter&)>& DialogoInstalado() {
    static std::function<bool(QPrinter&)> d;
    return d;
}
QString M(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QLatin1String(chave)); }
}  // namespace

void DefinirDialogoImpressao(std::function<bool(QPrinter&)> dialogo) { DialogoInstalado() = std::move(dialogo); }

bool EscolherImpressora(QPrinter& impressora, QWidget* pai) {
    if (DialogoInstalado()) return DialogoInstalado()(impressora);
    // Over the window that asked, in its skin and font.
    QPrintDialog dialogo(&impressora, pai ? pai : JanelaDosDialogos());
    const QString titulo = M("651");
    if (!titulo.isEmpty()) dialogo.setWindowTitle(titulo);
    return dialogo.exec() == QDialog::Accepted;
}

QString MotivoFalhaImpressao(const QPrinter& impressora) {
    if (impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().isEmpty())
        return SubstituirValores(M("652"), QDir::toNativeSeparators(impressora.outputFileName()));
    const QString nome = impressora.printerName();
    // A machine without any printer leaves Qt on its PDF writer with no file to write.
    if (nome.isEmpty() || impressora.outputFormat() == QPrinter::PdfFormat) return M("655");
    return SubstituirValores(M(impressora.isValid() ? "654" : "653"), nome);
}

void RelatarFalhaImpressao(const QPrinter& impressora) {
    MostrarMensagem(SubstituirValores(AplicarQuebras(M("650")), MotivoFalhaImpressao(impressora)), M("651"),
                    Botoes::Ok, Icone::Exclamacao);
}

}  // namespace trelvanto
