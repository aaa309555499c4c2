#!/usr/bin/env python3
"""The shape pictures of the section form (section/ferramentas/gerar_imagens.py): in each of
the twelve cells every dimension name lies whole inside the cell, clear of every other name
and of the outline's line by two pixels at least (at one pixel two names read as one). A name
set inside the concrete (a web's width) is only held clear of the other names.

    rotulos_secoes.py ROOT"""
import os
import sys

raiz = sys.argv[1]
sys.path.insert(0, os.path.join(raiz, "section", "ferramentas"))
import gerar_imagens as g  # noqa: E402

CELULA, MARGEM, ESCALA = 120, 22, 2
FOLGA = 2  # pixels of background between a name and anything else
falhas = []
for tipo in range(12):
    d = g.DIMENSOES[tipo]
    t, esc = g.transformacao(tipo, d, CELULA, CELULA, MARGEM)
    # The outline's pixels, drawn alone.
    img = g.Imagem(CELULA, CELULA, g.MAGENTA)
    g.desenhar_secao(img, tipo, d, t, esc)
    linha = {(x, y) for y in range(CELULA) for x in range(CELULA) if img.px[y][x] == g.CONTORNO}
    caixas = []
    for texto, x, y in g.ROTULOS[tipo]:
        px, py = t(x, y)
        largura = (4 * len(texto) - 1) * ESCALA
        x0, y0 = int(round(px - largura / 2)), int(round(py - 5 * ESCALA / 2))
        caixa = (texto, x0, y0, x0 + largura, y0 + 5 * ESCALA)
        if x0 < 0 or y0 < 0 or caixa[3] > CELULA or caixa[4] > CELULA:
            falhas.append(f"shape {tipo}: {texto} leaves the cell")
        dentro = img.px[int(py)][int(px)] == g.CONCRETO
        if not dentro and any((i, j) in linha for i in range(x0 - FOLGA, caixa[3] + FOLGA)
               for j in range(y0 - FOLGA, caixa[4] + FOLGA)):
            falhas.append(f"shape {tipo}: {texto} is drawn over the outline")
        for outra in caixas:
            if not (caixa[3] + FOLGA <= outra[1] or outra[3] + FOLGA <= x0 or caixa[4] + FOLGA <= outra[2]
                    or outra[4] + FOLGA <= y0):
                falhas.append(f"shape {tipo}: {texto} touches {outra[0]}")
        caixas.append(caixa)
print("\n".join(falhas) or "every name clear")
sys.exit(1 if falhas else 0)
