// The Cad… operations on a document's tables: text styles, line types, layers, dimension
// styles and multiline styles.
#include "platform/cad/cad.h"
#include "platform/cad/cad_apoio.h"

using namespace cad;
using namespace cad::apoio;

// ---- Tables -----------------------------------------------------------------------------
int CadFontsList(CadHandle doc) { return Doc(doc) ? 1 : 0; }

CadHandle CadAddTStyle(CadHandle doc, const std::string& nome, const std::string& arquivoFonte) {
    Documento* d = Doc(doc);
    if (!d || nome.empty()) return 0;
    return AdicionarLinhaTabela(*d, d->estilosTexto, EstiloTexto{0, nome, arquivoFonte}, Categoria::EstiloTexto);
}
int CadTStyleGetID(CadHandle estilo) { return M().estiloTexto(estilo) ? estilo : 0; }
void CadSetCurTStyle(CadHandle doc, CadHandle estilo) {
    Documento* d = Doc(doc);
    EstiloTexto* e = M().estiloTexto(estilo);
    if (d && e && d->estiloTexto(e->nome) == e) d->estiloTextoAtual = e->nome;
}
CadHandle CadGetCurTStyle(CadHandle doc) {
    Documento* d = Doc(doc);
    EstiloTexto* e = d ? d->estiloTexto(d->estiloTextoAtual) : nullptr;
    return e ? e->handle : 0;
}

CadHandle CadAddLinetypeF(CadHandle doc, const std::string& nome, const std::string& arquivo) {
    Documento* d = Doc(doc);
    if (!d) return 0;
    if (TipoLinha* existente = d->tipoLinha(nome)) return existente->handle;
    auto t = LerTipoLinha(arquivo, nome);
    if (!t) return 0;
    return AdicionarLinhaTabela(*d, d->tiposLinha, *t, Categoria::TipoLinha);
}
CadHandle CadSetCurLinetypeByName(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    TipoLinha* t = d ? d->tipoLinha(nome) : nullptr;
    if (!t) return 0;
    d->tipoLinhaAtual = t->nome;
    return t->handle;
}
CadHandle CadGetCurLinetype(CadHandle doc) {
    Documento* d = Doc(doc);
    TipoLinha* t = d ? d->tipoLinha(d->tipoLinhaAtual) : nullptr;
    return t ? t->handle : 0;
}
void CadLinetypePutScale(CadHandle tipoLinha, double escala) {
    if (TipoLinha* t = M().tipoLinha(tipoLinha))
        if (std::isfinite(escala) && escala > 0) t->escala = escala;
}
double CadLinetypeGetScale(CadHandle tipoLinha) {
    TipoLinha* t = M().tipoLinha(tipoLinha);
    return t ? t->escala : 0;
}

CadHandle CadAddLayer(CadHandle doc, const std::string& nome, int cor, CadHandle tipoLinha, int espessura) {
    Documento* d = Doc(doc);
    if (!d || nome.empty()) return 0;
    Camada c;
    c.nome = nome;
    c.cor = cor;
    Documento* dono = nullptr;
    TipoLinha* t = M().tipoLinha(tipoLinha, &dono);
    c.tipoLinha = (t && dono == d) ? t->nome : "Continuous";
    c.espessura = espessura;
    if (const Camada* existente = d->camada(nome)) c.bloqueada = existente->bloqueada;
    return AdicionarLinhaTabela(*d, d->camadas, c, Categoria::Camada);
}
void CadLayerPutLock(CadHandle camada, int bloqueada) {
    if (Camada* c = M().camada(camada)) c->bloqueada = bloqueada != 0;
}
int CadLayerGetLock(CadHandle camada) {
    Camada* c = M().camada(camada);
    return c && c->bloqueada ? 1 : 0;
}
int CadLayerGetColor(CadHandle camada) {
    Camada* c = M().camada(camada);
    return c ? c->cor : 0;
}
CadHandle CadSetCurLayerByName(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    Camada* c = d ? d->camada(nome) : nullptr;
    if (!c) return 0;
    d->camadaAtual = c->nome;
    return c->handle;
}
CadHandle CadGetCurLayer(CadHandle doc) {
    Documento* d = Doc(doc);
    Camada* c = d ? d->camada(d->camadaAtual) : nullptr;
    return c ? c->handle : 0;
}
void CadSetCurLayer(CadHandle doc, CadHandle camada) {
    Documento* d = Doc(doc);
    Camada* c = M().camada(camada);
    if (d && c && d->camada(c->nome) == c) d->camadaAtual = c->nome;
}
CadHandle CadGetLayerByName(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    Camada* c = d ? d->camada(nome) : nullptr;
    return c ? c->handle : 0;
}
std::string CadLayerGetName(CadHandle camada) {
    Camada* c = M().camada(camada);
    return c ? c->nome : std::string();
}

