#pragma once
// The named tables of a drawing: layers, line types, text, dimension and multiline styles.
// Each row has an engine handle (unique in the run) and is found by name without regard to
// letter case.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cad {

using Handle = std::int32_t;

// Colour index 256 means "the colour of the entity's layer", 0 "by block".
inline constexpr int CorPorCamada = 256;
inline constexpr int CorPorBloco = 0;

struct TipoLinha {
    Handle handle = 0;
    std::string nome;
    std::string descricao;
    std::vector<double> padrao;  // dash (>0), gap (<0), dot (0), in drawing units at scale 1
    double escala = 1;           // the scale that entities drawn from now on take
};

struct Camada {
    Handle handle = 0;
    std::string nome;
    int cor = 7;
    std::string tipoLinha = "Continuous";
    int espessura = -3;  // line weight code; -3 = the default
    bool bloqueada = false;
};

struct EstiloTexto {
    Handle handle = 0;
    std::string nome;
    std::string fonte;  // font file as given
};

// Codes of a dimension style (the setters' numeric pairs):
//   precision (kind, decimals): kind -1 = every linear dimension;
//   zero suppression (kind, on): kind 1 = trailing zeros, 2 = leading zeros;
//   arrows (slot, type): slot 4 first end, 5 second end, 6 leader; type 0 none, 1 closed
//     filled, 2 closed blank, 3 open, 4 dot, 5 oblique tick, 6 right angle;
//   colours (part, index): part 1 dimension line and arrows, 2 extension lines, 3 text;
//   text placement: 5 = in the dimension line (the line breaks round it), 9 (and any other)
//     = above the dimension line, aligned with it.
struct EstiloCota {
    Handle handle = 0;
    std::string nome;
    int casasDecimais = 2;
    bool suprimeZerosFinais = true;
    bool suprimeZerosIniciais = false;
    std::map<int, int> setas{{4, 1}, {5, 1}, {6, 1}};
    double tamanhoSeta = 2.5;
    int corLinha = CorPorBloco, corExtensao = CorPorBloco, corTexto = CorPorBloco;
    double extensaoAlem = 1.25;
    double afastamentoExtensao = 0.625;
    double alturaTexto = 2.5;
    int posicaoTexto = 9;
    std::string estiloTexto = "Standard";
    char separadorDecimal = ',';

    int seta(int slot) const {
        auto it = setas.find(slot);
        return it == setas.end() ? 1 : it->second;
    }
};

struct ElementoMultilinha {
    int cor = CorPorCamada;
    double deslocamento = 0;
};
struct EstiloMultilinha {
    Handle handle = 0;
    std::string nome;
    std::vector<ElementoMultilinha> elementos;
};

// Case-insensitive (ASCII) equality of table names.
bool MesmoNome(const std::string& a, const std::string& b);

}  // namespace cad
