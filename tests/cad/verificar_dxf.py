#!/usr/bin/python3
"""Reads our DXF with ezdxf (an outside reader) and checks it against the native file of the
same drawing: audit without errors, the same entity counts per layer and type, the same layer
colours and locks, the same texts (accents included) and the same user data.

usage: verificar_dxf.py DESENHO.dxf DESENHO.vec [AC1014|AC1015]"""
import collections
import json
import sys

import ezdxf

TIPOS = {'linha': 'LINE', 'retangulo': 'LWPOLYLINE', 'circulo': 'CIRCLE', 'arco': 'ARC',
         'polilinha': 'LWPOLYLINE', 'cota': 'DIMENSION', 'hachura': 'HATCH'}

# Texts the demonstration drawing is known to hold, written here independently of the writers.
TEXTOS_DEMO = {'Seção transversal — armação', 'Concreto: C25\nAço: CA-50', 'Ação, coração, pão, ÓRGÃO, Ç'}


def tipo_dxf(e):
    if e['tipo'] == 'texto':
        return 'MTEXT' if ('\r' in e['texto'] or '\n' in e['texto']) else 'TEXT'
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
        e.plain_text() if e.dxftype() == 'MTEXT' else e.dxf.text for e in doc.modelspace().query('TEXT MTEXT'))
    if textos_vec != textos_dxf:
        falhas.append('texts differ:\n  expected %s\n  read     %s' % (textos_vec, textos_dxf))
    if 'demo' in arquivo_vec and not TEXTOS_DEMO <= set(textos_dxf):
        falhas.append('demonstration texts missing: %s' % (TEXTOS_DEMO - set(textos_dxf)))
    # A text overridden with nothing travels as one blank, the format's "no text".
    cotas_vec = sorted(e['texto'] or ' ' for e in vec['entidades'] if e['tipo'] == 'cota' and e['textoProprio'])
    cotas_dxf = sorted(e.dxf.text for e in doc.modelspace().query('DIMENSION') if e.dxf.text)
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
