#!/usr/bin/env python3
"""Adds the section form's language keys to resources/Default.lng (Portuguese) and
resources/Language/English.lng. Both files are Windows-1252 with CR LF lines; a key that is
already present in its section keeps its text. Run from the repository root."""
import sys

# section -> [(key, portuguese, english)]
CHAVES = {
    "Forms": [
        ("016", "Seção transversal", "Cross-section"),
        ("026", "Forma da seção", "Section shape"),
        ("028", "Dimensões (cm)", "Dimensions (cm)"),
        ("030", "Propriedades", "Properties"),
        ("040", "Dados gerais", "General data"),
        ("042", "Seção", "Section"),
        ("044", "Esforços e relatório", "Forces and report"),
        ("046", "Seção armada", "Reinforced section"),
        ("048", "Tipo de peça", "Kind of piece"),
        ("050", "Materiais e barras", "Materials and bars"),
        ("052", "Coeficientes de ponderação", "Partial factors"),
        ("054", "Aço e cobrimento", "Steel and cover"),
        ("056", "Arranjo das barras", "Bar arrangement"),
        ("058", "Esforços característicos", "Characteristic forces"),
        ("060", "Relatório de cálculo", "Calculation report"),
    ],
    "ToolTipText": [
        ("020", "Cabeçalho, materiais e barras", "Header, materials and bars"),
        ("022", "Forma e dimensões da seção", "Shape and dimensions of the section"),
        ("024", "Esforços, arranjo das barras e relatório", "Forces, bar arrangement and report"),
        ("026", "Desenho da seção com as barras", "Drawing of the section with its bars"),
        ("028", "Ajuda sobre os esforços e o dimensionamento", "Help on the forces and the design"),
        ("030", "Ajuda sobre o arranjo e as camadas de barras", "Help on the bar arrangement and layers"),
        ("036", "Clique para obter ajuda", "Click for help"),
        ("038", "Clique para obter ajuda", "Click for help"),
    ],
    "Labels": [
        ("043", "Nome do cliente", "Client name"),
        ("044", "Nome do projeto", "Project name"),
        ("045", "Nome do autor", "Author name"),
        ("046", "Nome da peça", "Piece name"),
        ("047", "Data de cálculo", "Design date"),
        ("048", "Res. do concreto (fck)", "Concrete strength (fck)"),
        ("050", "Aço empregado", "Steel used"),
        ("052", "Bitolas disponíveis (escolha até duas)", "Available diameters (choose up to two)"),
        ("054", "Armadura Transversal Estribo Empregado", "Stirrup diameter"),
        ("056", "Sequência desejada", "Chosen order"),
        ("058", "Majoração dos esforços", "Factor on the actions"),
        ("060", "Minoração da resistência concreto", "Factor on the concrete strength"),
        ("062", "Minoração da resistência do aço", "Factor on the steel strength"),
        ("066", "Módulo de Elasticidade do Aço (Es)", "Elastic modulus of the steel (Es)"),
        ("068", "Cobrimento concreto", "Concrete cover"),
        ("070", "Cabeçalho", "Header"),
        ("080", "Área", "Area"),
        ("082", "Momento de inércia", "Second moment of area"),
        ("084", "Centro de gravidade (x:y)", "Centroid (x:y)"),
        ("086", "Peso próprio", "Self weight"),
        ("090", "Momento/013fletor", "Bending/013moment"),
        ("092", "Força/013cortante", "Shear/013force"),
        ("094", "Força/013normal", "Normal/013force"),
        ("096", "Número de barras", "Number of bars"),
        ("098", "Número de camadas", "Number of layers"),
        ("099", "Barras na primeira camada", "Bars in the first layer"),
        ("100", "Barras na última camada", "Bars in the last layer"),
        ("102", "Barras nas demais camadas", "Bars in each other layer"),
        ("104", "Total de barras", "Total bars"),
        ("106", "Viga", "Beam"),
        ("108", "Pilar", "Column"),
        ("110", "Uma borda", "One face"),
        ("112", "Borda dupla", "Both faces"),
        ("114", "Armadura distribuída", "Distributed bars"),
        ("116", "Dimensionamento de seções", "Section design"),
        ("118", "Porta-Estribo", "Stirrup holder"),
        ("170", "Escolha no máximo duas bitolas.", "Choose at most two diameters."),
        ("172", "Bitolas", "Diameters"),
    ],
    "Buttons": [
        ("014", "Valores de referência", "Reference values"),
        ("016", "Calcular geometria", "Compute geometry"),
        ("018", "Primeiro registro", "First record"),
        ("020", "Registro anterior", "Previous record"),
        ("022", "Próximo registro", "Next record"),
        ("024", "Último registro", "Last record"),
        ("026", "Dimensionar", "Design"),
        ("028", "Imprimir", "Print"),
        ("034", "Gravar PDF", "Save PDF"),
    ],
    "Sections": [
        ("000", "Retangular", "Rectangular"),
        ("002", "Caixão", "Box"),
        ("004", "Seção H", "H-section"),
        ("006", "Seção I", "I-section"),
        ("008", "Retangular com trapézio", "Rectangular with trapezoid"),
        ("010", "Trapezoidal dupla com retângulo", "Double trapezoidal with rectangle"),
        ("012", "I com mísulas", "I with haunches"),
        ("014", "I com mísulas e mesas desiguais", "I with haunches and unequal flanges"),
        ("016", "Trapezoidal", "Trapezoidal"),
        ("018", "Calha", "Trough"),
        ("020", "Calha invertida", "Inverted trough"),
        ("022", "Circular ou anelar", "Circle or ring"),
    ],
    "Messages": [
        ("000", "Informe esta dimensão da seção.", "Enter this dimension of the section."),
        ("002", "Dimensão da seção", "Section dimension"),
        ("004", "As paredes se cruzam: aumente a abertura b3 ou reduza a largura b2.",
         "The walls cross each other: widen the opening b3 or narrow the walls b2."),
        ("008", "As pernas se cruzam: aumente o vão b2 ou reduza a largura b1.",
         "The legs cross each other: widen the gap b2 or narrow the legs b1."),
        ("010", "Informe ao menos uma das alturas h2 ou h3.", "Enter at least one of the heights h2 and h3."),
        ("011", "Informe ao menos uma das larguras b1 ou b2.", "Enter at least one of the widths b1 and b2."),
        ("012", "As paredes são largas demais:/013duas vezes b2 deve ser menor que b1.",
         "The walls are too wide:/013twice b2 must be less than b1."),
        ("014", "As lajes são espessas demais:/013h2 + h3 deve ser menor que h1.",
         "The slabs are too thick:/013h2 + h3 must be less than h1."),
        ("016", "A taxa de armadura é de %v./013Deseja continuar mesmo assim?",
         "The reinforcement ratio is %v./013Do you want to go on all the same?"),
        ("018", "Taxa de armadura elevada", "High reinforcement ratio"),
        ("020", "A verificação ao esforço cortante falhou (biela comprimida)./013Altere a seção ou os materiais.",
         "The shear check failed (compressed strut)./013Change the section or the materials."),
        ("022", "Esforço cortante", "Shear"),
        ("028", "Calcule primeiro a geometria da seção.", "Compute the geometry of the section first."),
        ("030", "Geometria da seção", "Section geometry"),
        ("032", "Não há relatório para este cálculo. Dimensione a seção primeiro.",
         "There is no report for this design. Design the section first."),
        ("034", "Relatório", "Report"),
        ("040", "Informe ao menos 2 barras para a seção circular.", "Enter at least 2 bars for the circular section."),
        ("042", "Seção circular", "Circular section"),
        ("044", "Informe o número de camadas.", "Enter the number of layers."),
        ("046", "Camadas", "Layers"),
        ("048", "Informe o número de barras da primeira camada.", "Enter the number of bars of the first layer."),
        ("050", "Barras da primeira camada", "Bars of the first layer"),
        ("052", "O número de barras desta camada deve ser par.", "The number of bars of this layer must be even."),
        ("053", "O número de barras das camadas intermediárias deve ser par.",
         "The number of bars of the middle layers must be even."),
        ("054", "Seção caixão", "Box section"),
        ("056", "Há barras sobrepostas ou sem espaço na seção./013Verifique o desenho da seção armada.",
         "Some bars overlap or have no room in the section./013Check the drawing of the reinforced section."),
        ("058", "Espaçamento das barras", "Bar spacing"),
        ("060", "Informe ao menos uma das alturas h1 ou h3.", "Enter at least one of the heights h1 and h3."),
        ("064", "Seção H", "H-section"),
        ("066", "Calha invertida", "Inverted trough"),
        ("068", "Não há solução para esta seção com estes esforços./013Aumente a seção ou mude o arranjo das barras.",
         "This section has no solution for these forces./013Enlarge the section or change the bar arrangement."),
        ("070", "Dimensionamento", "Design"),
        ("072", "A taxa de armadura de %v passa do máximo de 6%./013Altere a seção ou os materiais.",
         "The reinforcement ratio of %v exceeds the maximum of 6%./013Change the section or the materials."),
        ("074", "Taxa de armadura excessiva", "Reinforcement ratio too high"),
        ("168", "O relatório foi gravado./013Deseja abri-lo agora?", "The report has been saved./013Do you want to open it now?"),
        ("170", "Gravar relatório", "Save report"),
        ("700", "Informe a resistência do concreto (fck) maior que zero.", "Enter a concrete strength (fck) above zero."),
        ("702", "Resistência do concreto", "Concrete strength"),
        ("704", "Informe a resistência do aço (fyk) maior que zero.", "Enter a steel strength (fyk) above zero."),
        ("706", "Resistência do aço", "Steel strength"),
        ("708", "Os coeficientes de ponderação devem ser maiores que zero.", "The partial factors must be above zero."),
        ("710", "Coeficientes de ponderação", "Partial factors"),
        ("712", "Informe o módulo de elasticidade do aço maior que zero.", "Enter a steel modulus above zero."),
        ("714", "Módulo de elasticidade", "Elastic modulus"),
        ("716", "O cobrimento deve ser maior que zero/013e menor que a metade da altura da seção (%v cm).",
         "The cover must be above zero/013and less than half the section height (%v cm)."),
        ("718", "Cobrimento", "Cover"),
        ("720", "Escolha o diâmetro do estribo da viga.", "Choose the stirrup diameter of the beam."),
        ("722", "Estribo", "Stirrup"),
        ("724", "O diâmetro interno b2 deve ser menor que o diâmetro externo b1.",
         "The inner diameter b2 must be less than the outer diameter b1."),
        ("726", "Seção circular", "Circular section"),
        ("730", "As dimensões informadas não formam uma seção de área positiva.",
         "The dimensions entered do not make a section with a positive area."),
        ("732", "Geometria da seção", "Section geometry"),
        ("736", "Calha", "Trough"),
        ("738", "Sem a altura h2 a parede direita da calha não recebe barras:/013informe h2 ou use uma única camada.",
         "Without the height h2 the right wall of the trough takes no bars:/013enter h2 or use a single layer."),
        ("740", "Uma camada intermediária fica acima da parede direita da calha:/013reduza o número de camadas.",
         "A middle layer lies above the right wall of the trough:/013use fewer layers."),
        ("742", "O número de camadas deve ser no máximo %v.", "The number of layers must be %v at most."),
        ("744", "Arranjo das barras", "Bar arrangement"),
        ("746", "O total de barras deve ser no máximo %v.", "The total of bars must be %v at most."),
        ("750", "Os dados mudaram depois do cálculo e o relatório não corresponde mais a eles./013Dimensione a seção novamente para imprimir ou gravar o relatório.",
         "The data changed after the design and the report no longer matches them./013Design the section again to print or save the report."),
        ("752", "Relatório desatualizado", "Report out of date"),
        ("754", "Não foi possível gravar o arquivo %v:/013%x", "The file %v could not be written:/013%x"),
        ("756", "Gravar relatório", "Save report"),
        ("758", "A seção não pode ser dimensionada com estes dados:/013%v", "The section cannot be designed with these data:/013%v"),
        ("760", "Dimensionamento", "Design"),
        ("762", "A bitola de %v mm não consta da tabela de ferros./013Escolha uma bitola da tabela.",
         "The diameter of %v mm is not in the bar table./013Choose a diameter from the table."),
        ("764", "Bitolas", "Bar diameters"),
        ("790", "Preencha a caixa \"%v\" da armadura distribuída:/013o dimensionamento usa o número que a caixa mostra.",
         "Fill in the box \"%v\" of the distributed bars:/013the design uses the number the box shows."),
        ("792", "Armadura distribuída", "Distributed bars"),
        ("794", "A dimensão %v deve estar entre 1 cm e 100 m (10000 cm).",
         "The dimension %v must lie between 1 cm and 100 m (10000 cm)."),
        ("796", "Dimensão da seção", "Section dimension"),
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
        # New keys go after the last key line of the section (before its trailing blank lines).
        pos = fim
        while pos - 1 > ini and linhas[pos - 1].strip() == "":
            pos -= 1
        linhas[pos:pos] = novas
    open(caminho, "wb").write("\r\n".join(linhas).encode("cp1252"))


if __name__ == "__main__":
    acrescentar("resources/Default.lng", "pt")
    acrescentar("resources/Language/English.lng", "en")
    sys.exit(0)
