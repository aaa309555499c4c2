#!/usr/bin/python3
"""Opens our DXF files in LibreCAD, headless, and has it print them to PDF.

usage: verificar_librecad.py FILE.dxf...   (exit 77 when LibreCAD is not installed)"""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    programa = shutil.which('librecad')
    if not programa:
        print('librecad not installed')
        return 77
    ambiente = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    falhas = 0
    with tempfile.TemporaryDirectory() as pasta:
        for arquivo in sys.argv[1:]:
            # Arguments as a list: no shell sees the file names.
            r = subprocess.run([programa, 'dxf2pdf', '-a', '-t', pasta, arquivo], env=ambiente,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
            pdf = os.path.join(pasta, os.path.splitext(os.path.basename(arquivo))[0] + '.pdf')
            ok = r.returncode == 0 and os.path.exists(pdf) and os.path.getsize(pdf) > 1000 \
                and open(pdf, 'rb').read(5) == b'%PDF-'
            print('%s -> %s' % (arquivo, 'PDF of %d bytes' % os.path.getsize(pdf) if ok else 'FAILED'))
            if not ok:
                print(r.stdout.decode(errors='replace'))
                falhas += 1
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
