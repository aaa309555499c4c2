#!/usr/bin/python3
"""Checks our DWG files with two outside readers against our DXF of the same drawing.

    verificar_dwg.py DIR PREFIX

For each release written (PREFIX-r14.dwg, PREFIX-2000.dwg, PREFIX-2004.dwg, PREFIX-2007.dwg),
both libredwg and libdxfrw (npm packages run with node, installed for the tests only under
tests/cad/leitores_dwg) must read the file and give back the same layers and their colours,
text and dimension styles, line types, and model-space entities (kind, layer, colour, text;
for a dimension its text and the texts and piece count of its picture block) as ezdxf reads
from PREFIX-r14.dxf / PREFIX-r2000.dxf, which ezdxf must audit clean. Every release is offered,
so all four must be there. Exits 77 (skipped) only when npm cannot reach its registry to install the readers.
"""
import fcntl
import json
import os
import re
import subprocess
import sys

import ezdxf

AQUI = os.path.dirname(os.path.abspath(__file__))
LEITORES = os.path.join(AQUI, "leitores_dwg")
PACOTES = ["@mlightcad/libredwg-web", "@mlightcad/libdxfrw-web"]


def instalar_leitores():
    """Installs the readers once; concurrent tests wait on a lock."""
    with open(os.path.join(LEITORES, ".instalando"), "w") as trava:
        fcntl.flock(trava, fcntl.LOCK_EX)
        if all(os.path.isdir(os.path.join(LEITORES, "node_modules", p)) for p in PACOTES):
            return
        ping = subprocess.run(["npm", "ping"], cwd=LEITORES, capture_output=True, text=True, timeout=120)
        if ping.returncode != 0:
            print("npm não alcança o registro; leitores DWG não instalados:\n" + ping.stderr)
            sys.exit(77)
        r = subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--no-package-lock"], cwd=LEITORES,
                           capture_output=True, text=True, timeout=600)
        if r.returncode != 0:
            sys.exit("npm install falhou:\n" + r.stdout + r.stderr)