CadHandle CadAddDimStyle(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    if (!d || nome.empty()) return 0;
    if (EstiloCota* e = d->estiloCota(nome)) return e->handle;
    EstiloCota e;
    e.nome = nome;
    return AdicionarLinhaTabela(*d, d->estilosCota, e, Categoria::EstiloCota);
}
void CadDimStylePutPrecision(CadHandle estilo, int, int casas) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->casasDecimais = std::clamp(casas, 0, 8);
}
void CadDimStylePutZeroSup(CadHandle estilo, int tipo, int ligado) {
    if (EstiloCota* e = M().estiloCota(estilo)) {
        if (tipo == 2) e->suprimeZerosIniciais = ligado != 0;
        else e->suprimeZerosFinais = ligado != 0;
    }
}
void CadDimStylePutArrow(CadHandle estilo, int posicao, int tipo) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->setas[posicao] = tipo;
}
void CadDimStylePutArrowSize(CadHandle estilo, double tamanho) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->tamanhoSeta = Finito(tamanho);
}
void CadDimStylePutColor(CadHandle estilo, int parte, int cor) {
    EstiloCota* e = M().estiloCota(estilo);
    if (!e) return;
    if (parte == 1) e->corLinha = cor;
    else if (parte == 2) e->corExtensao = cor;
    else if (parte == 3) e->corTexto = cor;
}
void CadDimStylePutExtBeyond(CadHandle estilo, double valor) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->extensaoAlem = Finito(valor);
}
void CadDimStylePutExtOffset(CadHandle estilo, double valor) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->afastamentoExtensao = Finito(valor);
}
void CadDimStylePutTextHeight(CadHandle estilo, double altura) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->alturaTexto = Finito(altura);
}
void CadDimStylePutTextPlace(CadHandle estilo, int posicao) {
    if (EstiloCota* e = M().estiloCota(estilo)) e->posicaoTexto = posicao;
}
void CadDimStylePutDecSep(CadHandle estilo, char separador) {
    // The exchange files carry one byte for it: a point or a comma.
    if (separador != '.' && separador != ',') return;
    if (EstiloCota* e = M().estiloCota(estilo)) e->separadorDecimal = separador;
}
void CadDimStylePutTextStyleID(CadHandle estilo, int id) {
    EstiloCota* e = M().estiloCota(estilo);
    EstiloTexto* t = M().estiloTexto(id);
    if (e && t) e->estiloTexto = t->nome;
}
CadHandle CadSetCurDimStyleByName(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    EstiloCota* e = d ? d->estiloCota(nome) : nullptr;
    if (!e) return 0;
    d->estiloCotaAtual = e->nome;
    return e->handle;
}
CadHandle CadGetCurDimStyle(CadHandle doc) {
    Documento* d = Doc(doc);
    EstiloCota* e = d ? d->estiloCota(d->estiloCotaAtual) : nullptr;
    return e ? e->handle : 0;
}

CadHandle CadAddMlineStyle(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    if (!d || nome.empty()) return 0;
    if (EstiloMultilinha* e = d->estiloMultilinha(nome)) return e->handle;
    return AdicionarLinhaTabela(*d, d->estilosMultilinha, EstiloMultilinha{0, nome, {}}, Categoria::EstiloMultilinha);
}
namespace {
ElementoMultilinha* Elemento(CadHandle estilo, int elemento) {
    EstiloMultilinha* e = M().estiloMultilinha(estilo);
    if (!e || elemento < 0 || elemento > 15) return nullptr;
    if (static_cast<int>(e->elementos.size()) <= elemento) e->elementos.resize(elemento + 1);
    return &e->elementos[elemento];
}
}  // namespace
void CadMlineStylePutColor(CadHandle estilo, int elemento, int cor) {
    if (ElementoMultilinha* el = Elemento(estilo, elemento)) el->cor = cor;
}
void CadMlineStylePutOffset(CadHandle estilo, int elemento, double deslocamento) {
    if (ElementoMultilinha* el = Elemento(estilo, elemento)) el->deslocamento = Finito(deslocamento);
}
double CadMlineStyleGetOffset(CadHandle estilo, int elemento) {
    EstiloMultilinha* e = M().estiloMultilinha(estilo);
    if (!e || elemento < 0 || elemento >= static_cast<int>(e->elementos.size())) return 0;
    return e->elementos[elemento].deslocamento;
}
CadHandle CadSetCurMlineStyleByName(CadHandle doc, const std::string& nome) {
    Documento* d = Doc(doc);
    EstiloMultilinha* e = d ? d->estiloMultilinha(nome) : nullptr;
    if (!e) return 0;
    d->estiloMultilinhaAtual = e->nome;
    return e->handle;
}
