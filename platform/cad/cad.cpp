#include "platform/cad/cad.h"

#include <algorithm>
#include <cmath>

#include "platform/cad/arquivo.h"
#include "platform/cad/cad_apoio.h"
#include "platform/cad/dwg.h"
#include "platform/cad/dxf.h"
#include "platform/cad/nativo.h"

using namespace cad;
using namespace cad::apoio;

namespace {

Entidade* Novo(Documento& d, std::unique_ptr<Entidade> e) {
    const Handle h = M().novoHandle();
    if (h == 0) return nullptr;
    e->handle = h;
    e->camada = d.camadaAtual;
    e->tipoLinha = d.tipoLinhaAtual;
    const TipoLinha* lt = d.tipoLinha(d.tipoLinhaAtual);
    e->escalaTipoLinha = lt ? lt->escala : 1.0;
    M().registrar(h, Categoria::Entidade, &d);
    return d.adicionar(std::move(e));
}

CadHandle Adicionar(CadHandle doc, std::unique_ptr<Entidade> e) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    Entidade* p = Novo(*d, std::move(e));
    return p ? p->handle : 0;
}

template <class T>
T* Como(CadHandle h, Documento** doc = nullptr) {
    Entidade* e = M().entidade(h, doc);
    return dynamic_cast<T*>(e);
}



Caixa Extensao(CadHandle doc) {
    Documento* d = Doc(doc);
    return d ? d->extensao() : Caixa{0, 0, 0, 0};
}

Caixa Janela(CadHandle doc) {
    const Handle j = M().janelaDoDocumento(doc);
    if (Vista* v = M().vista(j)) {
        Caixa c = v->janelaVisivel();
        if (!c.vazia()) return c;
    }
    return Extensao(doc);
}

Caixa CaixaEntidade(CadHandle h) {
    Documento* d = nullptr;
    Entidade* e = M().entidade(h, &d);
    if (!e) return Caixa{0, 0, 0, 0};
    Caixa c = e->caixa(*d);
    return c.vazia() ? Caixa{0, 0, 0, 0} : c;
}

}  // namespace

// ---- Engine-wide ----------------------------------------------------------------------
void CadSetString(int id, const std::string& texto) { M().textos[id] = texto; }
std::string CadGetString(int id) {
    auto it = M().textos.find(id);
    return it == M().textos.end() ? std::string() : it->second;
}
void CadMenuClear(int menu) { M().menus[menu].clear(); }
void CadMenuAdd(int menu, const std::string& texto, int comando) { M().menus[menu].push_back({texto, comando}); }
std::vector<ItemMenu> CadMenuItems(int menu) {
    auto it = M().menus.find(menu);
    return it == M().menus.end() ? std::vector<ItemMenu>{} : it->second;
}
void CadSetColor(int indice, std::uint32_t rgb) { M().coresDefinidas[indice] = rgb & 0xFFFFFF; }
std::uint32_t CadGetColor(int indice) { return CorRgb(indice); }
void CadSetDefaultFont(const std::string& arquivoFonte) { M().fontePadrao = arquivoFonte; }
void CadSetShowCross(int ligado) { M().mostrarCruz = ligado != 0; }
void CadOnEventMouseMove(EventoMouse f) { M().aoMoverMouse = std::move(f); }
void CadOnEventMouseDown(EventoMouse f) { M().aoPressionarMouse = std::move(f); }
void CadOnEventKeyDown(EventoTecla f) { M().aoPressionarTecla = std::move(f); }
void CadOnEventView(EventoVista f) { M().aoMudarVista = std::move(f); }
void CadOnEventMouseLeave(EventoSaida f) { M().aoSairMouse = std::move(f); }

void CadSetDwgVersion(int versao) {
    M().versaoDwg = versao;
    M().formato = FormatoSalvar::Dwg;
}
void CadSetDxfVersion(int versao) {
    M().versaoDxf = versao;
    M().formato = FormatoSalvar::Dxf;
}
void CadSetFileFilter(int filtro) {
    M().filtroArquivo = filtro;
    if (filtro == 0) M().formato = FormatoSalvar::Nativo;
}

