// The engine's event procedures: the cursor's coordinates and the hint in the status bar,
// keys, view changes, and the mouse press (the modules register their own drawings).
#include <algorithm>
#include <QLocale>
#include <cmath>
#include <charconv>
#include <cstdio>

#include "foundation/desenho/desenho.h"
#include "platform/cad/motor.h"
#include "platform/cad/qt/cad_qt.h"

namespace trelvanto {

namespace {

BarraStatus*& BarraCursor() {
    static BarraStatus* b = nullptr;
    return b;
}

ManipuladorMouse& Manipulador() {
    static ManipuladorMouse m;
    return m;
}

struct Registro {
    int numero;
    DesenhoModulo modulo;
};
std::vector<Registro>& DesenhosModulos() {
    static std::vector<Registro> r;
    return r;
}

}  // namespace

void DefinirBarraCursor(BarraStatus* barra) { BarraCursor() = barra; }
void DefinirAoPressionarMouse(ManipuladorMouse m) { Manipulador() = std::move(m); }

int RegistrarDesenhoModulo(DesenhoModulo m) {
    static int proximo = 0;
    DesenhosModulos().push_back({++proximo, std::move(m)});
    return proximo;
}

void RemoverDesenhoModulo(int numero) {
    auto& r = DesenhosModulos();
    r.erase(std::remove_if(r.begin(), r.end(), [numero](const Registro& x) { return x.numero == numero; }), r.end());
}

bool ProcedimentoMouseRegistrado() { return static_cast<bool>(cad::Motor::instancia().aoPressionarMouse); }

bool DesenhoAberto(CadHandle dwg) { return dwg != 0 && cad::Motor::instancia().documento(dwg) != nullptr; }

QString FormatarCoordenada(double x) {
    if (!std::isfinite(x)) x = 0;
    // Two decimals rounded half away from zero on the exact value of the double, as the
    // number patterns do.
    char buf[400];
    const auto fim = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, 60).ptr;
    std::string s(buf, fim);
    const auto ponto = s.find('.');
    std::string inteiro = s.substr(0, ponto), frac = s.substr(ponto + 1, 2);
    if (s[ponto + 3] >= '5') {
        // Carry into the kept digits.
        std::string digitos = inteiro + frac;
        int i = static_cast<int>(digitos.size()) - 1;
        while (i >= 0 && digitos[i] == '9') digitos[i--] = '0';
        if (i >= 0) ++digitos[i];
        else digitos.insert(digitos.begin(), '1');
        inteiro = digitos.substr(0, digitos.size() - 2);
        frac = digitos.substr(digitos.size() - 2);
    }
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (inteiro == "0") inteiro.clear();  // "#" shows no digit before the separator below 1
    const bool zero = inteiro.empty() && frac.empty();
    QString r = (x < 0 && !zero) ? QStringLiteral("-") : QString();
    r += QString::fromStdString(inteiro);
    r += QLocale().decimalPoint();
    r += QString::fromStdString(frac);
    return r;
}

void AoMoverMouse(EstadoDesenho& e, CadHandle, int, int, int, int, double x, double y, double) {
    e.TextoCursor = QStringLiteral("X = ") + FormatarCoordenada(x) + QStringLiteral("    ") + QStringLiteral("Y = ") +
                    FormatarCoordenada(y);
    if (BarraCursor()) BarraCursor()->escrever(2, e.TextoCursor);
    bool barraClicavel = false;
    for (const Registro& r : DesenhosModulos())
        if (r.modulo.barraClicavel && r.modulo.barraClicavel(e)) barraClicavel = true;
    MensagemStatus(LerIdioma(QStringLiteral("Messages"), barraClicavel ? QStringLiteral("148") : QStringLiteral("146")));
    e.DicaBarraNaStatus = barraClicavel;
}

void AoSairMouse(EstadoDesenho& e) {
    // The coordinates belong to the cursor over a drawing: off it (the editor's pages, the
    // works), pane 2 shows none rather than the last place in a drawing no longer pointed at.
    e.TextoCursor.clear();
    if (BarraCursor()) BarraCursor()->escrever(2, {});
    RetirarDicaBarra(e);
}

void RetirarDicaBarra(EstadoDesenho& e) {
    if (!e.DicaBarraNaStatus) return;
    e.DicaBarraNaStatus = false;
    MensagemStatus({});
}

