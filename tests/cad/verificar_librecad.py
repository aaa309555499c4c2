#!/usr/bin/python3
"""Opens our drawings in LibreCAD.

usage: verificar_librecad.py FILE.dxf|FILE.dwg...

A DXF file is printed to PDF headless (LibreCAD's dxf2pdf). A DWG file, which dxf2pdf does not
take, is opened in LibreCAD's window under a virtual display: it must come up with the file's
name in its title, which LibreCAD gives a drawing only once it has read it (a file it cannot
read leaves an unnamed window and an error box). The display is the one TRELVANTO_TEST_DISPLAY
names (an X server the caller runs, that does not reset when its last client leaves: Xvfb
-noreset), else an Xvfb of our own on a display number the server itself picks as free. Each DWG is opened with a configuration of its own in a scratch folder, so
the first-run dialog is skipped and the user's settings are not touched; LibreCAD's notice that
its DWG support is not complete is answered with Enter.
Exit 77 when LibreCAD (or, for DWG, Xvfb or xdotool) is not installed."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ESPERA_DWG = 60  # seconds for LibreCAD to start and read one drawing


def imprimir_dxf(programa, arquivo, pasta):
    ambiente = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    # Arguments as a list: no shell sees the file names.
    r = subprocess.run([programa, 'dxf2pdf', '-a', '-t', pasta, arquivo], env=ambiente,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    pdf = os.path.join(pasta, os.path.splitext(os.path.basename(arquivo))[0] + '.pdf')
    ok = r.returncode == 0 and os.path.exists(pdf) and os.path.getsize(pdf) > 1000 \
        and open(pdf, 'rb').read(5) == b'%PDF-'
    print('%s -> %s' % (arquivo, 'PDF of %d bytes' % os.path.getsize(pdf) if ok else 'FAILED'))
    if not ok:
        print(r.stdout.decode(errors='replace'))
    return ok


class Tela:
    """A virtual display: the caller's, or an Xvfb of our own while the check runs."""

    def __init__(self):
        self.servidor = None
        self.nome = os.environ.get('TRELVANTO_TEST_DISPLAY', '')
        if self.nome:
            return
        leitura, escrita = os.pipe()
        # -noreset: a server resets when its last client leaves, and a LibreCAD started meanwhile
        # cannot connect.
        self.servidor = subprocess.Popen(['Xvfb', '-displayfd', str(escrita), '-screen', '0', '1600x1000x24',
                                          '-nolisten', 'tcp', '-noreset'], pass_fds=(escrita,),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escrita)
        with os.fdopen(leitura) as f:
            numero = f.readline().strip()
        if not numero:
            self.fechar()
            raise RuntimeError('Xvfb did not start')
        self.nome = ':' + numero

    def fechar(self):
        if self.servidor:
            self.servidor.terminate()
            self.servidor.wait(timeout=10)
            self.servidor = None


def janelas(tela, nome):
    """The ids of the visible windows whose title matches the regular expression `nome`."""
    r = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', nome], env=dict(os.environ, DISPLAY=tela),
                       capture_output=True, text=True, timeout=10)
    return r.stdout.split()


def abrir_dwg(programa, arquivo, tela, pasta):
    casa = tempfile.mkdtemp(dir=pasta)
    configuracao = os.path.join(casa, 'config', 'LibreCAD')
    os.makedirs(configuracao)
    with open(os.path.join(configuracao, 'LibreCAD.conf'), 'w') as f:
        f.write('[Startup]\nFirstLoad=0\n\n[Defaults]\nUnit=Millimeter\n\n'
                '[Appearance]\nLanguage=en\nLanguageCmd=en\n')
    ambiente = dict(os.environ, DISPLAY=tela, HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, 'config'),
                    XDG_DATA_HOME=os.path.join(casa, 'data'), XDG_CACHE_HOME=os.path.join(casa, 'cache'),
                    XDG_RUNTIME_DIR=casa)
    ambiente.pop('QT_QPA_PLATFORM', None)
    titulo = 'LibreCAD - \\[' + os.path.basename(arquivo).replace('.', '\\.') + '\\]'
    processo = subprocess.Popen([programa, os.path.abspath(arquivo)], env=ambiente, cwd=casa,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    aberto, fim = False, time.monotonic() + ESPERA_DWG
    try:
        while time.monotonic() < fim and processo.poll() is None:
            for aviso in janelas(tela, '^Information$'):
                subprocess.run(['xdotool', 'key', '--window', aviso, 'Return'], env=dict(os.environ, DISPLAY=tela),
                               capture_output=True, timeout=10)
            if janelas(tela, titulo):
                aberto = True
                break
            time.sleep(0.5)
    finally:
        processo.terminate()
        try:
            saida = processo.communicate(timeout=10)[0]
        except subprocess.TimeoutExpired:
            processo.kill()
            saida = processo.communicate()[0]
    print('%s -> %s' % (arquivo, 'opened' if aberto else 'NOT OPENED'))
    if not aberto:
        print(saida.decode(errors='replace'))
    return aberto


def main():
    programa = shutil.which('librecad')
    if not programa:
        print('librecad not installed')
        return 77
    arquivos = sys.argv[1:]
    dwgs = [a for a in arquivos if a.lower().endswith('.dwg')]
    if dwgs and not (shutil.which('xdotool') and (os.environ.get('TRELVANTO_TEST_DISPLAY') or shutil.which('Xvfb'))):
        print('xdotool or Xvfb not installed')
        return 77
    falhas = 0
    with tempfile.TemporaryDirectory() as pasta:
        for arquivo in arquivos:
            if not os.path.exists(arquivo):
                print('%s -> MISSING' % arquivo)
                falhas += 1
        presentes = [a for a in arquivos if os.path.exists(a)]
        for arquivo in presentes:
            if arquivo not in dwgs:
                falhas += not imprimir_dxf(programa, arquivo, pasta)
        if any(a in dwgs for a in presentes):
            tela = Tela()
            try:
                for arquivo in presentes:
                    if arquivo in dwgs:
                        falhas += not abrir_dwg(programa, arquivo, tela.nome, pasta)
            finally:
                tela.fechar()
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
