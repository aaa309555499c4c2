#pragma once
// The section form's design step without its widgets: the input checks, the solver run, the
// ratio rules of the solver's verdict, the bars adopted and the data of the report. The form
// runs the stages in order, shows what each answers (a message, a focused box, the total of
// bars, the drawing, the report) and stops where a stage says so. No widget is touched here.
#include "engine/secao_projeto.h"
#include "section/estado_direto.h"
#include "section/relatorio_secao.h"
#include "section/validacao_secao.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace trelvanto {

// The language key (section Messages) of the text that tells the user why the solver refused
// a section.
QString ChaveRecusa(RecusaSecao recusa);
// The box that holds what the solver refused (object name, as FalhaEntrada::Foco), or empty
// when no single box does.
QString CaixaDaRecusa(RecusaSecao recusa);

class PassoDimensionamentoSecao {
public:
    // The section solver the step runs (tests put a stand-in with chosen results; a stand-in
    // that changes the flexure result closes the verdict again with ConcluiVeredicto).
    using Motor = std::function<void(const EntradaSecao&, const TabelaFerragem&, ResultadoSecao&)>;

    PassoDimensionamentoSecao();
    void DefinirMotor(Motor m) { motor_ = std::move(m); }

    // Stage 1, the input checks before the solver; the bar table is read only when the checks
    // before it pass. Nothing is written to `estado`.
    enum class Verificacao {
        Aceita,
        GeometriaPendente, // the geometry step has not confirmed the section
        EntradaRecusada,   // `falha` holds the message and the box that takes the focus
    };
    Verificacao Verificar(const EstadoDireto& estado, const std::function<TabelaFerragem()>& tabela,
                          std::optional<FalhaEntrada>& falha) const;

    // Stage 2, after Verificar accepted: takes the typed layer counts over, runs the solver
    // into estado.Resultado. False when the solver refused the section (estado.Resultado.Recusa).
    bool Dimensionar(EstadoDireto& estado, const TabelaFerragem& tabela) const;

    // The total of bars the form writes into its total box after a layered design.
    static std::optional<std::int16_t> TotalBarrasMostrado(const EstadoDireto& estado);

    // Stage 3, the ratio class of the verdict; keeps the ratio in estado.TaxaArmadura (0 when
    // no equilibrium was found). AteQuatro goes on; EntreQuatroESeis goes on when the user
    // agrees; SemSolucao and AcimaDeSeis end the step.
    static ClasseTaxa Classificar(EstadoDireto& estado);

    // Stage 4, the bars adopted (count, diameter, area) and the shear flag. False when the
    // beam's struts fail: the step ends there.
    static bool Adotar(EstadoDireto& estado);

    // Stage 5, after the bars are drawn (which fixes the drawn diameter and the overlap flag):
    // what the report prints.
    static DadosRelatorio Relatorio(const EstadoDireto& estado, const QString& nomeSecao,
                                    const QDateTime& agora);

    // Stage 6, the report written: its raised area and the flags of a report that stands.
    static void Concluir(EstadoDireto& estado, const DadosRelatorio& d);

    // Any stage that ends the step: no report stands, not even an older one.
    static void Falhar(EstadoDireto& estado);

private:
    Motor motor_;
};

}  // namespace trelvanto
