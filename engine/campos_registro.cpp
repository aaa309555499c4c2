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

}  // namespace trelvanto
