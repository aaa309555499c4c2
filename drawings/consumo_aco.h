#pragma once
// The steel table's rows, as every sheet with a steel table counts them: the developed length
// of the drawn bars summed per row of the bar table, then one row per diameter with steel, in
// the table's order, its length in metres and its weight from the row's weight per metre.
#include "engine/barras.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace trelvanto {

struct LinhaConsumo {
    double Bitola = 0;  // mm
    double Comprimento = 0;  // m
    double Peso = 0;    // kg
};

// The lengths of one sheet, kept while it draws. It reads the bar table it was made with, which
// must outlive it.
class ConsumoAco {
public:
    explicit ConsumoAco(const TabelaFerragem& ferragem);

    // Adds a length (cm) to the row of exactly that diameter; a diameter the table lacks adds
    // nothing (the sheets refuse such a diameter before drawing, or leave it out of the table).
    void Somar(double bitola, double comprimento);
    // Appends one row per diameter with steel to `linhas` and adds each row's weight to
    // `pesoTotal`, row by row.
    void Linhas(std::vector<LinhaConsumo>& linhas, double& pesoTotal) const;

private:
    const TabelaFerragem& ferragem_;
    std::vector<double> comprimento_;  // cm per row of the bar table
};

// The total a steel table prints: the sum of its rows' weights as printed with `padrao` (each
// rounded as FormatarNumero rounds it), so that the column adds up on paper. The table's total
// is written from this sum with the same pattern.
double TotalImpresso(const std::vector<LinhaConsumo>& linhas, const QString& padrao);

// What a steel table writes, for the width of its columns.
struct TextosConsumo {
    QString Titulo;                 // across the three columns
    QString Total;                  // "Peso total de aço", across the first two
    std::vector<QString> Celulas;   // headings, and every number of the rows and the total
};
// The texts of a table with these rows and this total, written as the table writes them: the
// diameter in its shortest form, the length and the weights with `padrao`.
TextosConsumo TextosDaTabela(const QString& titulo, const std::vector<LinhaConsumo>& linhas, double total,
                             const QString& padrao, const QLocale& local);

// The least width of one of the three columns so that every text of height `altura` stands
// inside its cell with a margin; a number is written with its right end `recuo` past the middle
// of its column.
double ColunaMinimaConsumo(const TextosConsumo& t, double altura, double recuo);

}  // namespace trelvanto
