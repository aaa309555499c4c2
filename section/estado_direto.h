#pragma once
// The section form's shared values: what its boxes write and its steps read and write. One
// instance lives in the form; the drawings, the engine run and the report take what they
// need of it as parameters.
#include "engine/campos_registro.h"
#include "engine/secao_projeto.h"
#include "foundation/ambiente.h"

#include <QDate>
#include <array>
#include <functional>

class QPainter;
class QRectF;
#include <QImage>
#include <QString>

namespace trelvanto {

// The values a design is made of: the stored inputs (the field lists of
// engine/campos_registro.h read and write them) with the header names and the date; what the
// form shows. The records of the section designs read and write the form through this
// (MostrarValores / ValoresAtuais).
struct ValoresDireto : EntradasDireto {
    QString NomeCliente, NomeProjeto, NomeAutor, NomePeca;
    QDate DataObra;
};

// The bar arrangement a design uses: the circle or ring (shape 11) always lays its bars round
// the section (arrangement 2), whatever a stored row says; any other shape uses its own.
inline std::int16_t ArranjoEmUso(const EntradasDireto& v) { return v.TipoSecao == 11 ? std::int16_t(2) : v.Arranjo; }

// The starting values of a new database's defaults row, dated today.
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
    // Which layer-count boxes TextoP(0..5) are empty: the form reads them just before a
    // design, which refuses an empty count rather than design with one the box no longer shows.
    std::array<bool, 6> ContagemVazia{};
    // A report stands but an input it prints has changed since: print and PDF refuse.
    bool RelatorioDesatualizado = false;
    QImage SecaoPequena, SecaoGrande;  // the two section pictures of the report
    // The same two drawings as vectors, which the report prints in the pictures' places.
    std::function<void(QPainter&, const QRectF&)> VetorPequena, VetorGrande;
    std::int32_t UltimaSecao = 0;
};

}  // namespace trelvanto
