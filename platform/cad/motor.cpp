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
    parametros.clear();
    tituloMensagem = "CAD";
    fontePadrao.clear();
    passoVerificacao = 0;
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
    // The print and raster hooks belong to the platform side and stay installed.
}

std::uint32_t CorPadraoRgb(int i) {
    auto rgb = [](int r, int g, int b) {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
    };
    switch (i) {
    case 0: return rgb(255, 255, 255);  // the background
    case 1: return rgb(255, 0, 0);
    case 2: return rgb(255, 255, 0);
    case 3: return rgb(0, 255, 0);
    case 4: return rgb(0, 255, 255);
    case 5: return rgb(0, 0, 255);
    case 6: return rgb(255, 0, 255);
    case 7: return rgb(0, 0, 0);  // black on the white background
    case 8: return rgb(128, 128, 128);
    case 9: return rgb(192, 192, 192);
    case 250: return rgb(51, 51, 51);
    case 251: return rgb(80, 80, 80);
    case 252: return rgb(105, 105, 105);
    case 253: return rgb(130, 130, 130);
    case 254: return rgb(190, 190, 190);
    case 255: return rgb(255, 255, 255);
    case 261: return rgb(255, 0, 0);    // highlight of the selection
    case 263: return rgb(0, 255, 255);  // rubber band of the window and measure commands
    default: break;
    }
    if (i < 10 || i > 249) return rgb(0, 0, 0);
    // 24 hues 15° apart; in each group of ten, five values from full to dark, each at full
    // and at half saturation.
    static constexpr double valores[10] = {255, 255, 165, 165, 127, 127, 76, 76, 38, 38};
    const int j = (i - 10) % 10;
    const double v = valores[j], s = (j % 2 == 0) ? 1.0 : 0.5;
    const double h = ((i - 10) / 10) * 15.0 / 60.0;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return rgb(static_cast<int>(std::lround(r + m)), static_cast<int>(std::lround(g + m)), static_cast<int>(std::lround(b + m)));
}

std::uint32_t CorRgb(int indice) {
    const auto& m = Motor::instancia().coresDefinidas;
    auto it = m.find(indice);
    return it != m.end() ? it->second : CorPadraoRgb(indice);
}

}  // namespace cad
