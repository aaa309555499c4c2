#pragma once
// The fields of the stored records, each listed once: its name as the database file and the
// test tools spell it, and the member it fills (its stored type follows the member's). The
// schema, the reading and writing of rows, the defaults rows and engine-probe all walk these
// lists, so a field added or renamed here reaches every one of them.
//
// A list is a function template that calls f(name, member) for each field in the file's order;
// it walks a const record as well as a mutable one.
#include "engine/materiais.h"

#include <cstdint>

namespace trelvanto {

// The stored inputs of one section design: what a row of Direto and the defaults row
// PadraoDireto hold besides their keys, the header codes and the date.
struct EntradasDireto {
    std::int16_t TipoPeca = 0;   // 0 beam, 1 column
    std::int16_t TipoSecao = 0;  // shape 0-11
    DimensoesSecao Secao;        // cm
    trelvanto::Materiais Mat;
    double Ferro1 = 0, Ferro2 = 0, Estribo = 0, Porta = 0;  // mm
    double Momento = 0, Cortante = 0, Normal = 0;           // kN·m, kN, kN
    std::int16_t Arranjo = 0;
    std::int16_t NCamadas = 0, NPrimeira = 0, NUltima = 0, NFerros = 0, TotBarras = 0, TotBarrasC = 0;
};

// The values of a new database's defaults row PadraoDireto.
EntradasDireto EntradasIniciaisDireto();

// The type a member is stored as.
constexpr const char* TipoBanco(const double&) { return "DOUBLE"; }
constexpr const char* TipoBanco(const std::int16_t&) { return "INTEGER"; }

// b1..b5, h1..h5 (cm).
template <class D, class F>
void CamposDimensoes(D& d, F&& f) {
    f("b1", d.b1), f("b2", d.b2), f("b3", d.b3), f("b4", d.b4), f("b5", d.b5);
    f("h1", d.h1), f("h2", d.h2), f("h3", d.h3), f("h4", d.h4), f("h5", d.h5);
}

// The strengths (MPa) and the factors, moduli and cover; the records keep the bar diameters
// between the two groups.
template <class M, class F>
void CamposResistencias(M& m, F&& f) {
    f("Fck", m.Fck), f("Fyk", m.Fyk);
}
template <class M, class F>
void CamposCoeficientes(M& m, F&& f) {
    f("GamaE", m.GamaE), f("GamaC", m.GamaC), f("GamaS", m.GamaS);
    f("ModuloEc", m.ModuloEc), f("ModuloEs", m.ModuloEs), f("Cobrimento", m.Cobrimento);
}
template <class M, class F>
void CamposMateriais(M& m, F&& f) {
    CamposResistencias(m, f);
    CamposCoeficientes(m, f);
}

// The design fields of Direto and PadraoDireto, in the file's order (both tables hold them
// after TipoPeca and TipoSecao).
template <class V, class F>
void CamposCalculoDireto(V& v, F&& f) {
    CamposDimensoes(v.Secao, f);
    CamposResistencias(v.Mat, f);
    f("Ferro1", v.Ferro1), f("Ferro2", v.Ferro2), f("Estribo", v.Estribo), f("Porta", v.Porta);
    CamposCoeficientes(v.Mat, f);
    f("Momento", v.Momento), f("Cortante", v.Cortante), f("Normal", v.Normal);
    f("Arranjo", v.Arranjo);
    f("NPrimeira", v.NPrimeira), f("NUltima", v.NUltima), f("NCamadas", v.NCamadas), f("NFerros", v.NFerros);
    f("TotBarras", v.TotBarras), f("TotBarrasC", v.TotBarrasC);
}

// Every stored input of a section design.
template <class V, class F>
void CamposDireto(V& v, F&& f) {
    f("TipoPeca", v.TipoPeca), f("TipoSecao", v.TipoSecao);
    CamposCalculoDireto(v, f);
}

}  // namespace trelvanto