int CadFileSaveAs(CadHandle doc, CadHandle, const std::string& arquivo) {
    Documento* d = Doc(doc);
    M().erroSalvar.clear();
    M().erroSistemaSalvar = 0;
    if (!d) {
        M().erroSalvar = "o desenho não existe";
        return 0;
    }
    if (arquivo.empty()) {
        M().erroSalvar = "nome de arquivo vazio";
        return 0;
    }
    std::string ext;
    const auto ponto = arquivo.find_last_of('.');
    const auto barra = arquivo.find_last_of("/\\");
    if (ponto != std::string::npos && (barra == std::string::npos || ponto > barra)) {
        ext = arquivo.substr(ponto + 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    FormatoSalvar f = M().formato;
    if (ext == "dxf") f = FormatoSalvar::Dxf;
    else if (ext == "vec") f = FormatoSalvar::Nativo;
    else if (ext == "dwg") f = FormatoSalvar::Dwg;
    switch (f) {
    case FormatoSalvar::Dxf:
        return SalvarDxf(*d, arquivo, M().versaoDxf <= 6 ? VersaoDxf::R14 : VersaoDxf::R2000, &M().erroSalvar, &M().erroSistemaSalvar) ? 1 : 0;
    case FormatoSalvar::Nativo:
        return SalvarNativo(*d, arquivo, &M().erroSalvar, &M().erroSistemaSalvar) ? 1 : 0;
    case FormatoSalvar::Dwg: {
        const auto versao = VersaoDwgDoMotor(M().versaoDwg);
        const auto bytes = versao && DwgDisponivel(*versao) ? EscreverDwg(*d, *versao) : std::nullopt;
        if (!bytes) {
            M().erroSalvar = std::string("DWG ") + (versao ? AssinaturaDwg(*versao) : "?") + " não é gravado por esta versão";
            return 0;
        }
        return GravarArquivo(arquivo, *bytes, &M().erroSalvar, &M().erroSistemaSalvar) ? 1 : 0;
    }
    }
    return 0;
}

std::string CadGetSaveError() { return M().erroSalvar; }
int CadGetSaveSystemError() { return M().erroSistemaSalvar; }

int CadFileOpen(CadHandle doc, const std::string& arquivo) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    return AbrirNativo(arquivo, *d) ? 1 : 0;
}

// ---- Documents and windows --------------------------------------------------------------
CadHandle CadCreate() { return M().criarDocumento(); }
int CadExists(CadHandle doc) { return doc != 0 && Doc(doc) ? 1 : 0; }
void CadDelete(CadHandle doc) { M().apagarDocumento(doc); }

void CadPurge(CadHandle doc, int) {
    Documento* d = Doc(doc);
    if (!d) return;
    std::vector<Handle> removidos;
    d->limpar(removidos);
    for (Handle h : removidos) M().esquecer(h);
    // A print area and scale were set for what was drawn; the next drawing is printed whole
    // until they are set again.
    d->impressao = ConfigImpressao{};
}

void CadRegen(CadHandle doc) {
    // Extents and dimension pictures are worked out from the model whenever asked, so they
    // are always current; regenerating only repaints.
    CadUpdate(doc);
}

void CadUpdate(CadHandle doc) {
    if (Vista* v = M().vista(M().janelaDoDocumento(doc))) v->redesenhar();
}

void CadWndRedraw(CadHandle janela) {
    if (Vista* v = M().vista(janela)) v->redesenhar();
}

void CadWndResize(CadHandle janela, int x, int y, int largura, int altura) {
    if (Vista* v = M().vista(janela)) v->redimensionar(x, y, largura, altura);
}

CadHandle CadGetWindow(CadHandle doc) { return M().janelaDoDocumento(doc); }

void CadExecute(CadHandle doc, CadHandle janela, int comando) {
    if (!Doc(doc)) return;
    if (comando == 901) {
        if (M().imprimir) M().imprimir(doc);
        return;
    }
    if (comando == 911) {
        CadSelClear(doc);
        CadUpdate(doc);
        return;
    }
    Vista* v = M().vista(janela);
    if (!v || M().documentoDaJanela(janela) != doc) v = M().vista(M().janelaDoDocumento(doc));
    if (v) v->executar(comando);
}

void CadPutPaintMark(CadHandle doc, int ligado) {
    if (Documento* d = Doc(doc)) d->marcaPintura = ligado;
}
void CadPutReadOnly(CadHandle doc, int ligado) {
    if (Documento* d = Doc(doc)) d->somenteLeitura = ligado != 0;
}
int CadGetReadOnly(CadHandle doc) {
    Documento* d = Doc(doc);
    return d && d->somenteLeitura ? 1 : 0;
}
void CadSnapPutMode(CadHandle doc, int modo) {
    if (Documento* d = Doc(doc)) d->modoSnap = modo;
}
void CadSnapPutOn(CadHandle doc, int ligado) {
    if (Documento* d = Doc(doc)) d->snapLigado = ligado != 0;
}

double CadGetExtentLeft(CadHandle doc) { return Extensao(doc).xmin; }
double CadGetExtentRight(CadHandle doc) { return Extensao(doc).xmax; }
double CadGetExtentTop(CadHandle doc) { return Extensao(doc).ymax; }
double CadGetExtentBottom(CadHandle doc) { return Extensao(doc).ymin; }
double CadGetExtentXmin(CadHandle doc) { return Extensao(doc).xmin; }
double CadGetExtentXmax(CadHandle doc) { return Extensao(doc).xmax; }
double CadGetExtentYmin(CadHandle doc) { return Extensao(doc).ymin; }
double CadGetExtentYmax(CadHandle doc) { return Extensao(doc).ymax; }
double CadGetWinLeft(CadHandle doc) { return Janela(doc).xmin; }
double CadGetWinRight(CadHandle doc) { return Janela(doc).xmax; }
double CadGetWinTop(CadHandle doc) { return Janela(doc).ymax; }
double CadGetWinBottom(CadHandle doc) { return Janela(doc).ymin; }

void CadPrintPutOrient(CadHandle doc, int orientacao) {
    if (Documento* d = Doc(doc)) d->impressao.orientacao = orientacao == 2 ? 2 : 1;
}
int CadPrintGetOrient(CadHandle doc) {
    Documento* d = Doc(doc);
    return d ? d->impressao.orientacao : 0;
}
double CadPrintGetPaperW(CadHandle doc) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    const double a = std::min(M().papelLargura, M().papelAltura), b = std::max(M().papelLargura, M().papelAltura);
    return d->impressao.orientacao == 2 ? b : a;
}
double CadPrintGetPaperH(CadHandle doc) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    const double a = std::min(M().papelLargura, M().papelAltura), b = std::max(M().papelLargura, M().papelAltura);
    return d->impressao.orientacao == 2 ? a : b;
}
void CadPrintPutPaperSize(double largura, double altura) {
    if (largura > 0 && altura > 0 && std::isfinite(largura) && std::isfinite(altura)) {
        M().papelLargura = largura;
        M().papelAltura = altura;
    }
}
void CadPrintPutRect(CadHandle doc, double esquerda, double baixo, double direita, double topo) {
    if (Documento* d = Doc(doc)) {
        Caixa c;
        c.incluir(Ponto{esquerda, baixo});
        c.incluir(Ponto{direita, topo});
        d->impressao.area = c;
    }
}
void CadPrintPutScale(CadHandle doc, double escala) {
    if (Documento* d = Doc(doc)) d->impressao.escala = std::isfinite(escala) && escala > 0 ? escala : 0;
}
double CadPrintGetScale(CadHandle doc) {
    Documento* d = Doc(doc);
    return d ? d->impressao.escala : 0;
}
void CadPrintPutOffset(CadHandle doc, double x, double y) {
    if (Documento* d = Doc(doc)) {
        d->impressao.deslocX = Finito(x);
        d->impressao.deslocY = Finito(y);
    }
}
void CadPrintAtCenter(CadHandle doc, int ligado) {
    if (Documento* d = Doc(doc)) d->impressao.centralizar = ligado != 0;
}

