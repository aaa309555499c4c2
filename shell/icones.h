#pragma once
// The command icons: one vector drawing per command id (none for the popups), painted at
// the size each menu or toolbar asks for, greyed when the command is disabled.
#include <QIcon>

namespace trelvanto {
QIcon IconeComando(int id);
}
