#include "platform/cad/motor.h"

#include <cmath>
#include <limits>

namespace cad {

Motor& Motor::instancia() {
    static Motor m;
    return m;
}

Handle Motor::novoHandle() {
    // Handles stay positive 32-bit numbers; a run that used them all gets 0 (nothing) back
    // rather than a reused one.
    if (proximo_ == std::numeric_limits<Handle>::max()) return 0;
    return ++proximo_;
}

void Motor::registrar(Handle h, Categoria c, Documento* doc) {
    if (h > 0) refs_[h] = Ref{c, doc};
}

void Motor::esquecer(Handle h) { refs_.erase(h); }

void Motor::criarPadroes(Documento& doc) {
    auto novo = [&](Categoria c) {
        const Handle h = novoHandle();
        registrar(h, c, &doc);
        return h;
    };
    doc.camadas.push_back(Camada{novo(Categoria::Camada), "0", 7, "Continuous", -3, false});
    doc.tiposLinha.push_back(TipoLinha{novo(Categoria::TipoLinha), "ByBlock", "", {}, 1});
    doc.tiposLinha.push_back(TipoLinha{novo(Categoria::TipoLinha), "ByLayer", "", {}, 1});
    doc.tiposLinha.push_back(TipoLinha{novo(Categoria::TipoLinha), "Continuous", "Solid line", {}, 1});
    doc.estilosTexto.push_back(EstiloTexto{novo(Categoria::EstiloTexto), "Standard", fontePadrao});
    EstiloCota ec;
    ec.handle = novo(Categoria::EstiloCota);
    ec.nome = "Standard";
    doc.estilosCota.push_back(ec);
    doc.estilosMultilinha.push_back(
        EstiloMultilinha{novo(Categoria::EstiloMultilinha), "Standard", {{CorPorCamada, 0.5}, {CorPorCamada, -0.5}}});
}

Handle Motor::criarDocumento() {
    const Handle h = novoHandle();
    if (h == 0) return 0;
    auto doc = std::make_unique<Documento>(h);
    criarPadroes(*doc);
    registrar(h, Categoria::Documento, doc.get());
    documentos_[h] = std::move(doc);
    return h;
}

void Motor::apagarDocumento(Handle h) {
    auto it = documentos_.find(h);
    if (it == documentos_.end()) return;
    for (auto j = janelas_.begin(); j != janelas_.end();) {
        if (j->second.doc == h) {
            if (j->second.vista) j->second.vista->desligar();
            esquecer(j->first);
            j = janelas_.erase(j);
        } else {
            ++j;
        }
    }
    for (auto r = refs_.begin(); r != refs_.end();) {
        if (r->second.doc == it->second.get()) r = refs_.erase(r);
        else ++r;
    }
    documentos_.erase(it);
}

Documento* Motor::documento(Handle h) const {
    auto it = documentos_.find(h);
    return it == documentos_.end() ? nullptr : it->second.get();
}

bool Motor::localizar(Handle h, Categoria& cat, Documento*& doc) const {
    auto it = refs_.find(h);
    if (it == refs_.end()) return false;
    cat = it->second.cat;
    doc = it->second.doc;
    return true;
}

Entidade* Motor::entidade(Handle h, Documento** doc) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::Entidade || !d) return nullptr;
    if (doc) *doc = d;
    return d->entidade(h);
}

namespace {

template <class T>
T* PorHandle(std::vector<T>& tabela, Handle h) {
    for (T& t : tabela)
        if (t.handle == h) return &t;
    return nullptr;
}

}  // namespace

Camada* Motor::camada(Handle h) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::Camada) return nullptr;
    return PorHandle(d->camadas, h);
}
TipoLinha* Motor::tipoLinha(Handle h, Documento** doc) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::TipoLinha) return nullptr;
    if (doc) *doc = d;
    return PorHandle(d->tiposLinha, h);
}
EstiloTexto* Motor::estiloTexto(Handle h) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::EstiloTexto) return nullptr;
    return PorHandle(d->estilosTexto, h);
}
EstiloCota* Motor::estiloCota(Handle h) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::EstiloCota) return nullptr;
    return PorHandle(d->estilosCota, h);
}
EstiloMultilinha* Motor::estiloMultilinha(Handle h) const {
    Categoria c;
    Documento* d;
    if (!localizar(h, c, d) || c != Categoria::EstiloMultilinha) return nullptr;
    return PorHandle(d->estilosMultilinha, h);
}

Handle Motor::registrarJanela(Handle doc, Vista* vista) {
    if (!documento(doc)) return 0;
    const Handle h = novoHandle();
    if (h == 0) return 0;
    janelas_[h] = Janela{doc, vista};
    registrar(h, Categoria::Janela, documento(doc));
    return h;
}