// ---- Entities -----------------------------------------------------------------------------
CadHandle CadAddLine(CadHandle doc, double x1, double y1, double z1, double x2, double y2, double z2) {
    auto e = std::make_unique<Linha>();
    e->a = {Finito(x1), Finito(y1)};
    e->b = {Finito(x2), Finito(y2)};
    e->za = Finito(z1);
    e->zb = Finito(z2);
    return Adicionar(doc, std::move(e));
}

CadHandle CadAddRect(CadHandle doc, double xc, double yc, double, double largura, double altura, double angulo) {
    auto e = std::make_unique<Retangulo>();
    e->centro = {Finito(xc), Finito(yc)};
    e->largura = Finito(largura);
    e->altura = Finito(altura);
    e->angulo = Finito(angulo);
    return Adicionar(doc, std::move(e));
}

CadHandle CadAddCircle(CadHandle doc, double x, double y, double, double raio) {
    auto e = std::make_unique<Circulo>();
    e->centro = {Finito(x), Finito(y)};
    e->raio = std::fabs(Finito(raio));
    return Adicionar(doc, std::move(e));
}

CadHandle CadAddArc(CadHandle doc, double x, double y, double, double raio, double inicio, double fim) {
    auto e = std::make_unique<Arco>();
    e->centro = {Finito(x), Finito(y)};
    e->raio = std::fabs(Finito(raio));
    e->inicio = Finito(inicio);
    e->fim = Finito(fim);
    return Adicionar(doc, std::move(e));
}

