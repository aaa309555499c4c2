// Works and the beam list on temporary databases: order, navigation, headers, deletes, entries,
// the beams of a work and its damaged rows.
#include "obras_teste.h"

class ObrasTeste : public QObject, ObrasBase {
    Q_OBJECT
private slots:
    void initTestCase() { IniciarCaso(); }
    void cleanupTestCase() { EncerrarCaso(); }
    void init() { Preparar(); }
    void cleanup() { Desfazer(); }

    // An empty file, then three works: order, counter, buttons, New and Cancel, the header check.
    void listaDeObras() {
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 0/0"));
        QVERIFY(!t_->Grupo[1]->isEnabled());
        QCOMPARE(Botoes(), (std::array<bool, 4>{false, false, false, false}));
        t_->Alterando();
        QVERIFY(!ComoBool(alteracao_));
        t_->Excluindo();
        QVERIFY(mensagens_.mostradas.empty());
        t_->Movimento[2]->click();  // only its sound
        QCOMPARE(atual_, 0);

        NovaObra({QStringLiteral("Construtora D'Ávila"), QStringLiteral("Galpão"), QStringLiteral("Ana"), QStringLiteral("Rua A")});
        QCOMPARE(total_, 1);
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 1/1"));
        QCOMPARE(Botoes(), (std::array<bool, 4>{false, false, false, false}));
        QVERIFY(t_->Grupo[1]->isEnabled() && !t_->Grupo[0]->isEnabled() && !t_->Grupo[3]->isEnabled());
        QCOMPARE(modos_.back(), 2);
        QCOMPARE(titulo_, QStringLiteral("Trelvanto - [Viga-console] - Construtora D'Ávila"));
        // The apostrophe's name is found again: the same client adds no row.
        NovaObra({QStringLiteral("construtora d'ávila"), QStringLiteral("Escola"), QStringLiteral("Ana"), QStringLiteral("Rua B")});
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Cliente"), 1LL);
        QCOMPARE(t_->ComboA[0]->currentText(), QStringLiteral("Construtora D'Ávila"));
        NovaObra({QStringLiteral("Beta"), QStringLiteral("Ponte"), QStringLiteral("Rui"), QStringLiteral("Rua C")});
        QCOMPARE(total_, 3);
        // Ordered by client, then project: Beta, D'Ávila/Escola, D'Ávila/Galpão. The new work is shown.
        QCOMPARE(atual_, 1);
        QCOMPARE(Botoes(), (std::array<bool, 4>{false, false, true, true}));
        t_->Movimento[3]->click();
        QCOMPARE(atual_, 3);
        QCOMPARE(t_->ComboA[1]->currentText(), QStringLiteral("Galpão"));
        for (QComboBox* c : t_->ComboA) QCOMPARE(c->lineEdit()->cursorPosition(), 0);  // a long name shows its start
        QCOMPARE(Botoes(), (std::array<bool, 4>{true, true, false, false}));
        t_->Movimento[2]->click();  // past the end: stays on the last
        QCOMPARE(atual_, 3);
        t_->Movimento[1]->click();
        QCOMPARE(atual_, 2);
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 2/3"));
        QCOMPARE(Botoes(), (std::array<bool, 4>{true, true, true, true}));
        QCOMPARE(LerObraPadrao(b_.BancoDados), t_->CodObra());

        // New writes 4/4 and today's date; Cancel brings back the work shown before.
        const std::int32_t antes = t_->CodObra();
        t_->Inserindo();
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 4/4"));
        QCOMPARE(t_->DataCal->date(), QDate::currentDate());
        QVERIFY(t_->Movimento[0]->isHidden());
        QVERIFY(t_->Grupo[0]->isEnabled() && !t_->Grupo[1]->isEnabled());
        QCOMPARE(modos_.back(), 3);
        t_->Gravando(Falso);
        QCOMPARE(t_->CodObra(), antes);
        QCOMPARE(total_, 3);
        QVERIFY(!ComoBool(insercao_));

        // An empty project is refused with its focus; a project of one blank is refused too
        // (names are stored trimmed), and so is a name over 50 characters.
        t_->Inserindo();
        t_->ComboA[0]->setEditText(QStringLiteral("X"));
        t_->ComboA[2]->setEditText(QStringLiteral("Y"));
        t_->ComboA[3]->setEditText(QStringLiteral("Z"));
        t_->Gravando(Verdadeiro);
        // The page's own words, naming its empty box (the section form's speak of a piece).
        QCOMPARE(mensagens_.mostradas.back().texto,
                 SubstituirValores(AplicarQuebras(M("5404")), t_->LabCadastro[1]->text()));
        QVERIFY(!t_->LabCadastro[1]->text().isEmpty());
        QVERIFY(mensagens_.mostradas.back().texto != AplicarQuebras(M("078")));
        QCOMPARE(mensagens_.mostradas.back().icone, Icone::Exclamacao);
        QCOMPARE(mensagens_.mostradas.back().titulo, M("080"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->ComboA[1]));
        QVERIFY(ComoBool(insercao_));
        t_->ComboA[1]->setEditText(QStringLiteral(" "));
        t_->Gravando(Verdadeiro);
        QVERIFY(ComoBool(insercao_));
        t_->ComboA[1]->lineEdit()->setMaxLength(100);
        t_->ComboA[1]->setEditText(QString(51, u'p'));
        t_->Gravando(Verdadeiro);
        QCOMPARE(mensagens_.mostradas.back().titulo, M("402"));
        QVERIFY(ComoBool(insercao_));
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Obra"), 3LL);
        t_->Gravando(Falso);
    }

