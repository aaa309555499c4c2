#!/usr/bin/env python3
"""Adds the [Messages] keys of the program's own messages that are not a module form's: the
sheets' refusals and steel tables (drawings/), the update check's errors (shell/atualizacao),
the drawing export (foundation/desenho/exportar), the help window (foundation/ajuda), the
database start-up (foundation/banco), the error box (foundation/mensagens), the windows' own
captions and tooltips and the beam module's sheet wiring (beam/): keys 1330 to 1447; and the
database layer's descriptions of the errors a user may meet, keyed by the error number (3000 to
3421, given to platform/db by app/main.cpp). Run from the repository root; a key already present
keeps its text."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chaves_idioma_comum import acrescentar_nos_dois  # noqa: E402

# section -> [(key, portuguese, english)]
CHAVES = {
    "Messages": [
        # beam/: the sheets' wiring
        ("1330", "A janela de desenho não pôde ser aberta.", "The drawing window could not be opened."),
        ("1331", "As bitolas gravadas da viga não puderam ser lidas de volta.",
         "The beam's saved bar diameters could not be read back."),
        # drawings/: the beam and supports sheets' refusals
        ("1332", "O arquivo %v não pôde ser lido. Dimensione a viga novamente.",
         "The file %v could not be read. Design the beam again."),
        ("1333", "O arquivo %v está incompleto ou danificado. Dimensione a viga novamente.",
         "The file %v is incomplete or damaged. Design the beam again."),
        ("1334", "Há seções sem espaçamento de estribos (%v). Revise o dimensionamento da viga.",
         "Some sections have no stirrup spacing (%v). Check the beam design."),
        ("1335", "A viga não tem vão, altura ou largura para ser desenhada.",
         "The beam has no span, height or width to draw."),
        ("1336", "Não foi possível gravar o desenho das barras em %v.", "The drawn bars could not be written to %v."),
        ("1337", "A viga não tem altura ou largura, ou um de seus apoios não tem forma conhecida.",
         "The beam has no height or width, or one of its ends has no known shape."),
        ("1338", "%v mais de %x barras de uma mesma marca: confira as áreas da tabela de ferros.",
         "%v more than %x bars of one mark: check the areas in the bar table."),
        ("1339", "O arquivo %v não pôde ser atualizado com as barras desenhadas.",
         "The file %v could not be updated with the drawn bars."),
        # drawings/: why a corbel was not designed
        ("1340", "ligação inválida", "invalid joint"),
        ("1341", "arranjo inválido", "invalid arrangement"),
        ("1342", "altura útil nula", "zero effective depth"),
        ("1343", "largura nula", "zero width"),
        ("1344", "materiais inválidos", "invalid materials"),
        ("1345", "bitola ausente", "missing diameter"),
        ("1346", "reação negativa", "negative reaction"),
        ("1347", "valor não finito", "value not finite"),
        ("1348", "barras demais", "too many bars"),
        # drawings/: the steel tables and the sheets' captions
        ("1350", "Consumo de Aço Longitudinal", "Longitudinal steel consumption"),
        ("1351", "Consumo Aço apoios", "Steel consumption, beam ends"),
        ("1352", "Consumo aço consolos", "Steel consumption, corbels"),
        ("1353", "Bitola", "Diameter"),
        ("1354", "Compr.(m)", "Length (m)"),
        ("1355", "Peso (kg)", "Weight (kg)"),
        ("1356", "Peso total de aço", "Total steel weight"),
        ("1357", "constr.", "constr."),
        ("1358", "Volume de concreto por viga - %v m3", "Concrete volume per beam - %v m3"),
        # shell/atualizacao: the update check
        ("1360", "O servidor de atualizações configurado não é um nome válido.",
         "The configured update server is not a valid name."),
        ("1361", "O endereço do servidor de atualizações não pôde ser montado.",
         "The address of the update server could not be built."),
        ("1362", "O servidor de atualizações não foi encontrado.", "The update server was not found."),
        ("1363", "O servidor de atualizações recusou a conexão.", "The update server refused the connection."),
        ("1364", "O servidor de atualizações não respondeu a tempo.", "The update server did not answer in time."),
        ("1365", "O servidor de atualizações recusou a conta configurada.",
         "The update server refused the configured account."),
        ("1366", "O arquivo de atualizações não está no servidor.", "The update file is not on the server."),
        ("1367", "A transferência do arquivo de atualizações falhou (%v).",
         "The transfer of the update file failed (%v)."),
        ("1368", "Falta o arquivo da senha da conta de atualizações.",
         "The password file of the update account is missing."),
        ("1369", "O arquivo da senha da conta de atualizações pode ser lido por outros usuários e não foi usado; "
                 "deixe-o legível só para o seu dono.",
         "The password file of the update account can be read by other users and was not used; "
         "make it readable by its owner only."),
        ("1370", "O arquivo da senha da conta de atualizações não pôde ser lido.",
         "The password file of the update account could not be read."),
        ("1371", "Falta a pasta Updates do programa.", "The program's Updates folder is missing."),
        ("1372", "A pasta Updates não aceita gravação: %v", "The Updates folder cannot be written: %v"),
        ("1373", "O cliente FTP não pôde ser iniciado.", "The FTP client could not be started."),
        ("1374", "O arquivo de atualizações é grande demais.", "The update file is too large."),
        ("1375", "O arquivo de atualizações não pôde ser gravado.", "The update file could not be written."),
        ("1376", "O arquivo de atualizações não pôde ser gravado: %v", "The update file could not be written: %v"),
        # foundation/desenho/exportar: the drawing export
        ("1380", "Exportar desenho", "Export drawing"),
        ("1381", "não disponível", "not available"),
        ("1382", "formato desconhecido", "unknown format"),
        ("1383", "%v não é gravado por esta versão do programa", "%v is not written by this version of the program"),
        ("1384", "o desenho não existe mais", "the drawing no longer exists"),
        ("1385", "Não há desenho aberto para exportar.", "There is no open drawing to export."),
        ("1386", "O arquivo %v já existe./013Deseja substituí-lo?", "The file %v already exists./013Replace it?"),
        ("1387", "O desenho não foi gravado em %v:/013%x", "The drawing was not written to %v:/013%x"),
        # foundation/ajuda: the help window
        ("1390", "Ajuda do %v", "%v Help"),
        ("1391", "Conteúdo", "Contents"),
        ("1392", "Índice", "Index"),
        ("1393", "Voltar", "Back"),
        ("1394", "Avançar", "Forward"),
        ("1395", "Ajuda não encontrada", "Help not found"),
        ("1396", "O arquivo de ajuda %v não foi encontrado.", "The help file %v was not found."),
        # shell/: the tip of the day and the splash
        ("1397", "Próxima dica", "Next tip"),
        ("1398", "Vigas, consolos e seções de concreto armado", "Reinforced-concrete beams, corbels and sections"),
        # foundation/banco: creating and finding the database (/013 is a line break)
        ("1400", "Existe um Arquivo 'vedad.mdb'!/013Apaga arquivo existente?",
         "A file 'vedad.mdb' exists!/013Delete the existing file?"),
        ("1401", "Apaga Arquivo", "Delete file"),
        ("1402", "Não foi possível criar banco de dados 'Vedad.mdb'.", "The database 'Vedad.mdb' could not be created."),
        ("1403", "Operação mal sucedida", "Operation failed"),
        ("1404", "Banco de Dados 'Vedad.mdb' criado com sucesso!", "Database 'Vedad.mdb' created!"),
        ("1405", "Banco de Dados criado", "Database created"),
        ("1406", "Banco de Dados não encontrado./013Tente recuperar através do backup./013Em último caso, pode-se criar um"
                 "/013banco de dados em branco./013Quer criar um Banco de Dados em Branco?",
         "Database not found./013Try to recover it from the backup./013As a last resort, a blank database"
         "/013can be created./013Create a blank database?"),
        ("1407", "Banco de Dados Inexistente", "Database missing"),
        ("1408", "Tem certeza absoluta que quer criar um novo banco de dados?",
         "Are you quite sure you want to create a new database?"),
        ("1409", "Criar um novo Banco de Dados", "Create a new database"),
        ("1410", "O arquivo vedad.mdb não foi encontrado./013Solicite ajuda de uma pessoa experiente.",
         "The file vedad.mdb was not found./013Ask an experienced person for help."),
        ("1411", "Arquivo não encontrado", "File not found"),
        ("1412", "Arquivo de banco de dados vedad.mdb corrompido/013ou não é .mdb. Solicite ajuda do Adm. de Sistema",
         "The database file vedad.mdb is corrupt/013or not an .mdb file. Ask the system administrator for help"),
        ("1413", "Arquivo corrompido ou com defeitos", "File corrupt or defective"),
        ("1414", "Solicite ajuda do Adm. de Sistema/013Banco de dados não encontrado/013ou com formato .mdb impróprio!",
         "Ask the system administrator for help/013Database not found/013or not a proper .mdb file!"),
        ("1415", "Arquivo não existe ou impróprio", "File missing or improper"),
        # beam/: the bar-diameter changes, the results table, the reinforcement sheet's title
        ("1416", "Houve alteração nas bitolas dos ferros/013Deseja gravar estas alterações?",
         "The bar diameters were changed/013Save these changes?"),
        ("1417", "Alteração nas bitolas", "Bar diameters changed"),
        ("1418", "Planilha", "Table"),
        ("1419", "Detalhamento", "Detailing"),
        ("1420", "Dica anterior", "Previous tip"),
        # drawings/: the force-diagram sheet's captions
        ("1421", "Viga: %v - obra: %x", "Beam: %v - work: %x"),
        ("1422", "Engaste Esquerdo = %v", "Left end fixity = %v"),
        ("1423", "Engaste Direito = %v", "Right end fixity = %v"),
        ("1424", "q = peso viga + distr = %v", "q = beam weight + distr = %v"),
        # the windows' own captions, tooltips and boxes outside the form texts
        ("1430", "Consoles simétricos", "Symmetric corbels"),
        ("1431", "Retorna aos valores padrões", "Back to the default values"),
        ("1432", "Inserindo novo registro", "Inserting a new record"),
        ("1433", "Autor do projeto", "Design author"),
        ("1434", "Sem nome", "Untitled"),
        ("1435", "Tabela de Esforços", "Forces table"),
        ("1436", "Busca de registros por campo", "Search records by field"),
        ("1437", "Versão %v", "Version %v"),
        ("1438", "Versão", "Version"),
        ("1439", "Você sabia?", "Did you know?"),
        ("1440", "Conselhos do dia", "Tips of the day"),
        ("1441", "Esta bitola já existe./013Quer alterar o valor desta bitola?",
         "This diameter already exists./013Change the value of this diameter?"),
        ("1442", "Relatório de Cálculo - Trelvanto", "Calculation report - Trelvanto"),
        # foundation/mensagens: the error box, one line a key
        ("1443", "Erro no Programa %v", "Error in the program %v"),
        ("1444", "Anote os dados abaixo e informe ao desenvolvedor :", "Note the data below and tell the developer:"),
        ("1445", "Rotina em que houve o erro: %v", "Routine where the error happened: %v"),
        ("1446", "Erro número: %v", "Error number: %v"),
        ("1447", "Descrição: %v", "Description: %v"),
        # platform/db: the errors a user may meet, by the layer's error number
        ("3000", "Erro no banco de dados.", "Database error."),
        ("3001", "Argumento inválido.", "Invalid argument."),
        ("3022", "O registro repete uma chave que não pode se repetir.", "The record repeats a key that must be unique."),
        ("3027", "Não é possível gravar: o banco de dados é somente leitura.", "Cannot write: the database is read-only."),
        ("3043", "Erro de disco ou de rede.", "Disk or network error."),
        ("3049", "O arquivo não é um banco de dados ou está danificado.", "The file is not a database or is damaged."),
        ("3061", "O comando cita um campo que não existe.", "The statement names a field that does not exist."),
        ("3075", "Erro de sintaxe no comando.", "Syntax error in the statement."),
        ("3078", "A tabela citada não existe no banco de dados.", "The table named does not exist in the database."),
        ("3260", "O arquivo está bloqueado por outro processo.", "The file is locked by another process."),
        ("3314", "Um campo obrigatório ficou sem valor.", "A required field was left without a value."),
        ("3421", "Erro de conversão de tipo de dado.", "Data type conversion error."),
    ],
}

if __name__ == "__main__":
    acrescentar_nos_dois(CHAVES)
