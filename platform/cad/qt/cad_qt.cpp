#include "platform/cad/qt/cad_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QPrinter>
#include <algorithm>

#include "platform/arquivos/duravel.h"

#include "platform/cad/qt/cadview.h"
#include "platform/cad/qt/renderizador.h"

using namespace cad;

namespace {

std::string& ArquivoSaidaImpressao() {
    static std::string a;
    return a;
}

}  // namespace

namespace cad::qt {

bool LayoutImpressao(const Documento& doc, const QRectF& papel, double pxPorMm, Caixa& janela, QRectF& alvo) {
    const ConfigImpressao& cfg = doc.impressao;
    const Caixa area = cfg.area.vazia() ? doc.extensao() : cfg.area;
    if (!(area.largura() > 0) && !(area.altura() > 0)) return false;  // nothing to lay on paper
    if (!(pxPorMm > 0) || papel.isEmpty()) return false;
    // A drawing with no width (or no height) gets one drawing unit of it, so that the window
    // and the rectangle it fills on paper keep the print scale on both axes.
    janela = area;
    if (!(janela.largura() > 0)) { janela.xmin -= 0.5; janela.xmax += 0.5; }
    if (!(janela.altura() > 0)) { janela.ymin -= 0.5; janela.ymax += 0.5; }
    // The drawing stays inside the sheet's margins of NBR 10068: 25 mm on the left, where the
    // sheet is bound or filed, and 10 mm (A0, A1) or 7 mm (A2 and smaller) on the other sides;
    // a print fitted edge to edge loses its border to the printer and its left side to the file.
    const double maior = std::max(papel.width(), papel.height()) / pxPorMm;
    const double borda = (maior >= 840 ? 10.0 : 7.0) * pxPorMm, esquerda = 25.0 * pxPorMm;
    const QRectF util = papel.width() > esquerda + borda && papel.height() > 2 * borda
                            ? papel.adjusted(esquerda, borda, -borda, -borda)
                            : papel;
    const double papelW = util.width() / pxPorMm, papelH = util.height() / pxPorMm;
    const double cabe = std::min(papelW / janela.largura(), papelH / janela.altura());
    double escala = cfg.escala;  // mm per drawing unit
    // No scale, or one for a larger sheet than the printer's: the drawing is fitted, so that a
    // print never runs off the paper.
    if (!(escala > 0) || escala > cabe) escala = cabe;
    const double w = janela.largura() * escala * pxPorMm, h = janela.altura() * escala * pxPorMm;
    if (cfg.centralizar) {
        alvo = QRectF(util.center().x() - w / 2, util.center().y() - h / 2, w, h);
    } else {
        const double x = std::max(util.left(), std::min(util.left() + cfg.deslocX * pxPorMm, util.right() - w));
        const double y = std::max(util.top(), std::min(util.top() + cfg.deslocY * pxPorMm, util.bottom() - h));
        alvo = QRectF(x, y, w, h);
    }
    return true;
}

bool PaisagemParaImpressao(const Documento& doc) {
    const Caixa area = doc.impressao.area.vazia() ? doc.extensao() : doc.impressao.area;
    return !area.vazia() && area.largura() > area.altura();
}

bool ImprimirDocumento(const Documento& doc, QPrinter& impressora) {
    // The page is laid as the printer stands: the engine's print turns it to the drawing's
    // orientation first, and the print dialogs start from that and let the user turn it.
    impressora.setFullPage(true);
    Caixa janela;
    QRectF alvo;
    if (!LayoutImpressao(doc, impressora.paperRect(QPrinter::DevicePixel), impressora.resolution() / 25.4, janela,
                         alvo))
        return false;
    QPainter p;
    if (!p.begin(&impressora)) return false;
    OpcoesDesenho o;
    o.fundo = false;  // paper stays white whatever the screen's background colour
    Desenhar(p, doc, janela, alvo, o);
    return p.end();
}

}  // namespace cad::qt

void CadPrintPutOutputFile(const std::string& arquivo) { ArquivoSaidaImpressao() = arquivo; }

void CadInstalarQt() {
    Motor& m = Motor::instancia();
    if (m.imprimir) return;
    m.imprimir = [](Handle h) {
        Documento* d = Motor::instancia().documento(h);
        if (!d) return false;
        QPrinter impressora(QPrinter::HighResolution);
        if (!ArquivoSaidaImpressao().empty()) {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(QString::fromStdString(ArquivoSaidaImpressao()));
        } else if (!impressora.isValid()) {
            return false;
        }
        impressora.setDocName(QString::fromStdString(d->nome));
        impressora.setPageOrientation(d->impressao.orientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        return cad::qt::ImprimirDocumento(*d, impressora);
    };
}

CadHandle CadWndCreate(CadHandle doc, QWidget* pai, int, int x, int y, int largura, int altura) {
    if (!Motor::instancia().documento(doc)) return 0;
    auto* v = new cad::qt::CadView(doc, pai);
    v->setGeometry(x, y, std::max(1, largura), std::max(1, altura));
    v->show();
    return v->janela();
}

cad::qt::CadView* CadWndView(CadHandle janela) {
    return dynamic_cast<cad::qt::CadView*>(Motor::instancia().vista(janela));
}

void CadWndPutPrintTitle(CadHandle janela, const std::string& titulo) {
    if (cad::qt::CadView* v = CadWndView(janela)) v->definirTituloImpressao(titulo);
}

void CadWndDelete(CadHandle janela) {
    if (cad::qt::CadView* v = CadWndView(janela)) delete v;
}

int CadRasterize(CadHandle doc, const std::string& arquivo, double esquerda, double baixo, double direita, double topo,
                 double escala) {
    Documento* d = Motor::instancia().documento(doc);
    if (!d || arquivo.empty() || !std::isfinite(escala) || !(escala > 0)) return 0;
    const double w = (direita - esquerda) * escala, h = (topo - baixo) * escala;
    if (!std::isfinite(w) || !std::isfinite(h)) return 0;
    const long lw = std::lround(w), lh = std::lround(h);
    // A picture of no pixels, or an absurd one, is not written.
    if (lw < 1 || lh < 1 || lw > 20000 || lh > 20000) return 0;
    QImage img(static_cast<int>(lw), static_cast<int>(lh), QImage::Format_RGB32);
    {
        QPainter p(&img);
        Caixa c;
        c.incluir(Ponto{esquerda, baixo});
        c.incluir(Ponto{direita, topo});
        cad::qt::Desenhar(p, *d, c, QRectF(0, 0, img.width(), img.height()));
    }
    QString nome = QString::fromStdString(arquivo).replace(u'\\', u'/');
    QDir().mkpath(QFileInfo(nome).absolutePath());
    const char* formato = nome.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    // Written under a temporary name and renamed over the target only when whole, as every
    // other writer of the program does: a kill or a full disk never leaves a truncated picture.
    QSaveFile arquivoFinal(nome);
    if (!arquivoFinal.open(QIODevice::WriteOnly)) return 0;
    if (!img.save(&arquivoFinal, formato)) {
        arquivoFinal.cancelWriting();
        return 0;
    }
    // QSaveFile keeps the mode of the picture it replaces, not its group.
    trelvanto::arquivos::HerdarDonoEModo(arquivoFinal.handle(), QFile::encodeName(nome).toStdString());
    if (!arquivoFinal.commit()) return 0;
    // QSaveFile syncs the picture before its rename, not the folder after it.
    trelvanto::arquivos::SincronizarPastaDe(QFile::encodeName(nome).toStdString());
    return 1;
}
