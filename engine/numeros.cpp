// Bar counts, rounding, and the bar table shared by the beam design, the section design and
// the detailing sheets.
#include "engine/barras.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace trelvanto {

TabelaFerragem FerragemPadrao() {
    return {
        {3.2, 0.08, 0.063}, {4, 0.125, 0.1}, {5, 0.2, 0.16},  {6.3, 0.315, 0.25},
        {8, 0.5, 0.4},      {10, 0.8, 0.63}, {12.5, 1.25, 1}, {16, 2, 1.6},
        {20, 3.15, 2.5},    {25, 5, 4},      {32, 8, 6.3},    {40, 12.5, 10},
    };
}

std::int16_t NumeroBarras(double x, double t) {
    const double inteiro = std::floor(x);
    // A fraction such as 3.2 − 3 comes out as 0.2000000000000002 in doubles; it must not count
    // as above 0.2, so only an excess beyond 1e-9 adds a bar.
    const double fracao = x - inteiro;
    const double n = fracao > t + 1e-9 ? inteiro + 1.0 : inteiro;
    return static_cast<std::int16_t>(n);
}

namespace {

// Rounds the shortest decimal text of |x| (the digits a person would read, e.g. 12.345 rather
// than 12.3449999…) to n decimals, halves away from zero. Independent of the locale.
double ArredondaDecimal(double x, int n) {
    char buf[64];
    const double a = std::fabs(x);
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    if (erro != std::errc{}) return x;
    const std::string texto(buf, fim);
    const auto e = texto.find('e');
    std::string digitos;
    for (std::size_t i = 0; i < e; ++i)
        if (texto[i] != '.') digitos += texto[i];
    const int expoente = std::atoi(texto.c_str() + e + 1);
    // The value is 0.d1d2d3… × 10^(expoente + 1); keep the digits up to the n-th decimal.
    const int manter = expoente + 1 + n;
    if (manter < 0) return 0.0 * x;
    if (manter >= static_cast<int>(digitos.size())) return x;
    std::string mantidos = digitos.substr(0, static_cast<std::size_t>(manter));
    const bool sobe = digitos[static_cast<std::size_t>(manter)] >= '5';
    // Build the integer of the kept digits, add the carry, then scale by 10^-n.
    double inteiro = 0;
    for (char c : mantidos) inteiro = inteiro * 10.0 + (c - '0');
    if (sobe) inteiro += 1.0;
    // Reading the text back ("1235e-2") gives the double nearest the decimal result.
    const std::string volta = std::to_string(static_cast<long long>(inteiro)) + "e-" +
                              std::to_string(n);
    double r = 0;
    std::from_chars(volta.data(), volta.data() + volta.size(), r);
    return x < 0 ? -r : r;
}

}  // namespace

double Arredonda(double x, std::int16_t n) {
    if (!std::isfinite(x)) return x;
    if (n <= 0 || x == std::floor(x)) return std::floor(x);
    if (std::fabs(x) >= 1e15) return x;  // no decimals left to round in a double
    return ArredondaDecimal(x, n);
}

namespace {

bool MesmaBitola(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

// The area of the first row of `tabela` whose diameter equals `bitola`; false when none does.
bool ProcuraArea(const TabelaFerragem& tabela, double bitola, double& area) {
    for (const auto& linha : tabela) {
        if (MesmaBitola(linha.Bitola, bitola)) {
            area = linha.Area;
            return true;
        }
    }
    return false;
}

}  // namespace

BitolasAusentes LerAreasBitolas(const TabelaFerragem& tabela, Bitolas& b) {
    BitolasAusentes falta;
    double area = 0;
    if (ProcuraArea(tabela, b.Estribo, area)) b.AreaEstribo = area;
    else { b.AreaEstribo = 0; falta.Estribo = true; }
    if (ProcuraArea(tabela, b.Porta, area)) b.AreaPorta = area;
    else { b.AreaPorta = 0; falta.Porta = true; }
    if (ProcuraArea(tabela, b.Ferro1, area)) b.AreaFerro1 = area;
    else { b.Ferro1 = 0; b.AreaFerro1 = 0; falta.Ferro1 = true; }
    if (ProcuraArea(tabela, b.Ferro2, area)) b.AreaFerro2 = area;
    else { b.Ferro2 = 0; b.AreaFerro2 = 0; falta.Ferro2 = true; }
    // The remaining roles keep their previous area when their diameter has no row.
    if (ProcuraArea(tabela, b.Tirante, area)) b.AreaTirante = area; else falta.Tirante = true;
    if (ProcuraArea(tabela, b.Suspensao, area)) b.AreaSuspensao = area; else falta.Suspensao = true;
    if (ProcuraArea(tabela, b.Costura, area)) b.AreaCostura = area; else falta.Costura = true;
    if (ProcuraArea(tabela, b.Vertical, area)) b.AreaVertical = area; else falta.Vertical = true;
    if (ProcuraArea(tabela, b.Horizontal, area)) b.AreaHorizontal = area; else falta.Horizontal = true;
    if (ProcuraArea(tabela, b.Necessario, area)) b.AreaNecessario = area; else falta.Necessario = true;
    return falta;
}

}  // namespace trelvanto
