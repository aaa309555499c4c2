#pragma once
// The results table `SaidaTabela`: every design station of the beam (section, moment, neutral
// axis, the steel areas, shear and stirrup spacing) read from Dados/Tabela.dad into a grid
// with a spanned title row and a row of column headings, printed with its header.
//
// `TabelaResultados` builds the texts without widgets; the window only shows and prints them.
#include "engine/dad_arquivos.h"
#include "shell/modulos.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QTableWidget;
class QPainter;
class QPrinter;

namespace trelvanto {

constexpr int ColunasSaidaTabela = 12;
constexpr int AlturaTituloTwips = 320;
constexpr int AlturaCabecalhoTwips = 640;

// The table's content for one station file.
struct TabelaResultados {
    QString Titulo;              // Tables "000" & " - " & NomePeca
    QStringList Cabecalhos;      // Tables "002".."024", "/013" made a line break
    std::vector<std::array<QString, ColunasSaidaTabela>> Linhas;  // one per station
    std::vector<std::array<double, ColunasSaidaTabela>> Valores;  // the numbers behind them
    QString CabecalhoImpressao;  // the print header, as kept with the grid
    bool ArquivoInvalido = false;  // the file exists but is not a whole number of records
};

// The words of the print header in the language in use ("Hora:", "Obra:", "viga:", "Data:").
struct RotulosCabecalho {
    QString Hora, Obra, Viga, Data;
};

// The print header: font, the time's label and the time, new line, the work's label, client
// " - " project, two blanks, the beam's label and beam, then the date's label and the date at
// the right.
QString MontarCabecalhoImpressao(const QString& cliente, const QString& projeto, const QString& peca,
                                 const QDateTime& quando, const RotulosCabecalho& rotulos);

// The twelve cells of one station (column 2 is text, the others numbers in the locale's form).
std::array<QString, ColunasSaidaTabela> CelulasEstacao(const RegTabela& r, const QLocale& local);
std::array<double, ColunasSaidaTabela> ValoresEstacao(const RegTabela& r);

// Column width in twips for a window `larguraTwips` wide: (W − 440) / 12, halves to even.
int LarguraColunaTwips(int larguraTwips);

// What the table needs of the program around it; empty entries fall back to the program's
// own (the station file under Dados, the language file, the user's locale, the clock).
struct ServicosSaidaTabela {
    std::filesystem::path arquivoTabela;
    std::function<QString()> NomeCliente, NomeProjeto, NomePeca;
    std::function<QString(const QString& secao, const QString& chave)> texto;
    QLocale local = QLocale();
    std::function<QDateTime()> agora;
    std::function<void(QWidget*, int)> ajuda;  // F1: window and context id
    QString arquivoImpressao;  // print into this PDF file, without the print dialog (tests)
};

// The services as the program wires them: the beam's name from the editor, the client and
// project names of the work the editor shows, the help viewer.
ServicosSaidaTabela ServicosSaidaDoPrograma();

// Reads the station file and builds the table (a missing or empty file gives no rows).
TabelaResultados LerTabelaResultados(const ServicosSaidaTabela& s);

class SaidaTabela : public QWidget, public JanelaSaidaTabela {
    Q_OBJECT
public:
    explicit SaidaTabela(ServicosSaidaTabela s, QWidget* pai = nullptr);
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void ImprimirTabela(const OpcoesImpressaoTabela& opcoes) override;

    // Fills the grid from the station file and keeps the print header (the window's load).
    void TabelarArmadura();
    // The twelve columns shared out over the window's present width (the filling does it; a
    // host that sizes the window after its load does it again).
    void AjustarColunas();
    // The title and heading rows as tall as their texts in the table's font (AjustarColunas
    // runs it).
    void AjustarCabecalhos();
    QTableWidget* Tabela() const { return tabela_; }
    const TabelaResultados& Conteudo() const { return conteudo_; }
    // Paints the header and the grid on the printer's pages; false when the printer would not
    // take them.
    bool Imprimir(QPrinter& impressora, const QString& nomeTrabalho);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ServicosSaidaTabela s_;
    QTableWidget* tabela_ = nullptr;
    TabelaResultados conteudo_;
};

std::unique_ptr<JanelaSaidaTabela> CriarSaidaTabela(ServicosSaidaTabela s);

}  // namespace trelvanto