CadHandle CadAddText(CadHandle doc, const std::string& texto, double x, double y, double z) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    return CadAddText2(doc, texto, x, y, z, 0, d->alturaTextoPadrao, 1, 0, 0);
}

CadHandle CadAddText2(CadHandle doc, const std::string& texto, double x, double y, double, int alinhamento,
                      double altura, double fatorLargura, double angulo, double obliquo) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    auto e = std::make_unique<Texto>();
    e->texto = CodificarUtf8(DecodificarUtf8(texto));  // stray 8-bit text is read as Windows-1252
    e->insercao = {Finito(x), Finito(y)};
    e->alinhamento = (alinhamento >= 0 && alinhamento <= 8) ? alinhamento : 0;
    e->altura = std::fabs(Finito(altura));
    e->fatorLargura = (std::isfinite(fatorLargura) && fatorLargura > 0) ? fatorLargura : 1;
    e->angulo = Finito(angulo);
    e->obliquo = Finito(obliquo);
    e->estilo = d->estiloTextoAtual;
    return Adicionar(doc, std::move(e));
}

void CadClearVertices() { M().vertices.clear(); }
void CadAddVertex(double x, double y, double z) { M().vertices.push_back({Finito(x), Finito(y), Finito(z)}); }

CadHandle CadAddPolyline(CadHandle doc, int tipo, int fechada) {
    auto e = std::make_unique<Polilinha>();
    for (const Ponto3& p : M().vertices) {
        e->vertices.push_back({p.x, p.y});
        e->z.push_back(p.z);
    }
    e->tipoPolilinha = tipo == Polilinha::TipoArredondada ? tipo : 0;
    e->fechada = fechada != 0;
    return Adicionar(doc, std::move(e));
}

void CadAddDimPoint(int indice, double x, double y, double z) {
    if (indice >= 0 && indice < 3) M().pontosCota[indice] = {Finito(x), Finito(y), Finito(z)};
}

CadHandle CadAddDim(CadHandle doc, int tipo) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    auto e = std::make_unique<Cota>();
    e->tipoCota = (tipo >= 1 && tipo <= 3) ? tipo : 1;
    for (int i = 0; i < 3; ++i) e->pontos[i] = {M().pontosCota[i].x, M().pontosCota[i].y};
    e->estilo = d->estiloCotaAtual;
    return Adicionar(doc, std::move(e));
}

void CadDimPutText(CadHandle cota, const std::string& texto) {
    if (Cota* c = Como<Cota>(cota)) {
        c->textoProprio = true;
        c->texto = CodificarUtf8(DecodificarUtf8(texto));
    }
}

void CadDimPutTextPoint(CadHandle cota, double x, double y) {
    if (Cota* c = Como<Cota>(cota)) {
        c->textoMovido = true;
        c->pontoTextoMovido = {x, y};
    }
}

std::string CadDimGetText(CadHandle cota) {
    Documento* d = nullptr;
    Cota* c = Como<Cota>(cota, &d);
    return c ? c->geometria(*d).texto : std::string();
}

double CadDimGetValue(CadHandle cota) {
    Cota* c = Como<Cota>(cota);
    return c ? c->medida() : 0;
}

