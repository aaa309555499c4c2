#include "foundation/relatorio/relatorio.h"
#include "foundation/idioma.h"
#include "platform/arquivos/duravel.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace trelvanto {

namespace {
// Fonts are sized in twips (1 pt = 20 twips) and never hinted, so that the metrics the layout
// uses are the same on the screen, the printer and the PDF. No ligatures either: a PDF that
// writes "fi" as one glyph holds "Veriﬁcação" as its text, which a search for "Verificação"
// does not find.
QFont FonteEmTwips(const QString& familia, double pontos, bool negrito) {
    QFont f(familia);
    f.setPixelSize(std::max(1, int(pontos * 20.0 + 0.5)));
    f.setBold(negrito);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}
}  // namespace

Relatorio::Relatorio() { estilos_.insert(QStringLiteral("Normal"), Estilo{}); }

void Relatorio::LinhaDePagina(const QString& fonte, double tamanho, bool negrito, const QString& texto) {
    fonteRodape_ = fonte;
    tamanhoRodape_ = tamanho;
    negritoRodape_ = negrito;
    textoRodape_ = texto;
}

void Relatorio::AplicarEstilo(const QString& nome) {
    auto it = estilos_.constFind(nome);
    if (it == estilos_.constEnd()) return;
    estilo_ = it.value();
    alinhamento_ = estilo_.Alinhamento == 1 ? Alinhamento::Centro : Alinhamento::Esquerda;
}

QFont Relatorio::FonteAtual() const { return FonteEmTwips(estilo_.Fonte, estilo_.Tamanho, estilo_.Negrito); }

double Relatorio::AlturaLinha() const { return QFontMetricsF(FonteAtual()).lineSpacing(); }

void Relatorio::Iniciar() {
    paginas_.clear();
    paginas_.append(Pagina{});
    x_ = margens_[0];
    y_ = margens_[1];
    alturaLinhaAtual_ = 0;
    inicioParagrafo_ = true;
    cor_ = Qt::black;
    alinhamento_ = Alinhamento::Esquerda;
    encerrado_ = false;
}

void Relatorio::Encerrar() { encerrado_ = true; }

void Relatorio::Limpar() {
    paginas_.clear();
    encerrado_ = false;
}

void Relatorio::NovaPagina() {
    paginas_.append(Pagina{});
    y_ = margens_[1];
    alturaLinhaAtual_ = 0;
}

void Relatorio::NovaLinha() {
    y_ += std::max(alturaLinhaAtual_, AlturaLinha()) + estilo_.Depois;
    x_ = margens_[0];
    alturaLinhaAtual_ = 0;
    inicioParagrafo_ = true;
}

void Relatorio::EscreverTrecho(const QString& trecho) {
    if (trecho.isEmpty()) return;
    if (paginas_.isEmpty()) Iniciar();
    const QFont fonte = FonteAtual();
    const QFontMetricsF fm(fonte);
    if (inicioParagrafo_) {
        y_ += estilo_.Antes;
        inicioParagrafo_ = false;
    }
    const double direita = TamanhoPagina().width() - margens_[2];
    QString resto = trecho;
    while (!resto.isEmpty()) {
        if (y_ + fm.lineSpacing() > TamanhoPagina().height() - margens_[3]) NovaPagina();
        QString parte = resto;
        if (alinhamento_ == Alinhamento::Esquerda && x_ + fm.horizontalAdvance(parte) > direita) {
            // Wrap at the last blank that still fits; a word longer than the whole line is cut
            // where the line ends, so that it never runs past the text column.
            int corte = -1;
            for (int i = parte.size() - 1; i > 0; --i)
                if (parte.at(i) == u' ' && x_ + fm.horizontalAdvance(parte.left(i)) <= direita) {
                    corte = i;
                    break;
                }
            if (corte < 0 && x_ > margens_[0]) {
                NovaLinha();
                inicioParagrafo_ = false;
                continue;
            }
            if (corte < 0) {
                corte = 1;
                while (corte < parte.size() && x_ + fm.horizontalAdvance(parte.left(corte + 1)) <= direita) ++corte;
            }
            parte = parte.left(corte);
        }
        const double largura = fm.horizontalAdvance(parte);
        double x = x_;
        if (alinhamento_ == Alinhamento::Centro) x = (margens_[0] + direita - largura) / 2.0;
        Atual().textos.append({QPointF(x, y_ + fm.ascent()), parte, fonte, cor_, largura});
        x_ = x + largura;
        alturaLinhaAtual_ = std::max(alturaLinhaAtual_, fm.lineSpacing());
        resto = resto.mid(parte.size());
        if (!resto.isEmpty()) {
            if (resto.startsWith(u' ')) resto.remove(0, 1);
            NovaLinha();
            inicioParagrafo_ = false;
        }
    }
}

void Relatorio::Texto(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList partes = t.split(u'\n');
    for (int i = 0; i < partes.size(); ++i) {
        EscreverTrecho(partes.at(i));
        if (i + 1 < partes.size()) NovaLinha();
    }
}

