#pragma once
// The entities of a drawing, one small class per kind. Every entity carries its layer,
// colour index, line type with the line-type scale it was drawn with, and a user-data code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cad/geometria.h"
#include "platform/cad/recursos.h"
#include "platform/cad/tabelas.h"
#include "platform/cad/texto.h"

namespace cad {

class Documento;
class Visitante;

enum class TipoEntidade { Linha, Retangulo, Circulo, Arco, Polilinha, Texto, Cota, Hachura };
const char* NomeTipo(TipoEntidade t);  // "linha", "retangulo", ... (the native file's words)

class Entidade {
public:
    virtual ~Entidade() = default;

    Handle handle = 0;
    std::string camada = "0";
    int cor = CorPorCamada;
    std::string tipoLinha = "ByLayer";
    double escalaTipoLinha = 1;
    std::int32_t dadosUsuario = 0;

    virtual TipoEntidade tipo() const = 0;
    // Extents as drawn (widths, arcs, texts and dimension texts included).
    virtual Caixa caixa(const Documento& doc) const = 0;
    // Distance from p to what is drawn; 0 inside a filled or wide shape.
    virtual double distancia(Ponto p, const Documento& doc) const = 0;
    virtual void mover(double dx, double dy) = 0;
    virtual std::unique_ptr<Entidade> clonar() const = 0;
    virtual void aceitar(Visitante& v) const = 0;

protected:
    Entidade() = default;
    Entidade(const Entidade&) = default;
    Entidade& operator=(const Entidade&) = default;
};

class Linha final : public Entidade {
public:
    Ponto a, b;
    double za = 0, zb = 0;
    TipoEntidade tipo() const override { return TipoEntidade::Linha; }
    Caixa caixa(const Documento&) const override;
    double distancia(Ponto p, const Documento&) const override { return DistanciaSegmento(p, a, b); }
    void mover(double dx, double dy) override;
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Linha>(*this); }
    void aceitar(Visitante& v) const override;
};

// A rectangle given by its centre, sides and turn.
class Retangulo final : public Entidade {
public:
    Ponto centro;
    double largura = 0, altura = 0, angulo = 0;
    std::vector<Ponto> vertices() const;  // counter-clockwise from the lower left corner
    TipoEntidade tipo() const override { return TipoEntidade::Retangulo; }
    Caixa caixa(const Documento&) const override;
    double distancia(Ponto p, const Documento&) const override;
    void mover(double dx, double dy) override { centro = centro + Ponto{dx, dy}; }
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Retangulo>(*this); }
    void aceitar(Visitante& v) const override;
};

class Circulo final : public Entidade {
public:
    Ponto centro;
    double raio = 0;
    TipoEntidade tipo() const override { return TipoEntidade::Circulo; }
    Caixa caixa(const Documento&) const override;
    double distancia(Ponto p, const Documento&) const override;
    void mover(double dx, double dy) override { centro = centro + Ponto{dx, dy}; }
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Circulo>(*this); }
    void aceitar(Visitante& v) const override;
};

// An arc counter-clockwise from `inicio` to `fim` (radians).
class Arco final : public Entidade {
public:
    Ponto centro;
    double raio = 0, inicio = 0, fim = 0;
    Trecho trecho() const;
    TipoEntidade tipo() const override { return TipoEntidade::Arco; }
    Caixa caixa(const Documento&) const override { return trecho().caixa(); }
    double distancia(Ponto p, const Documento&) const override { return trecho().distancia(p); }
    void mover(double dx, double dy) override { centro = centro + Ponto{dx, dy}; }
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Arco>(*this); }
    void aceitar(Visitante& v) const override;
};

// A polyline: kind 0 has sharp corners, kind 201 rounds its corners with `raio` (0 until set).
class Polilinha final : public Entidade {
public:
    static constexpr int TipoArredondada = 201;
    std::vector<Ponto> vertices;
    std::vector<double> z;  // the z given with each vertex, kept for reading back
    int tipoPolilinha = 0;
    bool fechada = false;
    double largura = 0;
    double raio = 0;
    Trajeto trajeto() const;
    TipoEntidade tipo() const override { return TipoEntidade::Polilinha; }
    Caixa caixa(const Documento&) const override;
    double distancia(Ponto p, const Documento&) const override;
    void mover(double dx, double dy) override;
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Polilinha>(*this); }
    void aceitar(Visitante& v) const override;
};

