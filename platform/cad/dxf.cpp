#include "platform/cad/dxf.h"

#include "platform/cad/arquivo.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

namespace cad {

namespace {

constexpr double Graus = 180.0 / Pi;

std::string NomeBase(const std::string& caminho) {
    const auto p = caminho.find_last_of("/\\");
    return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

// Group codes and values, one per line as the format wants.
class Saida {
public:
    std::string s;
    void g(int codigo, std::string_view valor) {
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "%3d\n", codigo);
        s.append(buf, n);
        s.append(valor);
        s.push_back('\n');
    }
    void g(int codigo, const std::string& valor) { g(codigo, std::string_view(valor)); }
    void g(int codigo, const char* valor) { g(codigo, std::string_view(valor)); }
    void g(int codigo, int valor) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, valor);
        g(codigo, std::string_view(buf, r.ptr - buf));
    }
    void d(int codigo, double valor) {
        if (!std::isfinite(valor)) valor = 0;
        if (valor == 0) valor = 0;  // no negative zero
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, valor);
        std::string_view v(buf, r.ptr - buf);
        if (v.find_first_of(".e") == std::string_view::npos) {
            std::string t(v);
            t += ".0";
            g(codigo, t);
        } else {
            g(codigo, v);
        }
    }
    void ponto(int base, Ponto p, double z = 0) {
        d(base, p.x);
        d(base + 10, p.y);
        d(base + 20, z);
    }
};

std::string Hex(int h) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", h);
    return buf;
}

class Escritor final : public Visitante {
public:
    Escritor(const Documento& doc, VersaoDxf v) : doc_(doc), v2000_(v == VersaoDxf::R2000) {}

    std::string escrever();

    // Entity visitors write into the current section buffer.
    void visitar(const Linha& e) override;
    void visitar(const Retangulo& e) override;
    void visitar(const Circulo& e) override;
    void visitar(const Arco& e) override;
    void visitar(const Polilinha& e) override;
    void visitar(const Texto& e) override;
    void visitar(const Cota& e) override;
    void visitar(const Hachura& e) override;

private:
    const Documento& doc_;
    bool v2000_;
    int proximo_ = 0x20;
    Saida* o_ = nullptr;
    std::string dono_;  // block record the entities being written belong to

    // Handles fixed before writing.
    std::string hBlocoModelo_, hBlocoPapel_, hLayoutModelo_, hLayoutPapel_;
    std::string hTabelaEstilosTexto_;
    std::vector<std::pair<std::string, std::string>> blocosCota_;  // (name, block record)
    std::size_t cotaAtual_ = 0;
    Saida blocos_;  // the *D blocks, filled while the dimensions are written

    std::string novo() { return Hex(proximo_++); }
    std::string textoDxf(const std::string& utf8) const { return ParaCp1252(utf8); }
    const EstiloTexto* estiloTexto(const std::string& nome) const;
    std::string hEstiloTexto(const std::string& nome) const;
    std::map<std::string, std::string> hEstilos_;

    void comum(const char* tipo, const Entidade& e);
    void comumBloco(const char* tipo, int cor);
    void dados(const Entidade& e);
    void lwpolilinha(const Entidade& e, const std::vector<Ponto>& v, const std::vector<double>& bojos, bool fechada,
                     double largura);
    void texto(const TextoDisposto& t, int alinhamento, const std::string& estilo, bool bloco, int cor,
               const Entidade* e);
    void cabecalho(Saida& o);
    void tabelas(Saida& o);
    void objetos(Saida& o);
    void layout(Saida& o, const std::string& h, const std::string& nome, int ordem, const std::string& bloco,
                const std::string& dono);
};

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
    o.g(70, (e.tipoCota == 3 ? 1 : 0) | 32);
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

