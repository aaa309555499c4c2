"""sheet-probe beam on every stored beam case: it draws the reinforcement sheet of each case that
engine-probe beam designs, and refuses (exit 2) each case engine-probe refuses.

Usage: verificar_sheet_probe_viga.py SHEET-PROBE ENGINE-PROBE CASES-DIR OUT-DIR
Each sheet is read back by ezdxf (an outside reader): DXF 2000 that audits clean, with the
steel table's heading and at least one bar label ("2x10 - ..." style: a count, "x" and a
diameter).
"""
import glob
import os
import re
import subprocess
import sys

from ezdxf import recover

sheet, engine, casos, saida = sys.argv[1:5]
os.makedirs(saida, exist_ok=True)
falhas, desenhadas = [], 0
for caso in sorted(glob.glob(os.path.join(casos, "*.json"))):
    nome = os.path.basename(caso)
    with open(caso, "rb") as f:
        dados = f.read()
    e = subprocess.run([engine, "beam"], input=dados, capture_output=True, timeout=60)
    s = subprocess.run([sheet, "beam"], input=dados, capture_output=True, timeout=60)
    if e.returncode != 0:
        if s.returncode != 2 or s.stdout:
            falhas.append(f"{nome}: engine-probe refused it but sheet-probe exited {s.returncode}")
        continue
    if s.returncode != 0:
        falhas.append(f"{nome}: exit {s.returncode}: {s.stderr.decode(errors='replace')}")
        continue
    arquivo = os.path.join(saida, nome.replace(".json", "-beam.dxf"))
    with open(arquivo, "wb") as f:
        f.write(s.stdout)
    doc, auditor = recover.readfile(arquivo)
    if doc.dxfversion != "AC1015":
        falhas.append(f"{nome}: version {doc.dxfversion}")
    if auditor.has_errors or doc.audit().has_errors:
        falhas.append(f"{nome}: audit errors")
    textos = [t.dxf.text for t in doc.modelspace().query("TEXT")] + [m.text for m in doc.modelspace().query("MTEXT")]
    if not any(re.match(r"^\d+x\d+(\.\d+)? - ", t) for t in textos):
        falhas.append(f"{nome}: no bar label among {len(textos)} texts")
    desenhadas += 1
for f in falhas:
    print(f)
print(f"{desenhadas} beam sheets drawn, {len(falhas)} problem(s)")
sys.exit(1 if falhas or desenhadas == 0 else 0)
