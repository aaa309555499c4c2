#pragma once
// The calculation report of one section design: what it reads, and the routine that writes
// it into a report document. Its texts and number patterns are the program's own fixed
// Portuguese literals.
#include "engine/secao_projeto.h"
#include "foundation/relatorio/relatorio.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QStringList>

namespace trelvanto {

// The report is a Portuguese document in every language of the program: its shape names are
// its own, by `TipoSecao` 0-11 (empty outside that range).
QString NomeSecaoRelatorio(int tipoSecao);

struct DadosRelatorio {
    QDate DataObra;
    QString NomeCliente, NomeProjeto, NomeAutor, NomePeca;
    std::int16_t Arranjo = 0;   // 0 "Um borda", 1 "Borda dupla", 2 "Armadura distribuída"
    std::int16_t TipoPeca = 0;  // 0 beam, 1 column
    QString NomeSecao;          // the shape's Portuguese name (NomeSecaoRelatorio), whatever the language in use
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
    double PosicaoLinhaNeutra = 0;                 // ξ, over the section's height
    double ProfundidadeBloco = 0;                  // cm, the stress block (0.8·x)
    double AlturaSecao = 0;                        // cm, the height ξ is measured over
    bool BarrasSobrepostas = false;
    QStringList AvisosPilar;  // a column's minimum moment or γn that governed, as the form words them
    QImage SecaoPequena;  // the dimensioned section of the geometry step
    QImage SecaoGrande;   // the section with its bars
    // The two drawings as vectors: when present, each is printed in its picture's place and
    // size instead of the picture, sharp at any zoom, on paper and in the PDF.
    Relatorio::PintorFigura VetorPequena, VetorGrande;
    QDateTime Agora;      // for the running "Impresso em:" line
};

QString NomeArranjo(std::int16_t arranjo);

// "Seção " and a shape's name as the shape list shows it, composed so that it reads as one
// phrase: a name that already begins with "Seção" is not given the word twice ("Seção I",
// never "Seção Seção I"), and a name that begins with an ordinary word goes on in lower case
// ("Seção retangular"), while a letter standing for the shape keeps its capital ("Seção I
// com mísulas").
QString FraseSecao(const QString& nomeSecao);

// The two rows of arrangement 0 as detailed (cm²). When the minimum steel governs, the
// steel missing to it goes to the tension row, the one away from the face the moment
// compresses: As1 (the bottom row) under a positive moment, As2 (the top row) under a
// negative one. Otherwise the rows stay as designed.
struct FileirasAco {
    double As1 = 0, As2 = 0;
};
FileirasAco FileirasAdotadas(double as1, double as2, double areaMinima, double momento);

// The depth of the neutral axis below the compressed face, cm (x = ξ·H).
double ProfundidadeLinhaNeutra(const DadosRelatorio& d);

// The two named styles, "Normal" and "Titulo", defined before every report.
void DefinirEstilos(Relatorio& folha);

// Writes the whole report. When the minimum steel governs, `d.AreaAcoTotal` is raised to it
// and, for arrangement 0, the tension row takes the missing steel (FileirasAdotadas): the
// areas printed after the note are the adopted ones, and later readers see them. The overlap
// note clears `d.BarrasSobrepostas`.
void CriarRelatorio(Relatorio& folha, DadosRelatorio& d);

}  // namespace trelvanto
