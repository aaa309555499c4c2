#pragma once
// Housekeeping over the program's windows.
#include <QString>

namespace trelvanto {

// Closes every open window of the program whose object name differs from `exceto` (an
// empty name closes them all): the top-level windows and the windows of every MDI area,
// each through its own close handler. The workflow panel ("Capa") first lets go of the
// window hosted in the second pane of its splitter ("Sep"), so that the hosted step window
// is closed on its own account and not as a part of the panel.
void FecharFormularios(const QString& exceto = {});

// The main window's caption while a record of a module is on show: "Trelvanto - [module]",
// then " - client" and " (name)" each only when there is one, so that an empty record leaves
// no stray dashes or brackets.
QString LegendaPrincipal(const QString& modulo, const QString& cliente, const QString& nome);

}  // namespace trelvanto