void CadAddHatchPath(CadHandle doc, CadHandle entidade) {
    Documento* d = Doc(doc);
    Documento* dono = nullptr;
    Entidade* e = M().entidade(entidade, &dono);
    if (!d || !e || dono != d) return;
    CaminhoHachura c;
    if (auto* circ = dynamic_cast<Circulo*>(e)) {
        c.circulo = true;
        c.centro = circ->centro;
        c.raio = circ->raio;
    } else if (auto* r = dynamic_cast<Retangulo*>(e)) {
        c.vertices = r->vertices();
        c.bojos.assign(4, 0.0);
    } else if (auto* p = dynamic_cast<Polilinha*>(e)) {
        // The outline as drawn: rounded corners become arcs of the path.
        const Trajeto t = p->trajeto();
        for (const Trecho& tr : t.trechos) {
            c.vertices.push_back(tr.a);
            c.bojos.push_back(tr.bojo());
        }
        // An open polyline bounds the region it would close: its last point counts too.
        if (!t.fechado && !t.trechos.empty()) {
            c.vertices.push_back(t.trechos.back().b);
            c.bojos.push_back(0);
        }
        if (c.vertices.size() < 3) return;
    } else {
        return;
    }
    d->caminhosPendentes.push_back(std::move(c));
}

CadHandle CadAddHatch(CadHandle doc, const std::string& arquivoPadroes, const std::string& padrao, double escala,
                      double angulo) {
    Documento* d = Doc(doc);
    if (!d || d->caminhosPendentes.empty()) return 0;
    auto p = LerPadraoHachura(arquivoPadroes, padrao);
    if (!p) {
        d->caminhosPendentes.clear();
        return 0;
    }
    auto h = std::make_unique<Hachura>();
    h->caminhos = std::move(d->caminhosPendentes);
    d->caminhosPendentes.clear();
    h->padrao = *p;
    h->escala = Finito(escala);
    h->angulo = Finito(angulo);
    return Adicionar(doc, std::move(h));
}

void CadEntityPutColor(CadHandle h, int cor) {
    if (Entidade* e = M().entidade(h)) e->cor = (cor >= 0 && cor <= 256) ? cor : CorPorCamada;
}
int CadEntityGetColor(CadHandle h) {
    Entidade* e = M().entidade(h);
    return e ? e->cor : 0;
}
void CadEntityPutUserData(CadHandle h, std::int32_t dado) {
    if (Entidade* e = M().entidade(h)) e->dadosUsuario = dado;
}
std::int32_t CadEntityGetUserData(CadHandle h) {
    Entidade* e = M().entidade(h);
    return e ? e->dadosUsuario : 0;
}
void CadEntityPutLayer(CadHandle h, CadHandle camada) {
    Documento* d = nullptr;
    Entidade* e = M().entidade(h, &d);
    Camada* c = M().camada(camada);
    if (e && c && d->camada(c->nome) == c) e->camada = c->nome;
}
CadHandle CadEntityGetLayer(CadHandle h) {
    Documento* d = nullptr;
    Entidade* e = M().entidade(h, &d);
    Camada* c = e ? d->camada(e->camada) : nullptr;
    return c ? c->handle : 0;
}
int CadEntityGetType(CadHandle h) {
    Entidade* e = M().entidade(h);
    return e ? static_cast<int>(e->tipo()) + 1 : 0;
}

void CadEntityErase(CadHandle h, int redesenhar) {
    Documento* d = nullptr;
    if (!M().entidade(h, &d)) return;
    d->apagar(h);
    M().esquecer(h);
    if (redesenhar) CadUpdate(d->handle);
}

CadHandle CadEntityCopy(CadHandle h) {
    Documento* d = nullptr;
    Entidade* e = M().entidade(h, &d);
    if (!e) return 0;
    auto copia = e->clonar();
    const Handle novo = M().novoHandle();
    if (novo == 0) return 0;
    copia->handle = novo;
    M().registrar(novo, Categoria::Entidade, d);
    d->adicionar(std::move(copia));
    return novo;
}

void CadEntityMove(CadHandle h, double dx, double dy, double) {
    if (Entidade* e = M().entidade(h)) e->mover(Finito(dx), Finito(dy));
}

