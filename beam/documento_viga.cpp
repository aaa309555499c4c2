#include "beam/documento_viga.h"

#include "beam/arranjos.h"
#include "beam/registro_viga.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
double* CampoConsoloDe(Viga& v, Lado lado, int campo) {
    double* esq[6] = {&v.CEb, &v.CEc, &v.CEh, &v.CEe, &v.CElar, &v.CEalt};
    double* dir[6] = {&v.CDb, &v.CDc, &v.CDh, &v.CDe, &v.CDlar, &v.CDalt};
    if (campo < 0 || campo > 5) return nullptr;
    return lado == Lado::Esq ? esq[campo] : dir[campo];
}
double* CampoVigaDe(Viga& v, Lado lado, int campo) {
    double* esq[4] = {&v.AEb, &v.AEc, &v.AEh, &v.AEa};
    double* dir[4] = {&v.ADb, &v.ADc, &v.ADh, &v.ADa};
    if (campo < 0 || campo > 3) return nullptr;
    return lado == Lado::Esq ? esq[campo] : dir[campo];
}
// Sets `alvo` and reports whether it changed (a NaN never equals itself, so it would
// count as a change every time: callers never pass one).
template <typename T>
bool Trocar(T& alvo, T valor) {
    if (alvo == valor) return false;
    alvo = valor;
    return true;
}
}  // namespace

DocumentoViga::DocumentoViga(QObject* pai) : QObject(pai) { viga_.Cargas.resize(1); }

void DocumentoViga::LigarResultados(Flag* esforcosCalculados, Flag* vigaDimensionada) {
    esforcos_ = esforcosCalculados ? esforcosCalculados : &proprios_[0];
    dimensionada_ = vigaDimensionada ? vigaDimensionada : &proprios_[1];
}

void DocumentoViga::DefinirVigaDimensionada(bool feita) {
    *dimensionada_ = ParaFlag(feita);
    emit resultadosMudaram();
}

void DocumentoViga::Alterou() {
    *esforcos_ = Falso;
    *dimensionada_ = Falso;
    emit mudou();
    emit resultadosMudaram();
}

void DocumentoViga::Carregar(const Viga& viga, const Editor& editor) {
    viga_ = viga;
    if (viga_.Cargas.empty()) viga_.Cargas.resize(1);
    editor_ = editor;
    for (int l = 0; l < 2; ++l) {
        const int a = editor_.ArranjoApoio[l];
        (l == 0 ? viga_.ConsoleEsq : viga_.ConsoleDir) = static_cast<std::int16_t>(a);
        if (arranjo::Valido(a)) (l == 0 ? viga_.ApoioEsq : viga_.ApoioDir) = arranjo::FiguraViga(a);
    }
    esforcos_dados_ = {};
    Alterou();
}

void DocumentoViga::CarregarRegistro(const RegistroViga& r) {
    Viga v = r.Viga;
    if (v.Cargas.empty()) v.Cargas = MontarCargas(r.Cargas);
    Editor e;
    e.NomePeca = QString::fromStdString(r.NomeViga);
    e.QuantidadePeca = r.Quantidade;
    e.ArranjoApoio[0] = r.Viga.ConsoleEsq;
    e.ArranjoApoio[1] = r.Viga.ConsoleDir;
    e.TemConsole[0] = r.TemConsoleEsq;
    e.TemConsole[1] = r.TemConsoleDir;
    e.Folga = r.Folga;
    e.Apoio = r.Apoio;
    const CargasGravadas& c = r.Cargas;
    const double valores[5] = {c.CargaLaje0, c.CargaLaje1, c.CargaParede, c.CargaPontual0, c.CargaPontual1};
    std::copy(std::begin(valores), std::end(valores), e.ValorDigitado);
    e.DistanciaDigitada[0] = c.DistanciaEsq;
    e.DistanciaDigitada[1] = c.DistanciaDir;
    e.SecaoEntrada = r.Secao;
    secaoCalculada_ = false;
    propriedades_ = {};
    Carregar(v, e);
}

