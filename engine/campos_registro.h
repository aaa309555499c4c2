#pragma once
// The fields of the stored records, each listed once: its name as the database file and the
// test tools spell it, and the member it fills (its stored type follows the member's). The
// schema, the reading and writing of rows, the defaults rows and engine-probe all walk these
// lists, so a field added or renamed here reaches every one of them.
//
// A list is a function template that calls f(name, member) for each field in the file's order;
// it walks a const record as well as a mutable one.
#include "engine/materiais.h"
#include "engine/viga_dados.h"

#include <cstdint>
#include <string>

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
constexpr const char* TipoBanco(const std::int32_t&) { return "LONG"; }
constexpr const char* TipoBanco(const bool&) { return "BIT"; }
constexpr const char* TipoBanco(const std::string&) { return "TEXT(50)"; }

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

// ---------------------------------------------------------------------------------------
// Beams: a row of Viga and the defaults row PadraoViga
// ---------------------------------------------------------------------------------------

// The loads as a row stores them: the present loads numbered densely 1..NumeroCargas, a value,
// a distance and an Index of 0 for every absent one.
struct CargasGravadas {
    std::int16_t NumeroCargas = 0;
    double CargaLaje0 = 0, CargaLaje1 = 0, CargaParede = 0;  // kN/m
    double CargaPontual0 = 0, DistanciaEsq = 0;               // kN, cm from the left end
    double CargaPontual1 = 0, DistanciaDir = 0;               // kN, cm from the right end
    std::int16_t IndexLaje0 = 0, IndexLaje1 = 0, IndexParede = 0, IndexPontual0 = 0, IndexPontual1 = 0;
};

// One stored beam: the engine's record (its load table aside), the loads as stored, the
// section as typed and the fields only the editor keeps.
struct RegistroViga {
    std::int32_t CodigoObra = 0;
    std::int16_t Quantidade = 0;
    std::string NomeViga;            // at most 50 characters
    trelvanto::Viga Viga;            // Cargas and SecaoConfirmada are not stored
    CargasGravadas Cargas;
    DimensoesSecao Secao;            // Sb1..Sb5, Sh1..Sh5 as typed, cm
    bool TemConsoleEsq = true, TemConsoleDir = true;
    double Folga = 0, Apoio = 0;     // mm
};

// The values of a new database's defaults row PadraoViga: a 15 x 40 cm rectangle with one
// wall load of 6 kN/m, both ends on corbels.
RegistroViga RegistroVigaInicial();

// The seven load values and distances, then the five Index fields.
template <class C, class F>
void CamposValoresCarga(C& c, F&& f) {
    f("CargaLaje0", c.CargaLaje0), f("CargaLaje1", c.CargaLaje1), f("CargaParede", c.CargaParede);
    f("CargaPontual0", c.CargaPontual0), f("DistanciaEsq", c.DistanciaEsq);
    f("CargaPontual1", c.CargaPontual1), f("DistanciaDir", c.DistanciaDir);
}
template <class C, class F>
void CamposIndicesCarga(C& c, F&& f) {
    f("IndexLaje0", c.IndexLaje0), f("IndexLaje1", c.IndexLaje1), f("IndexParede", c.IndexParede);
    f("IndexPontual0", c.IndexPontual0), f("IndexPontual1", c.IndexPontual1);
}

// The corbels (b, c, h, e, B, H) and beam ends (b, c, h, a) of both ends, cm, in the file's order.
template <class V, class F>
void CamposExtremos(V& v, F&& f) {
    f("CEb", v.CEb), f("CEc", v.CEc), f("CEh", v.CEh), f("CEe", v.CEe), f("CElar", v.CElar), f("CEalt", v.CEalt);
    f("AEb", v.AEb), f("AEc", v.AEc), f("AEh", v.AEh), f("AEa", v.AEa);
    f("CDb", v.CDb), f("CDc", v.CDc), f("CDh", v.CDh), f("CDe", v.CDe), f("CDlar", v.CDlar), f("CDalt", v.CDalt);
    f("ADb", v.ADb), f("ADc", v.ADc), f("ADh", v.ADh), f("ADa", v.ADa);
}

