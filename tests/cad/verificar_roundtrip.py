#!/usr/bin/python3
"""cad-probe roundtrip on a copy of a native file: the same bytes come back (exit 0), and a copy
whose layout was changed is reported as changed (exit 1), so the check can fail.

usage: verificar_roundtrip.py CAD-PROBE FILE.vec"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    probe, original = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as pasta:
        copia = os.path.join(pasta, 'desenho.vec')
        shutil.copyfile(original, copia)
        r = subprocess.run([probe, 'roundtrip', copia])
        if r.returncode != 0 or open(copia, 'rb').read() != open(original, 'rb').read():
            print('round trip changed the file')
            return 1
        # Same drawing, other spacing: the probe must see that the bytes changed.
        outra = os.path.join(pasta, 'outra.vec')
        json.dump(json.load(open(original, encoding='utf-8')), open(outra, 'w', encoding='utf-8'), ensure_ascii=False)
        r = subprocess.run([probe, 'roundtrip', outra], stderr=subprocess.DEVNULL)
        if r.returncode != 1:
            print('a changed layout was not reported (exit %d)' % r.returncode)
            return 1
        # And a file that is not a drawing is refused.
        lixo = os.path.join(pasta, 'lixo.vec')
        open(lixo, 'w').write('{"formato": "outro"}')
        r = subprocess.run([probe, 'roundtrip', lixo], stderr=subprocess.DEVNULL)
        if r.returncode != 2:
            print('a file that is not a drawing was accepted')
            return 1
    print('ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