void Escritor::cabecalho(Saida& o) {
    const Caixa c = ExtensaoLeitores(doc_);
    o.g(0, "SECTION");
    o.g(2, "HEADER");
    o.g(9, "$ACADVER");
    o.g(1, v2000_ ? "AC1015" : "AC1014");
    o.g(9, "$DWGCODEPAGE");
    o.g(3, "ANSI_1252");
    o.g(9, "$INSBASE");
    o.ponto(10, {0, 0});
    o.g(9, "$EXTMIN");
    o.ponto(10, {c.xmin, c.ymin});
    o.g(9, "$EXTMAX");
    o.ponto(10, {c.xmax, c.ymax});
    o.g(9, "$LTSCALE");
    o.d(40, 1);
    o.g(9, "$TEXTSTYLE");
    o.g(7, textoDxf(estiloTexto(doc_.estiloTextoAtual) ? estiloTexto(doc_.estiloTextoAtual)->nome : std::string("Standard")));
    o.g(9, "$CLAYER");
    o.g(8, textoDxf(doc_.camada(doc_.camadaAtual) ? doc_.camada(doc_.camadaAtual)->nome : std::string("0")));
    o.g(9, "$CELTYPE");
    o.g(6, "ByLayer");
    o.g(9, "$DIMSTYLE");
    o.g(2, textoDxf(doc_.estiloCota(doc_.estiloCotaAtual) ? doc_.estiloCota(doc_.estiloCotaAtual)->nome : std::string("Standard")));
    if (v2000_) {
        o.g(9, "$MEASUREMENT");
        o.g(70, 1);
    }
    o.g(9, "$HANDSEED");
    o.g(5, Hex(proximo_ + 1));
    o.g(0, "ENDSEC");
}