    // Renames keep or drop lookup rows as their use says; a header save never touches the
    // template's beam fields.
    void nomesDoCabecalho() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Só desta")});
        const std::int32_t obra1 = t_->CodObra();
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Comum")});
        const RegistroViga padrao = LerPadraoViga(b_.BancoDados);
        // Back to the first work; its site only it uses: the row and the list entry go.
        t_->Movimento[0]->click();
        QCOMPARE(t_->CodObra(), obra1);
        QVERIFY(t_->ComboA[3]->findText(QStringLiteral("Só desta")) >= 0);
        t_->Alterando();
        t_->ComboA[3]->setEditText(QStringLiteral("Comum"));
        t_->Gravando(Verdadeiro);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Campo"), 1LL);
        QCOMPARE(t_->ComboA[3]->findText(QStringLiteral("Só desta")), -1);
        // A rename by case and accents only keeps the row both works use, with the new spelling.
        const long long antes = Contar(b_.BancoDados, "SELECT CodigoCampo FROM Obra WHERE CodigoObra = ?", {obra1});
        t_->Alterando();
        t_->ComboA[3]->setEditText(QStringLiteral("COMÚM"));
        t_->Gravando(Verdadeiro);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Campo"), 1LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT CodigoCampo FROM Obra WHERE CodigoObra = ?", {obra1}), antes);
        db::Recordset r = b_.BancoDados.OpenRecordset("SELECT Nome FROM Campo", db::dbOpenSnapshot);
        QCOMPARE(QString::fromStdString(r["Nome"].AsText()), QStringLiteral("COMÚM"));
        r.Close();
        // The same for a name only this work uses: the row stays (it is still in use).
        t_->Alterando();
        t_->ComboA[1]->setEditText(QStringLiteral("p1"));
        t_->Gravando(Verdadeiro);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Projeto WHERE Nome = 'p1'"), 1LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Obra o JOIN Projeto p ON p.CodigoProjeto = o.CodigoProjeto"), 2LL);
        // Blanks around a name are no change.
        t_->Alterando();
        t_->ComboA[0]->setEditText(QStringLiteral("  Alfa "));
        t_->Gravando(Verdadeiro);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Cliente"), 1LL);
        // None of these saves wrote the template's beam fields.
        const RegistroViga depois = LerPadraoViga(b_.BancoDados);
        QCOMPARE(depois.Viga.Materiais.Fck, padrao.Viga.Materiais.Fck);
        QCOMPARE(depois.Viga.TipoSecao, padrao.Viga.TipoSecao);
        QCOMPARE(depois.Secao.b1, padrao.Secao.b1);
        QCOMPARE(depois.Cargas.CargaParede, padrao.Cargas.CargaParede);
        QVERIFY(padrao.Secao.b1 > 0);
    }

    // Delete: the work, its beams and the names only it used, together; a failure changes nothing.
    void excluirObra() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("2"), QStringLiteral("450"));
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("300"));
        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("300"));
        const std::int32_t beta = t_->CodObra();
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga"), 3LL);

        // No keeps everything.
        mensagens_.respostas = {Resposta::Nao};
        t_->Excluindo();
        QCOMPARE(mensagens_.mostradas.back().titulo, M("138"));
        QVERIFY(mensagens_.mostradas.back().padrao == Resposta::Nao);
        QCOMPARE(total_, 2);

        // A failing delete: nothing goes, and the user is told.
        b_.BancoDados.Execute("CREATE TEMP TRIGGER recusa BEFORE DELETE ON [Obra] BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        t_->Excluindo();
        QCOMPARE(mensagens_.mostradas.back().titulo, M("410"));
        QVERIFY(mensagens_.mostradas.back().texto.contains(QStringLiteral("disco cheio")));
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga"), 3LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Cliente"), 2LL);
        QVERIFY(t_->ComboA[0]->findText(QStringLiteral("Beta")) >= 0);
        b_.BancoDados.Execute("DROP TRIGGER recusa");

        t_->Excluindo();
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Obra WHERE CodigoObra = ?", {beta}), 0LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga"), 1LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Cliente"), 1LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Campo"), 1LL);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Autor"), 1LL);  // Ana is still used
        QCOMPARE(t_->ComboA[0]->findText(QStringLiteral("Beta")), -1);
        QCOMPARE(t_->ComboA[3]->findText(QStringLiteral("Rua 2")), -1);
        QVERIFY(t_->ComboA[2]->findText(QStringLiteral("Ana")) >= 0);
        QCOMPARE(total_, 1);
        QCOMPARE(t_->ComboA[0]->currentText(), QStringLiteral("Alfa"));
        QCOMPARE(Grade(), QStringList{QStringLiteral("V1|2|450")});
        // Deleting the only work leaves the list empty.
        t_->Excluindo();
        QCOMPARE(total_, 0);
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 0/0"));
        QCOMPARE(t_->TabelaViga->rowCount(), 0);
        QVERIFY(!t_->Grupo[1]->isEnabled());
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga"), 0LL);
    }

    // The entry checks of the beam list, with their keys.
    void entradaDaLista_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("qde");
        QTest::addColumn<QString>("compr");
        QTest::addColumn<QString>("texto");  // empty: accepted
        QTest::addColumn<QString>("foco");
        QTest::newRow("39,99") << "V9" << "1" << "39,99" << "036" << "TextoV(2)";
        QTest::newRow("3000,01") << "V9" << "1" << "3000,01" << "036" << "TextoV(2)";
        QTest::newRow("40") << "V9" << "1" << "40" << "" << "";
        // 3000 passes the range and reaches the design, which refuses it by the span box: the
        // seed template's 15 × 40 beam (d = 37 cm) under its 6 kN/m wall and 1.5 kN/m self
        // weight cannot span 30 m. Md = 1.4 · 7.5 · 30² / 8 = 1181 kN·m, while the concrete at
        // x = 0.45 d takes 0.251 · 15 · 37² · 2.5/1.4 = 92 kN·m; the tension steel alone,
        // Md / (fyd · 0.8 d) = 118125 / (43.48 · 29.6) = 91.8 cm², is 15 % of 600 cm²: past 6 %.
        QTest::newRow("3000") << "V9" << "1" << "3000" << "072" << "TextoV(2)";
        QTest::newRow("comprimento vazio") << "V9" << "1" << "" << "037" << "TextoV(2)";
        QTest::newRow("quantidade 0") << "V9" << "0" << "450" << "090" << "TextoV(1)";
        QTest::newRow("quantidade vazia") << "V9" << "" << "450" << "090" << "TextoV(1)";
        QTest::newRow("quantidade 32768") << "V9" << "32768" << "450" << "412" << "TextoV(1)";
        QTest::newRow("nome em branco") << "   " << "1" << "450" << "092" << "TextoV(0)";
        QTest::newRow("repetido noutra caixa") << "v1" << "1" << "450" << "093" << "TextoV(0)";
        QTest::newRow("apóstrofo") << "V'1" << "1" << "450" << "" << "";
    }
    void entradaDaLista() {
        QFETCH(QString, nome);
        QFETCH(QString, qde);
        QFETCH(QString, compr);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("450"));
        mensagens_.mostradas.clear();
        NovaVigaLista(nome, qde, compr);
        if (texto.isEmpty()) {
            QVERIFY(mensagens_.mostradas.empty());
            QCOMPARE(t_->TabelaViga->rowCount(), 2);
            QVERIFY(t_->TextoV[0]->isReadOnly());
            return;
        }
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        // Every message breaks its lines where the language file marks them.
        QString esperado = AplicarQuebras(M(texto.toLatin1().constData()));
        if (texto == QLatin1String("036")) esperado = SubstituirValores(esperado, compr);
        QVERIFY(!mensagens_.mostradas.back().texto.contains(QStringLiteral("/013")));
        // The design's ratio is the engine's figure: its words are checked up to it.
        if (texto == QLatin1String("072"))
            QVERIFY2(mensagens_.mostradas.back().texto.startsWith(esperado.section(QStringLiteral("%v"), 0, 0)),
                     qPrintable(mensagens_.mostradas.back().texto));
        else
            QCOMPARE(mensagens_.mostradas.back().texto, esperado);
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(t_->TabelaViga->rowCount(), 1);
        QVERIFY(!t_->TextoV[0]->isReadOnly());  // the entry stays open
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga"), 1LL);
    }

    // New, rename and delete of beams; the same name in two works; a gone row is refused.
    void vigasDaObra() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        // Delete and Edit on an empty grid do nothing but clear the flags.
        t_->BotaoViga[2]->click();
        QVERIFY(mensagens_.mostradas.empty());
        QCOMPARE(esforcos_, Falso);
        t_->BotaoViga[1]->click();
        QVERIFY(t_->TextoV[0]->isReadOnly() && t_->BotaoViga[0]->isVisible());

        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("2"), QStringLiteral("450"));
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("300,5"));
        QCOMPARE(Grade(), (QStringList{QStringLiteral("V1|1|300,5"), QStringLiteral("V2|2|450")}));
        QCOMPARE(t_->TabelaViga->currentRow(), 0);
        QCOMPARE(t_->documento().editor().NomePeca, QStringLiteral("V1"));
        QCOMPARE(titulo_, QStringLiteral("Trelvanto - [Viga-console] - Alfa (V1)"));
        // A new beam holds the template's design fields.
        RegistroViga r;
        QVERIFY(LerViga(b_.BancoDados, Codigo(alfa, "V1"), r));
        QCOMPARE(r.Viga.Materiais.Fck, LerPadraoViga(b_.BancoDados).Viga.Materiais.Fck);
        QCOMPARE(r.Viga.Comprimento, 300.5);

        // The same name in another work is accepted.
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        const std::int32_t beta = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("3"), QStringLiteral("500"));
        QCOMPARE(Grade(), QStringList{QStringLiteral("V1|3|500")});

        // Rename: its own row changes, its design fields stay.
        t_->Movimento[0]->click();
        QCOMPARE(t_->CodObra(), alfa);
        ClicarLinha(2);
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V2"));
        const std::int32_t v2 = Codigo(alfa, "V2");
        t_->BotaoViga[1]->click();
        t_->TextoV[0]->setText(QStringLiteral("V3"));
        t_->TextoV[1]->setText(QStringLiteral("4"));
        t_->BotaoViga[3]->click();
        QCOMPARE(Grade(), (QStringList{QStringLiteral("V1|1|300,5"), QStringLiteral("V3|4|450")}));
        QCOMPARE(Codigo(alfa, "V3"), v2);
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga WHERE CodigoObra = ?", {alfa}), 2LL);
        // A changed entry saved with its own name in other case runs no duplicate check.
        t_->BotaoViga[1]->click();
        t_->TextoV[0]->setText(QStringLiteral("v3 "));
        t_->BotaoViga[3]->click();
        QCOMPARE(Grade().at(1), QStringLiteral("v3|4|450"));
        // Renaming onto another beam of the work is refused.
        t_->BotaoViga[1]->click();
        t_->TextoV[0]->setText(QStringLiteral("V1"));
        t_->BotaoViga[3]->click();
        QCOMPARE(mensagens_.mostradas.back().texto, AplicarQuebras(M("093")));
        t_->BotaoViga[4]->click();
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("v3"));

        // A changed entry whose row has gone is refused: no half-empty beam is made.
        b_.BancoDados.Execute("DELETE FROM Viga WHERE CodigoViga = ?", {v2});
        t_->BotaoViga[1]->click();
        t_->TextoV[1]->setText(QStringLiteral("5"));
        t_->BotaoViga[3]->click();
        QCOMPARE(mensagens_.mostradas.back().texto, M("086"));
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga WHERE CodigoObra = ?", {alfa}), 1LL);
        t_->BotaoViga[4]->click();

        // Delete removes the selected row's beam by its key, and only that one.
        t_->Movimento[0]->click();
        ClicarLinha(1);
        mensagens_.respostas = {Resposta::Sim};
        t_->BotaoViga[2]->click();
        QCOMPARE(mensagens_.mostradas.back().texto, SubstituirValores(AplicarQuebras(M("095")), QStringLiteral("V1")));
        QCOMPARE(Codigo(alfa, "V1"), 0);
        QVERIFY(Codigo(beta, "V1") != 0);
        QCOMPARE(t_->TabelaViga->rowCount(), 0);  // v3 had gone before
        QVERIFY(t_->TextoV[0]->text().isEmpty());
        // With no row selected, Delete does nothing.
        t_->Movimento[3]->click();
        QCOMPARE(t_->CodObra(), beta);
        t_->TabelaViga->setCurrentCell(-1, -1);
        const auto n = mensagens_.mostradas.size();
        t_->BotaoViga[2]->click();
        QCOMPARE(mensagens_.mostradas.size(), n);
        QVERIFY(Codigo(beta, "V1") != 0);
    }

    // Damaged rows: each row is read on its own; one that cannot be read is listed as damaged,
    // never designed, and can be corrected or deleted; the readable ones stay as they were.
    void vigasDanificadas() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        for (const char* v : {"V1", "V2", "V3", "V4", "V5", "V6", "V7"}) NovaVigaLista(QString::fromLatin1(v), "1", "450");
        NovaVigaLista(QStringLiteral("V8"), QStringLiteral("2"), QStringLiteral("300"));
        b_.BancoDados.Execute("UPDATE Viga SET Comprimento = 'abc' WHERE NomeViga = 'V2'");
        b_.BancoDados.Execute("UPDATE Viga SET Quantidade = 9999999999 WHERE NomeViga = 'V5'");
        b_.BancoDados.Execute("UPDATE Viga SET Quantidade = X'00ff' WHERE NomeViga = 'V6'");
        t_->OrdenarClientes();
        const QString d = M("600");
        QCOMPARE(Grade(), (QStringList{"V1|1|450", "V2|1|" + d, "V3|1|450", "V4|1|450", "V5|" + d + "|450",
                                       "V6|" + d + "|450", "V7|1|450", "V8|2|300"}));
        QCOMPARE(t_->TabelaViga->item(1, 0)->toolTip(),
                 SubstituirValores(AplicarQuebras(M("601")), QStringLiteral("V2")));

        // A damaged row is not designed: the pages stay empty, the design mode does not open.
        ClicarLinha(8);
        QCOMPARE(t_->documento().viga().Comprimento, 300.0);
        mensagens_.mostradas.clear();
        DuploClique(2);
        QCOMPARE(t_->CodigoViga(), 0);
        QCOMPARE(t_->documento().viga().Comprimento, 0.0);
        QCOMPARE(t_->TextoV[2]->text(), QString());  // the span that could not be read
        QCOMPARE(modulo_, std::int16_t(0));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().titulo, M("602"));
        // A workflow step asked for it says the same (the step's own refusal would only see no span).
        QVERIFY(t_->AvisarSeDanificada());
        QCOMPARE(mensagens_.mostradas.size(), 2u);

        // Corrected through the list: a valid row again, designed like the others.
        t_->BotaoViga[1]->click();
        t_->TextoV[2]->setText(QStringLiteral("520"));
        t_->BotaoViga[3]->click();
        QCOMPARE(Grade().at(1), QStringLiteral("V2|1|520"));
        QCOMPARE(t_->documento().viga().Comprimento, 520.0);
        // Deleted by its key, the rest untouched.
        ClicarLinha(5);
        mensagens_.respostas = {Resposta::Sim};
        t_->BotaoViga[2]->click();
        QCOMPARE(Contar(b_.BancoDados, "SELECT COUNT(*) FROM Viga WHERE CodigoObra = ?", {alfa}), 7LL);
        QCOMPARE(Grade().at(4), "V6|" + d + "|450");
    }

};

QTEST_MAIN(ObrasTeste)
#include "obras_test.moc"
