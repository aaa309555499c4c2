#!/usr/bin/env python3
"""Adds the beam editor's language keys to resources/Default.lng (Portuguese) and
resources/Language/English.lng. Both files are Windows-1252 with CR LF lines; a key that is
already present in its section keeps its text, and new keys go at the end of their section.
Run from the repository root."""
import os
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
        ("020", "Apoio esq. da viga cm.", "Beam end, left side cm"),
        ("022", "Apoio dir. da viga cm.", "Beam end, right side cm"),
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
        ("036", "Vigas da obra", "Beams of the work"),
        ("038", "Nome", "Name"),
        ("040", "Quantidade", "Quantity"),
        ("042", "Comprimento (cm)", "Length (cm)"),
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
        ("036", "O comprimento %v cm está fora dos limites./013O vão da viga deve estar entre 40 e 3000 cm.",
         "The length %v cm is out of range./013The span must lie between 40 and 3000 cm."),
        ("037", "Informe o comprimento da viga.", "Enter the length of the beam."),
        ("038", "Comprimento da viga", "Beam length"),
        ("090", "Informe a quantidade de vigas iguais.", "Enter the number of identical beams."),
        ("091", "Quantidade de vigas", "Number of beams"),
        ("092", "Informe o nome da viga.", "Enter the name of the beam."),
        ("093", "Já existe uma viga com este nome nesta obra./013Escolha outro nome.",
         "This work already has a beam of this name./013Choose another name."),
        ("094", "Nome da viga", "Beam name"),
        ("095", "Deseja excluir a viga %v?/013A exclusão não pode ser desfeita.",
         "Delete the beam %v?/013The deletion cannot be undone."),
        ("096", "Excluir viga", "Delete beam"),
        ("112", "Escolha a obra e a viga na lista e dê um duplo clique na viga para editá-la.",
         "Choose the work and the beam in the list and double-click the beam to edit it."),
        ("114", "Obras e vigas", "Works and beams"),
        ("136", "Deseja excluir esta obra e todas as suas vigas?/013A exclusão não pode ser desfeita.",
         "Delete this work and all its beams?/013The deletion cannot be undone."),
        ("138", "Excluir obra", "Delete work"),
        ("412", "A quantidade deve estar entre 1 e 32767.", "The quantity must lie between 1 and 32767."),
        # A damaged beam row, loads outside the span, input ranges and the engine's refusals
        # in the user's words, printing.
        ("600", "danificada", "damaged"),
        ("601", "A viga %v está danificada no banco de dados: o nome, a quantidade ou o comprimento não pôde ser "
                "lido ou está fora dos limites./013Use Alterar viga para corrigir estes três valores, ou Excluir "
                "viga para apagá-la.",
         "The beam %v is damaged in the database: its name, quantity or length cannot be read or lies out of "
         "range./013Use Alter beam to correct these three values, or Delete beam to remove it."),
        ("602", "Viga danificada", "Damaged beam"),
        ("603", "(sem nome)", "(no name)"),
        ("610", "A carga concentrada medida da extremidade esquerda está a %v cm dela, além do vão de %x cm./013"
                "Reduza a distância da carga ou aumente o comprimento da viga.",
         "The point load measured from the left end stands %v cm from it, beyond the span of %x cm./013"
         "Reduce the load's distance or lengthen the beam."),
        ("611", "A carga concentrada medida da extremidade direita está a %v cm dela, além do vão de %x cm./013"
                "Reduza a distância da carga ou aumente o comprimento da viga.",
         "The point load measured from the right end stands %v cm from it, beyond the span of %x cm./013"
         "Reduce the load's distance or lengthen the beam."),
        ("612", "Carga fora do vão", "Load outside the span"),
        ("613", "A carga concentrada do modelo a %v cm da extremidade esquerda fica além do vão de %x cm desta "
                "viga e não foi copiada para ela.",
         "The template's point load %v cm from the left end lies beyond this beam's span of %x cm and was "
         "not copied to it."),
        ("614", "A carga concentrada do modelo a %v cm da extremidade direita fica além do vão de %x cm desta "
                "viga e não foi copiada para ela.",
         "The template's point load %v cm from the right end lies beyond this beam's span of %x cm and was "
         "not copied to it."),
        ("615", "Nova viga", "New beam"),
        ("620", "O valor de \"%v\" está fora da faixa que o cálculo aceita.",
         "The value of \"%v\" lies outside the range the design accepts."),
        ("630", "O vão da viga deve estar entre %v e %x cm.", "The span must lie between %v and %x cm."),
        ("631", "Uma carga, o peso próprio ou um engaste da viga está fora da faixa que o cálculo aceita.",
         "A load, the self weight or an end fixity lies outside the range the analysis accepts."),
        ("632", "Uma carga concentrada está fora do vão da viga.", "A point load lies outside the span."),
        ("633", "Cálculo da viga", "Beam analysis"),
        ("634", "Os esforços da viga não foram calculados: confira o vão, as cargas e os engastes.",
         "The beam's forces were not computed: check the span, the loads and the fixities."),
        ("635", "A seção da viga não pode ser dimensionada./013Confira a forma e as dimensões da seção (de 1 cm a "
                "100 m) e o cobrimento, que deve ser menor que a metade da altura.",
         "The beam's section cannot be designed./013Check the shape and its dimensions (1 cm to 100 m) and the "
         "cover, which must be less than half the height."),
        ("636", "Os materiais da viga estão fora da faixa que o cálculo aceita./013Confira fck, fyk, os "
                "coeficientes de ponderação, o módulo Es e o cobrimento.",
         "The beam's materials lie outside the range the design accepts./013Check fck, fyk, the partial "
         "factors, the modulus Es and the cover."),
        ("637", "A bitola de %v mm do ferro principal não consta da tabela de ferros./013Escolha uma bitola da "
                "tabela na página dos materiais, ou inclua-a na tabela de ferros.",
         "The %v mm diameter of the main bars is not in the bar table./013Choose a diameter of the table on "
         "the materials page, or add it to the bar table."),
        ("638", "A bitola de %v mm dos estribos não consta da tabela de ferros./013Escolha uma bitola da tabela "
                "na página dos materiais, ou inclua-a na tabela de ferros.",
         "The %v mm diameter of the stirrups is not in the bar table./013Choose a diameter of the table on the "
         "materials page, or add it to the bar table."),
        ("639", "A viga precisaria de mais barras do que o programa consegue contar./013Revise as cargas e a seção.",
         "The beam would need more bars than the program can count./013Review the loads and the section."),
        ("640", "Os arquivos do cálculo (Tabela.dad e Armadura.dad) na pasta Dados não puderam ser apagados, "
                "gravados ou lidos./013Confira se a pasta existe e aceita gravação.",
         "The design files (Tabela.dad and Armadura.dad) in the Dados folder could not be deleted, written "
         "or read./013Check that the folder exists and can be written to."),
        ("641", "Uma medida dos consoles ou dos apoios da viga está fora da faixa de 1 cm a 100 m.",
         "A measure of the corbels or of the beam ends lies outside 1 cm to 100 m."),
        ("642", "O cálculo resultou em um valor que não é um número finito./013Confira as cargas, a seção e os "
                "materiais.",
         "The design gave a value that is not a finite number./013Check the loads, the section and the "
         "materials."),
        ("643", "As cargas pedem mais aço do que cabe na seção da viga./013Aumente a seção ou reduza as cargas.",
         "The loads need more steel than the beam's section can hold./013Enlarge the section or reduce the "
         "loads."),
        ("644", "O cálculo recusou os dados da viga./013Confira as páginas da viga, dos consoles, da seção e dos "
                "materiais.",
         "The design refused the beam's data./013Check the beam, corbels, section and materials pages."),
        ("645", "Dimensionamento da viga", "Beam design"),
        ("650", "A impressão não pôde ser feita:/013%v", "Printing failed:/013%v"),
        ("651", "Imprimir", "Print"),
        ("652", "o arquivo %v não pôde ser gravado", "the file %v could not be written"),
        ("653", "a impressora %v não está disponível", "the printer %v is not available"),
        ("654", "a impressora %v recusou o trabalho", "the printer %v refused the job"),
        ("655", "não há impressora disponível; escolha imprimir em arquivo (PDF) no diálogo de impressão",
         "no printer is available; choose printing to a file (PDF) in the print dialog"),
        ("656", "A carga %v da viga é de um tipo que o cálculo não conhece (lajes, parede e cargas concentradas)./013Corrija ou exclua essa carga.",
         "Load %v of the beam is of a kind the design does not know (slabs, wall and point loads)./013Correct or delete that load."),
        ("657", "A viga tem mais de uma carga concentrada ativa medida do mesmo lado (carga %v)./013O cálculo toma uma carga concentrada medida da esquerda e uma medida da direita.",
         "The beam has more than one active point load measured from the same end (load %v)./013The design takes one point load measured from the left and one from the right."),
        ("658", "A bitola de %v mm dos porta-estribos não consta da tabela de ferros./013Escolha uma bitola da tabela na página dos materiais, ou inclua-a na tabela de ferros.",
         "The %v mm diameter of the hanger bars is not in the bar table./013Choose a diameter from the table on the materials page, or add it to the bar table."),
        ("659", "A bitola de %v mm da segunda barra principal não consta da tabela de ferros./013Escolha uma bitola da tabela na página dos materiais, ou inclua-a na tabela de ferros.",
         "The %v mm diameter of the second main bar is not in the bar table./013Choose a diameter from the table on the materials page, or add it to the bar table."),
        ("660", "A bitola de %v mm de uma barra dos consolos ou dos apoios não pode ser negativa./013Escolha outra bitola na página dos materiais.",
         "A corbel or beam-end bar cannot have a negative diameter (%v mm)./013Choose another diameter on the materials page."),
    ],
}



if __name__ == "__main__":
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "foundation", "ferramentas"))
    from chaves_idioma_comum import acrescentar_nos_dois

    acrescentar_nos_dois(CHAVES)
    sys.exit(0)