double CadEntityGetBottom(CadHandle h) { return CaixaEntidade(h).ymin; }
double CadEntityGetTop(CadHandle h) { return CaixaEntidade(h).ymax; }
double CadEntityGetLeft(CadHandle h) { return CaixaEntidade(h).xmin; }
double CadEntityGetRight(CadHandle h) { return CaixaEntidade(h).xmax; }

double CadLineGetX1(CadHandle h) {
    Linha* l = Como<Linha>(h);
    return l ? l->a.x : 0;
}
double CadLineGetY1(CadHandle h) {
    Linha* l = Como<Linha>(h);
    return l ? l->a.y : 0;
}
double CadLineGetX2(CadHandle h) {
    Linha* l = Como<Linha>(h);
    return l ? l->b.x : 0;
}
double CadLineGetY2(CadHandle h) {
    Linha* l = Como<Linha>(h);
    return l ? l->b.y : 0;
}

int CadPlineGetNumVers(CadHandle h) {
    Polilinha* p = Como<Polilinha>(h);
    return p ? static_cast<int>(p->vertices.size()) : 0;
}
int CadPlineGetVer(CadHandle h, int indice, double& x, double& y, double& z) {
    Polilinha* p = Como<Polilinha>(h);
    if (!p || indice < 0 || indice >= static_cast<int>(p->vertices.size())) return 0;
    x = p->vertices[indice].x;
    y = p->vertices[indice].y;
    z = indice < static_cast<int>(p->z.size()) ? p->z[indice] : 0.0;
    return 1;
}
void CadPlinePutWidth(CadHandle h, double largura) {
    if (Polilinha* p = Como<Polilinha>(h)) p->largura = std::isfinite(largura) ? largura : 0.0;
}
double CadPlineGetWidth(CadHandle h) {
    Polilinha* p = Como<Polilinha>(h);
    return p ? p->largura : 0;
}
void CadPlinePutRadius(CadHandle h, double raio) {
    if (Polilinha* p = Como<Polilinha>(h)) p->raio = std::isfinite(raio) && raio > 0 ? raio : 0.0;
}
double CadPlineGetRadius(CadHandle h) {
    Polilinha* p = Como<Polilinha>(h);
    return p ? p->raio : 0;
}
double CadPlineGetLength(CadHandle h) {
    Polilinha* p = Como<Polilinha>(h);
    return p ? p->trajeto().comprimento() : 0;
}
double CadPlineGetArea(CadHandle h) {
    Polilinha* p = Como<Polilinha>(h);
    return p ? p->trajeto().area() : 0;
}

std::string CadTextGetText(CadHandle h) {
    Texto* t = Como<Texto>(h);
    return t ? t->texto : std::string();
}

// ---- Picking and selection ---------------------------------------------------------------
void CadSetCursor(CadHandle doc, double x, double y) {
    if (Documento* d = Doc(doc)) d->cursor = {Finito(x), Finito(y)};
}

CadHandle CadGetEntityByCursor(CadHandle doc) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    // Five pixels of the window, or 1/100 of the drawing when no window shows it.
    const double tol = d->unidadesPorPixel > 0 ? 5 * d->unidadesPorPixel : d->toleranciaEscolha();
    return d->escolher(d->cursor, tol);
}

void CadSelClear(CadHandle doc) {
    if (Documento* d = Doc(doc)) d->selecao.clear();
}

void CadSelectEntity(CadHandle doc, CadHandle h, int selecionar) {
    Documento* d = Doc(doc);
    Documento* dono = nullptr;
    if (!d || !M().entidade(h, &dono) || dono != d) return;
    if (selecionar) d->selecao.insert(h);
    else d->selecao.erase(h);
}

int CadSelCount(CadHandle doc) {
    Documento* d = Doc(doc);
    return d ? static_cast<int>(d->selecao.size()) : 0;
}

std::vector<CadHandle> CadEntities(CadHandle doc) {
    std::vector<CadHandle> r;
    if (Documento* d = Doc(doc))
        for (const auto& e : d->entidades()) r.push_back(e->handle);
    return r;
}

int CadCount(CadHandle doc) {
    Documento* d = Doc(doc);
    return d ? static_cast<int>(d->entidades().size()) : 0;
}
