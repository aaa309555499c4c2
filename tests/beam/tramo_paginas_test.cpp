// The beam editor's other pages driven offscreen: materials, the panes' colours, forces, the
// section and its shapes, a beam read from the file and checked, both languages, pictures.
#include "tramo_teste.h"

#include "foundation/ajuda.h"

#include <QTextBrowser>

class TramoPaginasTeste : public QObject, TramoBase {
    Q_OBJECT
private slots:
    void initTestCase() { IniciarCaso(); }
    void cleanupTestCase() { EncerrarCaso(); }
    void init() { Preparar(); }
    void cleanup() { Desfazer(); }

    // Every "?" button, which says "Click for help", opens the beam editor's help page.
    void ajudaEmCadaDuvida() {
        teste_viga::CopiarPasta(teste_viga::Fonte() + QStringLiteral("/Help"), ambiente().PastaApp + QStringLiteral("Help"));
        for (int i = 0; i < 4; ++i) {
            t_->Pasta->setCurrentIndex(i == 0 ? 2 : 4);
            if (JanelaAjuda()) JanelaAjuda()->close();
            QVERIFY2(!t_->Duvida[i]->toolTip().isEmpty(), qPrintable(QString::number(i)));
            t_->Duvida[i]->click();
            QVERIFY2(JanelaAjuda() && JanelaAjuda()->isVisible(), qPrintable(QString::number(i)));
            QCOMPARE(NavegadorAjuda()->source().fileName(), QStringLiteral("viga.html"));
        }
        QCOMPARE(t_->Duvida[3]->toolTip(), t_->Duvida[1]->toolTip());
        JanelaAjuda()->close();
    }

    // The materials page names the unit beside each box: MPa for the strengths and the
    // modulus, cm for the cover, mm for the six diameters.
    void unidadesDosMateriais() {
        t_->Pasta->setCurrentIndex(4);
        const std::vector<std::tuple<QWidget*, QLabel*, QString>> linhas{
            {t_->TextoD[6], t_->Rotulo[14], QStringLiteral("MPa")}, {t_->TextoD[7], t_->Rotulo[17], QStringLiteral("MPa")},
            {t_->TextoD[19], t_->Label1_52, QStringLiteral("MPa")}, {t_->TextoD[20], t_->Rotulo[45], QStringLiteral("cm")},
            {t_->Combo[0], t_->Rotulo[13], QStringLiteral("mm")},   {t_->Combo[1], t_->Rotulo[16], QStringLiteral("mm")},
            {t_->Combo[2], t_->Rotulo[10], QStringLiteral("mm")},   {t_->Combo[3], t_->Rotulo[11], QStringLiteral("mm")},
            {t_->Combo[4], t_->Rotulo[12], QStringLiteral("mm")},   {t_->Combo[5], t_->Rotulo[23], QStringLiteral("mm")},
        };
        for (const auto& [caixa, unidade, texto] : linhas) {
            QVERIFY2(unidade, qPrintable(caixa->objectName()));
            QCOMPARE(unidade->text(), texto);
            QVERIFY(unidade->isVisible());
            // On the box's row, just right of it.
            QCOMPARE(unidade->parentWidget(), caixa->parentWidget());
            QVERIFY(qAbs(unidade->geometry().center().y() - caixa->geometry().center().y()) <= 2);
            QVERIFY(unidade->x() > caixa->geometry().right() && unidade->x() - caixa->geometry().right() < 10);
        }
    }