RegistroViga DocumentoViga::Registro() const {
    RegistroViga r;
    r.NomeViga = editor_.NomePeca.toStdString();
    r.Quantidade = editor_.QuantidadePeca;
    r.Viga = viga_;
    r.Cargas = CompactarCargas(viga_.Cargas);
    r.Secao = editor_.SecaoEntrada;
    r.TemConsoleEsq = editor_.TemConsole[0];
    r.TemConsoleDir = editor_.TemConsole[1];
    r.Folga = editor_.Folga;
    r.Apoio = editor_.Apoio;
    return r;
}

// --- section -----------------------------------------------------------------------------

namespace {
double* DimensaoDe(DimensoesSecao& d, int k) {
    double* campos[10] = {&d.b1, &d.b2, &d.b3, &d.b4, &d.b5, &d.h1, &d.h2, &d.h3, &d.h4, &d.h5};
    return k >= 0 && k < 10 ? campos[k] : nullptr;
}
}  // namespace

double DocumentoViga::Dimensao(const DimensoesSecao& d, int k) {
    const double* x = DimensaoDe(const_cast<DimensoesSecao&>(d), k);
    return x ? *x : 0.0;
}

void DocumentoViga::DefinirTipoSecao(int tipo) {
    if (tipo < 0 || tipo > 11) return;
    secaoCalculada_ = false;
    if (Trocar(viga_.TipoSecao, static_cast<std::int16_t>(tipo))) Alterou();
}

void DocumentoViga::DefinirDimensao(int k, double cm) {
    double* alvo = DimensaoDe(editor_.SecaoEntrada, k);
    if (alvo && std::isfinite(cm) && Trocar(*alvo, cm)) Alterou();
}

std::optional<FalhaViga> DocumentoViga::ConfirmarSecao() {
    const DimensoesSecao& d = editor_.SecaoEntrada;
    // A dimension past what the engine takes is refused here, by its box, before its area and
    // weight are shown as if they were a section's.
    if (auto f = DimensoesForaDaFaixa(viga_.TipoSecao, d)) return f;
    if (auto f = ValidarSecaoViga(viga_.TipoSecao, d)) return f;
    // Found on a copy first: a section without area changes nothing.
    Secao s;
    s.TipoSecaoCalculo = viga_.TipoSecao;
    s.SecaoConfirmada = d;
    PropriedadesGeometricas p;
    PropriedadesSecao(s, p);
    if (auto f = ValidarAreaViga(p.AreaSecao)) return f;
    propriedades_ = p;
    const bool mudou = Trocar(viga_.SecaoConfirmada.b1, d.b1) | Trocar(viga_.SecaoConfirmada.b2, d.b2) |
                       Trocar(viga_.SecaoConfirmada.b3, d.b3) | Trocar(viga_.SecaoConfirmada.b4, d.b4) |
                       Trocar(viga_.SecaoConfirmada.b5, d.b5) | Trocar(viga_.SecaoConfirmada.h1, d.h1) |
                       Trocar(viga_.SecaoConfirmada.h2, d.h2) | Trocar(viga_.SecaoConfirmada.h3, d.h3) |
                       Trocar(viga_.SecaoConfirmada.h4, d.h4) | Trocar(viga_.SecaoConfirmada.h5, d.h5);
    const bool peso = Trocar(viga_.CargaViga, p.AreaSecao * 0.0025);
    secaoCalculada_ = true;
    if (mudou || peso) Alterou();
    return std::nullopt;
}

// --- materials and bar diameters -------------------------------------------------------------

// A material or a diameter is an input of the design like any other: the design on show
// no longer matches once one changes.
void DocumentoViga::DefinirMaterial(double Materiais::*campo, double valor) {
    if (campo && std::isfinite(valor) && Trocar(viga_.Materiais.*campo, valor)) Alterou();
}

void DocumentoViga::DefinirBitola(double Bitolas::*campo, double mm) {
    if (campo && std::isfinite(mm) && Trocar(viga_.Bitolas.*campo, mm)) Alterou();
}

// --- beam and ends ---------------------------------------------------------------------

void DocumentoViga::DefinirNome(const QString& nome) {
    if (Trocar(editor_.NomePeca, nome)) Alterou();
}

