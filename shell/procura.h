#pragma once
// The search of works (beam module) or section designs (section module) by a text in their
// client, project, author or fourth name. The hits are kept in the scratch table Procura and
// read through the shared recordset TabProcura; each step places the module's list
// (ListaObras or ListaSecoes) on the hit, so that the open form can show it. Nothing here
// knows a widget: the dialog (procura_dialogo.h) binds its controls to this.
#include <QString>

#include <array>
#include <cstdint>

namespace trelvanto {

struct Banco;

class BuscaRegistros {
public:
    // `modulo`: 0 works, 1 section designs (any other module has no list to search).
    // `registroAtual` is the shared 1-based position of the list row on show.
    BuscaRegistros(Banco& banco, int modulo, std::int32_t& registroAtual);

    // True when the search cannot run: the text is blank once trimmed, or no name is checked.
    static bool TemErro(const QString& texto, const std::array<bool, 4>& campos);

    // Runs the search: Procura is emptied and filled with the codes of the records whose
    // checked names (0 client, 1 project, 2 author, 3 site or piece) contain the trimmed text,
    // in the database's order (case and accents do not count; the text is always a bound
    // value, so a quote is an ordinary character). The boxes combine by OR. The rewrite of
    // Procura is one transaction: a failure leaves the last search's hits as they were and
    // is thrown. Returns the hit count N; with hits TabProcura stands on the first and P is 1
    // (PosicionarLista then brings the list to it).
    long Localizar(const QString& texto, const std::array<bool, 4>& campos);

    // A navigation button: 0 first, 1 previous (stopping at the first), 2 next (stopping at
    // the last), 3 last hit. Places the list on that hit. False when there was no hit to move
    // to or the hit is no longer in the list (the list and RegistroAtual then stay put).
    bool Mover(int botao);

    // Places the module's list on the record of TabProcura's current hit and sets
    // RegistroAtual to its position. False (nothing moves) when that record is not listed.
    bool PosicionarLista();

    long Total() const { return n_; }     // N
    long Posicao() const { return p_; }   // P, 1-based, 0 before any hit
    // "P/N", "1/N", "N/N", "0/0" or empty, by the state of the module's list.
    QString TextoContador() const;
    // The enabled state of the four navigation buttons by P and N.
    std::array<bool, 4> BotoesHabilitados() const;

private:
    Banco& b_;
    int modulo_;
    std::int32_t& registroAtual_;
    long n_ = 0;
    long p_ = 0;
};

}  // namespace trelvanto