    // Both drawing panes draw dark lines on white from their first paint, though the main
    // window's defaults leave the drawings' background black and no drawing window exists yet.
    void coresDosPaineis() {
        t_.reset();
        CadSetColor(0, 0);
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        t_->EstaDimensionando(true);
        t_->show();
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
        t_->Pasta->setCurrentIndex(1);
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoC[0], QStringLiteral("10"));
        t_->Comando[0]->click();
        t_->Pasta->setCurrentIndex(5);
        const QImage diagramas = t_->FrameDesenho->grab().toImage();
        t_->Pasta->setCurrentIndex(3);
        Digitar(t_->TextoB[0], QStringLiteral("15"));
        Digitar(t_->TextoH[0], QStringLiteral("40"));
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        const QImage secao = t_->Visual->grab().toImage();
        for (const QImage& img : {diagramas, secao}) {
            QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
            int escuros = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) escuros += qGray(img.pixel(x, y)) < 96;
            QVERIFY2(escuros > 100, qPrintable(QString::number(escuros)));
        }
    }

    // The diagrams page brings the forces up to date once per change of the inputs.
    void paginaDosEsforcos() {
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoC[0], QStringLiteral("10"));
        t_->Comando[0]->click();
        QCOMPARE(reg_.esforcos, Falso);
        QSignalSpy resultados(&t_->documento(), &DocumentoViga::resultadosMudaram);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(reg_.esforcos, Verdadeiro);
        QCOMPARE(t_->documento().Esforcos().ReacaoEsq, 22.5);
        const int depois = resultados.count();
        t_->Pasta->setCurrentIndex(1);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(resultados.count(), depois);  // not computed again
        t_->Pasta->setCurrentIndex(1);
        Digitar(t_->TextoC[0], QStringLiteral("12"));
        QCOMPARE(reg_.esforcos, Falso);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(t_->documento().Esforcos().ReacaoEsq, 27.0);
    }


    // --- the section page ------------------------------------------------------------
    void paginaDaSecao() {
        t_->Pasta->setCurrentIndex(3);
        t_->ComboImagem->setCurrentIndex(0);
        Digitar(t_->TextoB[0], QStringLiteral("15"));
        Digitar(t_->TextoH[0], QStringLiteral("40"));
        QVERIFY(!t_->documento().SecaoCalculada());
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        QCOMPARE(t_->TextoB[6]->text(), QStringLiteral("80000,00"));
        QCOMPARE(t_->TextoB[7]->text(), QStringLiteral("7,50:20,00"));
        QCOMPARE(t_->TextoB[8]->text(), QStringLiteral("1,50"));
        QVERIFY(t_->documento().SecaoCalculada());
        QCOMPARE(t_->documento().viga().CargaViga, 1.5);
        QCOMPARE(t_->documento().viga().SecaoConfirmada.h1, 40.0);
        QVERIFY(t_->AvisoSecao->isHidden());
        // Typing leaves the section unconfirmed and its drawing marked out of date; a missing
        // height is refused with the focus on it.
        Digitar(t_->TextoH[0], QStringLiteral("0"));
        QVERIFY(!t_->documento().SecaoCalculada());
        QVERIFY(!t_->AvisoSecao->isHidden());
        QCOMPARE(t_->AvisoSecao->text(), LerIdioma(QStringLiteral("Messages"), QStringLiteral("970")));
        const auto antes = mensagens_.mostradas.size();
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.size(), antes + 1);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("000")));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("002")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->TextoH[0]));
        QCOMPARE(t_->documento().viga().CargaViga, 1.5);  // nothing computed
        // The same shape again keeps the values; another shape clears them and the self
        // weight, and keeps every dimension box's text.
        t_->ComboImagem->setCurrentIndex(0);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        t_->ComboImagem->setCurrentIndex(1);
        QVERIFY(t_->TextoB[5]->text().isEmpty());
        QVERIFY(t_->AvisoSecao->isHidden());  // the drawing is gone, nothing is out of date
        QCOMPARE(t_->documento().viga().CargaViga, 0.0);
        QCOMPARE(t_->TextoB[0]->text(), QStringLiteral("15"));
        // A double click steps through the shapes and turns at the ends.
        t_->MostraImagem(9);
        std::vector<int> passos;
        for (int i = 0; i < 4; ++i) {
            emit t_->ImagemSecao->DblClick();
            passos.push_back(t_->ComboImagem->currentIndex());
        }
        QCOMPARE(passos, (std::vector<int>{10, 11, 10, 9}));
    }

    void propriedadesDeCadaForma() {
        // Dimensions each shape accepts (b1..b5, h1..h5).
        const double dims[12][10] = {
            {15, 0, 0, 0, 0, 40, 0, 0, 0, 0},    {30, 10, 0, 0, 0, 50, 10, 10, 0, 0},
            {30, 10, 0, 0, 0, 10, 40, 10, 0, 0}, {20, 10, 20, 10, 0, 10, 40, 10, 0, 0},
            {40, 10, 40, 0, 0, 10, 40, 0, 0, 0}, {40, 10, 40, 0, 0, 10, 40, 10, 0, 0},
            {40, 10, 0, 0, 0, 50, 10, 10, 0, 0}, {40, 10, 40, 0, 0, 10, 40, 10, 5, 5},
            {10, 10, 0, 0, 0, 30, 0, 0, 0, 0},   {30, 10, 20, 0, 0, 30, 10, 10, 0, 0},
            {10, 30, 50, 0, 0, 10, 40, 0, 0, 0}, {20, 10, 0, 0, 0, 0, 0, 0, 0, 0}};
        t_->Pasta->setCurrentIndex(3);
        for (int tipo = 0; tipo < 12; ++tipo) {
            t_->ComboImagem->setCurrentIndex(tipo);
            for (int k = 0; k < 10; ++k)
                (k < 5 ? t_->TextoB[k] : t_->TextoH[k - 5])->setText(TextoNumero(dims[tipo][k]));
            const auto antes = mensagens_.mostradas.size();
            QTest::mouseClick(t_->Comanda, Qt::LeftButton);
            QVERIFY2(mensagens_.mostradas.size() == antes, qPrintable(QString::number(tipo)));
            Secao s;
            s.TipoSecaoCalculo = static_cast<std::int16_t>(tipo);
            s.SecaoConfirmada = {dims[tipo][0], dims[tipo][1], dims[tipo][2], dims[tipo][3], dims[tipo][4],
                                 dims[tipo][5], dims[tipo][6], dims[tipo][7], dims[tipo][8], dims[tipo][9]};
            PropriedadesGeometricas p;
            PropriedadesSecao(s, p);
            QVERIFY(p.AreaSecao > 0);
            QCOMPARE(t_->TextoB[5]->text(), FormatarNumero(p.AreaSecao, QStringLiteral("0.0")));
            QCOMPARE(t_->TextoB[6]->text(), FormatarNumero(p.InerciaSecao, QStringLiteral("0.00")));
            QCOMPARE(t_->TextoB[7]->text(), FormatarNumero(p.CentroX, QStringLiteral("0.00")) + u':' +
                                                FormatarNumero(p.CentroY, QStringLiteral("0.00")));
            QCOMPARE(t_->documento().viga().CargaViga, p.AreaSecao * 0.0025);
            QVERIFY(CadCount(t_->CadSecao) > 0);
        }
        // A ring whose hole is as wide as the circle is refused.
        t_->TextoB[1]->setText(QStringLiteral("20"));
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("724")));
    }

    // --- the materials page -------------------------------------------------------------
    void paginaDosMateriais() {
        t_->Pasta->setCurrentIndex(4);
        auto itens = [](QListWidget* l) {
            QStringList v;
            for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
            return v;
        };
        auto escolher = [](QListWidget* l, const QString& texto) {
            l->clearSelection();
            l->findItems(texto, Qt::MatchExactly).first()->setSelected(true);
        };
        const Bitolas& b = t_->documento().viga().Bitolas;
        escolher(t_->Lista[0], QStringLiteral("10"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        escolher(t_->Lista[0], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        QCOMPARE(b.Ferro1, 10.0);
        QCOMPARE(b.Ferro2, 8.0);
        // A third is refused with its message.
        escolher(t_->Lista[0], QStringLiteral("5"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Labels"), QStringLiteral("170")));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Labels"), QStringLiteral("172")));
        QCOMPARE(itens(t_->Lista[1]), (QStringList{QStringLiteral("10"), QStringLiteral("8")}));
        QCOMPARE(itens(t_->Lista[0]), (QStringList{QStringLiteral("5"), QStringLiteral("6,3")}));
        // Up exchanges the roles.
        escolher(t_->Lista[1], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[2], Qt::LeftButton);
        QCOMPARE(b.Ferro1, 8.0);
        QCOMPARE(b.Ferro2, 10.0);
        // Removal puts a diameter back in ascending order.
        escolher(t_->Lista[1], QStringLiteral("10"));
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        escolher(t_->Lista[1], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        QCOMPARE(itens(t_->Lista[0]),
                 (QStringList{QStringLiteral("5"), QStringLiteral("6,3"), QStringLiteral("8"), QStringLiteral("10")}));
        QCOMPARE(b.Ferro1, 0.0);
        QCOMPARE(b.Ferro2, 0.0);
        // The reference buttons, each for its own group.
        Digitar(t_->TextoD[16], QStringLiteral("2"));
        Digitar(t_->TextoD[19], QStringLiteral("200000"));
        QTest::mouseClick(t_->BotaoReferencia[0], Qt::LeftButton);
        const Materiais& m = t_->documento().viga().Materiais;
        QCOMPARE(m.GamaE, 1.4);
        QCOMPARE(m.GamaC, 1.4);
        QCOMPARE(m.GamaS, 1.15);
        QCOMPARE(m.ModuloEs, 200000.0);
        QTest::mouseClick(t_->BotaoReferencia[1], Qt::LeftButton);
        QCOMPARE(m.ModuloEs, 210000.0);
        QCOMPARE(m.Cobrimento, 3.0);
        // fck takes whole numbers; a role is picked from the bar table, never typed.
        Digitar(t_->TextoD[6], QStringLiteral("25,5"));
        QCOMPARE(m.Fck, 255.0);
        for (QComboBox* c : t_->Combo) QVERIFY(!c->isEditable());
        t_->Combo[2]->setCurrentIndex(2);
        emit t_->Combo[2]->activated(2);
        QCOMPARE(b.Tirante, 8.0);
    }

    // --- records ------------------------------------------------------------------------
    void vigaDoBancoEVerificacao() {
        QTemporaryDir dir;
        db::Database banco = db::DBEngine::CreateDatabase((dir.path() + QStringLiteral("/t.mdb")).toStdString());
        CriarTabelas(banco);
        GravarLinhasIniciais(banco);
        banco.Execute("INSERT INTO [Obra] ([CodigoCliente]) VALUES (1)");
        const std::int32_t codigo = NovaViga(banco, 1, "V7", 2, 450);
        ServicosTramo s = Servicos();
        s.Banco = [banco] { return banco; };
        t_ = std::make_unique<Tramo>(s);
        t_->AoCarregar();
        t_->EstaDimensionando(true);
        t_->show();
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));

        // A new beam from the template: name, quantity and span from the list's boxes.
        t_->TextoV[0]->setText(QStringLiteral("V8"));
        t_->TextoV[1]->setText(QStringLiteral("3"));
        t_->TextoV[2]->setText(QStringLiteral("500"));
        t_->DadosPadraoLer();
        const DocumentoViga& d = t_->documento();
        QCOMPARE(d.editor().NomePeca, QStringLiteral("V8"));
        QCOMPARE(d.editor().QuantidadePeca, std::int16_t(3));
        QCOMPARE(d.viga().Comprimento, 500.0);
        QCOMPARE(d.viga().CargaViga, 1.5);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        QVERIFY(!t_->Parede->isHidden());
        QCOMPARE(t_->Combo[0]->currentText(), QStringLiteral("5"));
        // The bar table of this window lacks 12.5: the second main bar is refused on its page.
        const auto antes = mensagens_.mostradas.size();
        QVERIFY(!t_->EstaCorreto());
        QCOMPARE(mensagens_.mostradas.size(), antes + 1);
        QVERIFY(mensagens_.mostradas.back().texto.contains(QStringLiteral("12,5")));
        QCOMPARE(t_->Pasta->currentIndex(), 4);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->Lista[1]));
        QCOMPARE(t_->Combo[2]->currentText(), QStringLiteral("8"));
        t_->Lista[1]->item(1)->setSelected(true);
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        QVERIFY(t_->EstaCorreto());
        // An unconfirmed section brings its page with the focus on the button.
        t_->Pasta->setCurrentIndex(3);
        Digitar(t_->TextoH[0], QStringLiteral("45"));
        t_->Pasta->setCurrentIndex(1);
        QVERIFY(!t_->EstaCorreto());
        QCOMPARE(t_->Pasta->currentIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->Comanda));

        // A stored beam: read, changed, saved with the template; a refused save keeps both rows.
        QVERIFY(t_->DadosVigaLer(codigo));
        QCOMPARE(d.editor().NomePeca, QStringLiteral("V7"));
        QVERIFY(t_->documento().SecaoCalculada());
        // The template's 15 x 40 rectangle: centroid at b/2 = 7.5, h/2 = 20 from the first paint.
        QCOMPARE(t_->TextoB[7]->text(), QStringLiteral("7,50:20,00"));
        QVERIFY(t_->AvisoSecao->isHidden());
        t_->Lista[1]->item(1)->setSelected(true);
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        Digitar(t_->TextoD[6], QStringLiteral("30"));
        QVERIFY(t_->GravandoViga(Verdadeiro));
        RegistroViga r;
        QVERIFY(LerViga(banco, codigo, r));
        QCOMPARE(r.Viga.Materiais.Fck, 30.0);
        QCOMPARE(r.Viga.Bitolas.Ferro2, 0.0);
        QCOMPARE(LerPadraoViga(banco).Viga.Materiais.Fck, 30.0);
        banco.Execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON [Viga] BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        t_->EstaDimensionando(true);  // the save closed the pages; open them again
        Digitar(t_->TextoD[6], QStringLiteral("35"));
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("406")));
        QVERIFY(mensagens_.mostradas.back().texto.contains(QStringLiteral("disco cheio")));
        QVERIFY(LerViga(banco, codigo, r));
        QCOMPARE(r.Viga.Materiais.Fck, 30.0);
        QCOMPARE(LerPadraoViga(banco).Viga.Materiais.Fck, 30.0);
        QCOMPARE(t_->documento().viga().Materiais.Fck, 35.0);  // the edit stays open
        t_.reset();
        banco.Close();
    }

    void chavesNosDoisIdiomas() {
        for (const QString& arquivo : {Fonte() + QStringLiteral("/Default.lng"),
                                       Fonte() + QStringLiteral("/Language/English.lng")})
            for (const auto& [secao, chaves] : ChavesTramo())
                for (const char* chave : chaves)
                    QVERIFY2(!LerIdioma(QLatin1String(secao), QLatin1String(chave), arquivo).isEmpty(),
                             qPrintable(arquivo + u' ' + QLatin1String(secao) + u'/' + QLatin1String(chave)));
    }

    // In English every caption the window reads is English: the second point load's unit
    // too, and the help buttons of the materials page keep their own key (not the panel's).
    void emIngles() {
        const QString antes = ambiente().ArquivoIdioma;
        ambiente().ArquivoIdioma = Fonte() + QStringLiteral("/Language/English.lng");
        Tramo t(Servicos());
        t.AoCarregar();
        ambiente().ArquivoIdioma = antes;
        QCOMPARE(t.UnidadeX[3]->text(), QStringLiteral("kN at"));
        QCOMPARE(t.UnidadeX[4]->text(), QStringLiteral("kN at"));
        QCOMPARE(t.RotuloCarga[3]->text(), QStringLiteral("Point load 1"));
        QCOMPARE(t.Duvida[2]->toolTip(), QStringLiteral("Click for help"));
    }

    void semArquivoDeIdioma() {
        QFile::rename(ambiente().ArquivoIdioma, ambiente().ArquivoIdioma + QStringLiteral(".fora"));
        Tramo t(Servicos());
        t.AoCarregar();
        QFile::rename(ambiente().ArquivoIdioma + QStringLiteral(".fora"), ambiente().ArquivoIdioma);
        // Without a language file the program's built-in Portuguese texts stand in.
        const QString padrao = Fonte() + QStringLiteral("/Default.lng");
        QVERIFY(!t.Pasta->tabText(0).isEmpty());
        QCOMPARE(t.Comando[0]->text(), LerIdioma(QStringLiteral("Buttons"), QStringLiteral("000"), padrao));
        QCOMPARE(t.UnidadeX[0]->text(), QStringLiteral("kN/m"));
        QCOMPARE(t.ComboImagem->count(), 12);
    }

    void abreRapido() {
        QElapsedTimer relogio;
        relogio.start();
        Tramo t(Servicos());
        t.AoCarregar();
        qInfo("opening the editor: %lld ms", static_cast<long long>(relogio.elapsed()));
    }

    // Two corbels and four loads, as a person sees them: kept as build artefacts.
    void retratos() {
        t_->resize(1100, 760);
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoNome, QStringLiteral("V12"));
        Digitar(t_->TextoQde, QStringLiteral("2"));
        t_->Comando[6]->click();  // left corbel with e
        for (int i = 0; i < 3; ++i) t_->Comando[7]->click();  // right corbel with e, plain end
        const char* valores[3] = {"8,5", "6", "4,2"};
        for (int k = 0; k < 3; ++k) Digitar(t_->TextoC[k], QLatin1String(valores[k]));
        t_->Comando[0]->click();
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        Digitar(t_->TextoC[3], QStringLiteral("35"));
        Digitar(t_->TextoCd[3], QStringLiteral("150"));
        t_->Comando[2]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 4);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound((2670 + 150 * 11.8) / 15.0));
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_viga_cargas.png")));
        t_->Pasta->setCurrentIndex(2);
        Digitar(t_->TextoConsEsq[0], QStringLiteral("30"));
        Digitar(t_->TextoConsEsq[3], QStringLiteral("15"));
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_consolos.png")));
        t_->Pasta->setCurrentIndex(3);
        t_->ComboImagem->setCurrentIndex(1);
        const char* dims[5] = {"40", "12", "60", "12", "10"};
        for (int k = 0; k < 5; ++k) Digitar(k < 2 ? t_->TextoB[k] : t_->TextoH[k - 2], QLatin1String(dims[k]));
        t_->Comanda->click();
        QVERIFY(t_->documento().SecaoCalculada());
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_secao.png")));
        t_->Pasta->setCurrentIndex(4);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_materiais.png")));
    }
};

QTEST_MAIN(TramoPaginasTeste)
#include "tramo_paginas_test.moc"
