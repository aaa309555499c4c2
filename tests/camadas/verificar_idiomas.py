#!/usr/bin/env python3
"""Every key of the language files appears once in its section, and both files hold the same keys.

    verificar_idiomas.py Default.lng English.lng

A key given twice would show the first text and hide the second: two windows built apart can
pick the same number for different messages.
"""
import collections
import sys


def chaves(caminho):
    secao, vistas, repetidas = None, collections.Counter(), []
    with open(caminho, encoding="cp1252") as f:
        for linha in f.read().splitlines():
            linha = linha.strip()
            if linha.startswith("["):
                secao = linha.lower()
            elif "=" in linha and not linha.startswith(";"):
                chave = (secao, linha.split("=", 1)[0].strip())
                vistas[chave] += 1
                if vistas[chave] == 2:
                    repetidas.append(chave)
    return set(vistas), repetidas


def main():
    erros = []
    conjuntos = []
    for caminho in sys.argv[1:]:
        todas, repetidas = chaves(caminho)
        conjuntos.append((caminho, todas))
        erros += [f"{caminho}: {s} {k} appears more than once" for s, k in repetidas]
    (a, ca), (b, cb) = conjuntos
    erros += [f"{b} lacks {s} {k}" for s, k in sorted(ca - cb, key=str)]
    erros += [f"{a} lacks {s} {k}" for s, k in sorted(cb - ca, key=str)]
    for e in erros:
        print(e)
    print("language files consistent" if not erros else f"{len(erros)} problem(s)")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
