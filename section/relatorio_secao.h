#pragma once
// The calculation report of one section design: what it reads, and the routine that writes
// it into a report document. Its texts and number patterns are the program's own fixed
// Portuguese literals.
#include "engine/materiais.h"
#include "foundation/relatorio/relatorio.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QStringList>

namespace trelvanto {

struct DadosRelatorio {
    QDate DataObra;
    QString NomeCliente, NomeProjeto, NomeAutor, NomePeca;
    std::int16_t Arranjo = 0;   // 0 "Um borda", 1 "Borda dupla", 2 "Armadura distribuída"
    std::int16_t TipoPeca = 0;  // 0 beam, 1 column
    QString NomeSecao;          // the shape's name as the shape list shows it
    Materiais Mat;
    double Momento = 0, Cortante = 0, Normal = 0;  // kN·m, kN, kN as typed
    double AreaSecao = 0, InerciaSecao = 0;        // cm², cm⁴
    double EspacamentoEstribos = 0;                // cm
    double Estribo = 0;                            // mm
    double TaxaMinima = 0, AreaMinima = 0;         // ratio, cm²
    double AreaAcoTotal = 0, AreaAco1 = 0, AreaAco2 = 0;  // cm²
    std::int16_t TotalBarras = 0;
    double DiametroBarra = 0;                      // cm
    char Zona = 'O';
    double PosicaoLinhaNeutra = 0;                 // ratio
    double ProfundidadeBloco = 0;                  // cm
    bool BarrasSobrepostas = false;
    QStringList AvisosPilar;  // a column's minimum moment or γn that governed, as the form words them
    QImage SecaoPequena;  // the dimensioned section of the geometry step
    QImage SecaoGrande;   // the section with its bars
    QDateTime Agora;      // for the running "Impresso em:" line
};

QString NomeArranjo(std::int16_t arranjo);

// The two named styles, "Normal" and "Titulo", defined before every report.
void DefinirEstilos(Relatorio& folha);

// Writes the whole report. When the minimum steel governs, `d.AreaAcoTotal` is raised to it
// (later readers see the raised value); the overlap note clears `d.BarrasSobrepostas`.
void CriarRelatorio(Relatorio& folha, DadosRelatorio& d);

}  // namespace trelvanto
