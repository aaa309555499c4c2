#!/usr/bin/env python3
"""Adds the beam editor's language keys to resources/Default.lng (Portuguese) and
resources/Language/English.lng. Both files are Windows-1252 with CR LF lines; a key that is
already present in its section keeps its text, and new keys go at the end of their section.
Run from the repository root."""
import sys

# section -> [(key, portuguese, english)]
CHAVES = {
    "Forms": [
        ("000", "Obras e vigas", "Works and beams"),
        ("001", "Viga e cargas", "Beam and loads"),
        ("002", "Consoles e apoios", "Corbels and beam ends"),
        ("003", "Seção", "Section"),
        ("005", "Esforços", "Forces"),
        ("006", "Materiais", "Materials"),
        ("008", "Dados do cliente - obra", "Client data - work"),
        ("010", "Vigas da obra", "Beams of the work"),
        ("012", "Carregamento da viga (não incluir peso próprio)", "Loads on the beam (self weight not included)"),
        ("014", "Dimensões do console esquerdo e direito", "Dimensions of the left and right corbels"),
        ("018", "Console esquerdo cm.", "Left corbel cm"),
        ("020", "Apoio viga lado esquerdo cm.", "Beam end, left side cm"),
        ("022", "Apoio viga lado direito cm.", "Beam end, right side cm"),
        ("024", "Console direito cm.", "Right corbel cm"),
        ("062", "Dados do concreto, aço e coeficientes", "Concrete, steel and factors"),
        ("064", "Folga viga-pilares e espessura de apoio", "Beam-column gap and bearing length"),
        ("066", "Folga total", "Total gap"),
        ("068", "Apoio viga", "Beam bearing"),
        ("070", "Tipo de ligação consolo-pilar", "Corbel-to-column joint"),
        ("088", "Concreto e armadura viga", "Concrete and beam reinforcement"),
        ("090", "Armadura do consolo", "Corbel reinforcement"),
    ],
    "Labels": [
        ("000", "Nome da viga", "Beam name"),
        ("001", "Quantidade", "Quantity"),
        ("002", "Comprimento", "Span"),
        ("004", "Carga Laje 0", "Slab load 0"),
        ("006", "Carga Laje 1", "Slab load 1"),
        ("008", "Carga Parede", "Wall load"),
        ("010", "Carga Pontual 0", "Point load 0"),
        ("012", "Carga Pontual 1", "Point load 1"),
        ("014", "kN a", "kN at"),
        ("016", "cm. esq. viga", "cm from left end"),
        ("018", "cm. dir. viga", "cm from right end"),
        ("020", "Nome do cliente", "Client name"),
        ("024", "Endereço da obra", "Site address"),
        ("028", "Data de cálculo", "Calculation date"),
        ("030", "Nome da viga", "Beam name"),
        ("032", "Quantidade", "Quantity"),
        ("034", "Comprimento (cm)", "Span (cm)"),
        ("120", "Engaste esquerdo (%)", "Left fixity (%)"),
        ("122", "Engaste direito (%)", "Right fixity (%)"),
        ("130", "Concreto lançado monoliticamente", "Concrete cast monolithically"),
        ("132", "Concreto lançado sobre concreto endurecido face rugosa",
         "Concrete cast against hardened concrete, rough face"),
        ("134", "Concreto lançado sobre concreto endurecido face lisa",
         "Concrete cast against hardened concrete, smooth face"),
        ("140", "Tirante", "Tie"),
        ("142", "Suspensão", "Suspension"),
        ("144", "Costura", "Stitching"),
        ("146", "Vertical", "Vertical"),
    ],
    "Buttons": [
        ("000", "Laje", "Slab"),
        ("002", "Parede", "Wall"),
        ("004", "Carga", "Load"),
        ("006", "Muda Apoio", "Change end"),
        ("008", "Inserir viga", "Insert beam"),
        ("010", "Alterar viga", "Alter beam"),
        ("012", "Excluir viga", "Delete beam"),
        ("030", "Gravar", "Save"),
        ("032", "Cancelar", "Cancel"),
    ],
    "ToolTipText": [
        ("000", "Arraste a carga; duplo clique a leva ao próximo quarto do vão; botão direito a exclui",
         "Drag the load; a double click takes it to the next quarter of the span; right button deletes it"),
        ("002", "Duplo clique ou roda do mouse: muda apoio", "Double click or mouse wheel: changes the end"),
        ("003", "Obras, seus dados e suas vigas", "Works, their data and their beams"),
        ("004", "A viga entre os apoios e suas cargas", "The beam between its ends and its loads"),
        ("006", "Consoles, apoios da viga e folgas", "Corbels, beam ends and gaps"),
        ("008", "Seção transversal da viga", "Cross-section of the beam"),
        ("010", "Diagramas de momentos e cortantes", "Bending moment and shear diagrams"),
        ("023", "Materiais e bitolas", "Materials and bar diameters"),
        ("040", "Clique para obter ajuda", "Click for help"),
        ("042", "Clique para obter ajuda", "Click for help"),
    ],
    "Notas": [
        ("000", "Notas importantes", "Important notes"),
        ("002", "Escolha a obra e a viga na lista; as páginas seguintes mostram a viga, seus apoios, "
                "a seção e os materiais./013As cargas não incluem o peso próprio da viga, que o programa "
                "calcula pela seção.",
         "Choose the work and the beam in the list; the next pages show the beam, its ends, the section "
         "and the materials./013The loads do not include the beam's self weight, which the program "
         "computes from the section."),
    ],
    "Messages": [
        ("120", "A viga não tem carga./013Informe ao menos uma carga na página da viga.",
         "The beam carries no load./013Enter at least one load on the beam page."),
        ("122", "Cargas da viga", "Beam loads"),
        ("124", "Faltam as dimensões de um console ou de um apoio da viga./013Informe-as na página dos consoles.",
         "The dimensions of a corbel or a beam end are missing./013Enter them on the corbels page."),
        ("126", "Consoles e apoios", "Corbels and beam ends"),
        ("128", "A seção não foi calculada./013Informe as dimensões e pressione Validar.",
         "The section has not been computed./013Enter its dimensions and press Validate."),
        ("130", "Seção da viga", "Beam section"),
        ("132", "Faltam dados dos materiais ou das bitolas./013Preencha a página dos materiais.",
         "Materials or bar diameters are missing./013Fill in the materials page."),
        ("134", "Materiais", "Materials"),
        ("140", "Altura da viga", "Beam depth"),
        ("142", "A altura da viga no apoio esquerdo difere da altura no apoio direito./013Corrija as dimensões dos apoios.",
         "The beam depth at the left end differs from the depth at the right end./013Correct the beam-end dimensions."),
        ("144", "A altura da viga nos apoios difere da altura da seção./013Corrija a seção ou os apoios.",
         "The beam depth at its ends differs from the section height./013Correct the section or the beam ends."),
        ("210", "Este arranjo de apoio precisa da dimensão e do console./013Informe-a na página dos consoles.",
         "This end arrangement needs the corbel dimension e./013Enter it on the corbels page."),
        ("212", "Dimensão do console", "Corbel dimension"),
        ("230", "A dimensão c do console deve ser ao menos a largura b do apoio da viga.",
         "The corbel dimension c must be at least the beam-end width b."),
        ("232", "Console e apoio", "Corbel and beam end"),
        ("234", "Largura da viga", "Beam width"),
        ("236", "A largura do apoio da viga difere da largura da seção./013Confira os dados antes de continuar.",
         "The beam-end width differs from the section width./013Check the data before going on."),
        ("770", "Todas as cargas da viga valem zero./013Informe o valor de ao menos uma carga.",
         "Every load on the beam is zero./013Enter the value of at least one load."),
        ("772", "Cargas da viga", "Beam loads"),
        ("774", "A carga concentrada está fora do vão./013Informe uma distância entre 0 e %v cm.",
         "The point load lies outside the span./013Enter a distance between 0 and %v cm."),
        ("776", "Carga concentrada", "Point load"),
        ("778", "Falta escolher uma bitola./013Escolha na lista uma bitola da tabela de ferros.",
         "A bar diameter has not been chosen./013Choose a diameter of the bar table in the list."),
    ],
}


def acrescentar(caminho, idioma):
    dados = open(caminho, "rb").read().decode("cp1252")
    linhas = dados.split("\r\n")
    for secao, chaves in CHAVES.items():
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
        pos = fim
        while pos - 1 > ini and linhas[pos - 1].strip() == "":
            pos -= 1
        linhas[pos:pos] = novas
    open(caminho, "wb").write("\r\n".join(linhas).encode("cp1252"))


if __name__ == "__main__":
    acrescentar("resources/Default.lng", "pt")
    acrescentar("resources/Language/English.lng", "en")
    sys.exit(0)
