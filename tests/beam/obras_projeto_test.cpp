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
        QVERIFY(titulo_.endsWith(QStringLiteral(" (V1-renomeada)")));
        QCOMPARE(t_->documento().editor().QuantidadePeca, std::int16_t(7));
    }

    // Every path that stores a span or a load checks the point loads against the span, and
    // says which load: the list's changed entry, the design mode, a new beam from the template
    // (which leaves the loads out and says so). A value the engine would refuse is refused in
    // the editor, naming its box and the range.
    void cargasContraOVaoEFaixas() {
        // A point load 319 cm from the right end.
        const auto [alfa, v1] = AlfaComV1("NumeroCargas = 2, CargaPontual1 = 35, DistanciaDir = 319, IndexPontual1 = 2");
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

        // Design mode: a wall load of 99,999,999,999,999 kN/m is named with the range its box
        // takes (no minus, two decimals, below the engine's 10^6), and not stored.
        ClicarLinha(1);
        QVERIFY(t_->EditaViga());
        t_->TextoC[2]->setFocus();
        t_->TextoC[2]->selectAll();
        QTest::keyClicks(t_->TextoC[2], QStringLiteral("99999999999999"));
        const QString faixa =
            SubstituirValores(M("620"), LerIdioma(QStringLiteral("Labels"), QStringLiteral("008"))) +
            QStringLiteral("\r\n") + SubstituirValores(M("766"), TextoNumero(0), TextoNumero(999999.99));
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
        QVERIFY(titulo_.endsWith(QStringLiteral(" (V3)")));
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
        QVERIFY2(titulo_.endsWith(QStringLiteral(" - Beta")), qPrintable(titulo_));  // no beam: no empty brackets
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
    // Design mode keeps every typed value as typed, or refuses it naming its box: the span is
    // held against the loads the page shows (not the stored ones); a distance past the span, a
    // fixity over 100 % and a gap over 200 mm are refused and stay in their boxes, and nothing
    // of them is stored or moved.
    void valoresDigitadosFicamOuSaoRecusados() {
        // A 20 kN point load 500 cm from the left end, beside the template's slab load.
        const std::int32_t v1 = AlfaComV1("NumeroCargas = 2, CargaPontual0 = 20, DistanciaEsq = 500, IndexPontual0 = 2").viga;
        QVERIFY(t_->EditaViga());
        t_->Pasta->setCurrentIndex(1);
        auto digitar = [&](QLineEdit* caixa, const QString& texto) {
            caixa->setFocus();
            caixa->selectAll();
            QTest::keyClicks(caixa, texto);
        };
        auto sair = [&](QLineEdit* caixa) { QTest::keyClick(caixa, Qt::Key_Tab); };
        auto gravada = [&] {
            RegistroViga r;
            LerViga(b_.BancoDados, v1, r);
            return r;
        };
        const QString vao300 = SubstituirValores(AplicarQuebras(M("610")), "500", "300");

        // The span shortened to 300 cm: the load at 500 is named when the span box is left,
        // and stays at 500.
        digitar(t_->TextoCompr, QStringLiteral("300"));
        mensagens_.mostradas.clear();
        sair(t_->TextoCompr);
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, vao300);
        QCOMPARE(mensagens_.mostradas.back().titulo, M("612"));
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("500,0"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 500.0);
        // The page's load moved to 200 cm (within 300): saved, though the stored load at 500
        // would not fit the new span.
        digitar(t_->TextoCd[3], QStringLiteral("200"));
        mensagens_.mostradas.clear();
        QVERIFY(t_->GravandoViga(Verdadeiro));
        QCOMPARE(gravada().Viga.Comprimento, 300.0);
        QCOMPARE(gravada().Cargas.DistanciaEsq, 200.0);

        // 900 cm typed into the distance box: named with the span when the box is left, kept
        // in the box, refused by Save; the stored 200 stays.
        QVERIFY(t_->EditaViga());
        t_->Pasta->setCurrentIndex(1);
        digitar(t_->TextoCd[3], QStringLiteral("900"));
        mensagens_.mostradas.clear();
        sair(t_->TextoCd[3]);
        const QString alem = SubstituirValores(AplicarQuebras(M("610")), "900", "300");
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, alem);
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("900"));
        mensagens_.mostradas.clear();
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.back().texto, alem);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->TextoCd[3]));
        QCOMPARE(gravada().Cargas.DistanciaEsq, 200.0);
        digitar(t_->TextoCd[3], QStringLiteral("300"));  // at the support itself: within the span

        // A fixity of 250 % (a slip for 25) stays 250 in its box and is refused by its name
        // with the range 0 to 100; the stored fixity stays.
        const double engasteAntes = gravada().Viga.EngasteEsq;
        digitar(t_->EngasteTexto[0], QStringLiteral("250"));
        sair(t_->EngasteTexto[0]);
        QCOMPARE(t_->EngasteTexto[0]->text(), QStringLiteral("250"));
        QCOMPARE(t_->documento().viga().EngasteEsq, 250.0);
        mensagens_.mostradas.clear();
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto,
                 SubstituirValores(M("620"), t_->EngEsq->text().trimmed()) + QStringLiteral("\r\n") +
                     SubstituirValores(M("766"), TextoNumero(0), TextoNumero(100)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->EngasteTexto[0]));
        QCOMPARE(gravada().Viga.EngasteEsq, engasteAntes);
        digitar(t_->EngasteTexto[0], QStringLiteral("25"));

        // "Folga total" of 99999 mm: refused by its caption with the range the elevation draws
        // (0 to 200 mm, 10 cm a side); neither the beam nor the template takes it.
        const double folgaPadrao = LerPadraoViga(b_.BancoDados).Folga;
        t_->Pasta->setCurrentIndex(2);
        digitar(t_->FolgaMax, QStringLiteral("99999"));
        mensagens_.mostradas.clear();
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.back().texto,
                 SubstituirValores(M("620"), t_->RotVigaDir[4]->text().trimmed()) + QStringLiteral("\r\n") +
                     SubstituirValores(M("766"), TextoNumero(0), TextoNumero(200)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->FolgaMax));
        QCOMPARE(LerPadraoViga(b_.BancoDados).Folga, folgaPadrao);
        digitar(t_->FolgaMax, QStringLiteral("20"));
        QVERIFY(t_->GravandoViga(Verdadeiro));
        QCOMPARE(gravada().Viga.EngasteEsq, 25.0);
        QCOMPARE(gravada().Folga, 20.0);
        QCOMPARE(gravada().Cargas.DistanciaEsq, 300.0);

        // A wall load of 500,000 kN/m lies within the range the analysis takes (|q| < 10^6), but
        // on the 300 cm span it gives M = qL²/8 = 500000 x 3² / 8 = 562,500 kN·m, far beyond
        // what the template's 15 x 40 section can hold: Save says so now, not at the results.
        QVERIFY(t_->EditaViga());
        t_->Pasta->setCurrentIndex(1);
        const double parede = gravada().Cargas.CargaParede;
        digitar(t_->TextoC[2], QStringLiteral("500000"));
        mensagens_.mostradas.clear();
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, AplicarQuebras(M("643")));
        QCOMPARE(mensagens_.mostradas.back().titulo, M("645"));
        QCOMPARE(gravada().Cargas.CargaParede, parede);
        QVERIFY(t_->GravandoViga(Falso));
    }

    // An open entry of the list ("Inserir viga", "Alterar viga") is asked about ("Registro em
    // edição", Sim / Não / Cancelar) before ">" to the next work and before a click on another
    // row: Cancelar stays with the entry as typed, Sim stores it, Não drops it.
    void entradaAbertaPerguntadaAntesDeSair() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("450"));
        NovaVigaLista(QStringLiteral("V3"), QStringLiteral("3"), QStringLiteral("450"));
        NovaObra({QStringLiteral("Beta"), QStringLiteral("P2"), QStringLiteral("Ana"), QStringLiteral("Rua 2")});
        const std::int32_t beta = t_->CodObra();
        t_->Movimento[0]->click();
        QCOMPARE(t_->CodObra(), alfa);
        auto quantidade = [&](const char* nome) {
            RegistroViga r;
            LerViga(b_.BancoDados, Codigo(alfa, nome), r);
            return r.Quantidade;
        };
        auto perguntou = [&] {
            return !mensagens_.mostradas.empty() && mensagens_.mostradas.back().titulo == M("302") &&
                   mensagens_.mostradas.back().botoes == Botoes::SimNaoCancelar;
        };

        // "Alterar viga" V3 3 -> 9, then a click on V1 answered Não: V3 keeps 3, V1 is shown.
        ClicarLinha(2);
        t_->BotaoViga[1]->click();
        t_->TextoV[1]->setText(QStringLiteral("9"));
        mensagens_.mostradas.clear();
        mensagens_.respostas = {Resposta::Nao};
        ClicarLinha(1);
        QVERIFY(perguntou());
        QCOMPARE(quantidade("V3"), std::int16_t(3));
        QVERIFY(!t_->EntradaAberta());
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V1"));
        // "Alterar viga" V1 1 -> 7, then a click on V3 answered Sim: stored, V3 shown.
        t_->BotaoViga[1]->click();
        t_->TextoV[1]->setText(QStringLiteral("7"));
        mensagens_.mostradas.clear();
        mensagens_.respostas = {Resposta::Sim};
        ClicarLinha(2);
        QVERIFY(perguntou());
        QCOMPARE(quantidade("V1"), std::int16_t(7));
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V3"));
        QCOMPARE(t_->CodigoViga(), Codigo(alfa, "V3"));

        // "Inserir viga" V8 / 2 / 500: a click on a row and ">" answered Cancelar keep it open,
        // as typed, in this work; ">" answered Sim stores it and moves on.
        t_->BotaoViga[0]->click();
        t_->TextoV[0]->setText(QStringLiteral("V8"));
        t_->TextoV[1]->setText(QStringLiteral("2"));
        t_->TextoV[2]->setText(QStringLiteral("500"));
        mensagens_.mostradas.clear();
        mensagens_.respostas = {Resposta::Cancelar};
        ClicarLinha(1);
        QCoreApplication::processEvents();
        QVERIFY(perguntou());
        QVERIFY(t_->EntradaAberta());
        QCOMPARE(t_->TextoV[0]->text(), QStringLiteral("V8"));
        QCOMPARE(t_->TabelaViga->currentRow(), 1);  // the row the entry was opened on
        mensagens_.respostas = {Resposta::Cancelar};
        t_->Movimento[2]->click();
        QCOMPARE(t_->CodObra(), alfa);
        QVERIFY(t_->EntradaAberta());
        QCOMPARE(Codigo(alfa, "V8"), 0);
        mensagens_.respostas = {Resposta::Sim};
        t_->Movimento[2]->click();
        QCOMPARE(t_->CodObra(), beta);
        QCOMPARE(quantidade("V8"), std::int16_t(2));
    }

    // A design field that cannot be read (text in Fck) and a name that is no text (a blob with
    // a NUL) or longer than the name box takes (51 characters) make the row damaged: the grid
    // says so and the beam is never opened with the template's value in its place.
    void linhasDanificadasPeloConteudo() {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        for (const char* n : {"V1", "V2", "V3"}) NovaVigaLista(QString::fromLatin1(n), QStringLiteral("1"), QStringLiteral("450"));
        const std::int32_t v1 = Codigo(alfa, "V1"), v2 = Codigo(alfa, "V2"), v3 = Codigo(alfa, "V3");
        b_.BancoDados.Execute("UPDATE Viga SET Fck = 'texto' WHERE CodigoViga = ?", {v1});
        b_.BancoDados.Execute("UPDATE Viga SET NomeViga = X'FFFE00C3' WHERE CodigoViga = ?", {v2});
        b_.BancoDados.Execute("UPDATE Viga SET NomeViga = ? WHERE CodigoViga = ?", {std::string(51, 'W'), v3});
        const std::vector<LinhaVigaObra> linhas = VigasDaObra(b_.BancoDados, alfa);
        QCOMPARE(linhas.size(), 3u);
        for (const LinhaVigaObra& l : linhas) {
            QVERIFY(l.Danificada());
            if (l.CodigoViga == v1) QCOMPARE(l.CamposIlegiveis, QStringList{QStringLiteral("Fck")});
            else QVERIFY(!l.NomeLido);
        }
        Fechar();
        Abrir();
        int linhaV1 = 0;
        for (int k = 0; k < t_->TabelaViga->rowCount(); ++k) {
            QCOMPARE(t_->TabelaViga->item(k, 0)->foreground().color(), QColor(192, 0, 0));
            if (t_->TabelaViga->item(k, 0)->text() == QStringLiteral("V1")) linhaV1 = k + 1;
            else QCOMPARE(t_->TabelaViga->item(k, 0)->text(), M("603"));
        }
        QVERIFY(linhaV1 > 0);
        ClicarLinha(linhaV1);
        QCOMPARE(t_->CodigoViga(), 0);  // the pages stay empty: no template fck shown as V1's
        mensagens_.mostradas.clear();
        QVERIFY(!t_->EditaViga());
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto, SubstituirValores(AplicarQuebras(M("4200")), "V1", "Fck"));
        QCOMPARE(modulo_, std::int16_t(0));
    }
};

QTEST_MAIN(ObrasProjetoTeste)
#include "obras_projeto_test.moc"
