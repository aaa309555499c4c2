#!/usr/bin/env python3
"""Every language key the program's code names is in both language files.

    verificar_chaves_usadas.py ROOT Default.lng English.lng

Walks the program's sources (app, beam, section, shell, drawings, foundation) for the ways the
code names a text: a section and a key given to LerIdioma, TextoDoIdioma, TextoEmbutido or a
file's own L(section, key); a [Messages] key given by number to TextoMensagem, TextoMensagens,
Mensagem, M or msg, or as a failure's text and title (Falha, FalhaNomeada, FalhaBanco); and the keys the sheets
name (Chave... constants, a number given to a sheet's own lookup). A key the code names and a file
lacks shows an empty text in that language (or Portuguese in the English program), so each one
is reported with the file and line that names it.

A caption, label or tooltip key named by two windows is one text in two places: the language file
can only give it the words that fit one of them (the workflow panel's zoom button once said "Click
for help", the beam editor's text under the same key). Such a key is reported unless it is one of
the few that mean the same thing in every window that reads it (COMUNS).
"""
import pathlib
import re
import sys

PASTAS = ["app", "beam", "section", "shell", "drawings", "foundation"]
SECOES = {"language", "forms", "labels", "buttons", "tooltiptext", "sections", "tables", "others", "notas",
          "menu", "internet", "messages"}
ARG = r'(?:QStringLiteral\(|QLatin1String\(|QString::fromLatin1\()?"(\w+)"\)?'
# A section and a key, both literal.
PAR = re.compile(r'\b(?:LerIdioma|TextoDoIdioma|TextoEmbutido|L)\(\s*' + ARG + r'\s*,\s*' + ARG)
# A [Messages] key by number.
MENSAGEM = re.compile(r'\b(?:TextoMensagem|TextoMensagens|Mensagem|M|msg)\(\s*"?(\d{3,4})"?\s*[,)]')
# A validation's or a database failure's text and title (Falha("766", "768", ...)).
FALHA = re.compile(r'\b(?:Falha|falha|FalhaBanco|FalhaNomeada)\(\s*"(\d{3,4})"\s*,\s*"?(\d{3,4})?')
# The sheets' named keys (constexpr int ChaveTitulo = 928; chave = 940;) and the numbers in a
# sheet's own lookup (s.Texto(i == 0 ? 932 : 934)).
CONSTANTE = re.compile(r'\b[Cc]have\w*\s*=\s*(\d{3,4})\b')
LOOKUP = re.compile(r'(\.Texto|\bTextoApoios|\bTextoIdiomaFolha)\(([^()]*)\)')

# Keys that two windows read on purpose, one meaning in both.
COMUNS = {
    ("buttons", "014"),   # "Reference values": both design forms' materials
    ("forms", "016"),     # "Cross-section": both design forms
    ("forms", "134"),     # "Cancel": options and search dialogs
    ("forms", "180"),     # "Section design": module name, title bar and section records
    ("forms", "182"),     # "Beam-corbel": module name, title bar and beam records
    ("internet", "000"),  # the update check's failure, at start-up and from the menu
    ("internet", "030"),  # the update check's title, at start-up and from the menu
    ("labels", "118"),    # "Stirrup holder": both design forms
    ("labels", "170"),    # "Choose at most two diameters.": both design forms
    ("labels", "172"),    # "Diameters": both design forms
}


def janela(caminho):
    """The window a source file belongs to: beam/tramo_viga.cpp and beam/tramo.h are both Tramo's."""
    return f"{caminho.parent.name}/{caminho.stem.split('_')[0]}"


def chaves_do_arquivo(caminho):
    secao, chaves = None, set()
    with open(caminho, encoding="cp1252") as f:
        for linha in f.read().splitlines():
            linha = linha.strip()
            if linha.startswith("["):
                secao = linha.strip("[]").lower()
            elif "=" in linha and not linha.startswith(";"):
                chaves.add((secao, linha.split("=", 1)[0].strip().lower()))
    return chaves


def usadas(raiz, janelas=None):
    achadas = {}
    for pasta in PASTAS:
        for p in sorted((raiz / pasta).rglob("*")):
            if p.suffix not in (".cpp", ".h"):
                continue
            for n, linha in enumerate(p.read_text(encoding="utf-8").splitlines(), 1):
                onde = f"{p.relative_to(raiz)}:{n}"
                for s, k in PAR.findall(linha):
                    if s.lower() in SECOES:
                        achadas.setdefault((s.lower(), k.lower()), onde)
                        if janelas is not None and s.lower() != "messages":
                            janelas.setdefault((s.lower(), k.lower()), {}).setdefault(janela(p), onde)
                falhas = [k for par in FALHA.findall(linha) for k in par if k]
                # The key is the lookup's last argument (a sheet's drawing call .Texto(text, x, y, …,
                # colour) takes more, and its numbers are no keys).
                falhas += [k for f, args in LOOKUP.findall(linha) if f != ".Texto" or "," not in args
                           for k in re.findall(r'\b\d{3,4}\b', args.split(",")[-1])]
                for k in MENSAGEM.findall(linha) + CONSTANTE.findall(linha) + falhas:
                    achadas.setdefault(("messages", f"{int(k):03d}"), onde)
    return achadas


def main():
    raiz = pathlib.Path(sys.argv[1])
    arquivos = sys.argv[2:]
    janelas = {}
    achadas = usadas(raiz, janelas)
    erros = [f"[{s}] {k} is read by {len(q)} windows ({', '.join(sorted(q.values()))}): give each its own key"
             for (s, k), q in sorted(janelas.items()) if len(q) > 1 and (s, k) not in COMUNS]
    for arquivo in arquivos:
        presentes = chaves_do_arquivo(arquivo)
        erros += [f"{onde}: [{s}] {k} is not in {arquivo}" for (s, k), onde in sorted(achadas.items())
                  if (s, k) not in presentes]
    for e in erros:
        print(e)
    # A walk that finds next to nothing has lost the code's forms, not found it clean.
    if len(achadas) < 300:
        erros.append(f"only {len(achadas)} keys found in the code: the patterns no longer match it")
        print(erros[-1])
    print(f"{len(achadas)} keys named in the code, every one in both files" if not erros else f"{len(erros)} problem(s)")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
