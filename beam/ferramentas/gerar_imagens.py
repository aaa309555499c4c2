#!/usr/bin/env python3
"""Draws the beam editor's sprite sheets into resources/imagens (GIF, magenta = see-through):

  ApoioEsquerdo.gif / ApoioDireito.gif      11 cells of 60 x 95 in one row: the support
        at each end arrangement (0-5 corbels, 6-10 column-like ends), the beam's end at 30 /
        24 pixels (corbels) or 14 / 40 pixels (column-like ends) from the cell's left edge;
  ConsolePontaEsq.gif / ConsolePontaDir.gif 11 cells of 20 x 82: the mirrored corbel on the
        column's outer side, per arrangement;
  Laje.gif    5 cells of 388 x 10 in one column: the slab reaching both beam ends (cell 0 both
        ends column-like, 1 left corbel, 2 both corbels, 3 right corbel, 4 unused);
  Parede.gif  4 cells of 388 x 181 in one column: the wall, with the same four extents;
  ConsoleEsquerdo.gif / ConsoleDireito.gif  5 cells of 150 x 150: the corbel figure of the
        dimensions page (corbel, corbel with e, column-like end, with e, bare column);
  VigaEsquerda.gif / VigaDireita.gif        3 cells of 150 x 150: the beam-end figures
        (0 dapped end, 1 plain end, 2 dapped end with a chamfered recess).

The sizes follow the pictures' places on the beam page (twips / 15). Pure Python; run from
the repository root."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "foundation", "ferramentas"))
from gif import gravar_gif  # noqa: E402

MAGENTA = (255, 0, 255)
VIGA = (200, 200, 200)
PILAR = (165, 170, 190)
CONSOLO = (185, 185, 185)
CONTORNO = (50, 50, 50)
APARELHO = (30, 30, 30)
LAJE = (150, 150, 150)
TIJOLO = (190, 105, 75)
ARGAMASSA = (230, 220, 205)
TEXTO = (0, 0, 170)
COTA = (0, 110, 0)


class Imagem:
    def __init__(self, w, h, fundo=MAGENTA):
        self.w, self.h = w, h
        self.px = [[fundo] * w for _ in range(h)]
        self.letras = []  # (letter, x, y), drawn last so that a mirrored figure reads right

    def ponto(self, x, y, cor):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = cor

    def retangulo(self, x0, y0, x1, y1, cor, borda=CONTORNO):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.ponto(x, y, cor)
        if borda:
            for x in range(x0, x1):
                self.ponto(x, y0, borda)
                self.ponto(x, y1 - 1, borda)
            for y in range(y0, y1):
                self.ponto(x0, y, borda)
                self.ponto(x1 - 1, y, borda)

    def poligono(self, pts, cor, borda=CONTORNO):
        n = len(pts)
        for y in range(self.h):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.ponto(x, y, cor)
        if borda:
            for i in range(n):
                self.linha(*pts[i], *pts[(i + 1) % n], borda)

    def linha(self, x1, y1, x2, y2, cor):
        passos = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        for i in range(passos + 1):
            t = i / passos
            self.ponto(int(round(x1 + (x2 - x1) * t)), int(round(y1 + (y2 - y1) * t)), cor)

    def espelhada(self):
        m = Imagem(self.w, self.h)
        m.px = [list(reversed(l)) for l in self.px]
        m.letras = [(ch, self.w - x - 10, y) for ch, x, y in self.letras]
        return m

    def com_letras(self):
        for ch, x, y in self.letras:
            desenhar_letra(self, ch, x, y)
        self.letras = []
        return self

    def colar(self, outra, x0, y0=0):
        for y in range(outra.h):
            self.px[y0 + y][x0:x0 + outra.w] = outra.px[y]


# A 5 x 7 font for the dimension letters.
FONTE = {
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
}


def letra(img, ch, x, y):
    img.letras.append((ch, x, y))


def desenhar_letra(img, ch, x, y, cor=TEXTO, escala=2):
    for j, linha in enumerate(FONTE[ch]):
        for i, c in enumerate(linha):
            if c == "1":
                for dy in range(escala):
                    for dx in range(escala):
                        img.ponto(x + i * escala + dx, y + j * escala + dy, cor)


# ---- the beam page ----------------------------------------------------------------------------

ALTURA_VIGA = 41  # the span picture's height: the beam band of the support pictures


def figura_viga(arranjo):
    if arranjo in (0, 1, 8, 9):
        return 0
    if arranjo in (4, 5):
        return 2
    return 1


def ponta_viga(img, x0, x1, figura):
    """The beam's end between x0 (its end face) and x1 (the cell's edge), rising to the left."""
    if figura == 1:
        img.retangulo(x0, 0, x1, ALTURA_VIGA, VIGA)
        return ALTURA_VIGA
    dente = 26
    img.poligono([(x0, 0), (x1, 0), (x1, ALTURA_VIGA), (x0 + 13 + (4 if figura == 2 else 0), ALTURA_VIGA),
                  (x0 + 13, dente), (x0, dente)], VIGA)
    return dente


def apoio_esquerdo(arranjo):
    img = Imagem(60, 95)
    fig = figura_viga(arranjo)
    if arranjo <= 5:
        img.retangulo(0, 0, 23, 95, PILAR)
        apoio_y = ALTURA_VIGA if fig == 1 else 26
        fundo = apoio_y + 25
        if arranjo % 2 == 1:  # with e: a sloped underside
            img.poligono([(22, apoio_y), (47, apoio_y), (47, fundo - 10), (22, fundo + 6)], CONSOLO)
        else:
            img.retangulo(22, apoio_y, 47, fundo, CONSOLO)
        ponta_viga(img, 30, 60, fig)
        img.retangulo(32, apoio_y, 40, apoio_y + 2, APARELHO, None)
    else:
        img.retangulo(0, 0, 15, 95, PILAR)
        apoio_y = ALTURA_VIGA if fig == 1 else 26
        if arranjo <= 9:
            if arranjo % 2 == 1:
                img.poligono([(14, apoio_y), (28, apoio_y), (28, apoio_y + 10), (14, apoio_y + 22)], CONSOLO)
            else:
                img.retangulo(14, apoio_y, 28, apoio_y + 18, CONSOLO)
        ponta_viga(img, 14, 60, fig)
    return img


def apoio_direito(arranjo):
    img = Imagem(60, 95)
    fig = figura_viga(arranjo)
    # Drawn as the left end mirrored, with the beam's end at 24 (corbel) or 40 (column).
    base = Imagem(60, 95)
    if arranjo <= 5:
        base.retangulo(0, 0, 23, 95, PILAR)
        apoio_y = ALTURA_VIGA if fig == 1 else 26
        fundo = apoio_y + 25
        if arranjo % 2 == 1:
            base.poligono([(22, apoio_y), (47, apoio_y), (47, fundo - 10), (22, fundo + 6)], CONSOLO)
        else:
            base.retangulo(22, apoio_y, 47, fundo, CONSOLO)
        ponta_viga(base, 36, 60, fig)
        base.retangulo(38, apoio_y, 46, apoio_y + 2, APARELHO, None)
    else:
        base.retangulo(0, 0, 21, 95, PILAR)
        apoio_y = ALTURA_VIGA if fig == 1 else 26
        if arranjo <= 9:
            if arranjo % 2 == 1:
                base.poligono([(20, apoio_y), (34, apoio_y), (34, apoio_y + 10), (20, apoio_y + 22)], CONSOLO)
            else:
                base.retangulo(20, apoio_y, 34, apoio_y + 18, CONSOLO)
        ponta_viga(base, 20, 60, fig)
    img = base.espelhada()
    return img


def ponta_console(arranjo):
    """The corbel on the column's outer side, for the left end (the right one is mirrored)."""
    img = Imagem(20, 82)
    if arranjo == 10:
        return img
    fig = figura_viga(arranjo)
    apoio_y = ALTURA_VIGA if fig == 1 else 26
    comprido = arranjo <= 5
    x0 = 0 if comprido else 8
    altura = 25 if comprido else 18
    if arranjo % 2 == 1:
        img.poligono([(x0, apoio_y), (20, apoio_y), (20, apoio_y + altura + 6), (x0, apoio_y + altura - 10)], CONSOLO)
    else:
        img.retangulo(x0, apoio_y, 20, apoio_y + altura, CONSOLO)
    return img