// The ten bar-role diameters (mm) in the file's order.
template <class B, class F>
void CamposBitolas(B& b, F&& f) {
    f("Ferro1", b.Ferro1), f("Ferro2", b.Ferro2), f("Estribo", b.Estribo), f("Tirante", b.Tirante);
    f("Suspensao", b.Suspensao), f("Costura", b.Costura), f("Vertical", b.Vertical), f("Porta", b.Porta);
    f("Horizontal", b.Horizontal), f("Necessario", b.Necessario);
}

// The fifty-two Doubles from CEb to Cobrimento that both beam tables hold in this order.
template <class R, class F>
void CamposReaisViga(R& r, F&& f) {
    CamposExtremos(r.Viga, f);
    f("Sb1", r.Secao.b1), f("Sb2", r.Secao.b2), f("Sb3", r.Secao.b3), f("Sb4", r.Secao.b4), f("Sb5", r.Secao.b5);
    f("Sh1", r.Secao.h1), f("Sh2", r.Secao.h2), f("Sh3", r.Secao.h3), f("Sh4", r.Secao.h4), f("Sh5", r.Secao.h5);
    f("Folga", r.Folga), f("Apoio", r.Apoio);
    f("EngasteEsq", r.Viga.EngasteEsq), f("EngasteDir", r.Viga.EngasteDir);
    CamposResistencias(r.Viga.Materiais, f);
    CamposBitolas(r.Viga.Bitolas, f);
    CamposCoeficientes(r.Viga.Materiais, f);
}

// The name, quantity and span of a beam row, which the beam list writes (Viga only).
template <class R, class F>
void CamposCabecalhoViga(R& r, F&& f) {
    f("CodigoObra", r.CodigoObra), f("Quantidade", r.Quantidade), f("NomeViga", r.NomeViga);
    f("Comprimento", r.Viga.Comprimento);
}

// The design data of a row of Viga, in the file's order after Comprimento.
template <class R, class F>
void CamposViga(R& r, F&& f) {
    f("NumeroCargas", r.Cargas.NumeroCargas);
    f("CargaViga", r.Viga.CargaViga);
    CamposValoresCarga(r.Cargas, f);
    CamposIndicesCarga(r.Cargas, f);
    f("TemConsoleEsq", r.TemConsoleEsq), f("TemConsoleDir", r.TemConsoleDir);
    f("ConsoleEsq", r.Viga.ConsoleEsq), f("ConsoleDir", r.Viga.ConsoleDir);
    f("ApoioEsq", r.Viga.ApoioEsq), f("ApoioDir", r.Viga.ApoioDir);
    f("TipoSecao", r.Viga.TipoSecao), f("LigaConsole", r.Viga.LigaConsole);
    CamposReaisViga(r, f);
}

// The beam data of the defaults row, in its order (LigaConsole follows the check boxes, and
// there is no self weight: a new beam takes it from its section).
template <class R, class F>
void CamposPadraoViga(R& r, F&& f) {
    f("NumeroCargas", r.Cargas.NumeroCargas);
    CamposValoresCarga(r.Cargas, f);
    CamposIndicesCarga(r.Cargas, f);
    f("TemConsoleEsq", r.TemConsoleEsq), f("TemConsoleDir", r.TemConsoleDir);
    f("LigaConsole", r.Viga.LigaConsole);
    f("ConsoleEsq", r.Viga.ConsoleEsq), f("ConsoleDir", r.Viga.ConsoleDir);
    f("ApoioEsq", r.Viga.ApoioEsq), f("ApoioDir", r.Viga.ApoioDir);
    f("TipoSecao", r.Viga.TipoSecao);
    CamposReaisViga(r, f);
}

}  // namespace trelvanto
