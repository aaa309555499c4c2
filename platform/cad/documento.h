#pragma once
// A drawing: its entities in drawing order, its named tables, what is current for the
// next entity, the hatch boundary paths waiting for the next hatch, the selection and the
// cursor. Documents are made and addressed through the engine (motor.h).
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cad/entidades.h"

namespace cad {

// How the engine's print command lays a drawing on paper (sizes in mm on paper).
struct ConfigImpressao {
    int orientacao = 1;  // 1 portrait, 2 landscape
    Caixa area;          // the drawing area to print; empty = the extents
    double escala = 0;   // mm of paper per drawing unit; 0 = fit the paper
    double deslocX = 0, deslocY = 0;
    bool centralizar = false;
};

class Documento {
public:
    explicit Documento(Handle h);
    Handle handle = 0;
    std::string nome = "Desenho";

    // Named tables, in the order they were added.
    std::vector<Camada> camadas;
    std::vector<TipoLinha> tiposLinha;
    std::vector<EstiloTexto> estilosTexto;
    std::vector<EstiloCota> estilosCota;
    std::vector<EstiloMultilinha> estilosMultilinha;

    // What the next entity takes.
    std::string camadaAtual = "0";
    std::string tipoLinhaAtual = "ByLayer";
    std::string estiloTextoAtual = "Standard";
    std::string estiloCotaAtual = "Standard";
    std::string estiloMultilinhaAtual = "Standard";
    double alturaTextoPadrao = 2.5;

    // View-independent state the windows and the pick read.
    std::set<Handle> selecao;
    Ponto cursor;
    bool somenteLeitura = false;
    int marcaPintura = 1;
    int modoSnap = 0;
    bool snapLigado = false;
    double unidadesPorPixel = 0;  // of the window showing it; 0 without one
    ConfigImpressao impressao;

    std::vector<CaminhoHachura> caminhosPendentes;

    // Entities.
    const std::vector<std::unique_ptr<Entidade>>& entidades() const { return entidades_; }
    Entidade* entidade(Handle h) const;
    Entidade* adicionar(std::unique_ptr<Entidade> e);  // keeps e's handle
    bool apagar(Handle h);
    // Removes every entity, pending path and selection, and every named table row but the
    // defaults (layer "0", line types ByBlock/ByLayer/Continuous, styles "Standard").
    void limpar(std::vector<Handle>& removidos);

    // Tables by name (nullptr when missing).
    Camada* camada(const std::string& nome);
    const Camada* camada(const std::string& nome) const;
    TipoLinha* tipoLinha(const std::string& nome);
    const TipoLinha* tipoLinha(const std::string& nome) const;
    EstiloTexto* estiloTexto(const std::string& nome);
    EstiloCota* estiloCota(const std::string& nome);
    const EstiloCota* estiloCota(const std::string& nome) const;
    EstiloMultilinha* estiloMultilinha(const std::string& nome);

    // The extents as drawn; an empty drawing gives the finite box (0, 0, 0, 0).
    Caixa extensao() const;
    // The entity nearest to p within tol (entities on locked layers are passed over; on a
    // tie the one drawn last wins); 0 when none.
    Handle escolher(Ponto p, double tol) const;
    // The pick distance used when no window gives one: 1/100 of the larger extent.
    double toleranciaEscolha() const;

    // The colour an entity is drawn with (its own, or its layer's).
    int corEfetiva(const Entidade& e) const;

private:
    std::vector<std::unique_ptr<Entidade>> entidades_;
    std::unordered_map<Handle, Entidade*> indice_;
};

}  // namespace cad
