#pragma once
// The wall clock, behind a hook so that a test can fix the time written into a log.
#include <QDateTime>
#include <functional>

namespace trelvanto {

QDateTime Agora();  // local date and time
// Installs another clock (tests); an empty function restores the system clock.
void DefinirRelogio(std::function<QDateTime()> relogio);

}  // namespace trelvanto