void Escritor::tabelas(Saida& o) {
    auto tabela = [&](const char* nome, int n, const std::function<void(const std::string&)>& linhas, bool cotas = false) {
        const std::string h = novo();
        o.g(0, "TABLE");
        o.g(2, nome);
        o.g(5, h);
        o.g(330, "0");
        o.g(100, "AcDbSymbolTable");
        o.g(70, n);
        if (cotas) o.g(100, "AcDbDimStyleTable");
        linhas(h);
        o.g(0, "ENDTAB");
    };
    auto registro = [&](const char* tipo, const std::string& dono, const char* subclasse, const std::string& nome, int codigoHandle = 5) {
        o.g(0, tipo);
        o.g(codigoHandle, novo());
        o.g(330, dono);
        o.g(100, "AcDbSymbolTableRecord");
        o.g(100, subclasse);
        o.g(2, textoDxf(nome));
    };

    o.g(0, "SECTION");
    o.g(2, "TABLES");
    const Caixa c = ExtensaoLeitores(doc_);
    tabela("VPORT", 1, [&](const std::string& t) {
        registro("VPORT", t, "AcDbViewportTableRecord", "*ACTIVE");
        o.g(70, 0);
        o.ponto(10, {0, 0});
        o.d(11, 1);
        o.d(21, 1);
        o.d(12, (c.xmin + c.xmax) / 2);
        o.d(22, (c.ymin + c.ymax) / 2);
        o.d(13, 0); o.d(23, 0);
        o.d(14, 1); o.d(24, 1);
        o.d(15, 1); o.d(25, 1);
        o.d(16, 0); o.d(26, 0); o.d(36, 1);
        o.d(17, 0); o.d(27, 0); o.d(37, 0);
        o.d(40, std::max({c.altura(), c.largura() / 1.6, 1.0}) * 1.1);
        o.d(41, 1.6);
        o.d(42, 50);
        o.d(43, 0); o.d(44, 0); o.d(50, 0); o.d(51, 0);
        o.g(71, 0); o.g(72, 100); o.g(73, 1); o.g(74, 3); o.g(75, 0); o.g(76, 0); o.g(77, 0); o.g(78, 0);
    });
    tabela("LTYPE", static_cast<int>(doc_.tiposLinha.size()), [&](const std::string& t) {
        for (const TipoLinha& lt : doc_.tiposLinha) {
            registro("LTYPE", t, "AcDbLinetypeTableRecord", lt.nome);
            o.g(70, 0);
            o.g(3, textoDxf(lt.descricao));
            o.g(72, 65);
            o.g(73, static_cast<int>(lt.padrao.size()));
            double total = 0;
            for (double d : lt.padrao) total += std::fabs(d);
            o.d(40, total);
            for (double d : lt.padrao) {
                o.d(49, d);
                if (v2000_) o.g(74, 0);
            }
        }
    });
    tabela("LAYER", static_cast<int>(doc_.camadas.size()), [&](const std::string& t) {
        for (const Camada& ca : doc_.camadas) {
            registro("LAYER", t, "AcDbLayerTableRecord", ca.nome);
            o.g(70, ca.bloqueada ? 4 : 0);
            o.g(62, ca.cor >= 1 && ca.cor <= 255 ? ca.cor : 7);
            o.g(6, textoDxf(doc_.tipoLinha(ca.tipoLinha) ? doc_.tipoLinha(ca.tipoLinha)->nome : std::string("Continuous")));
            if (v2000_) o.g(370, ca.espessura);
        }
    });
    tabela("STYLE", static_cast<int>(doc_.estilosTexto.size()), [&](const std::string& t) {
        for (const EstiloTexto& e : doc_.estilosTexto) {
            const std::string h = Hex(proximo_);
            hEstilos_[e.nome] = h;
            registro("STYLE", t, "AcDbTextStyleTableRecord", e.nome);
            o.g(70, 0);
            o.d(40, 0);
            o.d(41, 1);
            o.d(50, 0);
            o.g(71, 0);
            o.d(42, 2.5);
            o.g(3, textoDxf(e.fonte.empty() ? std::string(ArquivoFontePadrao) : NomeBase(e.fonte)));
            o.g(4, "");
        }
    });
    tabela("VIEW", 0, [](const std::string&) {});
    tabela("UCS", 0, [](const std::string&) {});
    tabela("APPID", 2, [&](const std::string& t) {
        for (const char* app : {"ACAD", AplicacaoDxf}) {
            registro("APPID", t, "AcDbRegAppTableRecord", app);
            o.g(70, 0);
        }
    });
    tabela("DIMSTYLE", static_cast<int>(doc_.estilosCota.size()), [&](const std::string& t) {
        for (const EstiloCota& e : doc_.estilosCota) {
            registro("DIMSTYLE", t, "AcDbDimStyleTableRecord", e.nome, 105);
            o.g(70, 0);
            const bool tique = e.seta(4) == 5 || e.seta(5) == 5;
            o.d(41, e.tamanhoSeta);
            o.d(42, e.afastamentoExtensao);
            o.d(44, e.extensaoAlem);
            o.d(140, e.alturaTexto);
            o.d(142, tique ? e.tamanhoSeta : 0.0);
            o.d(147, 0.4 * e.alturaTexto);
            o.g(77, e.posicaoTexto == 5 ? 0 : 1);
            o.g(73, 0);
            o.g(74, 0);
            o.g(78, (e.suprimeZerosFinais ? 8 : 0) | (e.suprimeZerosIniciais ? 4 : 0));
            o.g(176, e.corLinha);
            o.g(177, e.corExtensao);
            o.g(178, e.corTexto);
            o.g(271, e.casasDecimais);
            if (v2000_) {
                o.g(277, 2);
                o.g(278, static_cast<int>(static_cast<unsigned char>(e.separadorDecimal)));
            }
            const std::string ht = hEstiloTexto(e.estiloTexto);
            if (!ht.empty()) o.g(340, ht);
        }
    }, true);
    tabela("BLOCK_RECORD", static_cast<int>(2 + blocosCota_.size()), [&](const std::string& t) {
        auto br = [&](const std::string& h, const std::string& nome, const std::string& layout) {
            o.g(0, "BLOCK_RECORD");
            o.g(5, h);
            o.g(330, t);
            o.g(100, "AcDbSymbolTableRecord");
            o.g(100, "AcDbBlockTableRecord");
            o.g(2, nome);
            if (v2000_) o.g(340, layout.empty() ? std::string("0") : layout);
        };
        br(hBlocoModelo_, "*Model_Space", hLayoutModelo_);
        br(hBlocoPapel_, "*Paper_Space", hLayoutPapel_);
        for (const auto& [nome, h] : blocosCota_) br(h, nome, "");
    });
    o.g(0, "ENDSEC");
}

