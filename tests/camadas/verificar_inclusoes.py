#!/usr/bin/env python3
"""Checks every #include of the program's sources against the allowed edges between folders.

    verificar_inclusoes.py RAIZ            checks the tree at RAIZ; exit 1 on a forbidden include
    verificar_inclusoes.py --autoteste     shows that a forbidden include in a scratch tree fails

Edges (what a folder may include besides itself):
    engine/             the standard library only
    platform/arquivos   the system and the standard library (files replaced durably)
    platform/cad core   no Qt (platform/cad/qt is the Qt side); platform/arquivos
    platform/db         no Qt: SQLite, the system and the standard library; platform/arquivos
    foundation/         platform/, engine/ - never a module, the shell, drawings/ or app/
    drawings/           foundation/, engine/, platform/cad
    shell/              foundation/, platform/ - modules only through what they register
    section/ beam/      the shell's interfaces for modules, drawings/, foundation/, engine/,
                        platform/ - never each other, never the main window
    app/                everything: the only place that names the modules
A source file in a folder that is none of these is refused too: a new folder joins the
layout here, with its edges, before it holds code.
"""
import os
import re
import sys
import tempfile

MODULOS = ("section", "beam")
# What a module may include of the shell: the interfaces and the shared state, never the
# main window or its machinery.
SHELL_PARA_MODULOS = {
    "shell/modulos.h", "shell/estado.h", "shell/dialogo.h", "shell/banco_programa.h",
    "shell/twips.h", "shell/comandos.h",
}
PERMITIDOS = {
    "engine": ("engine/",),
    "platform/arquivos": ("platform/arquivos/",),
    "platform/db": ("platform/db/", "platform/arquivos/"),
    "platform/cad": ("platform/cad/", "platform/arquivos/"),
    "platform/cad/qt": ("platform/cad/", "platform/arquivos/"),
    "foundation": ("foundation/", "platform/", "engine/"),
    "drawings": ("drawings/", "foundation/", "engine/", "platform/cad/"),
    "shell": ("shell/", "foundation/", "platform/"),
    "app": None,  # everything
}
for m in MODULOS:
    PERMITIDOS[m] = (m + "/", "drawings/", "foundation/", "engine/", "platform/")

# The standard library's headers (C++ and the C headers it carries).
PADRAO = set("""
algorithm any array atomic bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare complex concepts condition_variable cstddef cstdint cstdio
cstdlib cstring ctime cwchar cwctype deque exception execution filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator limits list
locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
ratio regex scoped_allocator set shared_mutex source_location span sstream stack stdexcept
stop_token streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
""".split())

INCLUSAO = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def pasta_de(caminho):
    """The folder whose rules a source file follows; "" for a file outside every known folder."""
    partes = caminho.split("/")
    if partes[0] == "platform" and len(partes) > 2:
        pasta = "platform/" + partes[1]
        if partes[1] == "cad" and len(partes) > 3 and partes[2] == "qt":
            return "platform/cad/qt"
        return pasta if pasta in PERMITIDOS else ""
    if partes[0] in PERMITIDOS and len(partes) > 1:
        return partes[0]
    return ""


def violacoes(raiz):
    erros = []
    for pasta_raiz, pastas, arquivos in os.walk(raiz):
        rel_pasta = os.path.relpath(pasta_raiz, raiz).replace(os.sep, "/")
        if rel_pasta.split("/")[0] in ("build", "tests", ".git") or rel_pasta.startswith("build"):
            pastas[:] = []
            continue
        for nome in arquivos:
            if not nome.endswith((".h", ".cpp", ".inc")):
                continue
            rel = (nome if rel_pasta == "." else rel_pasta + "/" + nome)
            pasta = pasta_de(rel)
            if not pasta:
                erros.append(f"{rel}: a source file outside the program's folders")
                continue
            with open(os.path.join(pasta_raiz, nome), encoding="utf-8", errors="replace") as f:
                texto = f.read()
            for n, (tipo, alvo) in enumerate(INCLUSAO.findall(texto)):
                motivo = julgar(pasta, tipo, alvo, rel)
                if motivo:
                    erros.append(f"{rel}: #include {tipo}{alvo}{'>' if tipo == '<' else chr(34)}: {motivo}")
    return erros


def julgar(pasta, tipo, alvo, rel):
    if tipo == "<":
        if pasta == "engine" and alvo not in PADRAO:
            return "the engine uses the standard library only"
        if pasta in ("platform/cad", "platform/db", "platform/arquivos") and alvo.startswith("Q"):
            return "the platform core has no Qt"
        return None
    if "/" not in alvo:
        # A file beside the includer (a generated .moc, a local .inc).
        return None
    permitidos = PERMITIDOS[pasta]
    if permitidos is None:
        return None
    if pasta == "platform/cad" and alvo.startswith("platform/cad/qt/"):
        return "the CAD core never sees its Qt side"
    if pasta in MODULOS and alvo.startswith("shell/"):
        if alvo in SHELL_PARA_MODULOS:
            return None
        return "a module sees the main window only through the shell's interfaces"
    if any(alvo.startswith(p) for p in permitidos):
        return None
    alvo_pasta = alvo.split("/")[0]
    if alvo_pasta in MODULOS:
        return "only app/ names the modules"
    return f"{pasta}/ may not include {alvo_pasta}/"


def autoteste():
    """A scratch tree with one allowed and one forbidden edge of each kind must fail on each."""
    casos = {
        "engine/a.cpp": '#include "engine/b.h"\n#include <QString>\n',
        "engine/b.h": "#include <vector>\n",
        "foundation/c.cpp": '#include "section/direto.h"\n',
        "section/d.cpp": '#include "shell/principal.h"\n#include "shell/modulos.h"\n',
        "beam/e.cpp": '#include "section/direto.h"\n',
        "platform/cad/f.cpp": "#include <QPainter>\n",
        "shell/g.cpp": '#include "beam/tramo.h"\n',
        "app/h.cpp": '#include "beam/tramo.h"\n#include "section/direto.h"\n',
        "detailing/i.cpp": '#include "engine/b.h"\n',
    }
    esperados = {"engine/a.cpp", "foundation/c.cpp", "section/d.cpp", "beam/e.cpp",
                 "platform/cad/f.cpp", "shell/g.cpp", "detailing/i.cpp"}
    with tempfile.TemporaryDirectory() as raiz:
        for rel, texto in casos.items():
            os.makedirs(os.path.join(raiz, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(raiz, rel), "w") as f:
                f.write(texto)
        erros = violacoes(raiz)
    achados = {e.split(":")[0] for e in erros}
    for e in erros:
        print("scratch:", e)
    if achados != esperados or len(erros) != 7:
        print(f"self-test FAILED: expected failures in {sorted(esperados)}, got {sorted(achados)}")
        return 1
    print("self-test ok: every forbidden include of the scratch tree was refused, the allowed ones passed")
    return 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--autoteste":
        return autoteste()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    erros = violacoes(sys.argv[1])
    for e in erros:
        print(e)
    if erros:
        print(f"{len(erros)} forbidden include(s)")
        return 1
    print("every include follows the allowed edges")
    return 0


if __name__ == "__main__":
    sys.exit(main())
