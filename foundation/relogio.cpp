#include "foundation/relogio.h"

namespace trelvanto {

namespace {
std::function<QDateTime()>& relogio() {
    static std::function<QDateTime()> r;
    return r;
}
}  // namespace

QDateTime Agora() { return relogio() ? relogio()() : QDateTime::currentDateTime(); }

void DefinirRelogio(std::function<QDateTime()> r) { relogio() = std::move(r); }

}  // namespace trelvanto
