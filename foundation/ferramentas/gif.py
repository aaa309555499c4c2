"""Writes a picture as a GIF (palette of at most 256 colours, LZW-coded), for the scripts that draw
the program's sprite sheets. A picture is any object with `w`, `h` and `px` (rows of (r, g, b)).
Pure Python."""


def gravar_gif(img, caminho):
    cores, indice, dados = [], {}, []
    for linha in img.px:
        for p in linha:
            if p not in indice:
                indice[p] = len(cores)
                cores.append(p)
            dados.append(indice[p])
    assert len(cores) <= 256, len(cores)
    bits = max(2, (len(cores) - 1).bit_length())
    while len(cores) < (1 << bits):
        cores.append((0, 0, 0))
    saida = bytearray(b"GIF89a")
    saida += img.w.to_bytes(2, "little") + img.h.to_bytes(2, "little")
    saida += bytes([0x80 | (bits - 1), 0, 0])
    for r, g, b in cores:
        saida += bytes([r, g, b])
    saida += b"," + (0).to_bytes(2, "little") * 2 + img.w.to_bytes(2, "little") + img.h.to_bytes(2, "little") + b"\x00"
    saida += bytes([bits])
    codigo = lzw(dados, bits)
    for i in range(0, len(codigo), 255):
        bloco = codigo[i:i + 255]
        saida += bytes([len(bloco)]) + bloco
    saida += b"\x00;"
    open(caminho, "wb").write(saida)


def lzw(dados, bits_min):
    limpar = 1 << bits_min
    fim = limpar + 1
    saida = bytearray()
    acc = nacc = 0

    def emitir(cod, tam):
        nonlocal acc, nacc
        acc |= cod << nacc
        nacc += tam
        while nacc >= 8:
            saida.append(acc & 0xFF)
            acc >>= 8
            nacc -= 8

    def novo():
        return {(i,): i for i in range(limpar)}

    dic, proximo, tam = novo(), fim + 1, bits_min + 1
    emitir(limpar, tam)
    atual = ()
    for s in dados:
        cand = atual + (s,)
        if cand in dic:
            atual = cand
            continue
        emitir(dic[atual], tam)
        if proximo < 4096:
            dic[cand] = proximo
            proximo += 1
            if proximo > (1 << tam) and tam < 12:
                tam += 1
        else:
            emitir(limpar, tam)
            dic, proximo, tam = novo(), fim + 1, bits_min + 1
        atual = (s,)
    if atual:
        emitir(dic[atual], tam)
    emitir(fim, tam)
    if nacc:
        saida.append(acc & 0xFF)
    return bytes(saida)
