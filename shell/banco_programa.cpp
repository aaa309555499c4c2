#include "shell/banco_programa.h"

namespace trelvanto {

namespace {
// Stands in for the database until the database layer lands: nothing is opened, so the
// module windows see no data.
class BancoProvisorio : public BancoPrograma {
public:
    bool Verificar() override { return true; }
    bool Abrir(QString*) override { return true; }
    void AbrirRecordsets() override {}
    void FecharTudo() override {}
};
}  // namespace

std::unique_ptr<BancoPrograma> BancoDoPrograma() { return std::make_unique<BancoProvisorio>(); }

}  // namespace trelvanto