void Motor::removerJanela(Handle janela) {
    janelas_.erase(janela);
    esquecer(janela);
}

Vista* Motor::vista(Handle janela) const {
    auto it = janelas_.find(janela);
    return it == janelas_.end() ? nullptr : it->second.vista;
}

Handle Motor::documentoDaJanela(Handle janela) const {
    auto it = janelas_.find(janela);
    return it == janelas_.end() ? 0 : it->second.doc;
}

Handle Motor::janelaDoDocumento(Handle doc) const {
    for (const auto& [h, j] : janelas_)
        if (j.doc == doc) return h;
    return 0;
}

void Motor::reiniciar() {
    for (auto& [h, j] : janelas_)
        if (j.vista) j.vista->desligar();
    janelas_.clear();
    documentos_.clear();
    refs_.clear();
    textos.clear();
    menus.clear();
    coresDefinidas.clear();
    fontePadrao.clear();
    mostrarCruz = true;
    versaoDwg = 9;
    versaoDxf = 7;
    filtroArquivo = 0;
    formato = FormatoSalvar::Dxf;
    papelLargura = 210;
    papelAltura = 297;
    vertices.clear();
    pontosCota = {};
    aoMoverMouse = nullptr;
    aoPressionarMouse = nullptr;
    aoPressionarTecla = nullptr;
    aoMudarVista = nullptr;
    aoSairMouse = nullptr;
    // The print and raster hooks belong to the platform side and stay installed.
}

namespace {

// The standard CAD colour-index table as DXF readers carry it, 0xRRGGBB: 1-9 the named colours,
// 10-249 24 hues 15° apart in ten shades each (full and half saturation at five values), 250-255
// the grey ramp. The shades are the table's own values, not a formula: they do not follow any one
// rounding. Entry 0 is the background; 7 is black because we draw on white.
constexpr std::uint32_t TabelaCores[256] = {
    0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0,  // 0-9
    0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F, 0x4C0000, 0x4C2626, 0x260000, 0x261313,  // 10-19, 0°
    0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713,  // 20-29, 15°
    0xFF7F00, 0xFFBF7F, 0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,  // 30-39, 30°
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226, 0x261C00, 0x262113,  // 40-49, 45°
    0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613,  // 50-59, 60°
    0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552, 0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613,  // 60-69, 75°
    0x7FFF00, 0xBFFF7F, 0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,  // 70-79, 90°
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26, 0x092600, 0x172613,  // 80-89, 105°
    0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F, 0x004C00, 0x264C26, 0x002600, 0x132613,  // 90-99, 120°
    0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x132617,  // 100-109, 135°
    0x00FF7F, 0x7FFFBF, 0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C,  // 110-119, 150°
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42, 0x00261C, 0x132621,  // 120-129, 165°
    0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F, 0x004C4C, 0x264C4C, 0x002626, 0x132626,  // 130-139, 180°
    0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5, 0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x001C26, 0x132126,  // 140-149, 195°
    0x007FFF, 0x7FBFFF, 0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26,  // 150-159, 210°
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F4C, 0x000926, 0x131726,  // 160-169, 225°
    0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F, 0x00004C, 0x26264C, 0x000026, 0x131326,  // 170-179, 240°
    0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C, 0x090026, 0x171326,  // 180-189, 255°
    0x7F00FF, 0xBF7FFF, 0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026, 0x1C1326,  // 190-199, 270°
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C, 0x1C0026, 0x211326,  // 200-209, 285°
    0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F, 0x4C004C, 0x4C264C, 0x260026, 0x261326,  // 210-219, 300°
    0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x261321,  // 220-229, 315°
    0xFF007F, 0xFF7FBF, 0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x26131C,  // 230-239, 330°
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F, 0x260009, 0x261317,  // 240-249, 345°
    0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF,  // 250-255
};

}  // namespace

std::uint32_t CorPadraoRgb(int i) {
    // Ours keeps red in the low byte.
    auto rgb = [](std::uint32_t v) { return ((v >> 16) & 0xFFu) | (v & 0xFF00u) | ((v & 0xFFu) << 16); };
    switch (i) {
    case 261: return rgb(0xFF0000);  // highlight of the selection
    case 263: return rgb(0x00FFFF);  // rubber band of the window and measure commands
    default: break;
    }
    // By layer (256) and anything else outside the table: black.
    if (i < 0 || i > 255) return rgb(0x000000);
    return rgb(TabelaCores[i]);
}

std::uint32_t CorRgb(int indice) {
    const auto& m = Motor::instancia().coresDefinidas;
    auto it = m.find(indice);
    return it != m.end() ? it->second : CorPadraoRgb(indice);
}

}  // namespace cad