void Escritor::layout(Saida& o, const std::string& h, const std::string& nome, int ordem, const std::string& bloco,
                      const std::string& dono) {
    o.g(0, "LAYOUT");
    o.g(5, h);
    o.g(330, dono);
    o.g(100, "AcDbPlotSettings");
    o.g(1, "");
    o.g(2, "none_device");
    o.g(4, "");
    o.g(6, "");
    for (int k = 40; k <= 49; ++k) o.d(k, 0);
    o.d(140, 0);
    o.d(141, 0);
    o.d(142, 1);
    o.d(143, 1);
    o.g(70, ordem == 0 ? 1024 : 0);
    o.g(72, 1);
    o.g(73, 0);
    o.g(74, 5);
    o.g(7, "");
    o.g(75, 16);
    o.g(76, 0);
    o.g(77, 2);
    o.g(78, 300);
    o.d(147, 1);
    o.d(148, 0);
    o.d(149, 0);
    o.g(100, "AcDbLayout");
    o.g(1, nome);
    o.g(70, 1);
    o.g(71, ordem);
    o.d(10, 0); o.d(20, 0);
    o.d(11, 420); o.d(21, 297);
    o.ponto(12, {0, 0});
    o.ponto(14, {1e20, 1e20}, 1e20);
    o.ponto(15, {-1e20, -1e20}, -1e20);
    o.d(146, 0);
    o.ponto(13, {0, 0});
    o.ponto(16, {1, 0});
    o.ponto(17, {0, 1});
    o.g(76, 1);
    o.g(330, bloco);
}

void Escritor::objetos(Saida& o) {
    const std::string raiz = novo(), grupos = novo(), estilosML = novo();
    const std::string layouts = v2000_ ? novo() : std::string();
    o.g(0, "SECTION");
    o.g(2, "OBJECTS");
    o.g(0, "DICTIONARY");
    o.g(5, raiz);
    o.g(330, "0");
    o.g(100, "AcDbDictionary");
    if (v2000_) o.g(281, 1);
    o.g(3, "ACAD_GROUP");
    o.g(350, grupos);
    if (v2000_) {
        o.g(3, "ACAD_LAYOUT");
        o.g(350, layouts);
    }
    o.g(3, "ACAD_MLINESTYLE");
    o.g(350, estilosML);
    auto dicionario = [&](const std::string& h, const std::vector<std::pair<std::string, std::string>>& entradas) {
        o.g(0, "DICTIONARY");
        o.g(5, h);
        o.g(330, raiz);
        o.g(100, "AcDbDictionary");
        if (v2000_) o.g(281, 1);
        for (const auto& [n, v] : entradas) {
            o.g(3, n);
            o.g(350, v);
        }
    };
    dicionario(grupos, {});
    std::vector<std::pair<std::string, std::string>> ml;
    for (const EstiloMultilinha& e : doc_.estilosMultilinha) ml.push_back({textoDxf(e.nome), novo()});
    dicionario(estilosML, ml);
    if (v2000_) dicionario(layouts, {{"Model", hLayoutModelo_}, {"Layout1", hLayoutPapel_}});
    for (std::size_t i = 0; i < doc_.estilosMultilinha.size(); ++i) {
        const EstiloMultilinha& e = doc_.estilosMultilinha[i];
        o.g(0, "MLINESTYLE");
        o.g(5, ml[i].second);
        o.g(102, "{ACAD_REACTORS");
        o.g(330, estilosML);
        o.g(102, "}");
        o.g(330, estilosML);
        o.g(100, "AcDbMlineStyle");
        o.g(2, textoDxf(e.nome));
        o.g(70, 0);
        o.g(3, "");
        o.g(62, 256);
        o.d(51, 90);
        o.d(52, 90);
        // A style needs at least one element to be read back.
        std::vector<ElementoMultilinha> elementos = e.elementos;
        if (elementos.empty()) elementos.push_back({CorPorCamada, 0});
        o.g(71, static_cast<int>(elementos.size()));
        for (const ElementoMultilinha& el : elementos) {
            o.d(49, el.deslocamento);
            o.g(62, el.cor);
            o.g(6, "BYLAYER");
        }
    }
    if (v2000_) {
        layout(o, hLayoutModelo_, "Model", 0, hBlocoModelo_, layouts);
        layout(o, hLayoutPapel_, "Layout1", 1, hBlocoPapel_, layouts);
    }
    o.g(0, "ENDSEC");
}

