#!/usr/bin/python3
"""Reads our DXF with ezdxf (an outside reader) and checks it against the native file of the
same drawing: audit without errors, the same entity counts per layer and type, the same layer
colours and locks, the same texts (accents included) and the same user data.

usage: verificar_dxf.py DESENHO.dxf DESENHO.vec [AC1014|AC1015]"""
import collections
import json
import re
import sys

import ezdxf
from ezdxf import bbox

TIPOS = {'linha': 'LINE', 'retangulo': 'LWPOLYLINE', 'circulo': 'CIRCLE', 'arco': 'ARC',
         'polilinha': 'LWPOLYLINE', 'cota': 'DIMENSION', 'hachura': 'HATCH'}

# Texts the demonstration drawing is known to hold, written here independently of the writers.
TEXTOS_DEMO = {'Seção transversal — armação', 'Concreto: C25\nAço: CA-50', 'Ação, coração, pão, ÓRGÃO, Ç',
               'Ø 10 c/ 15 — 50%% de %%c \\U+0041 ≥ 2'}


def decodificar(texto):
    """A single-line text as readers that follow the format show it: "%%c", "%%d", "%%p" and
    "%%%" are control codes, "\\U+XXXX" a character."""
    r, i = [], 0
    while i < len(texto):
        if texto.startswith('%%', i) and i + 2 < len(texto) and texto[i + 2].lower() in '%cdp':
            r.append({'%': '%', 'c': 'Ø', 'd': '°', 'p': '±'}[texto[i + 2].lower()])
            i += 3
        elif re.match(r'\\U\+[0-9A-Fa-f]{4}', texto[i:i + 7]):
            r.append(chr(int(texto[i + 3:i + 7], 16)))
            i += 7
        else:
            r.append(texto[i])
            i += 1
    return ''.join(r)


def decodificar_mtext(texto):
    """A multi-line text's content: "\\P" breaks the line, a backslash escapes "\\", "{" and "}";
    the rest as in a single-line text."""
    partes, atual, i = [], [], 0
    while i < len(texto):
        if texto[i] == '\\' and i + 1 < len(texto) and texto[i + 1] in '\\{}':
            atual.append(texto[i + 1])
            i += 2
        elif texto.startswith('\\P', i):
            partes.append(''.join(atual))
            atual = []
            i += 2
        else:
            atual.append(texto[i])
            i += 1
    partes.append(''.join(atual))
    return '\n'.join(decodificar(p) for p in partes)


def tipo_dxf(e):
    if e['tipo'] == 'texto':
        # Several lines, or one longer than a single-line group may be, travel as MTEXT.
        longo = len(e['texto'].encode('cp1252', errors='replace')) > 255
        return 'MTEXT' if ('\r' in e['texto'] or '\n' in e['texto'] or longo) else 'TEXT'
    if e['tipo'] == 'polilinha' and not e['vertices']:
        return None
    return TIPOS[e['tipo']]


def main():
    arquivo_dxf, arquivo_vec = sys.argv[1], sys.argv[2]
    versao = sys.argv[3] if len(sys.argv) > 3 else None
    falhas = []
    if versao:
        cabeca = open(arquivo_dxf, 'rb').read(200).decode('cp1252')
        if versao not in cabeca:
            falhas.append('release %s not in the header' % versao)
    doc = ezdxf.readfile(arquivo_dxf)
    auditoria = doc.audit()
    for erro in auditoria.errors:
        falhas.append('audit error: %s' % erro.message)
    for conserto in auditoria.fixes:
        falhas.append('audit fix: %s' % conserto.message)

    # The header's extents cover everything as ezdxf measures it (texts included), so that a
    # reader fitting the drawing to them cuts nothing off.
    caixa = bbox.extents(doc.modelspace())
    emin, emax = doc.header['$EXTMIN'], doc.header['$EXTMAX']
    if caixa.has_data and (caixa.extmin.x < emin[0] - 1e-6 or caixa.extmin.y < emin[1] - 1e-6 or
                           caixa.extmax.x > emax[0] + 1e-6 or caixa.extmax.y > emax[1] + 1e-6):
        falhas.append('header extents %s %s do not cover %s %s' % (emin, emax, caixa.extmin, caixa.extmax))

    vec = json.load(open(arquivo_vec, encoding='utf-8'))
    esperado = collections.Counter((tipo_dxf(e), e['camada']) for e in vec['entidades'] if tipo_dxf(e))
    lido = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())
    if esperado != lido:
        falhas.append('entity counts differ:\n  expected %s\n  read     %s' % (sorted(esperado.items()), sorted(lido.items())))

    camadas = {c.dxf.name: c for c in doc.layers}
    for c in vec['camadas']:
        if c['nome'] not in camadas:
            falhas.append('layer %s missing' % c['nome'])
            continue
        lida = camadas[c['nome']]
        if lida.dxf.color != c['cor'] or lida.is_locked() != c['bloqueada']:
            falhas.append('layer %s: colour %s locked %s, expected %s %s' % (
                c['nome'], lida.dxf.color, lida.is_locked(), c['cor'], c['bloqueada']))

    textos_vec = collections.Counter(e['texto'].replace('\r\n', '\n') for e in vec['entidades'] if e['tipo'] == 'texto')
    textos_dxf = collections.Counter(
        decodificar_mtext(e.text) if e.dxftype() == 'MTEXT' else decodificar(e.dxf.text)
        for e in doc.modelspace().query('TEXT MTEXT'))
    if textos_vec != textos_dxf:
        falhas.append('texts differ:\n  expected %s\n  read     %s' % (textos_vec, textos_dxf))
    if 'demo' in arquivo_vec and not TEXTOS_DEMO <= set(textos_dxf):
        falhas.append('demonstration texts missing: %s' % (TEXTOS_DEMO - set(textos_dxf)))
    # A text overridden with nothing travels as one blank, the format's "no text".
    cotas_vec = sorted(e['texto'].replace('\r\n', '\n') or ' '
                       for e in vec['entidades'] if e['tipo'] == 'cota' and e['textoProprio'])
    cotas_dxf = sorted(decodificar_mtext(e.dxf.text) for e in doc.modelspace().query('DIMENSION') if e.dxf.text)
    # No single-line group over the release's 255 characters.
    for n, linha in enumerate(open(arquivo_dxf, encoding='cp1252').read().split('\n')):
        if len(linha.rstrip('\r')) > 255:
            falhas.append('line %d longer than 255 characters' % (n + 1))
    if cotas_vec != cotas_dxf:
        falhas.append('dimension texts differ: %s / %s' % (cotas_vec, cotas_dxf))
    for e in doc.modelspace().query('DIMENSION'):
        if e.dxf.geometry not in doc.blocks:
            falhas.append('dimension block %s missing' % e.dxf.geometry)

    dados_vec = sorted(e['dados'] for e in vec['entidades'] if e['dados'] != 0)
    dados_dxf = sorted(e.get_xdata('TRELVANTO')[0].value for e in doc.modelspace() if e.has_xdata('TRELVANTO'))
    if dados_vec != dados_dxf:
        falhas.append('user data differ: %s / %s' % (dados_vec, dados_dxf))

    for f in falhas:
        print(f)
    print('%s: %d entities, %d layers, %s' % (arquivo_dxf, sum(lido.values()), len(camadas), 'ok' if not falhas else 'FAILED'))
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
