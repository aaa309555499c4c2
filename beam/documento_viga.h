#pragma once
// The beam being edited, without widgets: the engine's record with its load table, the
// fields only the editor keeps, the internal forces and the two result flags.
//
// Every input goes through a setter here, and a setter that changes a value clears
// EsforcosCalculados and VigaDimensionada before it tells its observers (`mudou`). So the
// rule "forces and design match the inputs" lives in this one class: the editor, the
// workflow panel, the drawing window and the results table only observe it.
#include "beam/validacao_viga.h"
#include "engine/campos_registro.h"
#include "engine/viga_dados.h"
#include "engine/viga_esforcos.h"
#include "foundation/ambiente.h"

#include <QObject>
#include <QString>
#include <cstdint>

namespace trelvanto {

enum class Lado : int { Esq = 0, Dir = 1 };

// Load kinds of the table `Cargas` and the groups the add buttons work on.
namespace carga {
constexpr int Laje0 = 0, Laje1 = 1, Parede = 2, PontualEsq = 3, PontualDir = 4;
constexpr int GrupoLaje = 0, GrupoParede = 1, GrupoPontual = 2;
constexpr bool EhPontual(int tipo) { return tipo == PontualEsq || tipo == PontualDir; }
}  // namespace carga

class DocumentoViga : public QObject {
    Q_OBJECT
public:
    explicit DocumentoViga(QObject* pai = nullptr);

    // The flags live with the program's workflow state when the module window is wired
    // into the program; a document on its own (tests, a second view) keeps its own pair.
    void LigarResultados(Flag* esforcosCalculados, Flag* vigaDimensionada);
    Flag EsforcosCalculados() const { return *esforcos_; }
    Flag VigaDimensionada() const { return *dimensionada_; }
    // Set by whoever ran the analysis or the design for the current inputs.
    void DefinirVigaDimensionada(bool feita);

    const Viga& viga() const { return viga_; }

    // The record as read from the database or the defaults row replaces the one on show;
    // the loaded values are inputs like any other, so both flags are cleared.
    struct Editor {
        QString NomePeca;
        std::int16_t QuantidadePeca = 0;
        std::int16_t ArranjoApoio[2] = {0, 0};
        bool TemConsole[2] = {true, true};  // symmetric corbels at each end
        double Folga = 0.0;                 // mm
        double Apoio = 0.0;                 // mm
        // The last number entered (or read) for each load kind and point-load distance,
        // kept while the load itself is deleted so that adding it again starts there.
        double ValorDigitado[5] = {0, 0, 0, 0, 0};
        double DistanciaDigitada[2] = {0, 0};  // cm, kinds 3 and 4
        // The section's dimensions as typed (b1..b5, h1..h5, cm); the engine designs the
        // confirmed copy in the record.
        DimensoesSecao SecaoEntrada;
    };
    const Editor& editor() const { return editor_; }
    void Carregar(const Viga& viga, const Editor& editor);

    // A stored beam or the defaults row replaces the one on show (its section not yet
    // confirmed), and the record as it would be stored.
    void CarregarRegistro(const RegistroViga& r);
    RegistroViga Registro() const;

    // --- section --------------------------------------------------------------------
    // Shape 0..11 as stored; the section is unconfirmed afterwards.
    void DefinirTipoSecao(int tipo);
    // Dimension k of b1..b5 (0..4) or h1..h5 (5..9), cm, as typed.
    void DefinirDimensao(int k, double cm);
    static double Dimensao(const DimensoesSecao& d, int k);
    // The geometry button: checks the typed dimensions of the shape, computes the properties,
    // confirms the section and sets the self weight (area x 0.0025 kN/m). On a refusal nothing
    // changes and the failure is returned.
    std::optional<FalhaViga> ConfirmarSecao();
    void DesconfirmarSecao() { secaoCalculada_ = false; }
    bool SecaoCalculada() const { return secaoCalculada_; }
    const PropriedadesGeometricas& Propriedades() const { return propriedades_; }

