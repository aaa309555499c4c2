/*
 * Assembles the beam windows for tests and ties them to the shell's context by address, so a flag
 * changed on either side is seen on the other. A test creates the environment first, then the main
 * window from a set of module factories, and loads a beam once the editor is open. Closing runs in
 * the reverse order.
 */
#include "viga_teste.h"

#include "engine/barras.h"
#include "shell/estado.h"

#include <QDir>

namespace teste {

ServicosTramo ServicosTramoDoContexto() {
    ContextoShell& c = contexto();
    ServicosTramo s;
    s.EsforcosCalculados = &c.fluxo.EsforcosCalculados;
    s.VigaDimensionada = &c.fluxo.VigaDimensionada;
    s.EmInsercao = &c.modulos.EmInsercao;
    s.EmAlteracao = &c.modulos.EmAlteracao;
    s.ModuloAtual = &c.modulos.ModuloAtual;
    s.TotalRegistros = &c.modulos.TotalRegistros;
    return s;
}

Modulos ModulosDaViga(ServicosCapa capa) {
    Modulos m = ModulosDeTeste();
    // The services are captured by value because the factory runs after this function has
    // returned.
    m.Capa = [capa] { return CriarCapa(capa); };
    m.Tramo = [] { return CriarTramo(ServicosTramoDoContexto()); };
    m.Desenho = [] { return std::make_unique<Desenho>(); };
    return m;
}

std::function<std::unique_ptr<FormularioTramo>()> TramoSobreBanco(std::function<db::Database()> banco) {
    return [banco] {
        ServicosTramo s = ServicosTramoDoContexto();
        s.Ferragem = [] {
            std::vector<LinhaBitola> t;
            for (const LinhaFerragem& l : FerragemPadrao()) t.push_back({l.Bitola, l.Peso, 0.0});
            return t;
        };
        s.Banco = banco;
        return CriarTramo(std::move(s));
    };
}

Viga VigaUniforme600() {
    Viga v;
    v.Comprimento = 600;
    // The slab load sits at index 1, behind a default entry at index 0.
    v.Cargas = {Carga{}, Carga{0, true, 10, 0}};
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 20;
    v.SecaoConfirmada.h1 = 50;
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    return v;
}

void JanelaDaViga::CriarAmbiente() {
    amb = std::make_unique<AmbienteDeTeste>();
    QDir().mkpath(amb->pasta() + QStringLiteral("Dados"));
}

void JanelaDaViga::CriarJanela(Modulos m) {
    p = std::make_unique<PrincipalDeTeste>(std::move(m));
    p->janela->resize(1200, 800);
}

void JanelaDaViga::Fechar() {
    // The window goes first, so the folder still exists while it is being destroyed.
    p.reset();
    amb.reset();
}

// The editor must already be loaded, since the cast is dereferenced directly. janelaDesenho
// returns its pointer instead, null when no drawing window is loaded.
Tramo& JanelaDaViga::editor() { return *dynamic_cast<Tramo*>(p->janela->JanelaCarregada(Janela::Tramo)); }

Desenho* JanelaDaViga::janelaDesenho() {
    return dynamic_cast<Desenho*>(p->janela->JanelaCarregada(Janela::Desenho));
}

void JanelaDaViga::CarregarViga(const Viga& v, const QString& nome, std::int16_t quantidade) {
    DocumentoViga::Editor e;
    e.NomePeca = nome;
    e.QuantidadePeca = quantidade;
    editor().documento().Carregar(v, e);
    // The editor reads this count through its pointer into the context.
    contexto().modulos.TotalRegistros = 1;
}

}  // namespace teste
