#include "engine/armadura_corridas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace trelvanto {

namespace {

// Positions come from the station file through the same sums: runs cut at a support carry the
// same value, and no two distinct stations lie this close.
constexpr double kMesmaPosicao = 1e-6;  // cm

// A run's ends as drawn: a bottom run is cut to the main bar's straight part.
std::pair<double, double> Desenhada(const RegArmadura& a, const ExtensaoFerro& p) {
    if (a.Face != 1) return {a.Inicio, a.Fim};
    return {std::max(a.Inicio, p.Inicio), std::min(a.Fim, p.Fim)};
}

bool MesmaCorrida(const RegArmadura& a, const RegArmadura& b, const ExtensaoFerro& p) {
    if (a.Face != b.Face || a.Camada <= 1 || b.Camada <= 1 || a.Bitola != b.Bitola) return false;
    const auto [ia, fa] = Desenhada(a, p);
    const auto [ib, fb] = Desenhada(b, p);
    return std::fabs(ia - ib) <= kMesmaPosicao && std::fabs(fa - fb) <= kMesmaPosicao;
}

}  // namespace

ExtensaoFerro ExtensaoFerroPrincipal(const Viga& v, double eixoInferior) {
    const bool esqRecuada = v.ApoioEsq != 1, dirRecuada = v.ApoioDir != 1;
    return {esqRecuada ? v.AEc + eixoInferior : eixoInferior,
            dirRecuada ? v.Comprimento - v.ADc - eixoInferior : v.Comprimento - eixoInferior};
}

std::vector<RegArmadura> FundirCorridasIguais(const std::vector<RegArmadura>& corridas, const ExtensaoFerro& principal) {
    std::vector<RegArmadura> r;
    r.reserve(corridas.size());
    for (const RegArmadura& a : corridas) {
        auto igual = std::find_if(r.begin(), r.end(),
                                  [&](const RegArmadura& b) { return MesmaCorrida(a, b, principal); });
        if (igual == r.end()) {
            r.push_back(a);
            continue;
        }
        const int soma = igual->Quantidade + a.Quantidade;
        // A count beyond the record's field stays two runs rather than wrapping.
        if (soma > std::numeric_limits<std::int16_t>::max()) {
            r.push_back(a);
            continue;
        }
        igual->Quantidade = static_cast<std::int16_t>(soma);
        igual->Camada = std::min(igual->Camada, a.Camada);
    }
    // Close the gaps the merged layers left, face by face, keeping the layers' order.
    for (std::int16_t face : {std::int16_t{1}, std::int16_t{2}}) {
        std::map<std::int16_t, std::int16_t> nova;
        for (const RegArmadura& a : r)
            if (a.Face == face && a.Camada > 1) nova[a.Camada] = 0;
        std::int16_t proxima = 2;
        for (auto& [antiga, n] : nova) n = proxima++;
        for (RegArmadura& a : r)
            if (a.Face == face && a.Camada > 1) a.Camada = nova[a.Camada];
    }
    return r;
}

}  // namespace trelvanto
