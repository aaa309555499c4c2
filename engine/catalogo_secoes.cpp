// The catalogue of the twelve cross-section shapes: the table of their entries and the entry
// points the rest of the program reaches them through. Each shape's block lives in the file of
// its family (catalogo_secoes_retangulares.cpp, catalogo_secoes_trapezios.cpp,
// catalogo_secoes_calhas.cpp); what they share is in catalogo_secoes_interno.h.
#include "engine/catalogo_secoes.h"

#include "engine/catalogo_secoes_interno.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace trelvanto {

namespace {

const std::array<FormaSecao, NumeroFormasSecao>& Catalogo() {
    using namespace secoes_catalogo;
    static const std::array<FormaSecao, NumeroFormasSecao> formas = {
        retangulo::Forma(),     caixao::Forma(),    portico::Forma(),         duplo_t::Forma(),
        base_trapezio::Forma(), trapezios::Forma(), simetrica::Forma(),       cinco_niveis::Forma(),
        trapezio::Forma(),      calha::Forma(),     calha_invertida::Forma(), circulo::Forma(),
    };
    return formas;
}

}  // namespace

double ValorDimensao(const DimensoesSecao& d, Dimensao k) {
    switch (k) {
    case Dimensao::b1: return d.b1;
    case Dimensao::b2: return d.b2;
    case Dimensao::b3: return d.b3;
    case Dimensao::b4: return d.b4;
    case Dimensao::b5: return d.b5;
    case Dimensao::h1: return d.h1;
    case Dimensao::h2: return d.h2;
    case Dimensao::h3: return d.h3;
    case Dimensao::h4: return d.h4;
    case Dimensao::h5: return d.h5;
    }
    return 0.0;
}

const FormaSecao* FormaDaSecao(std::int16_t tipo) {
    if (tipo < 0 || tipo >= NumeroFormasSecao) return nullptr;
    return &Catalogo()[static_cast<std::size_t>(tipo)];
}

bool DimensoesDaFormaAceitas(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return false;
    for (int i = 0; i < NumeroDimensoes; ++i)
        if (((forma->Usadas >> i) & 1u) && !DimensaoAceita(ValorDimensao(d, static_cast<Dimensao>(i)))) return false;
    return true;
}

VerificacaoForma VerificaForma(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return {};
    for (Dimensao k : forma->Necessarias)
        if (ValorDimensao(d, k) == 0) return {FalhaForma::DimensaoAusente, k};
    return forma->Regras ? forma->Regras(d) : VerificacaoForma{};
}

namespace {

// Stack of layers: the narrowest width, the whole height, and for every width w the stack
// holds, the height of each band (run of depths) where the section is wider than w — when that
// band stands out of the narrower body by at least its own height, as a flange or a slab does.
// A band that stands out by less than its height (a ledge of a few millimetres, a slight step)
// is a bump of the solid body, not a thin part of its own. `lados` is the number of sides the
// widening is shared by: a centred stack (shapes 4 to 8) stands out by half of it on each side,
// and that outstand is what makes a flange; shape 3, whose flanges are given side by side,
// keeps the whole widening (the larger outstand at most, so never a thicker part).
double EspessuraPorCamadas(const std::vector<CamadaConcreto>& camadas, double lados) {
    std::vector<double> larguras;
    double altura = 0.0;
    for (const CamadaConcreto& c : camadas) {
        if (!(c.Espessura > 0.0)) continue;
        altura += c.Espessura;
        for (double w : {c.LarguraTopo, c.LarguraBase})
            if (w > 0.0) larguras.push_back(w);
    }
    if (larguras.empty() || !(altura > 0.0)) return 0.0;
    double menor = std::min(altura, *std::min_element(larguras.begin(), larguras.end()));
    const double folga = 1e-9 * altura;
    for (double limite : larguras) {
        double banda = 0.0, maisLarga = 0.0;
        bool aberta = false;
        auto fecha = [&] {
            if (aberta && banda > folga && (maisLarga - limite) / lados >= banda) menor = std::min(menor, banda);
            aberta = false;
            banda = 0.0;
            maisLarga = 0.0;
        };
        for (const CamadaConcreto& c : camadas) {
            const double t = c.Espessura;
            if (!(t > 0.0)) continue;
            const double a = c.LarguraTopo, b = c.LarguraBase;
            // The part of this layer wider than the limit: [z0, z1] from its top (linear width).
            double z0 = 0.0, z1 = 0.0;
            if (a > limite && b > limite) z1 = t;
            else if (a > limite) z1 = t * (a - limite) / (a - b);
            else if (b > limite) z0 = t * (limite - a) / (b - a), z1 = t;
            if (z1 - z0 > 0.0) {
                if (aberta && z0 > folga) fecha();
                banda += z1 - z0;
                maisLarga = std::max({maisLarga, a, b});
                aberta = true;
                if (z1 < t - folga) fecha();
            } else {
                fecha();
            }
        }
        fecha();
    }
    return menor;
}

}  // namespace

double MenorEspessuraSecao(std::int16_t tipo, const DimensoesSecao& dimensoes) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return 0.0;
    DimensoesSecao d = dimensoes;
    if (forma->Deriva) forma->Deriva(d);
    if (forma->Espessura) return forma->Espessura(d);
    return EspessuraPorCamadas(forma->Camadas(d), tipo >= 4 && tipo <= 8 ? 2.0 : 1.0);
}

ContornoForma ContornoDaSecao(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    return forma ? forma->Contorno(d) : ContornoForma{};
}

std::vector<CotaForma> CotasDaSecao(std::int16_t tipo, const DimensoesSecao& d, double u) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return {};
    const ContornoForma contorno = forma->Contorno(d);
    if (!contorno.Desenhavel) return {};
    return forma->Cotas(d, contorno, u);
}

const char* MascaraSecaoDireto(std::int16_t tipo) {
    static const std::array<std::string, NumeroFormasSecao> mascaras = [] {
        std::array<std::string, NumeroFormasSecao> m;
        for (std::int16_t t = 0; t < NumeroFormasSecao; ++t) {
            const FormaSecao& f = Catalogo()[static_cast<std::size_t>(t)];
            std::string& s = m[static_cast<std::size_t>(t)];
            for (int i = 0; i < NumeroDimensoes; ++i) s += (f.Usadas >> i) & 1u ? '1' : '0';
            s += f.SoCamadas ? "001" : "111";
        }
        return m;
    }();
    const FormaSecao* forma = FormaDaSecao(tipo);
    return forma ? mascaras[static_cast<std::size_t>(tipo)].c_str() : "";
}

std::vector<PontoSecao> LacoContorno::ComoPoligono(int ladosCirculo) const {
    switch (Forma) {
    case Tipo::Poligono: return Vertices;
    case Tipo::Retangulo:
        return {{CentroX - Largura / 2, CentroY - Altura / 2},
                {CentroX + Largura / 2, CentroY - Altura / 2},
                {CentroX + Largura / 2, CentroY + Altura / 2},
                {CentroX - Largura / 2, CentroY + Altura / 2}};
    case Tipo::Circulo: {
        std::vector<PontoSecao> p;
        const int n = std::max(ladosCirculo, 3);
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * PiSecao * i / n;
            p.push_back({CentroX + Diametro / 2 * std::cos(a), CentroY + Diametro / 2 * std::sin(a)});
        }
        return p;
    }
    }
    return {};
}

}  // namespace trelvanto
