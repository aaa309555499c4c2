#pragma once
// The calculation report as a document: text appended at a current position in named styles,
// rules, pictures at page positions, a text colour, page margins and a running page line.
// Laid out once, in twips (1/1440 inch) on an A4 page, and drawn by one routine on the
// preview, the printer and the PDF writer, so the three always agree. Text stays text: a
// PDF holds it searchable, with its fonts embedded.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace trelvanto {

class Relatorio {
public:
    // One named text style; `Antes` and `Depois` are the spacing before and after a paragraph.
    struct Estilo {
        QString Fonte = QStringLiteral("Verdana");
        double Tamanho = 12;  // points
        bool Negrito = false;
        double Antes = 0, Depois = 0;  // twips
        int Alinhamento = 0;           // 0 left, 1 centred (a style captures it too)
    };
    enum class Alinhamento { Esquerda, Centro };

    // What a page holds, in page coordinates (twips from the page's top-left corner).
    struct ItemTexto { QPointF base; QString texto; QFont fonte; QColor cor; double largura; };
    struct ItemLinha { QPointF de, ate; };
    struct ItemFigura { QRectF area; QImage imagem; };
    // A figure kept as vectors: it paints itself into the rectangle it is given (page twips
    // under the painter's transform), so it is as sharp on paper and in a PDF as the text,
    // and its own text stays text.
    using PintorFigura = std::function<void(QPainter&, const QRectF&)>;
    struct ItemVetor { QRectF area; std::shared_ptr<const PintorFigura> pintar; };
    struct Pagina {
        QVector<ItemTexto> textos;
        QVector<ItemLinha> linhas;
        QVector<ItemFigura> figuras;
        QVector<ItemVetor> vetores;
    };

    static constexpr double TwipsPorCm = 1440.0 / 2.54;
    // "5 cm", "13cm", "12 cm" -> twips (page positions are given this way).
    static double Cm(double cm) { return cm * TwipsPorCm; }

    Relatorio();

    void MargemEsquerda(double twips) { margens_[0] = twips; }
    void MargemTopo(double twips) { margens_[1] = twips; }
    void MargemDireita(double twips) { margens_[2] = twips; }
    void MargemBase(double twips) { margens_[3] = twips; }
    // The running line printed on every page (in the bottom margin).
    void LinhaDePagina(const QString& fonte, double tamanho, bool negrito, const QString& texto);

    // A style captures every text attribute, the alignment in force included.
    void DefinirEstilo(const QString& nome, Estilo e) {
        e.Alinhamento = alinhamento_ == Alinhamento::Centro ? 1 : 0;
        estilos_[nome] = e;
    }
    void AplicarEstilo(const QString& nome);
    void DefinirAlinhamento(Alinhamento a) { alinhamento_ = a; }

    // Starts a document (drops the previous one) and ends it.
    void Iniciar();
    void Encerrar();
    bool Encerrado() const { return encerrado_; }

    // Appends text at the current position; "\r\n" ends a line. Long text wraps at words.
    void Texto(const QString& texto);
    double X() const { return x_; }
    double Y() const { return y_; }
    void DefinirX(double twips) { x_ = twips; }
    void Linha(double x1, double y1, double x2, double y2);
    // A picture at a page position; `escala` 1.0 is its own size (96 pixels to the inch
    // unless the picture carries its resolution).
    void Figura(const QImage& imagem, double x, double y, double escala);
    // The page rectangle Figura gives that picture at (x, y) and `escala`.
    static QRectF AreaDaFigura(const QImage& imagem, double x, double y, double escala);
    // A vector figure in the page rectangle `area` (twips); nothing when `pintar` is empty.
    void FiguraVetorial(PintorFigura pintar, const QRectF& area);
    QColor CorTexto() const { return cor_; }
    void DefinirCorTexto(const QColor& c) { cor_ = c; }

    // Empties the document (the preview then shows a blank area).
    void Limpar();
    bool Vazio() const { return paginas_.isEmpty(); }
    int Paginas() const { return int(paginas_.size()); }
    const Pagina& PaginaN(int n) const { return paginas_.at(n); }
    static QSizeF TamanhoPagina() { return {11906.0, 16838.0}; }  // A4 in twips

    // Draws page n with the painter's coordinates in twips.
    void Desenhar(QPainter& p, int n) const;
    // Every page onto a paged device (printer or PDF writer), one device page each.
    bool Imprimir(QPagedPaintDevice& dispositivo) const;
    // The whole document as a PDF file. Written to a temporary file and moved into place,
    // so a failure never leaves half a file; false with the reason in `erro`.
    bool GravarPdf(const QString& arquivo, QString* erro = nullptr) const;

    // The plain text of the document, line by line (what a reader of the PDF finds).
    QString TextoCorrido() const;

private:
    QFont FonteAtual() const;
    double AlturaLinha() const;
    void NovaLinha();
    void NovaPagina();
    void EscreverTrecho(const QString& trecho);
    Pagina& Atual() { return paginas_.last(); }

    double margens_[4] = {1100, 500, 720, 1300};  // left, top, right, bottom
    QMap<QString, Estilo> estilos_;
    Estilo estilo_;
    Alinhamento alinhamento_ = Alinhamento::Esquerda;
    QString fonteRodape_ = QStringLiteral("Tahoma");
    double tamanhoRodape_ = 9;
    bool negritoRodape_ = false;
    QString textoRodape_;
    QVector<Pagina> paginas_;
    double x_ = 0, y_ = 0;
    double alturaLinhaAtual_ = 0;  // tallest text of the line being written
    bool inicioParagrafo_ = true;
    QColor cor_ = Qt::black;
    bool encerrado_ = false;
};

}  // namespace trelvanto
