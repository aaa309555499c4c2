#!/usr/bin/python3
"""Reads the supports sheet of the fixture with both ends notched (tests/drawings/
folha_apoios_test.cpp, DesignedByTheEngineAndExported) with ezdxf, an outside reader: the audit
finds nothing, the labels and steel-table figures worked out by hand there are texts, the
warnings stand across the sheet, and every marked bar is there by role (user data) and width.

usage: verificar_folha_apoios_dxf.py FOLHA.dxf"""
import collections
import sys

import apoio_folhas
import ezdxf

# The two ends mirror each other: one label per mark, both ends' bars counted in it.
TEXTOS = {
    '6xN1 8mm 152.1cm', '7xN5 5mm 77.2cm', '5xN3 5mm 110.3cm', '6xN4 5mm 59.7cm', '5xN2 6.3mm 130.7cm',
    'Consumo Aço apoios', 'Peso total de aço',
    '14.5', '2.3', '6.5', '1.6', '9.1', '3.7', '7.6', 'Construtora Exemplo', '2 x V1',
}
# Role code -> (bars: both elevations and the view, width = diameter / 10).
BARRAS = {5: (4 + 2 + 1, 0.8), 9: (3 + 2 + 1, 0.63), 7: (3 + 2 + 1, 0.5), 8: (3 + 3 + 1, 0.5), 6: (4 + 3 + 1, 0.5)}


def main():
    doc = ezdxf.readfile(sys.argv[1])
    falhas = apoio_folhas.auditoria(doc)
    msp = doc.modelspace()
    textos = collections.Counter(e.dxf.text for e in msp.query('TEXT'))
    for t in sorted(TEXTOS - set(textos)):
        falhas.append('text missing: %r' % t)
    avisos = [m for m in msp.query('MTEXT') if m.text.startswith('Apoio esquerdo:')]
    if len(avisos) != 1:
        falhas.append('the tagged warnings of the left end: %d texts' % len(avisos))
    apoio_folhas.conferir_barras(apoio_folhas.barras_por_codigo(msp), BARRAS, falhas)
    return apoio_folhas.concluir(sys.argv[1], textos, falhas)


if __name__ == '__main__':
    sys.exit(main())
