#!/usr/bin/python3
"""Reads the beam reinforcement sheet of the fixture (tests/drawings/folha_viga_test.cpp) with
ezdxf, an outside reader: the audit finds nothing, the figures worked out by hand for that
beam are there as texts, and the bars are there by role (user data) and width.

usage: verificar_folha_dxf.py FOLHA.dxf"""
import collections
import sys

import apoio_folhas
import ezdxf

TEXTOS = {
    '2x10 - 446.8', '1x12.5 - 200', '2x6.3 - 395', '4x5c/10', '15x5c/20', '23x5', '99.7 cm',
    'Consumo de Aço Longitudinal', 'Peso total de aço', '22.9', '3.7', '7.9', '8.9', '5.6', '13.3',
    'Volume de concreto por viga - 0.228 m³', '2 x V1', 'Construtora Exemplo',
}
# Role code -> (bars drawn, width = diameter / 10): main bar and its copy; the extra bottom
# run; the top run and its copy; the stirrup in the elevation, in the section and its shape.
BARRAS = {1: (2, 1.0), 2: (1, 1.25), 3: (2, 0.63), 4: (3, 0.5)}


def main():
    doc = ezdxf.readfile(sys.argv[1])
    falhas = apoio_folhas.auditoria(doc)
    textos = collections.Counter(e.dxf.text for e in doc.modelspace().query('TEXT'))
    for t in sorted(TEXTOS - set(textos)):
        falhas.append('text missing: %r' % t)
    if textos['4x5c/10'] != 2:
        falhas.append('two end zones expected, found %d' % textos['4x5c/10'])
    apoio_folhas.conferir_barras(apoio_folhas.barras_por_codigo(doc.modelspace()), BARRAS, falhas)
    return apoio_folhas.concluir(sys.argv[1], textos, falhas)


if __name__ == '__main__':
    sys.exit(main())
