#include "platform/cad/qt/renderizador.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include "platform/cad/motor.h"

namespace cad::qt {

namespace {

QString& ArquivoFonteDefinido() {
    static QString a;
    return a;
}

QColor Cor(int indice) {
    const std::uint32_t rgb = CorRgb(indice);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Font pixel size at which glyphs are drawn before scaling into drawing units.
constexpr double TamanhoReferencia = 100.0;

class Pintor final : public Visitante {
public:
    Pintor(QPainter& p, const Documento& doc, double pxPorUnidade, const OpcoesDesenho& o)
        : p_(p), doc_(doc), k_(pxPorUnidade), opcoes_(o), fonte_(FonteDesenho()) {
        fonte_.setPixelSize(static_cast<int>(TamanhoReferencia));
    }

    void pintar(const Entidade& e) {
        atual_ = &e;
        int indice = doc_.corEfetiva(e);
        if (indice == CorPorBloco) indice = 7;
        cor_ = (opcoes_.destacarSelecao && doc_.selecao.count(e.handle)) ? Cor(261) : Cor(indice);
        e.aceitar(*this);
    }

    void visitar(const Linha& e) override {
        p_.setPen(caneta(0));
        p_.drawLine(QPointF(e.a.x, e.a.y), QPointF(e.b.x, e.b.y));
    }
    void visitar(const Retangulo& e) override {
        p_.setPen(caneta(0));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolygon(poligono(e.vertices()));
    }
    void visitar(const Circulo& e) override {
        p_.setPen(caneta(0));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(e.centro.x, e.centro.y), e.raio, e.raio);
    }
    void visitar(const Arco& e) override {
        p_.setPen(caneta(0));
        p_.setBrush(Qt::NoBrush);
        Trajeto t;
        t.trechos.push_back(e.trecho());
        p_.drawPath(caminho(t));
    }
    void visitar(const Polilinha& e) override {
        if (e.vertices.empty()) return;
        p_.setPen(caneta(std::fabs(e.largura)));
        p_.setBrush(Qt::NoBrush);
        const Trajeto t = e.trajeto();
        if (e.vertices.size() == 1) {
            p_.drawPoint(QPointF(e.vertices[0].x, e.vertices[0].y));
            return;
        }
        p_.drawPath(caminho(t));
    }
    void visitar(const Texto& e) override { texto(e.dispor(), cor_); }
    void visitar(const Cota& e) override {
        const EstiloCota* s = doc_.estiloCota(e.estilo);
        if (!s) s = doc_.estiloCota("Standard");
        static const EstiloCota padrao;
        const EstiloCota& estilo = s ? *s : padrao;
        const GeometriaCota g = e.geometria(estilo);
        const QColor cl = corParte(estilo.corLinha), ce = corParte(estilo.corExtensao), ct = corParte(estilo.corTexto);
        QPen pen = canetaFina(cl);
        p_.setPen(pen);
        for (const auto* lista : {&g.linhasCota, &g.tracosSetas})
            for (const auto& [a, b] : *lista) p_.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
        p_.setBrush(cl);
        for (const auto& pol : g.setasCheias) p_.drawPolygon(poligono(pol));
        p_.setBrush(Qt::NoBrush);
        pen.setColor(ce);
        p_.setPen(pen);
        for (const auto& [a, b] : g.linhasExtensao) p_.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
        if (!g.texto.empty()) texto(g.disposicao, ct);
    }
    void visitar(const Hachura& e) override {
        if (e.padrao.solido) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const auto& pol : e.poligonos()) path.addPolygon(poligono(pol));
            p_.setPen(Qt::NoPen);
            p_.setBrush(cor_);
            p_.drawPath(path);
            p_.setBrush(Qt::NoBrush);
            return;
        }
        p_.setPen(canetaFina(cor_));
        const auto& segs = e.segmentos();
        QVector<QLineF> linhas;
        linhas.reserve(static_cast<int>(segs.size()));
        for (const auto& [a, b] : segs) linhas.push_back(QLineF(a.x, a.y, b.x, b.y));
        p_.drawLines(linhas);
    }

private:
    QPainter& p_;
    const Documento& doc_;
    double k_;
    OpcoesDesenho opcoes_;
    QFont fonte_;
    const Entidade* atual_ = nullptr;
    QColor cor_;

