#pragma once
// The program's help: our own HTML pages in the Help folder, shown in one help window.
// MostrarAjuda (mensagens.h) opens it at its contents (0), its index (2) or a context id;
// the map file Help/mapa.txt ("id=page.html" lines) ties context ids to pages.
#include <QString>

class QWidget;
class QTextBrowser;

namespace trelvanto {

// Help context ids the windows use for their help buttons and F1.
constexpr int AjudaConteudo = 0;
constexpr int AjudaIndice = 2;
constexpr int AjudaMateriaisSecao = 10001;  // section form: materials and bars
constexpr int AjudaSecao = 10002;           // section form: forces and design
constexpr int AjudaViga = 10003;            // beam editor
constexpr int AjudaTabelaFerros = 10004;    // bar table
constexpr int AjudaPreferencias = 10005;    // options dialog
constexpr int AjudaAtualizacao = 10006;     // update dialog

// The page file for n: the contents for 0 (and for an id the map does not know), the
// index for 2, the mapped topic otherwise. Read afresh from the map at every call.
QString PaginaAjuda(int n);

// A control's help context id, kept on the widget; ContextoAjuda walks up to the first
// parent that has one (0 when none: the contents).
void DefinirContextoAjuda(QWidget* controle, int id);
int ContextoAjuda(const QWidget* controle);
// F1 on a control: the help at that control's context id, owned by its window.
void AjudaDoControle(QWidget* controle);

// The help window while it is open (tests look at the page it shows); nullptr otherwise.
QWidget* JanelaAjuda();
QTextBrowser* NavegadorAjuda();

}  // namespace trelvanto
