#include "shell/icones.h"

#include "shell/comandos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace trelvanto {

namespace {

// Every command icon is a vector drawing on a 24 x 24 grid in one style: dark outlines of one
// width with round ends, a light fill where a shape needs a body, and one accent colour for
// what the command does (green adds, red removes or stops, blue the engineering pictures).
// It is painted at whatever size is asked, so menus, toolbars and high-density screens all get
// sharp lines; a disabled command gets the same drawing in grey.
struct Paleta {
    QColor traco, corpo, acento, verde, vermelho, amarelo;
};

class Pincel {
public:
    Pincel(QPainter& p, const Paleta& cores) : p_(p), c_(cores) {}
    const Paleta& cores() const { return c_; }

    void linha(double x1, double y1, double x2, double y2, const QColor& cor = {}) {
        p_.setPen(Caneta(cor));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void caminho(const QPainterPath& c, bool cheio = false, const QColor& cor = {}, const QColor& fundo = {}) {
        p_.setPen(Caneta(cor));
        p_.setBrush(cheio ? QBrush(fundo.isValid() ? fundo : c_.corpo) : Qt::NoBrush);
        p_.drawPath(c);
    }
    void ret(double x, double y, double w, double h, bool cheio = false, double raio = 1.5, const QColor& cor = {},
             const QColor& fundo = {}) {
        QPainterPath c;
        c.addRoundedRect(QRectF(x, y, w, h), raio, raio);
        caminho(c, cheio, cor, fundo);
    }
    void circ(double cx, double cy, double r, bool cheio = false, const QColor& cor = {}, const QColor& fundo = {}) {
        QPainterPath c;
        c.addEllipse(QPointF(cx, cy), r, r);
        caminho(c, cheio, cor, fundo);
    }
    void preenchido(const QPainterPath& c, const QColor& cor) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(cor);
        p_.drawPath(c);
    }
    void ponto(double cx, double cy, double r, const QColor& cor = {}) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(cor.isValid() ? cor : c_.traco);
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void poli(std::initializer_list<QPointF> pts, bool fechado, bool cheio = false, const QColor& cor = {},
              const QColor& fundo = {}) {
        QPainterPath c;
        bool primeiro = true;
        for (const QPointF& q : pts) {
            if (primeiro) c.moveTo(q);
            else c.lineTo(q);
            primeiro = false;
        }
        if (fechado) c.closeSubpath();
        caminho(c, cheio, cor, fundo);
    }

private:
    QPen Caneta(const QColor& cor) const {
        QPen caneta(cor.isValid() ? cor : c_.traco, 1.7);
        caneta.setCapStyle(Qt::RoundCap);
        caneta.setJoinStyle(Qt::RoundJoin);
        return caneta;
    }
    QPainter& p_;
    Paleta c_;
};

using Desenho = std::function<void(Pincel&)>;

class MotorIcone : public QIconEngine {
public:
    explicit MotorIcone(Desenho d) : d_(std::move(d)) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State) override {
        const bool apagado = modo == QIcon::Disabled;
        const QColor cinza(150, 150, 150);
        const Paleta cores = apagado ? Paleta{cinza, QColor(228, 228, 228), QColor(170, 170, 170), cinza, cinza, QColor(228, 228, 228)}
                                     : Paleta{QColor(38, 52, 68), QColor(214, 229, 243), QColor(30, 110, 180),
                                              QColor(40, 140, 80), QColor(200, 55, 45), QColor(255, 214, 120)};
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(r.topLeft());
        p->scale(r.width() / 24.0, r.height() / 24.0);
        Pincel pincel(*p, cores);
        d_(pincel);
        p->restore();
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        QPixmap pm(tamanho);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), tamanho), modo, estado);
        return pm;
    }
    QIconEngine* clone() const override { return new MotorIcone(d_); }
    QString key() const override { return QStringLiteral("trelvanto-vetor"); }

private:
    Desenho d_;
};

QIcon Icone(Desenho d) { return QIcon(new MotorIcone(std::move(d))); }

QColor Verde(const Pincel& p) { return p.cores().verde; }
QColor Vermelho(const Pincel& p) { return p.cores().vermelho; }

// --- pieces shared by several icons --------------------------------------------------------

