#!/usr/bin/python3
"""Test-only FTP peers for the update check, on 127.0.0.1 and a free port.

  servidor_ftp.py ftp RAIZ [USUARIO SENHA]   a real FTP server (pyftpdlib) serving RAIZ read-only,
                                             to anonymous users, or only to the named account
  servidor_ftp.py mudo                       accepts connections and never says a word

The port is printed on the first line of standard output. The server ends when its standard
input closes (the test ended or died) or after two minutes, whichever comes first.
"""
import socket
import sys
import threading
import time

LIMITE_S = 120


def vigiar_entrada(parar):
    try:
        sys.stdin.read()
    except Exception:
        pass
    parar()


def mudo():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(8)
    print(s.getsockname()[1], flush=True)
    abertas = []
    fim = threading.Event()
    threading.Thread(target=vigiar_entrada, args=(fim.set,), daemon=True).start()
    s.settimeout(0.2)
    inicio = time.monotonic()
    while not fim.is_set() and time.monotonic() - inicio < LIMITE_S:
        try:
            c, _ = s.accept()
            abertas.append(c)  # held open, silent
        except socket.timeout:
            pass
    for c in abertas:
        c.close()
    s.close()


def ftp(raiz, usuario=None, senha=None):
    import logging
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.disable(logging.CRITICAL)
    autorizador = DummyAuthorizer()
    if usuario:
        autorizador.add_user(usuario, senha, raiz, perm="elr")
    else:
        autorizador.add_anonymous(raiz, perm="elr")
    FTPHandler.authorizer = autorizador
    FTPHandler.banner = "servidor de teste"
    servidor = FTPServer(("127.0.0.1", 0), FTPHandler)
    print(servidor.socket.getsockname()[1], flush=True)
    threading.Thread(target=vigiar_entrada, args=(servidor.close_all,), daemon=True).start()
    threading.Timer(LIMITE_S, servidor.close_all).start()
    try:
        servidor.serve_forever(timeout=0.2, blocking=True, handle_exit=True)
    except Exception:
        pass


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "mudo":
        mudo()
    elif len(sys.argv) in (3, 5) and sys.argv[1] == "ftp":
        ftp(*sys.argv[2:])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)