int AoPressionarTecla(CadHandle, int, int, int, int) { return 112; }

void AoMudarVista(CadHandle, CadHandle) {}

void AoPressionarMouse(EstadoDesenho& e, CadHandle dwg, int botao, int, int, int, double x, double y, double) {
    // A press that arrives while a press is still being handled (through a message pump of
    // the handler, a redesign or a dialog) is dropped, so one change ends before the next.
    static bool ocupado = false;
    if (ocupado) return;
    ocupado = true;
    struct Liberar {
        ~Liberar() { ocupado = false; }
    } liberar;
    if (Manipulador()) Manipulador()(e, dwg, botao, x, y);
    else AoPressionarMousePadrao(e, dwg, botao, x, y);
}

void RotularOrdenada(EstadoDesenho& e, CadHandle d, CadHandle janela) {
    CadSelClear(d);
    CadUpdate(d);
    CadWndRedraw(janela);
    const CadHandle ent = CadGetEntityByCursor(d);
    // Only the label itself is erased: a handle whose drawing was emptied since is dropped.
    EsquecerRotulo(e, 0);
    if (e.RotuloTemporario > 0) {
        CadEntityErase(e.RotuloTemporario, 1);
        e.RotuloTemporario = 0;
        e.DesenhoRotulo = 0;
    }
    CadUpdate(d);
    if (ent == 0) return;
    const std::int32_t dado = CadEntityGetUserData(ent);
    if (dado != 0) {
        CadSelectEntity(d, ent, 1);
        e.OrdenadaMomento = ParaFlag(dado == 1);
        e.OrdenadaCortante = ParaFlag(dado == 2);
        MostrarValorDiagrama(e, ent, false);
    }
    CadUpdate(e.CadAtual);
}

void EsquecerRotulo(EstadoDesenho& e, CadHandle dwg) {
    if (e.RotuloTemporario == 0) return;
    cad::Documento* doc = nullptr;
    const bool valido = cad::Motor::instancia().entidade(e.RotuloTemporario, &doc) && doc &&
                        doc->handle == e.DesenhoRotulo && CadEntityGetType(e.RotuloTemporario) == 6;
    if (!valido || (dwg != 0 && dwg == e.DesenhoRotulo)) {
        e.RotuloTemporario = 0;
        e.DesenhoRotulo = 0;
    }
}

void AoPressionarMousePadrao(EstadoDesenho& e, CadHandle dwg, int botao, double x, double y) {
    if (dwg == 0) return;
    if (dwg == e.CadDiagramas) {
        e.EscalaMomento[0] = e.EscalaMomento[2];
        e.EscalaCortante[0] = e.EscalaCortante[2];
        e.AlturaTextoValor[0] = e.AlturaTextoValor[2];
        e.CadAtual = e.CadDiagramas;
        if (botao == 1) {
            RotularOrdenada(e, dwg, e.JanelaDiagramas);
            return;
        }
    } else if (dwg == e.CadSecao) {
        e.CadAtual = e.CadSecao;
        if (botao == 1) AlternarMarcaCruz(e, e.CadSecao);
    } else {
        // A copy: a handler may register or remove drawings while it runs.
        const std::vector<Registro> registros = DesenhosModulos();
        for (const Registro& r : registros) {
            if (r.modulo.possui && r.modulo.possui(e, dwg)) {
                if (r.modulo.pressionar) r.modulo.pressionar(e, dwg, botao, x, y);
                return;
            }
        }
    }
    CadUpdate(e.CadAtual);
}

void RegistrarEventosCad() {
    CadInstalarQt();
    CadOnEventMouseMove([](CadHandle d, int b, int s, int p, int q, double x, double y, double z) {
        AoMoverMouse(desenho(), d, b, s, p, q, x, y, z);
    });
    CadOnEventMouseDown([](CadHandle d, int b, int s, int p, int q, double x, double y, double z) {
        AoPressionarMouse(desenho(), d, b, s, p, q, x, y, z);
    });
    CadOnEventKeyDown([](CadHandle d, int k, int s, int p, int q) { return AoPressionarTecla(d, k, s, p, q); });
    CadOnEventView([](CadHandle d, CadHandle j) { AoMudarVista(d, j); });
    CadOnEventMouseLeave([](CadHandle) { AoSairMouse(desenho()); });
}

}  // namespace trelvanto