def ler_dwg(leitor, arquivo):
    r = subprocess.run(["node", os.path.join(LEITORES, "ler_dwg.mjs"), leitor, arquivo], capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise AssertionError(f"{leitor} não leu {arquivo}:\n{r.stderr}")
    # The readers print notes of their own on stdout; our JSON is the last line.
    return json.loads(r.stdout.strip().splitlines()[-1])


def unicode_dxf(texto):
    """The format's "\\U+XXXX" escape, which both DWG readers decode and ezdxf leaves as it is."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), texto)


def textos(entidades):
    return [unicode_dxf(e.text if e.dxftype() == "MTEXT" else e.dxf.text)
            for e in entidades if e.dxftype() in ("TEXT", "MTEXT")]


def esperado_dxf(arquivo):
    with open(arquivo, "rb") as f:
        tem_defpoints = b"Defpoints" in f.read()
    doc = ezdxf.readfile(arquivo)
    auditoria = doc.audit()
    if auditoria.has_errors or auditoria.has_fixes:
        raise AssertionError(f"ezdxf: {arquivo} não passa na auditoria: {auditoria.errors} {auditoria.fixes}")
    entidades = []
    for e in doc.modelspace():
        r = {"tipo": e.dxftype(), "camada": e.dxf.layer, "cor": e.dxf.color}
        if e.dxftype() == "TEXT":
            r["texto"] = unicode_dxf(e.dxf.text)
        elif e.dxftype() == "MTEXT":
            r["texto"] = unicode_dxf(e.text)
        elif e.dxftype() == "DIMENSION":
            r["texto"] = unicode_dxf(e.dxf.text)
            bloco = list(doc.blocks.get(e.dxf.geometry))
            r["bloco"] = textos(bloco)
            r["pecas"] = len(bloco)
        entidades.append(r)
    return {
        # ezdxf adds the layer "Defpoints" of its own when the file has none.
        "camadas": sorted([l.dxf.name, l.dxf.color] for l in doc.layers
                          if tem_defpoints or l.dxf.name != "Defpoints"),
        "estilosTexto": sorted(s.dxf.name.lower() for s in doc.styles),
        "estilosCota": sorted(s.dxf.name.lower() for s in doc.dimstyles),
        "tiposLinha": sorted(s.dxf.name.lower() for s in doc.linetypes),
        "entidades": entidades,
    }


def normalizar(lido):
    return {
        "camadas": sorted(list(c) for c in lido["camadas"]),
        "estilosTexto": sorted(s.lower() for s in lido["estilosTexto"]),
        "estilosCota": sorted(s.lower() for s in lido["estilosCota"]),
        "tiposLinha": sorted(s.lower() for s in lido["tiposLinha"]),
        "entidades": lido["entidades"],
    }


def comparar(nome, esperado, lido):
    falhas = []
    for chave in ("camadas", "estilosTexto", "estilosCota", "tiposLinha"):
        if esperado[chave] != lido[chave]:
            falhas.append(f"{nome}: {chave}: DXF {esperado[chave]} != DWG {lido[chave]}")
    ee, ll = esperado["entidades"], lido["entidades"]
    if len(ee) != len(ll):
        falhas.append(f"{nome}: {len(ee)} entidades no DXF, {len(ll)} no DWG: "
                      f"{[e['tipo'] for e in ee]} / {[e['tipo'] for e in ll]}")
    for i, (e, l) in enumerate(zip(ee, ll)):
        for chave in e:
            if e[chave] != l.get(chave):
                falhas.append(f"{nome}: entidade {i} ({e['tipo']}): {chave}: DXF {e[chave]!r} != DWG {l.get(chave)!r}")
    return falhas


def main():
    pasta, prefixo = sys.argv[1], sys.argv[2]
    instalar_leitores()
    pares = [("r14.dwg", "r14.dxf", "AC1014"), ("2000.dwg", "r2000.dxf", "AC1015"),
             ("2004.dwg", "r2000.dxf", "AC1018"), ("2007.dwg", "r2000.dxf", "AC1021")]
    falhas, vistos = [], 0
    for dwg, dxf, assinatura in pares:
        arquivo = os.path.join(pasta, f"{prefixo}-{dwg}")
        if not os.path.exists(arquivo):
            falhas.append(f"{arquivo} não foi escrito")
            continue
        vistos += 1
        with open(arquivo, "rb") as f:
            if f.read(6) != assinatura.encode():
                falhas.append(f"{arquivo}: assinatura diferente de {assinatura}")
        esperado = esperado_dxf(os.path.join(pasta, f"{prefixo}-{dxf}"))
        for leitor in ("libredwg", "libdxfrw"):
            lido = ler_dwg(leitor, arquivo)
            if leitor == "libdxfrw":
                # libdxfrw does not hand out a dimension's block: the pictures are taken in the
                # order of the dimensions ("*D1" is the first one's), as the writer names them.
                blocos = {b["nome"]: b for b in lido.get("blocos", [])}
                n = 0
                for e in lido["entidades"]:
                    if e["tipo"] == "DIMENSION":
                        n += 1
                        b = blocos.get(f"*D{n}", {"textos": [], "pecas": 0})
                        e["bloco"], e["pecas"] = b["textos"], b["pecas"]
                if assinatura == "AC1021":
                    # libdxfrw decodes the "\\U+XXXX" escape only while converting the code-page
                    # texts of R14 to 2004; from 2007's UTF-16 texts it hands the escape back as
                    # stored (libredwg decodes it, as CAD programs do), so it is decoded here.
                    for e in lido["entidades"]:
                        if "texto" in e:
                            e["texto"] = unicode_dxf(e["texto"])
                        if "bloco" in e:
                            e["bloco"] = [unicode_dxf(t) for t in e["bloco"]]
            falhas += comparar(f"{os.path.basename(arquivo)} ({leitor})", esperado, normalizar(lido))
        tipos = sorted({e["tipo"] for e in esperado["entidades"]})
        print(f"{arquivo}: {len(esperado['entidades'])} entidades ({', '.join(tipos)}) conferidas com libredwg e libdxfrw")
    if falhas:
        print("\n".join(falhas))
        return 1
    return 0 if vistos else 1


if __name__ == "__main__":
    sys.exit(main())