std::string Escritor::escrever() {
    hBlocoModelo_ = novo();
    hBlocoPapel_ = novo();
    if (v2000_) {
        hLayoutModelo_ = novo();
        hLayoutPapel_ = novo();
    }
    int n = 0;
    for (const auto& e : doc_.entidades())
        if (e->tipo() == TipoEntidade::Cota) blocosCota_.push_back({"*D" + std::to_string(++n), novo()});

    Saida tabelasS;
    tabelas(tabelasS);

    // Entities (the dimensions write their blocks on the side).
    Saida entidadesS;
    entidadesS.g(0, "SECTION");
    entidadesS.g(2, "ENTITIES");
    o_ = &entidadesS;
    dono_ = hBlocoModelo_;
    for (const auto& e : doc_.entidades()) e->aceitar(*this);
    entidadesS.g(0, "ENDSEC");

    Saida blocosS;
    blocosS.g(0, "SECTION");
    blocosS.g(2, "BLOCKS");
    for (const auto& [nome, br] : std::vector<std::pair<std::string, std::string>>{{"*Model_Space", hBlocoModelo_},
                                                                                  {"*Paper_Space", hBlocoPapel_}}) {
        blocosS.g(0, "BLOCK");
        blocosS.g(5, novo());
        blocosS.g(330, br);
        blocosS.g(100, "AcDbEntity");
        blocosS.g(8, "0");
        blocosS.g(100, "AcDbBlockBegin");
        blocosS.g(2, nome);
        blocosS.g(70, 0);
        blocosS.ponto(10, {0, 0});
        blocosS.g(3, nome);
        blocosS.g(1, "");
        blocosS.g(0, "ENDBLK");
        blocosS.g(5, novo());
        blocosS.g(330, br);
        blocosS.g(100, "AcDbEntity");
        blocosS.g(8, "0");
        blocosS.g(100, "AcDbBlockEnd");
    }
    blocosS.s += blocos_.s;
    blocosS.g(0, "ENDSEC");

    Saida objetosS;
    objetos(objetosS);

    Saida cab;
    cab.s.reserve(2048);
    cabecalho(cab);
    Saida classes;
    classes.g(0, "SECTION");
    classes.g(2, "CLASSES");
    classes.g(0, "ENDSEC");

    std::string r;
    r.reserve(cab.s.size() + tabelasS.s.size() + blocosS.s.size() + entidadesS.s.size() + objetosS.s.size() + 64);
    r += cab.s;
    r += classes.s;
    r += tabelasS.s;
    r += blocosS.s;
    r += entidadesS.s;
    r += objetosS.s;
    r += "  0\nEOF\n";
    return r;
}

}  // namespace

