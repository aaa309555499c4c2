#pragma once
// The command icons, one 16 x 16 picture per command id (none for the popups).
#include <QIcon>

namespace trelvanto {
QIcon IconeComando(int id);
}
