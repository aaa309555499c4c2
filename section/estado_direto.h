#pragma once
// The section form's shared values: what its boxes write and its steps read and write. One
// instance lives in the form; the drawings, the engine run and the report take what they
// need of it as parameters.
#include "engine/materiais.h"
#include "foundation/ambiente.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace trelvanto {

// The values a design is made of: what a stored design row and the defaults row hold, and
// what the form shows. The records of the section designs read and write the form through
// this (MostrarValores / ValoresAtuais).
struct ValoresDireto {
    QString NomeCliente, NomeProjeto, NomeAutor, NomePeca;
    QDate DataObra;
    std::int16_t TipoPeca = 0;   // 0 beam, 1 column
    std::int16_t TipoSecao = 0;  // shape 0-11
    DimensoesSecao Secao;        // cm
    Materiais Mat;
    double Ferro1 = 0, Ferro2 = 0, Estribo = 0, Porta = 0;  // mm
    double Momento = 0, Cortante = 0, Normal = 0;           // kN·m, kN, kN
    std::int16_t Arranjo = 0;
    std::int16_t NCamadas = 0, NPrimeira = 0, NUltima = 0, NFerros = 0, TotBarras = 0, TotBarrasC = 0;
};

// The starting values of a new database's defaults row.
ValoresDireto ValoresIniciais();

struct EstadoDireto {
    ValoresDireto v;               // the inputs as the boxes last wrote them
    std::int16_t TipoSecaoCalculo = 0;
    DimensoesSecao SecaoConfirmada;  // as the geometry step last confirmed it
    // The solver's bar counts, which the layer boxes keep equal to the typed ones.
    std::int16_t Camadas = 0, BarrasPrimeira = 0, BarrasUltima = 0, BarrasOutras = 0, TotalBarras = 0;

    // Results.
    PropriedadesGeometricas Propriedades;
    ResultadoSecao Resultado;
    double TaxaArmadura = 0;
    double DiametroBarra = 0;      // cm, the drawn and reported bars
    double AreaAcoTotal = 0;       // cm², raised to the minimum by the report when it governs
    Flag SecaoCalculada = Falso;   // the geometry is confirmed
    Flag ErroCortante = Verdadeiro;  // no valid shear check stands
    Flag RelatorioPronto = Falso;  // a report stands
    Flag BarrasSobrepostas = Falso;
    // A report stands but an input it prints has changed since: print and PDF refuse.
    bool RelatorioDesatualizado = false;
    QImage SecaoPequena, SecaoGrande;  // the two section pictures of the report
    std::int32_t UltimaSecao = 0;
};

}  // namespace trelvanto