    // The pen of a line drawn one pixel wide on screen: cosmetic, or of the page's own
    // width when the options give one (the painter is in drawing units here).
    QPen canetaFina(const QColor& cor) const {
        QPen pen(cor, 0);
        if (opcoes_.larguraTraco > 0) {
            pen.setWidthF(opcoes_.larguraTraco / k_);
        } else {
            pen.setCosmetic(true);
        }
        return pen;
    }
    // Drawing units per unit of a dash pattern of such a pen.
    double unidadeFina() const { return (opcoes_.larguraTraco > 0 ? opcoes_.larguraTraco : 1.0) / k_; }

    QColor corParte(int indice) const {
        if (opcoes_.destacarSelecao && doc_.selecao.count(atual_->handle)) return Cor(261);
        if (indice == CorPorBloco) return cor_;
        if (indice == CorPorCamada) return Cor(doc_.corEfetiva(*atual_));
        return Cor(indice);
    }

    static QPolygonF poligono(const std::vector<Ponto>& v) {
        QPolygonF q;
        for (Ponto p : v) q << QPointF(p.x, p.y);
        return q;
    }

    static QPainterPath caminho(const Trajeto& t) {
        QPainterPath path;
        if (t.trechos.empty()) return path;
        path.moveTo(t.trechos.front().a.x, t.trechos.front().a.y);
        for (const Trecho& tr : t.trechos) {
            if (!tr.arco) {
                path.lineTo(tr.b.x, tr.b.y);
                continue;
            }
            const QRectF r(tr.centro.x - tr.raio, tr.centro.y - tr.raio, 2 * tr.raio, 2 * tr.raio);
            const double inicio = std::atan2(tr.a.y - tr.centro.y, tr.a.x - tr.centro.x);
            // The painter's y runs down in its own frame but our transform flips it, so the
            // arc's angles are given with the sign of a y-down frame.
            path.arcTo(r, -inicio * 180 / Pi, -tr.varredura * 180 / Pi);
        }
        if (t.fechado) path.closeSubpath();
        return path;
    }

    // A pen of `largura` drawing units (0: one pixel), dashed by the entity's line type at
    // the scale it was drawn with.
    QPen caneta(double largura) {
        QPen pen(cor_);
        const bool fina = largura * k_ < std::max(1.0, opcoes_.larguraTraco);
        if (fina) {
            pen = canetaFina(cor_);
        } else {
            pen.setWidthF(largura);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        std::string nomeTipo = atual_->tipoLinha;
        if (MesmoNome(nomeTipo, "ByLayer")) {
            const Camada* c = doc_.camada(atual_->camada);
            nomeTipo = c ? c->tipoLinha : "Continuous";
        }
        const TipoLinha* t = doc_.tipoLinha(nomeTipo);
        if (t && !t->padrao.empty()) {
            // Dash lengths in pen widths (pixels for a cosmetic pen).
            const double unidade = fina ? unidadeFina() : largura;
            QVector<qreal> padrao;
            bool visivel = true;
            for (double d : t->padrao) {
                double px = std::fabs(d) * atual_->escalaTipoLinha / unidade;
                if (d == 0) px = 1;
                if (px < 1 && d != 0) visivel = false;
                padrao << std::max(px, 1.0);
            }
            if (padrao.size() % 2 == 1) padrao << 1.0;
            if (visivel && !padrao.isEmpty()) pen.setDashPattern(padrao);
        }
        return pen;
    }

    void texto(const TextoDisposto& t, const QColor& cor) {
        if (t.altura <= 0) return;
        const double capPx = TamanhoReferencia * AlturaMaiusculas / UnidadesPorEm;
        const double s = t.altura / capPx;  // drawing units per font pixel
        if (t.altura * k_ < 1.5) {
            // Too small to read: a stroke along each line keeps its place visible.
            p_.setPen(canetaFina(cor));
            for (const auto& l : t.linhas) {
                const Ponto a = t.paraDesenho({l.base.x, l.base.y + t.altura / 2});
                const Ponto b = t.paraDesenho({l.base.x + l.largura, l.base.y + t.altura / 2});
                p_.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
            }
            return;
        }
        p_.setPen(cor);
        p_.setFont(fonte_);
        for (const auto& l : t.linhas) {
            if (l.texto.empty()) continue;
            p_.save();
            p_.translate(t.insercao.x, t.insercao.y);
            p_.rotate(t.angulo * 180 / Pi);
            QTransform cisalha;
            cisalha.shear(std::tan(t.obliquo), 0);
            p_.setTransform(cisalha, true);
            p_.translate(l.base.x, l.base.y);
            p_.scale(s * t.fatorLargura, -s);
            p_.drawText(QPointF(0, 0), QString::fromStdString(l.texto));
            p_.restore();
        }
    }
};

}  // namespace

