"""sheet-probe supports on every stored beam case: it draws the supports sheet of each case that
engine-probe beam designs, and refuses (exit 2, nothing written) each case engine-probe refuses.
A case whose beam is designed but whose end designs on their supports engine-probe reports
refused (VereditoExtremoEsq or VereditoExtremoDir not 0) is refused too, with a message: a sheet
must never show least-count bars for an end that was not designed.

Usage: verificar_sheet_probe_apoios.py SHEET-PROBE ENGINE-PROBE CASES-DIR OUT-DIR
Each sheet is read back by ezdxf (an outside reader): DXF 2000 that audits clean, with the
steel table's heading and at least one bar-mark label ("4xN1 8mm 147.2cm" style).
"""
import re
import sys

import apoio_folhas

recusadas = 0


def recusa(nome, folha, caso, resultado, s, falhas):
    global recusadas
    if resultado.get("VereditoExtremoEsq", 0) != 0 or resultado.get("VereditoExtremoDir", 0) != 0:
        if s.returncode != 2 or s.stdout or b"supports sheet" not in s.stderr:
            falhas.append(f"{nome}: an end design was refused but sheet-probe exited {s.returncode}")
        recusadas += 1
        return True
    return False


def conferir(doc, nome, folha, caso, resultado):
    problemas = []
    textos = [t.dxf.text for t in doc.modelspace().query("TEXT")]
    if "Consumo Aço apoios" not in textos:
        problemas.append("no steel table")
    if not any(re.match(r"^\d+xN[1-5] \d+(\.\d+)?mm \d+(\.\d+)?cm$", t) for t in textos):
        problemas.append(f"no bar-mark label among {len(textos)} texts")
    return problemas


sheet, engine, casos, saida = sys.argv[1:5]
falhas, desenhadas = apoio_folhas.percorrer(sheet, engine, apoio_folhas.casos(casos), ["supports"], saida, conferir,
                                            recusa)
for f in falhas:
    print(f)
print(f"{desenhadas} supports sheets drawn, {recusadas} refused for an end design, {len(falhas)} problem(s)")
sys.exit(1 if falhas or desenhadas == 0 else 0)
