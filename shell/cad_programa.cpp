#include "shell/cad_programa.h"

namespace trelvanto {

namespace {
// Stands in for the CAD engine until it lands.
class CadProvisorio : public CadPrograma {
public:
    void TraduzirCad() override {}
    void DefinirPadroes(const QString&) override {}
};
}  // namespace

std::unique_ptr<CadPrograma> CadDoPrograma() { return std::make_unique<CadProvisorio>(); }

}  // namespace trelvanto
