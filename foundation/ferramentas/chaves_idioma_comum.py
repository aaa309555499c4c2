"""Adds language keys to the two language files, each at the end of its section.

Each module's own `chaves_idioma.py` lists its keys (section -> [(key, Portuguese, English)])
and calls `acrescentar_nos_dois(CHAVES)` from the project root. A key already present is left
as it stands; a missing section is created at the end of the file. The files stay Windows-1252
with CR LF line ends.
"""


def acrescentar(caminho, idioma, chaves_por_secao):
    dados = open(caminho, "rb").read().decode("cp1252")
    linhas = dados.split("\r\n")
    for secao, chaves in chaves_por_secao.items():
        cab = "[" + secao + "]"
        if cab not in linhas:
            if linhas and linhas[-1] == "":
                linhas.pop()
            linhas += ["", cab, ""]
        ini = linhas.index(cab)
        fim = ini + 1
        while fim < len(linhas) and not linhas[fim].startswith("["):
            fim += 1
        presentes = {l.split("=", 1)[0].strip() for l in linhas[ini + 1:fim] if "=" in l}
        novas = [k + "=" + (pt if idioma == "pt" else en) for k, pt, en in chaves if k not in presentes]
        # New keys go after the last key line of the section (before its trailing blank lines).
        pos = fim
        while pos - 1 > ini and linhas[pos - 1].strip() == "":
            pos -= 1
        linhas[pos:pos] = novas
    open(caminho, "wb").write("\r\n".join(linhas).encode("cp1252"))


def acrescentar_nos_dois(chaves_por_secao):
    acrescentar("resources/Default.lng", "pt", chaves_por_secao)
    acrescentar("resources/Language/English.lng", "en", chaves_por_secao)
