#include "engine/campos_registro.h"

#include "engine/regras.h"

namespace trelvanto {

EntradasDireto EntradasIniciaisDireto() {
    EntradasDireto v;
    v.TipoPeca = 0;
    v.TipoSecao = 7;
    v.Secao = {30, 10, 30, 0, 0, 10, 10, 10, 10, 10};
    v.Mat.Fck = 25;
    v.Mat.Fyk = 500;
    v.Mat.GamaE = GamaFReferencia;
    v.Mat.GamaC = GamaCReferencia;
    v.Mat.GamaS = GamaSReferencia;
    v.Mat.ModuloEc = ModuloEcReferenciaMPa;
    v.Mat.ModuloEs = ModuloEsReferenciaMPa;
    v.Mat.Cobrimento = CobrimentoReferenciaCm;
    v.Ferro1 = 10;
    v.Ferro2 = 12.5;
    v.Estribo = 5;
    v.Porta = 6.3;
    v.Momento = 60;
    v.Cortante = 0;
    v.Normal = 0;
    v.Arranjo = 2;
    v.NPrimeira = 4;
    v.NUltima = 4;
    v.NCamadas = 4;
    v.NFerros = 2;
    v.TotBarras = 12;
    v.TotBarrasC = 0;
    return v;
}

RegistroViga RegistroVigaInicial() {
    RegistroViga r;
    r.Cargas.NumeroCargas = 1;
    r.Cargas.CargaParede = 6;
    r.Cargas.IndexParede = 1;
    // The same wall in the load table, slot 0 unused.
    Carga parede;
    parede.Tipo = 2;
    parede.Ativa = true;
    parede.Valor = 6;
    r.Viga.Cargas = {Carga{}, parede};
    r.TemConsoleEsq = true;
    r.TemConsoleDir = true;
    Viga& v = r.Viga;
    v.LigaConsole = 0;
    v.ConsoleEsq = v.ConsoleDir = v.ApoioEsq = v.ApoioDir = 0;
    v.TipoSecao = 0;
    v.CEb = 15, v.CEc = 20, v.CEh = 20, v.CEe = 0, v.CElar = 25, v.CEalt = 35;
    v.AEb = 15, v.AEc = 20, v.AEh = 20, v.AEa = 20;
    v.CDb = 12, v.CDc = 20, v.CDh = 20, v.CDe = 0, v.CDlar = 25, v.CDalt = 35;
    v.ADb = 15, v.ADc = 20, v.ADh = 20, v.ADa = 20;
    r.Secao = {15, 0, 0, 0, 0, 40, 0, 0, 0, 0};
    r.Folga = 10;
    r.Apoio = 5;
    v.EngasteEsq = v.EngasteDir = 0;
    v.Materiais.Fck = 25;
    v.Materiais.Fyk = 500;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Estribo = 5, v.Bitolas.Tirante = 8;
    v.Bitolas.Suspensao = 5, v.Bitolas.Costura = 6.3, v.Bitolas.Vertical = 5, v.Bitolas.Porta = 6.3;
    v.Bitolas.Horizontal = 5, v.Bitolas.Necessario = 5;
    v.Materiais.GamaE = 1.4, v.Materiais.GamaC = 1.4, v.Materiais.GamaS = 1.15;
    v.Materiais.ModuloEc = 25000, v.Materiais.ModuloEs = 210000, v.Materiais.Cobrimento = 2.5;
    return r;
}

}  // namespace trelvanto