void Folha(Pincel& p) {  // a sheet with a folded corner
    p.poli({{5, 2.5}, {14.5, 2.5}, {19, 7}, {19, 21.5}, {5, 21.5}}, true, true);
    p.poli({{14.5, 2.5}, {14.5, 7}, {19, 7}}, false);
}
void Viga(Pincel& p, double y = 9, double h = 5) {  // a beam on two supports
    p.ret(2.5, y, 19, h, true, 0.8);
    p.poli({{5, y + h}, {3, y + h + 4}, {7, y + h + 4}}, true, true);
    p.poli({{19, y + h}, {17, y + h + 4}, {21, y + h + 4}}, true, true);
}
void Lapis(Pincel& p, double dx = 0, double dy = 0) {
    p.poli({{13 + dx, 19 + dy}, {21 + dx, 11 + dy}, {23 + dx, 13 + dy}, {15 + dx, 21 + dy}, {12.5 + dx, 21.5 + dy}},
           true, true, {}, p.cores().amarelo);
}
void Grade(Pincel& p) {  // a table
    p.ret(3, 4, 18, 16, true, 1);
    p.linha(3, 9, 21, 9);
    p.linha(3, 14.5, 21, 14.5);
    p.linha(10, 4, 10, 20);
}
void Numero(Pincel& p, int n) {  // the workflow step, a small badge in the corner
    p.ponto(18.5, 18.5, 5.3, p.cores().acento);
    QPainterPath t;
    QFont f;
    f.setPixelSize(8);
    f.setBold(true);
    t.addText(QPointF(0, 0), f, QString::number(n));
    const QRectF r = t.boundingRect();
    p.preenchido(t.translated(18.5 - r.center().x(), 18.5 - r.center().y()), Qt::white);
}

// --- the commands --------------------------------------------------------------------------

