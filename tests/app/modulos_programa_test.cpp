// The program's wiring leaves no entry empty: the shell calls an entry only when it is set,
// so a window, dialog or service the wiring forgot would make its command do nothing at all.
#include "shell/modulos.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using trelvanto::Modulos;

// Every entry of Modulos is a std::function of one size: an entry added to the struct changes
// its size and stops this test from building until the entry joins the list below.
constexpr std::size_t kEntradas = 21;
static_assert(sizeof(Modulos) == kEntradas * sizeof(std::function<void()>),
              "an entry was added to Modulos: list it in the test below");

TEST(ModulosDoPrograma, CadaEntradaTemAPecaDoPrograma) {
    const Modulos m = trelvanto::ModulosDoPrograma();
    const std::vector<std::pair<const char*, bool>> entradas = {
        {"Capa", bool(m.Capa)},
        {"Tramo", bool(m.Tramo)},
        {"Direto", bool(m.Direto)},
        {"Ferragem", bool(m.Ferragem)},
        {"Desenho", bool(m.Desenho)},
        {"SaidaTabela", bool(m.SaidaTabela)},
        {"Opcoes", bool(m.Opcoes)},
        {"Sobre", bool(m.Sobre)},
        {"Procurar", bool(m.Procurar)},
        {"DicaDia", bool(m.DicaDia)},
        {"Atualiza", bool(m.Atualiza)},
        {"GravarBitolasAlteradas", bool(m.GravarBitolasAlteradas)},
        {"DesenhaApoios", bool(m.DesenhaApoios)},
        {"DesenhaConsolos", bool(m.DesenhaConsolos)},
        {"DesenharConsolos", bool(m.DesenharConsolos)},
        {"ExportarDesenho", bool(m.ExportarDesenho)},
        {"ImprimirDesenho", bool(m.ImprimirDesenho)},
        {"VerificarAtualizacao", bool(m.VerificarAtualizacao)},
        {"EnviarEmail", bool(m.EnviarEmail)},
        {"MostrarAjuda", bool(m.MostrarAjuda)},
        {"IniciarPrograma", bool(m.IniciarPrograma)},
    };
    ASSERT_EQ(entradas.size(), kEntradas);
    for (const auto& [nome, definida] : entradas) EXPECT_TRUE(definida) << nome;
}

}  // namespace
