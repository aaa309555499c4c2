#pragma once
// A pause that lets queued events run (the splash window repaints meanwhile).

namespace trelvanto {

// Waits `segundos` (whole or fractional), running the event loop meanwhile. Measured with a
// monotonic clock: a pause across midnight, or across a change of the system clock, still
// ends after the given time. Without an application object it simply sleeps.
void Espera(double segundos);

}  // namespace trelvanto