void DefinirArquivoFonte(const QString& arquivo) { ArquivoFonteDefinido() = arquivo; }

QFont FonteDesenho() {
    static QString familia;
    // Until the bundled font is found (the program folder may be set later), look again.
    if (familia.isEmpty()) {
        QStringList candidatos;
        if (!ArquivoFonteDefinido().isEmpty()) candidatos << ArquivoFonteDefinido();
        if (!Motor::instancia().fontePadrao.empty())
            candidatos << QString::fromStdString(Motor::instancia().fontePadrao).replace(u'\\', u'/');
        const QString dirApp = qEnvironmentVariable("TRELVANTO_APP_DIR");
        if (!dirApp.isEmpty()) candidatos << dirApp + "/Fonts/" + ArquivoFontePadrao;
        if (QCoreApplication::instance())
            candidatos << QCoreApplication::applicationDirPath() + "/Fonts/" + ArquivoFontePadrao;
        for (const QString& c : candidatos) {
            if (!QFileInfo::exists(c)) continue;
            const int id = QFontDatabase::addApplicationFont(c);
            const QStringList f = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (!f.isEmpty()) {
                familia = f.front();
                break;
            }
        }
    }
    QFont f(familia.isEmpty() ? QStringLiteral("Sans Serif") : familia);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(false);  // the engine's metric has no kerning either
    return f;
}

void Desenhar(QPainter& p, const Documento& doc, const Caixa& janela, const QRectF& alvo, const OpcoesDesenho& pedidas) {
    OpcoesDesenho opcoes = pedidas;
    // A page's thin line narrower than a device pixel (a preview zoomed out) would come out
    // as a faint smear; one crisp pixel shows it better.
    const double pxPorUnidadeAlvo = std::sqrt(std::fabs(p.transform().determinant()));
    if (opcoes.larguraTraco > 0 && opcoes.larguraTraco * pxPorUnidadeAlvo < 1.0) opcoes.larguraTraco = 0;
    p.save();
    if (opcoes.fundo) p.fillRect(alvo, Cor(0));
    if (janela.vazia() || alvo.isEmpty() || !(janela.largura() > 0) || !(janela.altura() > 0)) {
        p.restore();
        return;
    }
    const double k = std::min(alvo.width() / janela.largura(), alvo.height() / janela.altura());
    const double cx = (janela.xmin + janela.xmax) / 2, cy = (janela.ymin + janela.ymax) / 2;
    p.setClipRect(alvo);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(alvo.center());
    p.scale(k, -k);
    p.translate(-cx, -cy);
    Pintor pintor(p, doc, k, opcoes);
    // Only what can show: entities whose extents meet the window.
    Caixa visivel;
    visivel.incluir(Ponto{cx - alvo.width() / (2 * k), cy - alvo.height() / (2 * k)});
    visivel.incluir(Ponto{cx + alvo.width() / (2 * k), cy + alvo.height() / (2 * k)});
    for (const auto& e : doc.entidades()) {
        const Caixa c = e->caixa(doc);
        if (!c.vazia() && (c.xmax < visivel.xmin || c.xmin > visivel.xmax || c.ymax < visivel.ymin || c.ymin > visivel.ymax))
            continue;
        pintor.pintar(*e);
    }
    p.restore();
}

}  // namespace cad::qt
