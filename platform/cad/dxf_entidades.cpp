// The DXF writer's entities: the groups every entity starts with, its user data, and one
// visitor a kind (dimensions write their picture into an anonymous block on the side).
#include "platform/cad/dxf_interno.h"

namespace cad::dxf {

const EstiloTexto* Escritor::estiloTexto(const std::string& nome) const {
    for (const EstiloTexto& e : doc_.estilosTexto)
        if (MesmoNome(e.nome, nome)) return &e;
    return nullptr;
}

std::string Escritor::hEstiloTexto(const std::string& nome) const {
    const EstiloTexto* e = estiloTexto(nome);
    if (!e) e = estiloTexto("Standard");
    auto it = hEstilos_.find(e ? e->nome : std::string("Standard"));
    return it == hEstilos_.end() ? std::string() : it->second;
}

void Escritor::comum(const char* tipo, const Entidade& e) {
    Saida& o = *o_;
    o.g(0, tipo);
    o.g(5, novo());
    o.g(330, dono_);
    o.g(100, "AcDbEntity");
    o.g(8, textoDxf(doc_.camada(e.camada) ? e.camada : std::string("0")));
    if (!MesmoNome(e.tipoLinha, "ByLayer") && doc_.tipoLinha(e.tipoLinha)) o.g(6, textoDxf(e.tipoLinha));
    if (e.cor != CorPorCamada) o.g(62, e.cor);
    if (e.escalaTipoLinha != 1) o.d(48, e.escalaTipoLinha);
}

void Escritor::comumBloco(const char* tipo, int cor) {
    Saida& o = *o_;
    o.g(0, tipo);
    o.g(5, novo());
    o.g(330, dono_);
    o.g(100, "AcDbEntity");
    o.g(8, "0");
    o.g(62, cor);
}

void Escritor::dados(const Entidade& e) {
    if (e.dadosUsuario == 0) return;
    o_->g(1001, AplicacaoDxf);
    o_->g(1071, e.dadosUsuario);
}

void Escritor::visitar(const Linha& e) {
    comum("LINE", e);
    o_->g(100, "AcDbLine");
    o_->ponto(10, e.a, e.za);
    o_->ponto(11, e.b, e.zb);
    dados(e);
}

void Escritor::lwpolilinha(const Entidade& e, const std::vector<Ponto>& v, const std::vector<double>& bojos,
                           bool fechada, double largura) {
    comum("LWPOLYLINE", e);
    Saida& o = *o_;
    o.g(100, "AcDbPolyline");
    o.g(90, static_cast<int>(v.size()));
    o.g(70, fechada ? 1 : 0);
    o.d(43, largura);
    for (std::size_t i = 0; i < v.size(); ++i) {
        o.d(10, v[i].x);
        o.d(20, v[i].y);
        if (i < bojos.size() && bojos[i] != 0) o.d(42, bojos[i]);
    }
    dados(e);
}

void Escritor::visitar(const Retangulo& e) { lwpolilinha(e, e.vertices(), {}, true, 0); }

void Escritor::visitar(const Circulo& e) {
    comum("CIRCLE", e);
    o_->g(100, "AcDbCircle");
    o_->ponto(10, e.centro);
    o_->d(40, e.raio);
    dados(e);
}

void Escritor::visitar(const Arco& e) {
    comum("ARC", e);
    const Trecho t = e.trecho();
    const double a0 = std::atan2(t.a.y - e.centro.y, t.a.x - e.centro.x);
    o_->g(100, "AcDbCircle");
    o_->ponto(10, e.centro);
    o_->d(40, e.raio);
    o_->g(100, "AcDbArc");
    o_->d(50, a0 * Graus);
    o_->d(51, (a0 + t.varredura) * Graus);
    dados(e);
}

void Escritor::visitar(const Polilinha& e) {
    // Written as drawn: a rounded corner becomes a bulged vertex pair.
    const Trajeto t = e.trajeto();
    std::vector<Ponto> v;
    std::vector<double> b;
    VerticesComBojo(t, v, b);
    if (v.empty()) return;
    lwpolilinha(e, v, b, e.fechada && v.size() > 1, e.largura);
}

void Escritor::texto(const TextoDisposto& t, int alinhamento, const std::string& estilo, bool bloco, int cor,
                     const Entidade* e) {
    Saida& o = *o_;
    const int linha = alinhamento / 3, coluna = alinhamento % 3;
    const std::string nomeEstilo = estiloTexto(estilo) ? estiloTexto(estilo)->nome : std::string("Standard");
    if (EscritoComoMtext(t)) {
        if (bloco) comumBloco("MTEXT", cor);
        else comum("MTEXT", *e);
        o.g(100, "AcDbMText");
        o.ponto(10, t.insercao);
        o.d(40, t.altura);
        o.d(41, LarguraMtextLeitores(t));
        o.g(71, (2 - linha) * 3 + coluna + 1);
        o.g(72, 1);
        std::vector<std::string> linhas;
        for (const LinhaDisposta& l : t.linhas) linhas.push_back(l.texto);
        std::string corpo = textoDxf(EscaparParagrafosCad(linhas));
        while (corpo.size() > 250) {
            std::size_t n = 250;
            while (n > 0 && corpo[n - 1] == '\\') --n;  // never split an escape
            if (n == 0) n = 250;
            o.g(3, corpo.substr(0, n));
            corpo.erase(0, n);
        }
        o.g(1, corpo);
        o.g(7, textoDxf(nomeEstilo));
        o.ponto(11, Ponto{std::cos(t.angulo), std::sin(t.angulo)});
    } else {
        if (bloco) comumBloco("TEXT", cor);
        else comum("TEXT", *e);
        const LinhaDisposta& l = t.linhas.front();
        o.g(100, "AcDbText");
        o.ponto(10, t.paraDesenho(l.base));
        o.d(40, t.altura);
        o.g(1, textoDxf(EscaparLinhaCad(l.texto)));
        if (t.angulo != 0) o.d(50, t.angulo * Graus);
        if (t.fatorLargura != 1) o.d(41, t.fatorLargura);
        if (t.obliquo != 0) o.d(51, t.obliquo * Graus);
        o.g(7, textoDxf(nomeEstilo));
        const int valign = linha == 0 ? 0 : linha == 1 ? 2 : 3;
        if (coluna != 0 || valign != 0) {
            o.g(72, coluna);
            o.ponto(11, t.insercao);
        }
        o.g(100, "AcDbText");
        if (valign != 0) o.g(73, valign);
    }
    if (e && !bloco) dados(*e);
}

void Escritor::visitar(const Texto& e) { texto(e.dispor(), e.alinhamento, e.estilo, false, 0, &e); }

void Escritor::visitar(const Cota& e) {
    const EstiloCota* s = doc_.estiloCota(e.estilo);
    if (!s) s = doc_.estiloCota("Standard");
    static const EstiloCota padrao;
    const EstiloCota& estilo = s ? *s : padrao;
    const GeometriaCota g = e.geometria(estilo);
    const auto [nomeBloco, registroBloco] = blocosCota_.at(cotaAtual_++);

    // The picture of the dimension, in its anonymous block.
    Saida* anterior = o_;
    const std::string donoAnterior = dono_;
    o_ = &blocos_;
    dono_ = registroBloco;
    Saida& b = blocos_;
    b.g(0, "BLOCK");
    b.g(5, novo());
    b.g(330, registroBloco);
    b.g(100, "AcDbEntity");
    b.g(8, "0");
    b.g(100, "AcDbBlockBegin");
    b.g(2, nomeBloco);
    b.g(70, 1);
    b.ponto(10, {0, 0});
    b.g(3, nomeBloco);
    b.g(1, "");
    auto linhas = [&](const std::vector<std::pair<Ponto, Ponto>>& ls, int cor) {
        for (const auto& [p, q] : ls) {
            comumBloco("LINE", cor);
            b.g(100, "AcDbLine");
            b.ponto(10, p);
            b.ponto(11, q);
        }
    };
    linhas(g.linhasCota, estilo.corLinha);
    linhas(g.linhasExtensao, estilo.corExtensao);
    linhas(g.tracosSetas, estilo.corLinha);
    for (const auto& pol : g.setasCheias) {
        for (std::size_t i = 1; i + 1 < pol.size(); ++i) {
            comumBloco("SOLID", estilo.corLinha);
            b.g(100, "AcDbTrace");
            b.ponto(10, pol[0]);
            b.ponto(11, pol[i]);
            b.ponto(12, pol[i + 1]);
            b.ponto(13, pol[i + 1]);
        }
    }
    if (!g.texto.empty()) texto(g.disposicao, 4, estilo.estiloTexto, true, estilo.corTexto, nullptr);
    b.g(0, "ENDBLK");
    b.g(5, novo());
    b.g(330, registroBloco);
    b.g(100, "AcDbEntity");
    b.g(8, "0");
    b.g(100, "AcDbBlockEnd");
    o_ = anterior;
    dono_ = donoAnterior;

    // The dimension entity that shows the block.
    comum("DIMENSION", e);
    Saida& o = *o_;
    o.g(100, "AcDbDimension");
    o.g(2, nomeBloco);
    o.ponto(10, g.pontoDefinicao);
    o.ponto(11, g.pontoTexto);
    o.g(70, (e.tipoCota == 3 ? 1 : 0) | 32 | (e.textoMovido ? 128 : 0));
    // An empty group 1 asks readers for the measurement; a text overridden with nothing is
    // written as one blank, the format's way of showing no text.
    o.g(1, LimitarGrupo(textoDxf(TextoCotaCad(e))));
    o.g(3, textoDxf(s ? s->nome : std::string("Standard")));
    if (v2000_) o.d(42, g.medida);
    o.g(100, "AcDbAlignedDimension");
    o.ponto(13, e.pontos[0]);
    o.ponto(14, e.pontos[1]);
    if (e.tipoCota != 3) {
        o.d(50, e.tipoCota == 2 ? 90.0 : 0.0);
        o.g(100, "AcDbRotatedDimension");
    }
    dados(e);
}

void Escritor::visitar(const Hachura& e) {
    if (e.caminhos.empty()) return;
    comum("HATCH", e);
    Saida& o = *o_;
    o.g(100, "AcDbHatch");
    o.ponto(10, {0, 0});
    o.d(210, 0);
    o.d(220, 0);
    o.d(230, 1);
    o.g(2, textoDxf(e.padrao.nome));
    o.g(70, e.padrao.solido ? 1 : 0);
    o.g(71, 0);
    o.g(91, static_cast<int>(e.caminhos.size()));
    for (std::size_t i = 0; i < e.caminhos.size(); ++i) {
        const CaminhoHachura& c = e.caminhos[i];
        const int externo = i == 0 ? 1 : 0;
        if (c.circulo) {
            o.g(92, externo);
            o.g(93, 1);
            o.g(72, 2);
            o.d(10, c.centro.x);
            o.d(20, c.centro.y);
            o.d(40, c.raio);
            o.d(50, 0);
            o.d(51, 360);
            o.g(73, 1);
        } else {
            bool curvo = false;
            for (double b : c.bojos) curvo = curvo || b != 0;
            o.g(92, 2 | externo);
            o.g(72, curvo ? 1 : 0);
            o.g(73, 1);
            o.g(93, static_cast<int>(c.vertices.size()));
            for (std::size_t k = 0; k < c.vertices.size(); ++k) {
                o.d(10, c.vertices[k].x);
                o.d(20, c.vertices[k].y);
                if (curvo) o.d(42, k < c.bojos.size() ? c.bojos[k] : 0.0);
            }
        }
        o.g(97, 0);
    }
    o.g(75, 0);  // odd parity: nested paths alternate between filled and empty
    o.g(76, 1);
    if (!e.padrao.solido) {
        const double s = e.escalaEfetiva();
        o.d(52, e.angulo * Graus);
        o.d(41, s);
        o.g(77, 0);
        o.g(78, static_cast<int>(e.padrao.linhas.size()));
        for (const LinhaPadrao& l : e.padrao.linhas) {
            const double a = l.angulo / Graus + e.angulo;
            const Ponto base = Girar(Ponto{l.x0, l.y0} * s, e.angulo);
            const Ponto desl = Girar(Ponto{l.dx, l.dy} * s, a);
            o.d(53, a * Graus);
            o.d(43, base.x);
            o.d(44, base.y);
            o.d(45, desl.x);
            o.d(46, desl.y);
            o.g(79, static_cast<int>(l.tracos.size()));
            for (double t : l.tracos) o.d(49, t * s);
        }
    }
    const Caixa cx = e.caminhos.front().trajeto().caixa();
    o.g(98, 1);
    o.d(10, (cx.xmin + cx.xmax) / 2);
    o.d(20, (cx.ymin + cx.ymax) / 2);
    dados(e);
}

}  // namespace cad::dxf