    // --- materials and bar diameters ---------------------------------------------------
    void DefinirMaterial(double Materiais::*campo, double valor);
    void DefinirBitola(double Bitolas::*campo, double mm);

    // --- beam and ends -------------------------------------------------------------
    void DefinirNome(const QString& nome);
    void DefinirQuantidade(std::int16_t qde);
    void DefinirComprimento(double cm);
    void DefinirCargaViga(double kNm);  // self weight
    // Fixity in percent; a value outside 0..100 is taken as the nearest end of the range.
    // Returns the value stored.
    double DefinirEngaste(Lado lado, double porcento);
    double Engaste(Lado lado) const { return lado == Lado::Esq ? viga_.EngasteEsq : viga_.EngasteDir; }

    // Arrangement 0..10; ConsoleEsq/Dir and the beam-end figure ApoioEsq/Dir follow it.
    void DefinirArranjo(Lado lado, int arranjo);
    int Arranjo(Lado lado) const { return editor_.ArranjoApoio[static_cast<int>(lado)]; }
    // Corbel boxes 0 b, 1 c, 2 h, 3 e, 4 B, 5 H and beam-end boxes 0 b, 1 c, 2 h, 3 a (cm).
    void DefinirCampoConsolo(Lado lado, int campo, double cm);
    double CampoConsolo(Lado lado, int campo) const;
    void DefinirCampoViga(Lado lado, int campo, double cm);
    double CampoViga(Lado lado, int campo) const;
    void DefinirFolga(double mm);
    void DefinirApoio(double mm);
    double FolgaCm() const { return editor_.Folga / 10.0; }
    double ApoioCm() const { return editor_.Apoio / 10.0; }
    void DefinirConsoleSimetrico(Lado lado, bool tem);
    void DefinirLigacao(int ligacao);  // 0 monolithic, 1 rough joint, 2 smooth joint

    // --- loads ----------------------------------------------------------------------
    // Number of records 1..n of `Cargas`, active or not (slot 0 is never used).
    int NumeroCargas() const { return static_cast<int>(viga_.Cargas.size()) - 1; }
    bool CargaAtiva(int tipo) const;
    // Adds a load of the group when its kinds leave room: a slab (kind 0, then 1), the
    // wall (2), a point load (3, then 4). Returns the kind added, -1 when refused. The
    // distance of a point load is taken into 0..span.
    int InserirCarga(int grupo, double valor, double distancia = 0.0);
    // Clears every active record of the kind (records stay in place); true when any was.
    bool ExcluirTipo(int tipo);
    // The delete buttons 3, 4 and 5: the second slab before the first, the wall, the
    // right point load before the left one.
    bool ExcluirPorBotao(int indice);
    void LimparCargas();
    // The value box of a kind: its active records and the kind's last-entered value.
    void DefinirValorCarga(int tipo, double valor);
    double ValorCarga(int tipo) const;
    // The distance of point load 3 (from the left) or 4 (from the right), taken into
    // 0..span like a drag; returns the value stored.
    double DefinirDistancia(int tipo, double cm);
    double Distancia(int tipo) const;
    // Nearest point of 0..span (only the lower bound while no span is entered).
    double NoVao(double cm) const;

    // --- results --------------------------------------------------------------------
    // Runs the beam analysis for the current inputs and keeps its forces; sets
    // EsforcosCalculados only when the engine computed them.
    bool CalcularEsforcos();
    const EsforcosViga& Esforcos() const { return esforcos_dados_; }

signals:
    // An input changed; both flags are already cleared.
    void mudou();
    // The forces or the flags changed.
    void resultadosMudaram();

private:
    void Alterou();

    Viga viga_;
    Editor editor_;
    bool secaoCalculada_ = false;
    PropriedadesGeometricas propriedades_;
    EsforcosViga esforcos_dados_;
    Flag proprios_[2] = {Falso, Falso};
    Flag* esforcos_ = &proprios_[0];
    Flag* dimensionada_ = &proprios_[1];
};

}  // namespace trelvanto