EXTENSOES = [(0, 384), (14, 384), (14, 368), (0, 368), (0, 388)]


def lajes():
    folha = Imagem(388, 50)
    for i, (x0, x1) in enumerate(EXTENSOES):
        cel = Imagem(388, 10)
        cel.retangulo(x0, 0, x1, 10, LAJE)
        for x in range(x0 + 4, x1 - 2, 8):
            cel.linha(x, 8, x + 6, 2, CONTORNO)
        folha.colar(cel, 0, 10 * i)
    return folha


def paredes():
    folha = Imagem(388, 724)
    for i, (x0, x1) in enumerate(EXTENSOES[:4]):
        cel = Imagem(388, 181)
        cel.retangulo(x0, 0, x1, 181, TIJOLO)
        for y in range(0, 181, 12):
            cel.linha(x0, y, x1 - 1, y, ARGAMASSA)
            desloca = 0 if (y // 12) % 2 == 0 else 12
            for x in range(x0 + desloca, x1, 24):
                cel.linha(x, y, x, min(y + 12, 180), ARGAMASSA)
        for x in range(x0, x1):
            cel.ponto(x, 0, CONTORNO)
            cel.ponto(x, 180, CONTORNO)
        for y in range(181):
            cel.ponto(x0, y, CONTORNO)
            cel.ponto(x1 - 1, y, CONTORNO)
        folha.colar(cel, 0, 181 * i)
    return folha


# ---- the dimensions page ----------------------------------------------------------------------

def cota_h(img, x0, x1, y, ch):
    img.linha(x0, y, x1, y, COTA)
    img.linha(x0, y - 3, x0, y + 3, COTA)
    img.linha(x1, y - 3, x1, y + 3, COTA)
    letra(img, ch, (x0 + x1) // 2 - 5, y - 17)


def cota_v(img, x, y0, y1, ch):
    img.linha(x, y0, x, y1, COTA)
    img.linha(x - 3, y0, x + 3, y0, COTA)
    img.linha(x - 3, y1, x + 3, y1, COTA)
    letra(img, ch, x + 4, (y0 + y1) // 2 - 7)


def console_figura(celula):
    img = Imagem(150, 150)
    if celula <= 1:
        img.retangulo(10, 5, 50, 145, PILAR)
        if celula == 1:
            img.poligono([(49, 60), (120, 60), (120, 85), (49, 110)], CONSOLO)
            cota_v(img, 110, 87, 108, "e")
        else:
            img.retangulo(49, 60, 120, 100, CONSOLO)
        cota_h(img, 50, 120, 50, "b")
        cota_v(img, 132, 60, 100 if celula == 0 else 110, "h")
        cota_h(img, 10, 50, 20, "B")
        letra(img, "H", 22, 120)
        letra(img, "c", 82, 72)
    elif celula <= 3:
        img.retangulo(10, 5, 50, 145, PILAR)
        if celula == 3:
            img.poligono([(49, 60), (85, 60), (85, 75), (49, 95)], CONSOLO)
            cota_v(img, 90, 75, 95, "e")
        else:
            img.retangulo(49, 60, 85, 85, CONSOLO)
        cota_h(img, 50, 85, 50, "c")
        cota_v(img, 120, 60, 85 if celula == 2 else 95, "h")
        cota_h(img, 10, 50, 20, "B")
        letra(img, "H", 22, 120)
    else:
        img.retangulo(50, 5, 100, 145, PILAR)
        cota_h(img, 50, 100, 20, "B")
        letra(img, "H", 66, 120)
    return img


def viga_figura(figura):
    img = Imagem(150, 150)
    topo, fundo = 40, 110
    if figura == 1:
        img.retangulo(30, topo, 145, fundo, VIGA)
        cota_h(img, 30, 145, 30, "b")
        letra(img, "a", 80, 118)
    else:
        recuo = 75
        chanfro = 12 if figura == 2 else 0
        img.poligono([(30, topo), (145, topo), (145, fundo), (70 + chanfro, fundo), (70, recuo), (30, recuo)], VIGA)
        cota_h(img, 30, 70, 128, "c")
        cota_v(img, 20, recuo, fundo, "h")
        cota_h(img, 30, 145, 30, "b")
        letra(img, "a", 100, 118)
    return img


def tira(celulas, w, h):
    folha = Imagem(w * len(celulas), h)
    for i, c in enumerate(celulas):
        folha.colar(c, w * i)
    return folha


if __name__ == "__main__":
    d = "resources/imagens/"
    os.makedirs(d, exist_ok=True)
    gravar_gif(tira([apoio_esquerdo(a) for a in range(11)], 60, 95), d + "ApoioEsquerdo.gif")
    gravar_gif(tira([apoio_direito(a) for a in range(11)], 60, 95), d + "ApoioDireito.gif")
    gravar_gif(tira([ponta_console(a) for a in range(11)], 20, 82), d + "ConsolePontaEsq.gif")
    gravar_gif(tira([ponta_console(a).espelhada() for a in range(11)], 20, 82), d + "ConsolePontaDir.gif")
    gravar_gif(lajes(), d + "Laje.gif")
    gravar_gif(paredes(), d + "Parede.gif")
    gravar_gif(tira([console_figura(c).com_letras() for c in range(5)], 150, 150), d + "ConsoleEsquerdo.gif")
    gravar_gif(tira([console_figura(c).espelhada().com_letras() for c in range(5)], 150, 150), d + "ConsoleDireito.gif")
    gravar_gif(tira([viga_figura(f).com_letras() for f in range(3)], 150, 150), d + "VigaEsquerda.gif")
    gravar_gif(tira([viga_figura(f).espelhada().com_letras() for f in range(3)], 150, 150), d + "VigaDireita.gif")