void DocumentoViga::DefinirQuantidade(std::int16_t qde) {
    if (Trocar(editor_.QuantidadePeca, qde)) Alterou();
}

void DocumentoViga::DefinirComprimento(double cm) {
    if (std::isfinite(cm) && Trocar(viga_.Comprimento, cm)) Alterou();
}

void DocumentoViga::DefinirCargaViga(double kNm) {
    if (std::isfinite(kNm) && Trocar(viga_.CargaViga, kNm)) Alterou();
}

double DocumentoViga::DefinirEngaste(Lado lado, double porcento) {
    double& alvo = lado == Lado::Esq ? viga_.EngasteEsq : viga_.EngasteDir;
    if (!std::isfinite(porcento)) return alvo;
    // Kept as typed: 250 for 25 must be refused by the check before saving (naming the box),
    // never turned into full fixity.
    if (Trocar(alvo, porcento)) Alterou();
    return alvo;
}

void DocumentoViga::DefinirArranjo(Lado lado, int a) {
    const int l = static_cast<int>(lado);
    bool mudou = Trocar(editor_.ArranjoApoio[l], static_cast<std::int16_t>(a));
    mudou |= Trocar(l == 0 ? viga_.ConsoleEsq : viga_.ConsoleDir, static_cast<std::int16_t>(a));
    if (arranjo::Valido(a)) mudou |= Trocar(l == 0 ? viga_.ApoioEsq : viga_.ApoioDir, arranjo::FiguraViga(a));
    if (mudou) Alterou();
}

void DocumentoViga::DefinirCampoConsolo(Lado lado, int campo, double cm) {
    double* alvo = CampoConsoloDe(viga_, lado, campo);
    if (alvo && std::isfinite(cm) && Trocar(*alvo, cm)) Alterou();
}

double DocumentoViga::CampoConsolo(Lado lado, int campo) const {
    const double* v = CampoConsoloDe(const_cast<Viga&>(viga_), lado, campo);
    return v ? *v : 0.0;
}

void DocumentoViga::DefinirCampoViga(Lado lado, int campo, double cm) {
    double* alvo = CampoVigaDe(viga_, lado, campo);
    if (alvo && std::isfinite(cm) && Trocar(*alvo, cm)) Alterou();
}

double DocumentoViga::CampoViga(Lado lado, int campo) const {
    const double* v = CampoVigaDe(const_cast<Viga&>(viga_), lado, campo);
    return v ? *v : 0.0;
}

void DocumentoViga::DefinirFolga(double mm) {
    if (std::isfinite(mm) && Trocar(editor_.Folga, mm)) Alterou();
}

void DocumentoViga::DefinirApoio(double mm) {
    if (std::isfinite(mm) && Trocar(editor_.Apoio, mm)) Alterou();
}

void DocumentoViga::DefinirConsoleSimetrico(Lado lado, bool tem) {
    if (Trocar(editor_.TemConsole[static_cast<int>(lado)], tem)) Alterou();
}

void DocumentoViga::DefinirLigacao(int ligacao) {
    if (ligacao < 0 || ligacao > 2) return;
    if (Trocar(viga_.LigaConsole, static_cast<std::int16_t>(ligacao))) Alterou();
}

// --- loads -------------------------------------------------------------------------------

bool DocumentoViga::CargaAtiva(int tipo) const {
    for (std::size_t i = 1; i < viga_.Cargas.size(); ++i)
        if (viga_.Cargas[i].Ativa && viga_.Cargas[i].Tipo == tipo) return true;
    return false;
}

double DocumentoViga::NoVao(double cm) const {
    // A distance is kept as typed, also beyond the span: a load moved onto the support would
    // change the design without a word. The editor and the check before saving refuse it,
    // naming the load and the span.
    return std::isfinite(cm) ? cm : 0.0;
}