namespace {
// Readers measure text with fonts of their own, most of them wider than ours (ezdxf takes a
// character as wide as the text is high; fonts that are missing fall back to wide ones): each
// line is taken at the wider of the two, aligned as written, with room for descenders.
double LarguraLinhaLeitores(const TextoDisposto& t, const LinhaDisposta& l) {
    const double n = static_cast<double>(DecodificarUtf8(l.texto).size());
    return std::max(l.largura, n * std::fabs(t.altura * t.fatorLargura));
}

Caixa CaixaTextoLeitores(const TextoDisposto& t, int alinhamento) {
    const int coluna = alinhamento % 3;
    Caixa c = t.caixa();
    for (const LinhaDisposta& l : t.linhas) {
        const double w = LarguraLinhaLeitores(t, l);
        const double x0 = coluna == 0 ? l.base.x : coluna == 1 ? l.base.x + (l.largura - w) / 2 : l.base.x + l.largura - w;
        const double y0 = l.base.y - 0.35 * t.altura, y1 = l.base.y + t.altura;
        for (Ponto p : {Ponto{x0, y0}, Ponto{x0 + w, y0}, Ponto{x0, y1}, Ponto{x0 + w, y1}}) c.incluir(t.paraDesenho(p));
    }
    return c;
}
}  // namespace

double LarguraMtextLeitores(const TextoDisposto& t) {
    double w = 0;
    for (const LinhaDisposta& l : t.linhas) w = std::max(w, LarguraLinhaLeitores(t, l));
    return w;
}

Caixa ExtensaoLeitores(const Documento& doc) {
    Caixa c = doc.extensao();
    for (const auto& e : doc.entidades()) {
        if (e->tipo() == TipoEntidade::Texto) {
            const auto& t = static_cast<const Texto&>(*e);
            c.incluir(CaixaTextoLeitores(t.dispor(), t.alinhamento));
        } else if (e->tipo() == TipoEntidade::Cota) {
            const GeometriaCota g = static_cast<const Cota&>(*e).geometria(doc);
            if (!g.texto.empty()) c.incluir(CaixaTextoLeitores(g.disposicao, 4));
        }
    }
    return c;
}

bool EscritoComoMtext(const TextoDisposto& t) {
    return t.linhas.size() > 1 || (t.linhas.size() == 1 && ParaCp1252(EscaparLinhaCad(t.linhas[0].texto)).size() > 255);
}

std::string LimitarGrupo(std::string v) {
    if (v.size() <= 255) return v;
    v.resize(255);
    // An escape ("\U+XXXX", "\P", "%%%") cut in two would show as garbage: drop its start.
    const auto barra = v.find_last_of('\\');
    if (barra != std::string::npos && barra + 7 > v.size()) v.resize(barra);
    while (!v.empty() && v.back() == '%') v.pop_back();
    return v;
}

std::string TextoCotaCad(const Cota& c) {
    if (!c.textoProprio) return {};
    if (c.texto.empty()) return " ";
    return EscaparParagrafosCad(DividirLinhas(c.texto));
}

std::string TipoDxf(const Entidade& e) {
    switch (e.tipo()) {
    case TipoEntidade::Linha: return "LINE";
    case TipoEntidade::Retangulo: return "LWPOLYLINE";
    case TipoEntidade::Circulo: return "CIRCLE";
    case TipoEntidade::Arco: return "ARC";
    case TipoEntidade::Polilinha:
        return static_cast<const Polilinha&>(e).vertices.empty() ? std::string() : "LWPOLYLINE";
    case TipoEntidade::Texto:
        return EscritoComoMtext(static_cast<const Texto&>(e).dispor()) ? "MTEXT" : "TEXT";
    case TipoEntidade::Cota: return "DIMENSION";
    case TipoEntidade::Hachura:
        return static_cast<const Hachura&>(e).caminhos.empty() ? std::string() : "HATCH";
    }
    return {};
}

std::string EscreverDxf(const Documento& doc, VersaoDxf versao) {
    Escritor w(doc, versao);
    return w.escrever();
}

bool SalvarDxf(const Documento& doc, const std::string& arquivo, VersaoDxf versao, std::string* erro) {
    const std::string s = EscreverDxf(doc, versao);
    // The format's lines end in CR LF.
    std::string crlf;
    crlf.reserve(s.size() + s.size() / 6);
    for (char c : s) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    return GravarArquivo(arquivo, crlf, erro);
}

}  // namespace cad
