#include "shell/icones.h"

#include "shell/comandos.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace trelvanto {

namespace {
QIcon Padrao(QStyle::StandardPixmap sp) { return QApplication::style()->standardIcon(sp); }

// A round badge with a short text: the workflow steps and the sheets.
QIcon Selo(const QColor& cor, const QString& texto) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor.darker(140), 2));
    p.setBrush(cor);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(texto.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, texto);
    return QIcon(pm);
}

QIcon Impressora() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(3, 12, 26, 12, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(9, 20, 14, 9);
    return QIcon(pm);
}

QIcon Lupa() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(19, 19, 28, 28);
    p.setPen(QPen(QColor(40, 70, 140), 3));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QRectF(4, 4, 17, 17));
    return QIcon(pm);
}
}  // namespace

QIcon IconeComando(int id) {
    using namespace cmd;
    const QColor etapa(30, 110, 170), folha(170, 90, 30), viga(60, 130, 60);
    switch (id) {
    case Gravar: return Padrao(QStyle::SP_DialogSaveButton);
    case Cancelar: return Padrao(QStyle::SP_DialogCancelButton);
    case Opcoes: return Padrao(QStyle::SP_FileDialogDetailedView);
    case ExportarDesenho: return Padrao(QStyle::SP_DriveFDIcon);
    case Imprimir: return Impressora();
    case FecharModulo: return Padrao(QStyle::SP_TitleBarCloseButton);
    case Sair: return Padrao(QStyle::SP_DialogCloseButton);
    case ModuloSecao: return Selo(viga, QStringLiteral("S"));
    case TabelaFerros: return Selo(viga, QStringLiteral("Ø"));
    case Procurar: return Lupa();
    case Novo: return Padrao(QStyle::SP_FileIcon);
    case Alterar: return Padrao(QStyle::SP_FileDialogContentsView);
    case Excluir: return Padrao(QStyle::SP_TrashIcon);
    case ModuloViga: return Selo(viga, QStringLiteral("V"));
    case Etapa0: return Selo(etapa, QStringLiteral("1"));
    case Etapa1: return Selo(etapa, QStringLiteral("2"));
    case Etapa2: return Selo(etapa, QStringLiteral("3"));
    case Etapa3: return Selo(etapa, QStringLiteral("4"));
    case Etapa4: return Selo(etapa, QStringLiteral("5"));
    case EditarViga: return Selo(etapa, QStringLiteral("V"));
    case AjudaConteudo: return Padrao(QStyle::SP_DialogHelpButton);
    case AjudaIndice: return Padrao(QStyle::SP_FileDialogListView);
    case DicaDoDia: return Padrao(QStyle::SP_MessageBoxInformation);
    case VerificarAtualizacoes: return Padrao(QStyle::SP_BrowserReload);
    case EscreverFabricante: return Padrao(QStyle::SP_CommandLink);
    case SobrePrograma: return Padrao(QStyle::SP_MessageBoxQuestion);
    case FolhaArmadura: return Selo(folha, QStringLiteral("A"));
    case FolhaApoios: return Selo(folha, QStringLiteral("Ap"));
    case FolhaConsolos: return Selo(folha, QStringLiteral("C"));
    case FolhaGeometria: return Selo(folha, QStringLiteral("G"));
    case ContextoCarga370: case ContextoCarga375: case ContextoCarga380:
        return Padrao(QStyle::SP_TrashIcon);
    default: return {};
    }
}

}  // namespace trelvanto
