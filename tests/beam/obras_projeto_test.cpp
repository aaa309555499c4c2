// The design mode and what surrounds it on temporary databases: the name, quantity and span it
// stores, loads against the span, Cancel, the remembered row, the search, the date, a reopening.
#include "obras_teste.h"

class ObrasProjetoTeste : public QObject, ObrasBase {
    Q_OBJECT
private slots:
    void initTestCase() { IniciarCaso(); }
    void cleanupTestCase() { EncerrarCaso(); }
    void init() { Preparar(); }
    void cleanup() { Desfazer(); }

    // Design mode on the beam the user sees: two works that each hold a "V1".
    void modoDeProjeto() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        // A double click on an empty grid opens nothing and leaves EditandoViga as it was.
        QTest::mouseDClick(t_->TabelaViga->viewport(), Qt::LeftButton);
        QVERIFY(!t_->EditaViga());
        QCOMPARE(editando_, Falso);
        QCOMPARE(modulo_, std::int16_t(0));
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("450"));
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        const std::int32_t beta = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("450"));
        const std::int32_t va = Codigo(alfa, "V1"), vb = Codigo(beta, "V1");
        const double fck = FckDaViga(va);

        // Works move; the flags follow the beam on show.
        esforcos_ = dimensionada_ = Verdadeiro;
        t_->Movimento[0]->click();
        QCOMPARE(t_->CodObra(), alfa);
        QCOMPARE(dimensionada_, Falso);
        QCOMPARE(t_->CodigoViga(), va);
        t_->Movimento[3]->click();
        QCOMPARE(t_->CodigoViga(), vb);

        // Open, edit, save: only Beta's V1 changes, and the template.
        t_->Pasta->setCurrentIndex(1);
        DuploClique(1);
        QCOMPARE(modulo_, std::int16_t(3));
        QCOMPARE(editando_, Verdadeiro);
        QCOMPARE(t_->Pasta->currentIndex(), 1);  // opening does not change the page
        QVERIFY(!t_->Grupo[1]->isEnabled() && t_->Grupo[3]->isEnabled() && t_->Grupo[6]->isEnabled());
        QVERIFY(t_->Movimento[0]->isHidden());
        QCOMPARE(modos_.back(), 3);
        t_->Pasta->setCurrentIndex(4);
        t_->TextoD[6]->setFocus();
        t_->TextoD[6]->selectAll();
        QTest::keyClicks(t_->TextoD[6], QStringLiteral("35"));
        QVERIFY(t_->GravandoViga(Verdadeiro));
        QCOMPARE(FckDaViga(vb), 35.0);
        QCOMPARE(FckDaViga(va), fck);
        QCOMPARE(LerPadraoViga(b_.BancoDados).Viga.Materiais.Fck, 35.0);
        QCOMPARE(modulo_, std::int16_t(0));
        QCOMPARE(editando_, Falso);
        QVERIFY(t_->Grupo[1]->isEnabled() && !t_->Grupo[3]->isEnabled());
        QCOMPARE(modos_.back(), 2);

        // Cancel throws the edits away.
        QVERIFY(t_->EditaViga());
        t_->TextoD[6]->setFocus();
        t_->TextoD[6]->selectAll();
        QTest::keyClicks(t_->TextoD[6], QStringLiteral("40"));
        QCOMPARE(t_->documento().viga().Materiais.Fck, 40.0);
        QVERIFY(t_->GravandoViga(Falso));
        QCOMPARE(t_->documento().viga().Materiais.Fck, 35.0);
        QCOMPARE(t_->TextoD[6]->text(), QStringLiteral("35"));
        QCOMPARE(FckDaViga(vb), 35.0);

        // A refused save stores nothing and keeps the mode; the next save checks again.
        QVERIFY(t_->EditaViga());
        t_->TextoD[6]->setFocus();
        t_->TextoD[6]->selectAll();
        QTest::keyClicks(t_->TextoD[6], QStringLiteral("0"));
        QCOMPARE(t_->documento().viga().Materiais.Fck, 0.0);
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(modulo_, std::int16_t(3));
        QCOMPARE(editando_, Verdadeiro);
        QCOMPARE(FckDaViga(vb), 35.0);
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QVERIFY(t_->GravandoViga(Falso));
        QCOMPARE(modulo_, std::int16_t(0));

        // The name box edited by hand to the other work's beam never reaches it: the design mode
        // opens only a beam of the work on show, by its key.
        t_->Movimento[0]->click();
        QCOMPARE(t_->CodigoViga(), va);
        QVERIFY(t_->EditaViga());
        QCOMPARE(t_->CodigoViga(), va);
        QVERIFY(t_->GravandoViga(Verdadeiro));
        QCOMPARE(FckDaViga(vb), 35.0);
    }

    // Design mode stores what its pages show: the name, quantity and span typed on the beam
    // page, checked as the list checks them (with the focus on the page's own box).
    void modoDeProjetoGravaNomeQuantidadeEVao() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("450"));
        const std::int32_t v1 = Codigo(alfa, "V1");
        ClicarLinha(1);
        QVERIFY(t_->EditaViga());
        t_->Pasta->setCurrentIndex(1);
        auto digitar = [&](QLineEdit* caixa, const QString& texto) {
            caixa->setFocus();
            caixa->selectAll();
            QTest::keyClicks(caixa, texto);
        };
        struct Caso {
            const char* nome;
            const char* qde;
            const char* vao;
            const char* texto;  // the list's message key; empty: stored
            QLineEdit* foco;
        };
        const Caso casos[] = {
            {"   ", "7", "650", "092", t_->TextoNome},
            {"v2", "7", "650", "093", t_->TextoNome},
            {"V1-renomeada", "0", "650", "090", t_->TextoQde},
            {"V1-renomeada", "7", "3000,5", "036", t_->TextoCompr},
            {"V1-renomeada", "7", "650", "", nullptr},
        };
        for (const Caso& c : casos) {
            digitar(t_->TextoNome, QString::fromUtf8(c.nome));
            digitar(t_->TextoQde, QString::fromLatin1(c.qde));
            digitar(t_->TextoCompr, QString::fromLatin1(c.vao));
            mensagens_.mostradas.clear();
            const bool gravou = t_->GravandoViga(Verdadeiro);
            QCOMPARE(gravou, c.foco == nullptr);
            if (!c.foco) break;
            QCOMPARE(mensagens_.mostradas.size(), 1u);
            QVERIFY(mensagens_.mostradas.back().texto.startsWith(M(c.texto).section(u'%', 0, 0).section(u'/', 0, 0)));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.foco));
            QCOMPARE(t_->Pasta->currentIndex(), 1);
            QCOMPARE(modulo_, std::int16_t(3));
        }
        RegistroViga r;
        QVERIFY(LerViga(b_.BancoDados, v1, r));
        QCOMPARE(QString::fromStdString(r.NomeViga), QStringLiteral("V1-renomeada"));
        QCOMPARE(r.Quantidade, std::int16_t(7));
        QCOMPARE(r.Viga.Comprimento, 650.0);
        QCOMPARE(Grade(), (QStringList{QStringLiteral("V1-renomeada|7|650"), QStringLiteral("V2|1|450")}));
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V1-renomeada"));
        QVERIFY(titulo_.endsWith(QStringLiteral("- (V1-renomeada)")));
        QCOMPARE(t_->documento().editor().QuantidadePeca, std::int16_t(7));
    }

    // Every path that stores a span or a load checks the point loads against the span, and
    // says which load: the list's changed entry, the design mode, a new beam from the template
    // (which leaves the loads out and says so). A value the engine would refuse is refused in
    // the editor, naming its box and the range.
    void cargasContraOVaoEFaixas() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        const std::int32_t v1 = Codigo(alfa, "V1");
        // A point load 319 cm from the right end.
        b_.BancoDados.Execute("UPDATE Viga SET NumeroCargas = 2, CargaPontual1 = 35, DistanciaDir = 319, "
                              "IndexPontual1 = 2 WHERE CodigoViga = ?", {v1});
        ClicarLinha(1);
        mensagens_.mostradas.clear();
        t_->BotaoViga[1]->click();
        t_->TextoV[2]->setText(QStringLiteral("200"));
        t_->BotaoViga[3]->click();
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, SubstituirValores(AplicarQuebras(M("611")), "319", "200"));
        QCOMPARE(mensagens_.mostradas.back().titulo, M("612"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->TextoV[2]));
        RegistroViga r;
        QVERIFY(LerViga(b_.BancoDados, v1, r));
        QCOMPARE(r.Viga.Comprimento, 600.0);
        t_->TextoV[2]->setText(QStringLiteral("319"));
        t_->BotaoViga[3]->click();
        QVERIFY(LerViga(b_.BancoDados, v1, r));
        QCOMPARE(r.Viga.Comprimento, 319.0);

        // The template (the beam saved last in design mode) carries that load: a new beam of
        // 100 cm leaves it out and says so.
        QVERIFY(t_->EditaViga());
        QVERIFY(t_->GravandoViga(Verdadeiro));
        mensagens_.mostradas.clear();
        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("100"));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, SubstituirValores(M("614"), "319", "100"));
        QVERIFY(LerViga(b_.BancoDados, Codigo(alfa, "V2"), r));
        QVERIFY(!CargaForaDoVao(r.Viga.Cargas, r.Viga.Comprimento));

        // Design mode: a wall load of 99,999,999,999,999 kN/m is named with the range the
        // engine takes, and not stored.
        ClicarLinha(1);
        QVERIFY(t_->EditaViga());
        t_->TextoC[2]->setFocus();
        t_->TextoC[2]->selectAll();
        QTest::keyClicks(t_->TextoC[2], QStringLiteral("99999999999999"));
        const QString faixa =
            SubstituirValores(M("620"), LerIdioma(QStringLiteral("Labels"), QStringLiteral("008"))) +
            QStringLiteral("\r\n") + SubstituirValores(M("766"), TextoNumero(-1e6), TextoNumero(1e6));
        // The diagrams page asked for such a beam stays empty and says why, on that page.
        mensagens_.mostradas.clear();
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, faixa);
        QCOMPARE(t_->Pasta->currentIndex(), 5);
        mensagens_.mostradas.clear();
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, faixa);
        QCOMPARE(mensagens_.mostradas.back().titulo, M("768"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->TextoC[2]));
        QVERIFY(LerViga(b_.BancoDados, v1, r));
        QCOMPARE(r.Cargas.CargaParede, 6.0);
        QVERIFY(t_->GravandoViga(Falso));
    }

    // Cancel of an open list entry after typing another beam's name (which brings that beam
    // to the pages): the list, the caption and every page show the listed beam again.
    void cancelarVoltaAVigaDaLista() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        NovaVigaLista(QStringLiteral("V3"), QStringLiteral("2"), QStringLiteral("300"));
        ClicarLinha(2);
        QCOMPARE(t_->documento().viga().Comprimento, 300.0);
        t_->BotaoViga[1]->click();
        t_->TextoV[0]->selectAll();
        QTest::keyClicks(t_->TextoV[0], QStringLiteral("V1"));
        QCOMPARE(t_->documento().viga().Comprimento, 600.0);  // V1 on the pages
        t_->BotaoViga[4]->click();
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V3"));
        QCOMPARE(t_->documento().viga().Comprimento, 300.0);
        QCOMPARE(t_->TextoNome->text(), QStringLiteral("V3"));
        QCOMPARE(t_->CodigoViga(), Codigo(t_->CodObra(), "V3"));
        QVERIFY(titulo_.endsWith(QStringLiteral("- (V3)")));
        QVERIFY(ComoBool(esforcos_));  // the forces are V3's
    }

    // The remembered grid row is taken into the rows; without a beam no analysis runs.
    void linhaLembradaEAnalise() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("450"));
        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("450"));
        GravarLinhaPadrao(b_.BancoDados, 9);
        Fechar();
        Abrir();
        QCOMPARE(t_->LinhaViga(), 2);
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V2"));
        QVERIFY(ComoBool(esforcos_));  // the beam on show has its forces
        // A work without beams: no beam, no analysis, flags clear, caption "- ()".
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        QCOMPARE(t_->CodigoViga(), 0);
        QCOMPARE(esforcos_, Falso);
        QVERIFY(titulo_.endsWith(QStringLiteral("- ()")));
        // A remembered work that is gone: the last work of the list.
        GravarObraPadrao(b_.BancoDados, 999);
        Fechar();
        Abrir();
        QCOMPARE(atual_, total_);
    }

    // The search dialog's works side places ListaObras and the window shows that work.
    void buscaDeObras() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        NovaVigaLista(QStringLiteral("VA"), QStringLiteral("1"), QStringLiteral("450"));
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        NovaVigaLista(QStringLiteral("VB"), QStringLiteral("1"), QStringLiteral("450"));
        NovaObra({QStringLiteral("Gama"), QStringLiteral("P3"), QStringLiteral("Rui"), QStringLiteral("Rua 3")});
        BuscaRegistros busca(b_, 0, atual_);
        QCOMPARE(busca.Localizar(QStringLiteral("ana"), {false, false, true, false}), 2L);
        QVERIFY(busca.PosicionarLista());
        t_->MostrarNumero();
        QCOMPARE(t_->ComboA[0]->currentText(), QStringLiteral("Alfa"));
        QCOMPARE(Grade(), QStringList{QStringLiteral("VA|1|450")});
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 1/3"));
        QVERIFY(busca.Mover(2));
        t_->MostrarNumero();
        QCOMPARE(t_->ComboA[0]->currentText(), QStringLiteral("Beta"));
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("VB"));
        QCOMPARE(barra_.paineis[1], QStringLiteral("Registro 2/3"));
    }

    // The work's date reads day first whatever the machine's locale: while it is inserted and
    // when it comes back from the file after the program opens again.
    void dataDaObra_data() {
        QTest::addColumn<QLocale>("local");
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("C") << QLocale::c();
    }
    void dataDaObra() {
        QFETCH(QLocale, local);
        Fechar();
        QLocale::setDefault(local);
        Abrir();
        t_->Inserindo();
        QCOMPARE(t_->DataCal->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        for (int i = 0; i < 4; ++i) t_->ComboA[i]->setEditText(QStringLiteral("Nome %1").arg(i));
        t_->DataCal->setDate(QDate(2026, 12, 17));
        QCOMPARE(t_->DataCal->text(), QStringLiteral("17/12/2026"));
        t_->Gravando(Verdadeiro);
        Fechar();
        Abrir();
        QCOMPARE(t_->DataCal->text(), QStringLiteral("17/12/2026"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    // A person's road: a work, two beams, one designed, the program closed and opened again.
    void depoisDeReabrir() {
        t_->resize(1100, 760);
        NovaObra({QStringLiteral("Construtora Alfa"), QStringLiteral("Galpão 3"), QStringLiteral("Eng. Ana"),
                  QStringLiteral("Rua das Flores, 10")});
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("2"), QStringLiteral("450"));
        NovaVigaLista(QStringLiteral("V2"), QStringLiteral("4"), QStringLiteral("620"));
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_obras.png")));
        ClicarLinha(2);
        DuploClique(2);
        QCOMPARE(modulo_, std::int16_t(3));
        t_->Pasta->setCurrentIndex(4);
        t_->TextoD[6]->setFocus();
        t_->TextoD[6]->selectAll();
        QTest::keyClicks(t_->TextoD[6], QStringLiteral("30"));
        QVERIFY(t_->GravandoViga(Verdadeiro));
        t_->Pasta->setCurrentIndex(0);
        Fechar();
        Abrir();
        t_->resize(1100, 760);
        QCOMPARE(t_->ComboA[0]->currentText(), QStringLiteral("Construtora Alfa"));
        QCOMPARE(Grade(), (QStringList{QStringLiteral("V1|2|450"), QStringLiteral("V2|4|620")}));
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V2"));
        QCOMPARE(t_->documento().viga().Materiais.Fck, 30.0);
        QCOMPARE(t_->documento().viga().Comprimento, 620.0);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_obras_reaberta.png")));
    }
};

QTEST_MAIN(ObrasProjetoTeste)
#include "obras_projeto_test.moc"
