#!/usr/bin/env python3
"""Draws the section form's picture strips into resources/imagens:

  secoes.gif    12 cells of 120 x 120 in one row: the twelve section shapes with the names
                of their dimensions, on magenta (the colour the shape picture makes
                see-through);
  arranjos.gif  36 cells of 72 x 72 in one row: for each shape the three bar arrangements
                (cell 3·shape + arrangement), on the button-face grey.

Pure Python (a scanline polygon fill and a small GIF encoder), so it runs anywhere.
Run from the repository root."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "foundation", "ferramentas"))
from gif import gravar_gif  # noqa: E402

MAGENTA = (255, 0, 255)
FACE = (239, 239, 239)  # the button face of Qt's default palette
CONCRETO = (200, 200, 200)
CONTORNO = (60, 60, 60)
BARRA = (20, 20, 20)
TEXTO = (0, 0, 160)


class Imagem:
    def __init__(self, w, h, fundo):
        self.w, self.h = w, h
        self.px = [[fundo] * w for _ in range(h)]

    def ponto(self, x, y, cor):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = cor

    def poligonos(self, aneis, cor):
        """Even-odd fill of one or more closed rings sampled at pixel centres."""
        for y in range(self.h):
            yc = y + 0.5
            xs = []
            for anel in aneis:
                n = len(anel)
                for i in range(n):
                    (x1, y1), (x2, y2) = anel[i], anel[(i + 1) % n]
                    if (y1 <= yc < y2) or (y2 <= yc < y1):
                        xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.ponto(x, y, cor)

    def linha(self, x1, y1, x2, y2, cor):
        passos = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        for i in range(passos + 1):
            t = i / passos
            self.ponto(int(round(x1 + (x2 - x1) * t)), int(round(y1 + (y2 - y1) * t)), cor)

    def contorno(self, anel, cor):
        for i in range(len(anel)):
            (x1, y1), (x2, y2) = anel[i], anel[(i + 1) % len(anel)]
            self.linha(x1, y1, x2, y2, cor)

    def disco(self, xc, yc, r, cor):
        for y in range(int(yc - r) - 1, int(yc + r) + 2):
            for x in range(int(xc - r) - 1, int(xc + r) + 2):
                if (x + 0.5 - xc) ** 2 + (y + 0.5 - yc) ** 2 <= r * r:
                    self.ponto(x, y, cor)

    def circulo(self, xc, yc, r, cor):
        passos = int(2 * math.pi * r) * 2 + 8
        for i in range(passos):
            a = 2 * math.pi * i / passos
            self.ponto(int(round(xc + r * math.cos(a) - 0.5)), int(round(yc + r * math.sin(a) - 0.5)), cor)

    def colar(self, outra, x0):
        for y in range(outra.h):
            self.px[y][x0:x0 + outra.w] = outra.px[y]


# A 3 x 5 font for the dimension names.
FONTE = {
    "b": ["100", "100", "110", "101", "110"],
    "h": ["100", "100", "110", "101", "101"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "110", "001", "110"],
}


def escrever(img, texto, x, y, cor=TEXTO, escala=2):
    """Writes `texto` centred on (x, y)."""
    largura = (4 * len(texto) - 1) * escala
    x0, y0 = int(round(x - largura / 2)), int(round(y - 5 * escala / 2))
    for k, c in enumerate(texto):
        for j, linha in enumerate(FONTE[c]):
            for i, bit in enumerate(linha):
                if bit == "1":
                    for dy in range(escala):
                        for dx in range(escala):
                            img.ponto(x0 + (4 * k + i) * escala + dx, y0 + j * escala + dy, cor)


# ---- The outlines, in centimetres, as the section drawing builds them (y up) ----------------

def contornos(tipo, d):
    b1, b2, b3, b4, b5 = (d.get(k, 0) for k in ("b1", "b2", "b3", "b4", "b5"))
    h1, h2, h3, h4, h5 = (d.get(k, 0) for k in ("h1", "h2", "h3", "h4", "h5"))
    if tipo == 0:
        return [[(0, 0), (b1, 0), (b1, h1), (0, h1)]]
    if tipo == 1:
        return [[(0, 0), (b1, 0), (b1, h1), (0, h1)],
                [(b2, h2), (b1 - b2, h2), (b1 - b2, h1 - h3), (b2, h1 - h3)]]
    if tipo == 2:
        H = h1 + h2 + h3
        return [[(0, 0), (b1, 0), (b1, h1), (b1 + b2, h1), (b1 + b2, 0), (2 * b1 + b2, 0),
                 (2 * b1 + b2, H), (b1 + b2, H), (b1 + b2, h1 + h2), (b1, h1 + h2), (b1, H), (0, H)]]
    if tipo == 3:
        H = h1 + h2 + h3
        e = max(b1, b4)
        return [[(e - b1, 0), (e + b2 + b3, 0), (e + b2 + b3, h1), (e + b2, h1), (e + b2, h1 + h2),
                 (e + b2 + b5, h1 + h2), (e + b2 + b5, H), (e - b4, H), (e - b4, h1 + h2), (e, h1 + h2),
                 (e, h1), (e - b1, h1)]]
    if tipo == 4:
        W = max(b1, b2, b3)
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + b1) / 2, h1), ((W + b2) / 2, h1),
                 ((W + b3) / 2, h1 + h2), ((W - b3) / 2, h1 + h2), ((W - b2) / 2, h1), ((W - b1) / 2, h1)]]
    if tipo == 5:
        W = max(b1, b2, b3)
        H = h1 + h2 + h3
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + b2) / 2, h1), ((W + b3) / 2, h1 + h2),
                 ((W + b3) / 2, H), ((W - b3) / 2, H), ((W - b3) / 2, h1 + h2), ((W - b2) / 2, h1)]]
    if tipo == 6:
        W = max(b1, b2)
        H = 2 * h1 + 2 * h2 + h3
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + b1) / 2, h1), ((W + b2) / 2, h1 + h2),
                 ((W + b2) / 2, h1 + h2 + h3), ((W + b1) / 2, h1 + 2 * h2 + h3), ((W + b1) / 2, H),
                 ((W - b1) / 2, H), ((W - b1) / 2, h1 + 2 * h2 + h3), ((W - b2) / 2, h1 + h2 + h3),
                 ((W - b2) / 2, h1 + h2), ((W - b1) / 2, h1)]]
    if tipo == 7:
        W = max(b1, b2, b3)
        k = h1 + h2 + h3
        H = k + h4 + h5
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + b1) / 2, h1), ((W + b2) / 2, h1 + h2),
                 ((W + b2) / 2, k), ((W + b3) / 2, k + h4), ((W + b3) / 2, H), ((W - b3) / 2, H),
                 ((W - b3) / 2, k + h4), ((W - b2) / 2, k), ((W - b2) / 2, h1 + h2), ((W - b1) / 2, h1)]]
    if tipo == 8:
        W = max(b1, b2)
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + b2) / 2, h1), ((W - b2) / 2, h1)]]
    if tipo == 9:
        W = max(b1, 2 * b2 + b3)
        A = h1 + h2 + h3
        Bi = (2 * b2 + b3 - b1) * (h1 / A) + (b1 - 2 * b2)
        Bt = Bi + (h2 / (h2 + h3)) * (b3 - Bi)
        return [[((W - b1) / 2, 0), ((W + b1) / 2, 0), ((W + Bt) / 2 + b2, h1 + h2), ((W + Bt) / 2, h1 + h2),
                 ((W + Bi) / 2, h1), ((W - Bi) / 2, h1), ((W - b3) / 2, A), ((W - b3) / 2 - b2, A)]]
    if tipo == 10:
        W = max(2 * b1 + b2, b3)
        H = h1 + h2
        Bi = b2 - (2 * b1 + b2 - b3) * h1 / H
        return [[((W - 2 * b1 - b2) / 2, 0), ((W - b2) / 2, 0), ((W - Bi) / 2, h1), ((W + Bi) / 2, h1),
                 ((W + b2) / 2, 0), ((W + 2 * b1 + b2) / 2, 0), ((W + 2 * b1 + Bi) / 2, h1),
                 ((W + b3) / 2, H), ((W - b3) / 2, H), ((W - 2 * b1 - Bi) / 2, h1)]]
    raise ValueError(tipo)


DIMENSOES = [
    dict(b1=20, h1=40),
    dict(b1=40, b2=8, h1=40, h2=8, h3=8),
    dict(b1=10, b2=16, h1=12, h2=10, h3=12),
    dict(b1=10, b2=8, b3=10, b4=14, b5=14, h1=8, h2=24, h3=8),
    dict(b1=20, b2=20, b3=40, h1=30, h2=10),
    dict(b1=16, b2=24, b3=40, h1=14, h2=10, h3=8),
    dict(b1=36, b2=10, h1=8, h2=6, h3=18),
    dict(b1=30, b2=10, b3=40, h1=8, h2=6, h3=16, h4=6, h5=6),
    dict(b1=20, b2=36, h1=30),
    dict(b1=20, b2=10, b3=20, h1=30, h2=10, h3=10),
    dict(b1=10, b2=20, b3=30, h1=30, h2=10),
    dict(b1=40, b2=20),
]

# Where each shape names its dimensions: (text, x, y) in centimetres of the shape's frame.
ROTULOS = {
    0: [("b1", 10, -5), ("h1", 25, 20)],
    1: [("b1", 20, -5), ("b2", 4, 44), ("h1", 47, 20), ("h2", -5, 4), ("h3", -5, 36)],
    2: [("b1", 5, -5), ("b2", 18, -5), ("h1", 41, 6), ("h2", 41, 17), ("h3", 41, 28)],
    3: [("b1", 9, -5), ("b2", 18, 17), ("b3", 27, -5), ("b4", 7, 45), ("b5", 29, 45),
        ("h1", 42, 4), ("h2", 42, 20), ("h3", 42, 36)],
    4: [("b1", 20, -5), ("b2", 20, 26), ("b3", 20, 45), ("h1", 45, 15), ("h2", 45, 35)],
    5: [("b1", 20, -5), ("b2", 20, 10), ("b3", 20, 37), ("h1", 47, 7), ("h2", 47, 19), ("h3", 47, 28)],
    6: [("b1", 18, -5), ("b2", 18, 22), ("h1", 43, 4), ("h2", -7, 11), ("h3", 43, 22)],
    # The heights alternate sides where they are too thin to stack their names on one side
    # without one standing on the other (h1 and h2 of the haunched shapes, h4 and h5).
    7: [("b1", 20, -5), ("b2", 20, 22), ("b3", 20, 47), ("h1", 47, 4), ("h2", -7, 11),
        ("h3", 47, 22), ("h4", -7, 33), ("h5", 47, 39)],
    8: [("b1", 18, -5), ("b2", 18, 35), ("h1", 41, 15)],
    9: [("b1", 20, -5), ("b2", 5, 55), ("b3", 20, 55), ("h1", 45, 15), ("h2", 45, 35), ("h3", 45, 45)],
    10: [("b1", 5, -5), ("b2", 20, -5), ("b3", 20, 45), ("h1", 45, 15), ("h2", 45, 35)],
    11: [("b1", 20, -5), ("b2", 20, 20)],
}


def transformacao(tipo, d, w, h, margem):
    if tipo == 11:
        largura = altura = d["b1"]
        xmin = ymin = 0
    else:
        pts = [p for anel in contornos(tipo, d) for p in anel]
        xmin, xmax = min(p[0] for p in pts), max(p[0] for p in pts)
        ymin, ymax = min(p[1] for p in pts), max(p[1] for p in pts)
        largura, altura = xmax - xmin, ymax - ymin
    esc = min((w - 2 * margem) / largura, (h - 2 * margem) / altura)
    ox = (w - largura * esc) / 2 - xmin * esc
    oy = (h + altura * esc) / 2 + ymin * esc

    def t(x, y):
        return (ox + x * esc, oy - y * esc)
    return t, esc


def desenhar_secao(img, tipo, d, t, esc):
    if tipo == 11:
        xc, yc = t(d["b1"] / 2, d["b1"] / 2)
        r, ri = d["b1"] / 2 * esc, d["b2"] / 2 * esc
        for y in range(img.h):
            for x in range(img.w):
                q = (x + 0.5 - xc) ** 2 + (y + 0.5 - yc) ** 2
                if ri * ri < q <= r * r:
                    img.ponto(x, y, CONCRETO)
        img.circulo(xc, yc, r, CONTORNO)
        img.circulo(xc, yc, ri, CONTORNO)
        return
    aneis = [[t(x, y) for x, y in anel] for anel in contornos(tipo, d)]
    img.poligonos(aneis, CONCRETO)
    for anel in aneis:
        img.contorno(anel, CONTORNO)


def barras(tipo, d, arranjo):
    """Bar centres (cm) for the picture of an arrangement: 0 a pair near each face, 1 four
    equal bars, 2 bars spread in layers (a ring for the circle)."""
    c = 3.0
    if tipo == 11:
        if arranjo != 2:
            return []
        R = d["b1"] / 2 - c - 1
        return [(d["b1"] / 2 + R * math.sin(2 * math.pi * k / 10), d["b1"] / 2 + R * math.cos(2 * math.pi * k / 10))
                for k in range(10)]
    pts = [p for anel in contornos(tipo, d) for p in anel]
    ymin, ymax = min(p[1] for p in pts), max(p[1] for p in pts)

    def largura_em(y):
        xs = []
        anel = contornos(tipo, d)[0]
        for i in range(len(anel)):
            (x1, y1), (x2, y2) = anel[i], anel[(i + 1) % len(anel)]
            if (y1 <= y < y2) or (y2 <= y < y1):
                xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        return xs

    def fileira(y, n):
        xs = largura_em(y)
        if len(xs) < 2:
            return []
        if len(xs) >= 4:  # two separate parts (legs or walls): one bar near each outer face
            return [(xs[0] + c, y), (xs[-1] - c, y)][:n] if n <= 2 else \
                [(xs[0] + c, y), (xs[1] - c, y), (xs[-2] + c, y), (xs[-1] - c, y)]
        a, b = xs[0] + c, xs[-1] - c
        if n == 1:
            return [((a + b) / 2, y)]
        return [(a + (b - a) * k / (n - 1), y) for k in range(n)]

    yb, yt = ymin + c, ymax - c
    if arranjo in (0, 1):
        return fileira(yb, 2) + fileira(yt, 2)
    camadas = 4
    saida = []
    for i in range(camadas):
        y = yb + (yt - yb) * i / (camadas - 1)
        saida += fileira(y, 3 if i in (0, camadas - 1) else 2)
    return saida


def gerar_secoes():
    cel = 120
    folha = Imagem(cel * 12, cel, MAGENTA)
    for tipo in range(12):
        img = Imagem(cel, cel, MAGENTA)
        d = DIMENSOES[tipo]
        t, esc = transformacao(tipo, d, cel, cel, 22)
        desenhar_secao(img, tipo, d, t, esc)
        for texto, x, y in ROTULOS[tipo]:
            px, py = t(x, y)
            escrever(img, texto, px, py)
        folha.colar(img, tipo * cel)
    return folha


def gerar_arranjos():
    cel = 72
    folha = Imagem(cel * 36, cel, FACE)
    for tipo in range(12):
        d = DIMENSOES[tipo]
        for arranjo in range(3):
            img = Imagem(cel, cel, FACE)
            t, esc = transformacao(tipo, d, cel, cel, 6)
            desenhar_secao(img, tipo, d, t, esc)
            rotulo = 1.6 * esc if arranjo != 0 else None
            for k, (x, y) in enumerate(barras(tipo, d, arranjo)):
                px, py = t(x, y)
                r = max(1.6, 1.4 * esc)
                if arranjo == 0 and y > d.get("h1", 0) / 2 and tipo != 11:
                    r = max(1.2, 0.9 * esc)  # arrangement 0: a lighter top row
                img.disco(px, py, r, BARRA)
            folha.colar(img, (3 * tipo + arranjo) * cel)
    return folha


if __name__ == "__main__":
    os.makedirs("resources/imagens", exist_ok=True)
    gravar_gif(gerar_secoes(), "resources/imagens/secoes.gif")
    gravar_gif(gerar_arranjos(), "resources/imagens/arranjos.gif")