void Relatorio::Linha(double x1, double y1, double x2, double y2) {
    if (paginas_.isEmpty()) Iniciar();
    Atual().linhas.append({QPointF(x1, y1), QPointF(x2, y2)});
}

QRectF Relatorio::AreaDaFigura(const QImage& imagem, double x, double y, double escala) {
    if (imagem.isNull()) return QRectF(x, y, 0, 0);
    // Resolutions are stored per metre; 3780 is the usual 96 to the inch.
    const double dpiX = imagem.dotsPerMeterX() > 0 ? qRound(imagem.dotsPerMeterX() * 0.0254) : 96.0;
    const double dpiY = imagem.dotsPerMeterY() > 0 ? qRound(imagem.dotsPerMeterY() * 0.0254) : 96.0;
    const double w = imagem.width() / dpiX * 1440.0 * escala;
    const double h = imagem.height() / dpiY * 1440.0 * escala;
    return QRectF(x, y, w, h);
}

void Relatorio::Figura(const QImage& imagem, double x, double y, double escala) {
    if (paginas_.isEmpty()) Iniciar();
    if (imagem.isNull()) return;
    Atual().figuras.append({AreaDaFigura(imagem, x, y, escala), imagem});
}

void Relatorio::FiguraVetorial(PintorFigura pintar, const QRectF& area) {
    if (paginas_.isEmpty()) Iniciar();
    if (!pintar || area.isEmpty()) return;
    Atual().vetores.append({area, std::make_shared<const PintorFigura>(std::move(pintar))});
}

void Relatorio::Desenhar(QPainter& p, int n) const {
    if (n < 0 || n >= paginas_.size()) return;
    const Pagina& pg = paginas_.at(n);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const ItemFigura& f : pg.figuras) p.drawImage(f.area, f.imagem);
    for (const ItemVetor& v : pg.vetores) {
        // Each figure sets its own pens, transform and clip; the page's stay as they were.
        p.save();
        (*v.pintar)(p, v.area);
        p.restore();
    }
    p.setPen(QPen(Qt::black, 10.0));  // half a point
    for (const ItemLinha& l : pg.linhas) p.drawLine(l.de, l.ate);
    for (const ItemTexto& t : pg.textos) {
        p.setFont(t.fonte);
        p.setPen(t.cor);
        p.drawText(t.base, t.texto);
    }
    if (!textoRodape_.isEmpty()) {
        const QFont f = FonteEmTwips(fonteRodape_, tamanhoRodape_, negritoRodape_);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(margens_[0], TamanhoPagina().height() - margens_[3] / 2.0), textoRodape_);
    }
    p.restore();
}

bool Relatorio::Imprimir(QPagedPaintDevice& dispositivo) const {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    const double escala = dispositivo.logicalDpiX() / 1440.0;
    for (int i = 0; i < paginas_.size(); ++i) {
        if (i > 0 && !dispositivo.newPage()) return false;
        p.save();
        p.scale(escala, dispositivo.logicalDpiY() / 1440.0);
        Desenhar(p, i);
        p.restore();
    }
    return p.end();
}

bool Relatorio::GravarPdf(const QString& arquivo, QString* erro) const {
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) {
        if (erro) *erro = saida.errorString();
        return false;
    }
    bool ok;
    {
        QPdfWriter pdf(&saida);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1440);
        pdf.setCreator(QStringLiteral("Trelvanto"));
        pdf.setTitle(TextoMensagem(1442));
        ok = Imprimir(pdf);
    }
    if (!ok) {
        saida.cancelWriting();
        if (erro) *erro = QStringLiteral("PDF");
        return false;
    }
    // QSaveFile keeps the mode of the file it replaces, not its group.
    arquivos::HerdarDonoEModo(saida.handle(), QFile::encodeName(arquivo).toStdString());
    if (!saida.commit()) {
        if (erro) *erro = saida.errorString();
        return false;
    }
    // QSaveFile syncs the file before its rename, not the folder after it.
    arquivos::SincronizarPastaDe(QFile::encodeName(arquivo).toStdString());
    return true;
}

QString Relatorio::TextoCorrido() const {
    QStringList linhas;
    for (const Pagina& pg : paginas_) {
        QVector<ItemTexto> t = pg.textos;
        std::stable_sort(t.begin(), t.end(), [](const ItemTexto& a, const ItemTexto& b) {
            if (std::abs(a.base.y() - b.base.y()) > 1.0) return a.base.y() < b.base.y();
            return a.base.x() < b.base.x();
        });
        QString linha;
        double yAtual = -1e9, fim = 0;
        for (const ItemTexto& i : t) {
            if (std::abs(i.base.y() - yAtual) > 1.0) {
                if (yAtual > -1e9) linhas << linha;
                linha.clear();
                yAtual = i.base.y();
            } else if (i.base.x() - fim > 20.0) {
                linha += u' ';  // a column moved on the same line reads as one blank
            }
            linha += i.texto;
            fim = i.base.x() + i.largura;
        }
        if (yAtual > -1e9) linhas << linha;
    }
    return linhas.join(u'\n');
}

}  // namespace trelvanto