class Texto final : public Entidade {
public:
    std::string texto;  // UTF-8; CR LF separates lines
    Ponto insercao;
    int alinhamento = 0;
    double altura = 2.5, fatorLargura = 1, angulo = 0, obliquo = 0;
    std::string estilo = "Standard";
    TextoDisposto dispor() const;
    TipoEntidade tipo() const override { return TipoEntidade::Texto; }
    Caixa caixa(const Documento&) const override { return dispor().caixa(); }
    double distancia(Ponto p, const Documento&) const override;
    void mover(double dx, double dy) override { insercao = insercao + Ponto{dx, dy}; }
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Texto>(*this); }
    void aceitar(Visitante& v) const override;
};

// What a dimension draws, worked out from its points and its style.
struct GeometriaCota {
    double medida = 0;
    std::string texto;
    std::vector<std::pair<Ponto, Ponto>> linhasCota;      // colour of part 1
    std::vector<std::pair<Ponto, Ponto>> linhasExtensao;  // colour of part 2
    std::vector<std::pair<Ponto, Ponto>> tracosSetas;     // ticks and open arrows, part 1
    std::vector<std::vector<Ponto>> setasCheias;          // filled arrows and dots, part 1
    TextoDisposto disposicao;                             // colour of part 3
    Ponto pontoTexto;                                     // middle of the text
    Ponto pontoDefinicao;                                 // dimension line at the second point
    double anguloLinha = 0;                               // direction of the dimension line
    Caixa caixa() const;
};

// A linear dimension: kind 1 horizontal, 2 vertical, 3 aligned; points 0 and 1 are
// measured, point 2 places the dimension line.
class Cota final : public Entidade {
public:
    int tipoCota = 1;
    std::array<Ponto, 3> pontos{};
    std::string estilo = "Standard";
    bool textoProprio = false;  // an overriding text was set (it may be empty)
    std::string texto;
    // The text stands at `pontoTextoMovido` (its middle) instead of over the dimension line,
    // joined to the line by a leader: where no place on the line leaves it readable.
    bool textoMovido = false;
    Ponto pontoTextoMovido;
    double medida() const;
    GeometriaCota geometria(const EstiloCota& estilo) const;
    GeometriaCota geometria(const Documento& doc) const;
    TipoEntidade tipo() const override { return TipoEntidade::Cota; }
    Caixa caixa(const Documento& doc) const override { return geometria(doc).caixa(); }
    double distancia(Ponto p, const Documento& doc) const override;
    void mover(double dx, double dy) override;
    std::unique_ptr<Entidade> clonar() const override { return std::make_unique<Cota>(*this); }
    void aceitar(Visitante& v) const override;
};

// One boundary path of a hatch: a full circle, or a closed outline of vertices where
// bojos[i] bends the piece from vertex i to the next (tan of a quarter of its sweep).
struct CaminhoHachura {
    bool circulo = false;
    Ponto centro;
    double raio = 0;
    std::vector<Ponto> vertices;
    std::vector<double> bojos;
    Trajeto trajeto() const;
};

class Hachura final : public Entidade {
public:
    // Beyond this many pattern lines per family the spacing is widened, so that a tiny or
    // zero scale costs no more than a coarse one.
    static constexpr long MaximoLinhasPorFamilia = 4000;
    static constexpr long MaximoTracosPorLinha = 4000;

    std::vector<CaminhoHachura> caminhos;
    PadraoHachura padrao;
    double escala = 1, angulo = 0;  // as asked for; angle in radians
    // The scale the pattern is drawn and written with (escala, widened when needed).
    double escalaEfetiva() const;
    // The pattern lines of the fill, clipped by even-odd parity of every path.
    const std::vector<std::pair<Ponto, Ponto>>& segmentos() const;
    std::vector<std::vector<Ponto>> poligonos() const;
    bool contem(Ponto p) const;
    TipoEntidade tipo() const override { return TipoEntidade::Hachura; }
    Caixa caixa(const Documento&) const override;
    double distancia(Ponto p, const Documento&) const override;
    void mover(double dx, double dy) override;
    std::unique_ptr<Entidade> clonar() const override;
    void aceitar(Visitante& v) const override;

private:
    mutable bool calculado_ = false;
    mutable std::vector<std::pair<Ponto, Ponto>> segmentos_;
};

class Visitante {
public:
    virtual ~Visitante() = default;
    virtual void visitar(const Linha&) {}
    virtual void visitar(const Retangulo&) {}
    virtual void visitar(const Circulo&) {}
    virtual void visitar(const Arco&) {}
    virtual void visitar(const Polilinha&) {}
    virtual void visitar(const Texto&) {}
    virtual void visitar(const Cota&) {}
    virtual void visitar(const Hachura&) {}
};

// A dimension's measured value as its style writes it ("12,5", "20").
std::string FormatarMedida(double valor, const EstiloCota& estilo);

}  // namespace cad
