#include "platform/cad/documento.h"

#include <algorithm>

namespace cad {

Documento::Documento(Handle h) : handle(h) {}

Entidade* Documento::entidade(Handle h) const {
    auto it = indice_.find(h);
    return it == indice_.end() ? nullptr : it->second;
}

Entidade* Documento::adicionar(std::unique_ptr<Entidade> e) {
    Entidade* p = e.get();
    indice_[p->handle] = p;
    entidades_.push_back(std::move(e));
    return p;
}

bool Documento::apagar(Handle h) {
    auto it = indice_.find(h);
    if (it == indice_.end()) return false;
    const Entidade* alvo = it->second;
    indice_.erase(it);
    selecao.erase(h);
    entidades_.erase(std::find_if(entidades_.begin(), entidades_.end(),
                                  [alvo](const std::unique_ptr<Entidade>& e) { return e.get() == alvo; }));
    return true;
}

namespace {

template <class T>
void ManterPadroes(std::vector<T>& tabela, std::initializer_list<const char*> padroes, std::vector<Handle>& removidos) {
    std::vector<T> ficam;
    for (T& linha : tabela) {
        bool padrao = false;
        for (const char* n : padroes) padrao = padrao || MesmoNome(linha.nome, n);
        if (padrao) ficam.push_back(std::move(linha));
        else removidos.push_back(linha.handle);
    }
    tabela = std::move(ficam);
}

template <class T>
T* Procurar(std::vector<T>& tabela, const std::string& nome) {
    for (T& linha : tabela)
        if (MesmoNome(linha.nome, nome)) return &linha;
    return nullptr;
}

}  // namespace

void Documento::limpar(std::vector<Handle>& removidos) {
    for (const auto& e : entidades_) removidos.push_back(e->handle);
    entidades_.clear();
    indice_.clear();
    selecao.clear();
    caminhosPendentes.clear();
    ManterPadroes(camadas, {"0"}, removidos);
    ManterPadroes(tiposLinha, {"ByBlock", "ByLayer", "Continuous"}, removidos);
    ManterPadroes(estilosTexto, {"Standard"}, removidos);
    ManterPadroes(estilosCota, {"Standard"}, removidos);
    ManterPadroes(estilosMultilinha, {"Standard"}, removidos);
    camadaAtual = "0";
    tipoLinhaAtual = "ByLayer";
    estiloTextoAtual = estiloCotaAtual = estiloMultilinhaAtual = "Standard";
}

Camada* Documento::camada(const std::string& nome) { return Procurar(camadas, nome); }
const Camada* Documento::camada(const std::string& nome) const {
    return Procurar(const_cast<std::vector<Camada>&>(camadas), nome);
}
TipoLinha* Documento::tipoLinha(const std::string& nome) { return Procurar(tiposLinha, nome); }
const TipoLinha* Documento::tipoLinha(const std::string& nome) const {
    return Procurar(const_cast<std::vector<TipoLinha>&>(tiposLinha), nome);
}
EstiloTexto* Documento::estiloTexto(const std::string& nome) { return Procurar(estilosTexto, nome); }
EstiloCota* Documento::estiloCota(const std::string& nome) { return Procurar(estilosCota, nome); }
const EstiloCota* Documento::estiloCota(const std::string& nome) const {
    return Procurar(const_cast<std::vector<EstiloCota>&>(estilosCota), nome);
}
EstiloMultilinha* Documento::estiloMultilinha(const std::string& nome) { return Procurar(estilosMultilinha, nome); }

Caixa Documento::extensao() const {
    Caixa c;
    for (const auto& e : entidades_) c.incluir(e->caixa(*this));
    if (c.vazia()) return Caixa{0, 0, 0, 0};
    return c;
}

double Documento::toleranciaEscolha() const {
    const Caixa c = extensao();
    const double t = std::max(c.largura(), c.altura()) / 100;
    return t > 0 ? t : 1e-6;
}

Handle Documento::escolher(Ponto p, double tol) const {
    Handle melhor = 0;
    double dMelhor = std::numeric_limits<double>::infinity();
    for (const auto& e : entidades_) {
        const Camada* c = camada(e->camada);
        if (c && c->bloqueada) continue;
        double d = e->distancia(p, *this);
        // A hatch is picked on its outline, or inside it when nothing else is nearer.
        if (e->tipo() == TipoEntidade::Hachura && d > tol && static_cast<const Hachura&>(*e).contem(p)) d = tol;
        if (d <= tol && d <= dMelhor) {
            dMelhor = d;
            melhor = e->handle;
        }
    }
    return melhor;
}

int Documento::corEfetiva(const Entidade& e) const {
    if (e.cor != CorPorCamada) return e.cor;
    const Camada* c = camada(e.camada);
    return c ? c->cor : 7;
}

}  // namespace cad