Desenho DesenhoDe(int id) {
    using namespace cmd;
    switch (id) {
    case Gravar:
        return [](Pincel& p) {
            p.poli({{3.5, 3.5}, {17, 3.5}, {20.5, 7}, {20.5, 20.5}, {3.5, 20.5}}, true, true);
            p.ret(7, 3.5, 9, 6, false, 0.5);
            p.ret(6.5, 13, 11, 7.5, true, 0.5, {}, Qt::white);
            p.linha(13.5, 5, 13.5, 8);
        };
    case Cancelar:
        return [](Pincel& p) {
            p.circ(12, 12, 8.5);
            p.linha(8.5, 8.5, 15.5, 15.5, Vermelho(p));
            p.linha(15.5, 8.5, 8.5, 15.5, Vermelho(p));
        };
    case Opcoes:
        return [](Pincel& p) {
            for (double y : {6.0, 12.0, 18.0}) p.linha(3.5, y, 20.5, y);
            p.circ(8, 6, 2.2, true);
            p.circ(15.5, 12, 2.2, true);
            p.circ(10, 18, 2.2, true);
        };
    case ExportarDesenho:
        return [](Pincel& p) {
            Folha(p);
            p.linha(8, 14.5, 22, 14.5, p.cores().acento);
            p.poli({{18.5, 11}, {22, 14.5}, {18.5, 18}}, false, false, p.cores().acento);
        };
    case Imprimir:
        return [](Pincel& p) {
            p.ret(7, 3, 10, 6, true, 0.5, {}, Qt::white);
            p.ret(3, 9, 18, 8.5, true, 2);
            p.ret(7, 14, 10, 7, true, 0.5, {}, Qt::white);
            p.linha(9, 17, 15, 17);
            p.ponto(17.8, 11.8, 0.9, Verde(p));
        };
    case FecharModulo:
        return [](Pincel& p) {
            p.ret(3, 4, 18, 16, true, 1.5);
            p.linha(3, 8, 21, 8);
            p.linha(9.5, 11, 14.5, 16, Vermelho(p));
            p.linha(14.5, 11, 9.5, 16, Vermelho(p));
        };
    case Sair:
        return [](Pincel& p) {
            p.poli({{13, 3.5}, {4.5, 3.5}, {4.5, 20.5}, {13, 20.5}}, false);
            p.poli({{4.5, 3.5}, {11, 5.5}, {11, 22}, {4.5, 20.5}}, true, true);
            p.linha(13, 12, 21.5, 12, Vermelho(p));
            p.poli({{18, 8.5}, {21.5, 12}, {18, 15.5}}, false, false, Vermelho(p));
        };
    case ModuloSecao:
        return [](Pincel& p) {  // a T cross-section with its bars
            p.poli({{3, 4}, {21, 4}, {21, 9}, {15, 9}, {15, 20.5}, {9, 20.5}, {9, 9}, {3, 9}}, true, true);
            p.ponto(10.9, 18.2, 1.1, p.cores().acento);
            p.ponto(13.1, 18.2, 1.1, p.cores().acento);
            p.ponto(5.5, 6.5, 1.0, p.cores().acento);
            p.ponto(18.5, 6.5, 1.0, p.cores().acento);
        };
    case TabelaFerros:
        return [](Pincel& p) {
            Grade(p);
            p.circ(6.5, 6.5, 1.4, true, p.cores().acento, p.cores().acento);
            p.circ(6.5, 11.75, 1.8, true, p.cores().acento, p.cores().acento);
            p.circ(6.5, 17.25, 2.2, true, p.cores().acento, p.cores().acento);
        };
    case Procurar:
        return [](Pincel& p) {
            p.circ(10, 10, 6.2, true, {}, Qt::white);
            p.linha(14.6, 14.6, 20.5, 20.5);
            p.linha(15.2, 15.2, 20.5, 20.5);
        };
    case Novo:
        return [](Pincel& p) {
            Folha(p);
            p.linha(12, 10.5, 12, 18, Verde(p));
            p.linha(8.25, 14.25, 15.75, 14.25, Verde(p));
        };
    case Alterar:
        return [](Pincel& p) {
            Folha(p);
            p.linha(8, 10, 14, 10);
            p.linha(8, 13.5, 12, 13.5);
            Lapis(p, -1, 0);
        };
    case Excluir: case ContextoCarga370: case ContextoCarga375: case ContextoCarga380:
        return [](Pincel& p) {
            p.linha(3.5, 6, 20.5, 6);
            p.poli({{9, 6}, {9.5, 3.5}, {14.5, 3.5}, {15, 6}}, false);
            p.poli({{5.5, 6}, {7, 21}, {17, 21}, {18.5, 6}}, true, true);
            p.linha(10, 9.5, 10.3, 17.5, Vermelho(p));
            p.linha(14, 9.5, 13.7, 17.5, Vermelho(p));
        };
    case ModuloViga:
        return [](Pincel& p) { Viga(p, 7, 5); p.linha(4, 21, 20, 21); };
    case Etapa0:
        return [](Pincel& p) { Viga(p, 5, 4.5); Numero(p, 1); };
    case Etapa1:
        return [](Pincel& p) {  // the element elevation: the beam with its bars
            p.ret(2.5, 4, 19, 8, true, 0.5);
            p.linha(4, 10, 20, 10, p.cores().acento);
            p.linha(4, 6, 20, 6, p.cores().acento);
            Numero(p, 2);
        };
    case Etapa2:
        return [](Pincel& p) {  // the internal forces: a moment diagram
            p.linha(2.5, 5, 21.5, 5);
            QPainterPath m;
            m.moveTo(2.5, 5);
            m.quadTo(12, 21, 21.5, 5);
            p.caminho(m, true);
            p.linha(12, 5, 12, 13, p.cores().acento);
            Numero(p, 3);
        };
    case Etapa3:
        return [](Pincel& p) { Grade(p); Numero(p, 4); };
    case Etapa4:
        return [](Pincel& p) {  // the beam reinforcement sheet
            Folha(p);
            p.linha(7.5, 9, 16.5, 9, p.cores().acento);
            p.poli({{7.5, 12}, {7.5, 14}, {16.5, 14}, {16.5, 12}}, false, false, p.cores().acento);
            Numero(p, 5);
        };
    case EditarViga:
        return [](Pincel& p) { Viga(p, 4, 4.5); Lapis(p, -1, 0); };
    case AjudaConteudo:
        return [](Pincel& p) {
            p.circ(12, 12, 9, true);
            QPainterPath q;
            q.moveTo(9.2, 9.5);
            q.cubicTo(9.2, 5.8, 14.8, 5.8, 14.8, 9.5);
            q.cubicTo(14.8, 11.8, 12, 11.8, 12, 14.2);
            p.caminho(q, false, p.cores().acento);
            p.ponto(12, 17.3, 1.2, p.cores().acento);
        };
    case AjudaIndice:
        return [](Pincel& p) {
            p.poli({{12, 6}, {7, 4}, {3, 4.5}, {3, 19.5}, {7, 19}, {12, 21}}, true, true);
            p.poli({{12, 6}, {17, 4}, {21, 4.5}, {21, 19.5}, {17, 19}, {12, 21}}, true, true);
            p.linha(12, 6, 12, 21);
            for (double y : {9.0, 12.5, 16.0}) p.linha(14.5, y, 18.5, y, p.cores().acento);
        };
    case DicaDoDia:
        return [](Pincel& p) {
            QPainterPath b;
            b.moveTo(9, 16);
            b.cubicTo(9, 13.5, 5.5, 12, 5.5, 8.5);
            b.cubicTo(5.5, 4.9, 8.4, 2.5, 12, 2.5);
            b.cubicTo(15.6, 2.5, 18.5, 4.9, 18.5, 8.5);
            b.cubicTo(18.5, 12, 15, 13.5, 15, 16);
            b.closeSubpath();
            p.caminho(b, true, {}, p.cores().amarelo);
            p.linha(9.5, 18.8, 14.5, 18.8);
            p.linha(10.5, 21.5, 13.5, 21.5);
        };
    case VerificarAtualizacoes:
        return [](Pincel& p) {
            QPainterPath a;
            a.arcMoveTo(QRectF(4, 4, 16, 16), 30);
            a.arcTo(QRectF(4, 4, 16, 16), 30, 150);
            p.caminho(a, false, p.cores().acento);
            QPainterPath b;
            b.arcMoveTo(QRectF(4, 4, 16, 16), 210);
            b.arcTo(QRectF(4, 4, 16, 16), 210, 150);
            p.caminho(b, false, p.cores().acento);
            p.poli({{19.5, 3.5}, {19.3, 8.4}, {14.6, 7.6}}, false, false, p.cores().acento);
            p.poli({{4.5, 20.5}, {4.7, 15.6}, {9.4, 16.4}}, false, false, p.cores().acento);
        };
    case EscreverFabricante:
        return [](Pincel& p) {
            p.ret(2.5, 5, 19, 14, true, 1.5);
            p.poli({{3, 6}, {12, 13}, {21, 6}}, false);
        };
    case SobrePrograma:
        return [](Pincel& p) {
            p.circ(12, 12, 9, true);
            p.linha(12, 11, 12, 17.5, p.cores().acento);
            p.ponto(12, 7.5, 1.3, p.cores().acento);
        };
    case FolhaArmadura:
        return [](Pincel& p) {
            Folha(p);
            p.linha(7.5, 9, 16.5, 9, p.cores().acento);
            p.poli({{7.5, 13}, {7.5, 16}, {16.5, 16}, {16.5, 13}}, false, false, p.cores().acento);
        };
    case FolhaApoios:
        return [](Pincel& p) {
            p.ret(2.5, 4, 19, 5, true, 0.5);
            p.poli({{12, 9}, {7, 17}, {17, 17}}, true, true);
            p.linha(4, 20.5, 20, 20.5);
            p.linha(7, 17, 5, 20.5);
            p.linha(12, 17, 10, 20.5);
            p.linha(17, 17, 15, 20.5);
        };
    case FolhaConsolos:
        return [](Pincel& p) {  // a column with its corbel
            p.ret(3, 2.5, 6, 19, true, 0.5);
            p.poli({{9, 7}, {20, 7}, {20, 11}, {9, 16}}, true, true);
            p.linha(10.5, 8.7, 19, 8.7, p.cores().acento);
        };
    case FolhaGeometria:
        return [](Pincel& p) {  // the corbel with a dimension line
            p.ret(3, 2.5, 6, 16, true, 0.5);
            p.poli({{9, 5}, {20, 5}, {20, 9}, {9, 14}}, true, true);
            p.linha(9, 20, 20, 20, p.cores().acento);
            p.linha(9, 18, 9, 22, p.cores().acento);
            p.linha(20, 18, 20, 22, p.cores().acento);
        };
    default:
        return {};
    }
}

}  // namespace

QIcon IconeComando(int id) {
    Desenho d = DesenhoDe(id);
    if (!d) return {};
    return Icone(std::move(d));
}

}  // namespace trelvanto
