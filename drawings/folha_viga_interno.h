#pragma once
// The beam sheet's working state, shared by its two halves (runs; stirrups, table, legend).
#include "drawings/folha_viga.h"
#include "drawings/textos_livres.h"

namespace trelvanto {

struct TracadoFolhaViga {
    EstadoDesenho& estado;
    CadHandle dwg = 0;
    QLocale local;
    FolhaViga f;
    std::vector<RegArmadura> arquivo;  // the run records as they stand in the file
    std::filesystem::path caminhoArmadura;
    double alturaTexto = 0;  // bar labels, L/120
    double t = 0;            // segment lengths, dimensions and tables, 0.7·alturaTexto
    std::int16_t camadaAnterior = 0;  // layer of the run labelled last
    double px = 0, py = 0;            // first vertex of the run drawn last
    bool temAnterior = false;
    // Labels, dimensions and segment lengths that may stand elsewhere when their place is taken.
    ArranjoTextos arranjo{};

    CadHandle Texto(const QString& texto, double x, double y, int alinhamento, double altura, int cor = -1);
    // Writes run k (from 0) back with its drawn handle and length.
    bool GravarRegistro(std::size_t k, CadHandle entidade);
    void CotaVao();
    void CotaInicioCamada(double x);
};

// The label of one longitudinal run: count, diameter and drawn length at its left or right
// end; with marcaInicio, for the first run of a new extra layer, the distance from the left end.
void RotularBarra(TracadoFolhaViga& s, CadHandle entidade, bool daEsquerda, bool marcaInicio, const RegArmadura& a);

QString TextoIdiomaFolha(const EntradaFolhaViga& e, int chave);

// Stirrups, zones, the steel table, the name box and the legend.
void DesenharQuadrosFolhaViga(TracadoFolhaViga& s, const EntradaFolhaViga& e);

}  // namespace trelvanto