int DocumentoViga::InserirCarga(int grupo, double valor, double distancia) {
    int tipo = -1;
    switch (grupo) {
    case carga::GrupoLaje:
        tipo = !CargaAtiva(carga::Laje0) ? carga::Laje0 : !CargaAtiva(carga::Laje1) ? carga::Laje1 : -1;
        break;
    case carga::GrupoParede: tipo = CargaAtiva(carga::Parede) ? -1 : carga::Parede; break;
    case carga::GrupoPontual:
        tipo = !CargaAtiva(carga::PontualEsq) ? carga::PontualEsq
             : !CargaAtiva(carga::PontualDir) ? carga::PontualDir : -1;
        break;
    default: break;
    }
    if (tipo < 0) return -1;
    Carga c;
    c.Tipo = static_cast<std::int16_t>(tipo);
    c.Ativa = true;
    c.Valor = std::isfinite(valor) ? valor : 0.0;
    if (carga::EhPontual(tipo)) {
        c.Distancia = NoVao(distancia);
        editor_.DistanciaDigitada[tipo - carga::PontualEsq] = c.Distancia;
    }
    editor_.ValorDigitado[tipo] = c.Valor;
    viga_.Cargas.push_back(c);
    Alterou();
    return tipo;
}

bool DocumentoViga::ExcluirTipo(int tipo) {
    bool algum = false;
    for (std::size_t i = 1; i < viga_.Cargas.size(); ++i) {
        Carga& c = viga_.Cargas[i];
        if (!c.Ativa || c.Tipo != tipo) continue;
        c.Ativa = false;
        c.Valor = 0.0;
        c.Distancia = 0.0;
        algum = true;
    }
    if (algum) Alterou();
    return algum;
}

bool DocumentoViga::ExcluirPorBotao(int indice) {
    switch (indice) {
    case 3: return ExcluirTipo(carga::Laje1) || ExcluirTipo(carga::Laje0);
    case 4: return ExcluirTipo(carga::Parede);
    case 5: return ExcluirTipo(carga::PontualDir) || ExcluirTipo(carga::PontualEsq);
    default: return false;
    }
}

void DocumentoViga::LimparCargas() {
    if (viga_.Cargas.size() == 1 && !viga_.Cargas[0].Ativa) return;
    viga_.Cargas.assign(1, Carga{});
    Alterou();
}

void DocumentoViga::DefinirValorCarga(int tipo, double valor) {
    if (tipo < 0 || tipo > 4 || !std::isfinite(valor)) return;
    bool mudou = Trocar(editor_.ValorDigitado[tipo], valor);
    for (std::size_t i = 1; i < viga_.Cargas.size(); ++i) {
        Carga& c = viga_.Cargas[i];
        if (c.Ativa && c.Tipo == tipo) mudou |= Trocar(c.Valor, valor);
    }
    if (mudou) Alterou();
}

double DocumentoViga::ValorCarga(int tipo) const {
    return tipo >= 0 && tipo <= 4 ? editor_.ValorDigitado[tipo] : 0.0;
}

double DocumentoViga::DefinirDistancia(int tipo, double cm) {
    if (!carga::EhPontual(tipo)) return 0.0;
    const int k = tipo - carga::PontualEsq;
    if (!std::isfinite(cm)) return editor_.DistanciaDigitada[k];
    const double d = NoVao(cm);
    bool mudou = Trocar(editor_.DistanciaDigitada[k], d);
    for (std::size_t i = 1; i < viga_.Cargas.size(); ++i) {
        Carga& c = viga_.Cargas[i];
        if (c.Ativa && c.Tipo == tipo) mudou |= Trocar(c.Distancia, d);
    }
    if (mudou) Alterou();
    return d;
}

double DocumentoViga::Distancia(int tipo) const {
    return carga::EhPontual(tipo) ? editor_.DistanciaDigitada[tipo - carga::PontualEsq] : 0.0;
}

// --- results -----------------------------------------------------------------------------

bool DocumentoViga::CalcularEsforcos() {
    esforcos_dados_ = trelvanto::CalculoEsforcos(viga_);
    const bool ok = esforcos_dados_.Veredito == VereditoEsforcos::Calculado;
    *esforcos_ = ParaFlag(ok);
    emit resultadosMudaram();
    return ok;
}

}  // namespace trelvanto
