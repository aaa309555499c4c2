"""sheet-probe corbels on every stored beam case: it draws the corbels sheet of each case that
engine-probe beam designs, and refuses (exit 2) each case engine-probe refuses.

Usage: verificar_sheet_probe_consolos.py SHEET-PROBE ENGINE-PROBE OUT-DIR CASES-DIR...
Each sheet is read back by ezdxf (an outside reader): DXF 2000 that audits clean, with the
steel table's heading; a case with a corbel (arrangement 0-9) at an end that its design answers
for has at least one bar label ("5xN1 8mm 101.3cm" style), and one whose ends are both the
column alone (arrangement 10) says the beam has no corbels instead of a table weighing nothing
("0.00"). The one
refusal accepted is a corbel role's diameter missing from the bar table (the engine then designs
neither corbel).
"""
import json
import re
import sys

import apoio_folhas


def recusa(nome, folha, caso, resultado, s, falhas):
    # A corbel role's diameter missing from the case's bar table: the engine designs no corbel
    # either, and the sheet names the diameter instead of drawing.
    return (s.returncode == 2 and resultado.get("ConsoloEsq") is None and resultado.get("ConsoloDir") is None
            and b"cannot draw the corbels sheet" in s.stderr and not s.stdout)


def conferir(doc, nome, folha, caso, resultado):
    problemas = []
    textos = [t.dxf.text for t in doc.modelspace().query("TEXT")]
    caso_json = json.loads(caso)
    so_pilares = caso_json.get("ConsoleEsq") == 10 and caso_json.get("ConsoleDir") == 10
    if "Consumo aço consolos" not in textos and not so_pilares:
        problemas.append("no steel table")
    com_barras = any(0 <= caso_json.get(k, 0) <= 9 and resultado.get(c) is not None
                     for k, c in (("ConsoleEsq", "ConsoloEsq"), ("ConsoleDir", "ConsoloDir")))
    rotulos = [t for t in textos if re.match(r"^\d+xN\d+ \d+(\.\d+)?mm \d+(\.\d+)?cm$", t)]
    if com_barras and not rotulos:
        problemas.append(f"no bar label among {len(textos)} texts")
    if not com_barras and rotulos:
        problemas.append("bar labels without a designed corbel")
    if so_pilares and ("0.00" in textos or not any("não tem consolos" in t for t in textos)):
        problemas.append("two column stubs: the sheet should say the beam has no corbels, with no table")
    return problemas


sheet, engine, saida = sys.argv[1:4]
pastas = sys.argv[4:]
falhas, desenhadas = apoio_folhas.percorrer(sheet, engine, apoio_folhas.casos(*pastas), ["corbels"], saida, conferir,
                                            recusa)
for f in falhas:
    print(f)
print(f"{desenhadas} corbels sheets drawn, {len(falhas)} problem(s)")
sys.exit(1 if falhas or desenhadas == 0 else 0)
