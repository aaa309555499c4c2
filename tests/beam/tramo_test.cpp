// The beam editor's loads page driven offscreen as a user drives it: buttons, typed keys, the
// wheel, drags, double clicks and the load menu; the end arrangements and their measures.
#include "tramo_teste.h"

class TramoTeste : public QObject, TramoBase {
    Q_OBJECT
private slots:
    void initTestCase() { IniciarCaso(); }
    void cleanupTestCase() { EncerrarCaso(); }
    void init() { Preparar(); }
    void cleanup() { Desfazer(); }

    void carrega() {
        QCOMPARE(t_->Pasta->count(), 6);
        QCOMPARE(t_->Pasta->tabText(4), LerIdioma(QStringLiteral("Forms"), QStringLiteral("006")));
        QCOMPARE(t_->Pasta->tabText(5), LerIdioma(QStringLiteral("Forms"), QStringLiteral("005")));
        QCOMPARE(t_->Comando[0]->text(), t_->Comando[3]->text());
        QCOMPARE(t_->ComboImagem->count(), 12);
        QCOMPARE(t_->TabelaBitolas().size(), 5u);
        QCOMPARE(t_->TabelaBitolas()[2].Bitola, 6.3);
        QCOMPARE(t_->Combo[5]->count(), 4);
        QVERIFY(t_->CadDiagramas != 0 && t_->CadSecao != 0);
        QVERIFY(t_->CheckEsq->isChecked());
        for (FTPicture* p : {t_->Laje[0], t_->Laje[1], t_->Parede, t_->CargaPontual[0], t_->CargaPontual[1]})
            QVERIFY(p->isHidden());
        // Shape 1 shows b1, b2, h1, h2, h3; shape 11 b1 and b2.
        t_->MostraImagem(1);
        QVERIFY(!t_->TextoB[1]->isHidden() && t_->TextoB[2]->isHidden() && !t_->TextoH[2]->isHidden());
        t_->MostraImagem(11);
        QVERIFY(!t_->TextoB[1]->isHidden() && t_->TextoH[0]->isHidden());
        // The navigation buttons share the tab control's width in quarters.
        const int l = t_->Pasta->width();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t_->Movimento[i]->x(), t_->Pasta->x() + l * i / 4);
            QCOMPARE(t_->Movimento[i]->y(), t_->Pasta->y() + t_->Pasta->height());
        }
    }

    // Each of the eleven arrangements at each end, stepped with that end's button: the boxes
    // and figures shown, the beam's end in the picture, and the slab cell with the other end
    // at arrangement 0 (a corbel).
    void onzeArranjosEmCadaPonta() {
        struct Linha { const char* bche; int cel; int fig; bool ch; int esq, dir; int lajeEsq, lajeDir; };
        const Linha t[11] = {
            {"1110", 0, 0, true, 30, 24, 2, 2},  {"1111", 1, 0, true, 30, 24, 2, 2},
            {"1110", 0, 1, false, 30, 24, 2, 2}, {"1111", 1, 1, false, 30, 24, 2, 2},
            {"1110", 0, 2, true, 30, 24, 2, 2},  {"1111", 1, 2, true, 30, 24, 2, 2},
            {"0110", 2, 1, false, 14, 40, 3, 1}, {"0111", 3, 1, false, 14, 40, 3, 1},
            {"0110", 2, 0, true, 14, 40, 3, 1},  {"0111", 3, 0, true, 14, 40, 3, 1},
            {"0000", 4, 1, false, 14, 40, 3, 1},
        };
        for (int lado = 0; lado < 2; ++lado) {
            auto& consolo = lado == 0 ? t_->TextoConsEsq : t_->TextoConsDir;
            auto& viga = lado == 0 ? t_->TextoVigaEsq : t_->TextoVigaDir;
            FTPicture* figura = lado == 0 ? t_->ConsoleEsquerdo : t_->ConsoleDireito;
            FTPicture* figViga = lado == 0 ? t_->VigaEsquerda : t_->VigaDireita;
            FTPicture* pilar = lado == 0 ? t_->PilarE : t_->PilarD;
            for (int a = 0; a < 11; ++a) {
                if (a > 0) t_->Comando[6 + lado]->click();
                const QString oque = QStringLiteral("lado %1 arranjo %2").arg(lado).arg(a);
                QVERIFY2(t_->documento().Arranjo(static_cast<Lado>(lado)) == a, qPrintable(oque));
                for (int c = 0; c < 4; ++c) QVERIFY2(consolo[c]->isHidden() == (t[a].bche[c] == '0'), qPrintable(oque));
                QVERIFY(!consolo[4]->isHidden() && !consolo[5]->isHidden());
                QVERIFY2(viga[1]->isHidden() == !t[a].ch && viga[2]->isHidden() == !t[a].ch, qPrintable(oque));
                QVERIFY(!viga[0]->isHidden() && !viga[3]->isHidden());
                const char* folha = lado == 0 ? "ConsoleEsquerdo.gif" : "ConsoleDireito.gif";
                QVERIFY2(figura->Picture() == Celula(folha, 5, 1, t[a].cel), qPrintable(oque));
                QVERIFY2(figViga->Picture() == Celula(lado == 0 ? "VigaEsquerda.gif" : "VigaDireita.gif", 3, 1, t[a].fig),
                         qPrintable(oque));
                QVERIFY2(pilar->Picture() == Celula(lado == 0 ? "ApoioEsquerdo.gif" : "ApoioDireito.gif", 11, 1, a),
                         qPrintable(oque));
                QCOMPARE((lado == 0 ? t_->documento().viga().ApoioEsq : t_->documento().viga().ApoioDir), t[a].fig);
                if (lado == 0) QCOMPARE(t_->cena().XVigaEsq, 2220.0 + 15 * t[a].esq);
                else QCOMPARE(t_->cena().XVigaDir, 7620.0 + 15 * t[a].dir);
                QCOMPARE(t_->cena().CelulaLaje, lado == 0 ? t[a].lajeEsq : t[a].lajeDir);
                QCOMPARE((lado == 0 ? t_->AconsoleE : t_->AconsoleD)->text(), QString::number(a));
            }
            t_->Comando[6 + lado]->click();  // 10 wraps to 0
            QCOMPARE(t_->documento().Arranjo(static_cast<Lado>(lado)), 0);
        }
    }

    // The slab and wall pictures of every pair of ends: corbel/column-like 1, corbel/corbel 2,
    // column-like/column-like 0, column-like/corbel 3.
    void lajeEParedeDeCadaPar() {
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        QImage lajes[4], paredes[4];
        for (int c = 0; c < 4; ++c) {
            lajes[c] = Celula("Laje.gif", 1, 5, c);
            paredes[c] = Celula("Parede.gif", 1, 4, c);
        }
        for (int esq = 0; esq < 11; ++esq)
            for (int dir = 0; dir < 11; ++dir) {
                t_->documento().DefinirArranjo(Lado::Esq, esq);
                t_->documento().DefinirArranjo(Lado::Dir, dir);
                t_->MudaApoios();
                const int cel = esq <= 5 ? (dir >= 6 ? 1 : 2) : (dir >= 6 ? 0 : 3);
                QVERIFY2(t_->Laje[0]->Picture() == lajes[cel] && t_->Parede->Picture() == paredes[cel],
                         qPrintable(QStringLiteral("%1/%2").arg(esq).arg(dir)));
            }
    }

    // The wheel steps the armed end only, and a change clears the results.
    void rodaArmadaEDesarmada() {
        QGroupBox* g = t_->Grupo[3];
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);  // nothing armed
        Mover(t_->PilarE);
        QCOMPARE(t_->RodaArmada(), 0);
        // Toward the user: the next arrangement. (A synthesized wheel event is not passed on
        // to the parent as a real one is, so it goes to the frame itself.)
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 1);
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
        Roda(g, 120);
        Roda(g, 120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 10);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);
        Mover(t_->Comando[7]);
        QCOMPARE(t_->RodaArmada(), 1);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 1);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);
        Mover(t_->VaoViga);  // the span picture disarms
        QCOMPARE(t_->RodaArmada(), -1);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 1);
        Mover(t_->PilarD);
        Mover(g, QPoint(5, 5));  // the bare frame disarms too
        QCOMPARE(t_->RodaArmada(), -1);
        // A disabled beam page arms nothing.
        g->setEnabled(false);
        Mover(t_->PilarE);
        QCOMPARE(t_->RodaArmada(), -1);
        g->setEnabled(true);
        // A double click on a support steps it and clears the results as well.
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        emit t_->PilarD->DblClick();
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 2);
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
    }

    void cargasLimitesLinhasETabulacao() {
        for (int i = 0; i < 3; ++i) t_->Comando[0]->click();
        for (int i = 0; i < 2; ++i) t_->Comando[1]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 3);
        QVERIFY(mensagens_.mostradas.empty());
        // Slab 0, slab 1 and the wall stacked upward from the beam's top at 4730 twips.
        QCOMPARE(t_->Laje[0]->y(), qRound(4580 / 15.0));
        QCOMPARE(t_->Laje[1]->y(), qRound(4430 / 15.0));
        QCOMPARE(t_->Parede->y(), qRound(1715 / 15.0));
        Vao(QStringLiteral("450"));
        for (int i = 0; i < 3; ++i) t_->Comando[2]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 5);
        // One row per load, top to bottom in the order added, and the same tab order.
        const int tipos[5] = {0, 1, 2, 3, 4};
        for (int k = 0; k < 5; ++k) QCOMPARE(t_->TextoC[tipos[k]]->y(), qRound((5450 + 400 * k) / 15.0));
        QCOMPARE(t_->TextoCd[3]->y(), t_->TextoC[3]->y());
        std::vector<QWidget*> ordem = {t_->TextoCompr, t_->TextoC[0], t_->TextoC[1], t_->TextoC[2], t_->TextoC[3],
                                       t_->TextoCd[3], t_->TextoC[4], t_->TextoCd[4], t_->EngasteTexto[0]};
        for (std::size_t i = 1; i < ordem.size(); ++i)
            QVERIFY2(ProximoTab(ordem[i - 1]) == ordem[i], qPrintable(ordem[i]->objectName()));

        // The delete buttons: slab 1 before slab 0, the right point load before the left.
        t_->Comando[3]->click();
        QCOMPARE(reg_.selecionada, std::int16_t(-1));
        QVERIFY(t_->Laje[1]->isHidden() && !t_->Laje[0]->isHidden());
        QVERIFY(t_->TextoC[1]->isHidden());
        t_->Comando[5]->click();
        QVERIFY(t_->CargaPontual[1]->isHidden() && !t_->CargaPontual[0]->isHidden());
        // The rows close up.
        QCOMPARE(t_->TextoC[2]->y(), qRound(5850 / 15.0));
        QCOMPARE(t_->TextoC[3]->y(), qRound(6250 / 15.0));
    }

    // The load menu offers each picture's own item; the delete it leads to clears the results.
    void menuDeContexto() {
        t_->Comando[0]->click();
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        emit t_->Laje[0]->MouseUp(2, 0, 5, 5);
        emit t_->Parede->MouseUp(2, 0, 5, 5);
        emit t_->CargaPontual[0]->MouseUp(2, 0, 2, 5);
        emit t_->Laje[1]->MouseUp(1, 0, 5, 5);  // the left button opens nothing
        QCOMPARE(reg_.menus, (std::vector<int>{370, 375, 380}));
        QCOMPARE(reg_.selecionada, std::int16_t(3));
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        emit t_->Laje[0]->MouseUp(2, 0, 5, 5);
        t_->ExcluirElemento(reg_.selecionada);  // what command 370 does
        QVERIFY(!t_->documento().CargaAtiva(carga::Laje0));
        QVERIFY(t_->documento().CargaAtiva(carga::Laje1));
        QVERIFY(t_->Laje[0]->isHidden());
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
        // Slab 0 added again stacks above slab 1 and the wall: 4730 - 150 - 2715 - 150.
        t_->Comando[0]->click();
        QCOMPARE(t_->Laje[1]->y(), qRound(4580 / 15.0));
        QCOMPARE(t_->Parede->y(), qRound(1865 / 15.0));
        QCOMPARE(t_->Laje[0]->y(), qRound(1715 / 15.0));
    }

    // 450 cm between supports at arrangements 0 and 0.
    void cargaPontualCasosExatos() {
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("225,0"));
        QCOMPARE(t_->documento().viga().Cargas[1].Distancia, 225.0);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(5325 / 15.0));
        t_->Comando[2]->click();
        QCOMPARE(t_->TextoCd[4]->text(), QStringLiteral("112,5"));
        const char* passos[5] = {"112,5", "225,0", "337,5", "450,0", "337,5"};
        for (const char* p : passos) {
            emit t_->CargaPontual[0]->DblClick();
            QCOMPARE(t_->TextoCd[3]->text(), QLatin1String(p));
        }
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 337.5);
        // A typed distance beyond the span is kept as typed (its arrow drawn at the beam's end)
        // and named with the span when the box is left; it is never moved onto the support.
        Digitar(t_->TextoCd[3], QStringLiteral("900"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 900.0);
        QCOMPARE(t_->documento().viga().Cargas[1].Distancia, 900.0);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(7980 / 15.0));
        mensagens_.mostradas.clear();
        QTest::keyClick(t_->TextoCd[3], Qt::Key_Tab);
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("900"));
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto,
                 SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("610"))), "900", "450"));
        Digitar(t_->TextoCd[3], QStringLiteral("337,5"));
        // A span shortened below both distances: the arrows stay on the beam while the user
        // types; once the span is entered the first load beyond it is named, and both stay.
        Digitar(t_->TextoCompr, QStringLiteral("20"));
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(7980 / 15.0));
        QCOMPARE(t_->CargaPontual[1]->x(), qRound(2670 / 15.0));
        mensagens_.mostradas.clear();
        QTest::keyClick(t_->TextoCompr, Qt::Key_Tab);
        QCOMPARE(mensagens_.mostradas.size(), 1u);
        QCOMPARE(mensagens_.mostradas.back().texto,
                 SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("610"))), "337,5", "20"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 337.5);
        QCOMPARE(t_->documento().Distancia(carga::PontualDir), 112.5);
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("337,5"));
        QCOMPARE(t_->documento().viga().Cargas[2].Distancia, 112.5);
        // Values with either decimal key; an empty box changes nothing; a paste that is not
        // one number is refused.
        Digitar(t_->TextoC[3], QStringLiteral("12.5"));
        QCOMPARE(t_->documento().viga().Cargas[1].Valor, 12.5);
        Digitar(t_->TextoC[3], QStringLiteral("7,25"));
        QCOMPARE(t_->documento().ValorCarga(carga::PontualEsq), 7.25);
        Digitar(t_->TextoC[3], QString());
        QCOMPARE(t_->documento().ValorCarga(carga::PontualEsq), 7.25);
        t_->TextoC[3]->insert(QStringLiteral("1.250,5"));
        QVERIFY(t_->TextoC[3]->text().isEmpty());
    }

    void arrastoNuncaSaiDaViga() {
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        FTPicture* s = t_->CargaPontual[0];
        emit s->MouseDown(1, 0, 3, 10);
        emit s->MouseMove(1, 0, 3 + 20, 10);  // 20 px = 300 twips = 25.4 cm to the right
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("250,4"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 250.4);
        emit s->MouseMove(1, 0, 3 + 500, 10);
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 450.0);
        QCOMPARE(s->x(), qRound(7980 / 15.0));
        emit s->MouseMove(1, 0, 3 - 2000, 10);
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 0.0);
        emit s->MouseUp(1, 0, 3, 10);
        emit s->MouseMove(0, 0, 50, 10);  // no button: no drag
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 0.0);
        // The right-hand load measures from the right end.
        t_->Comando[2]->click();
        emit t_->CargaPontual[1]->DblClick();
        emit t_->CargaPontual[1]->DblClick();
        QCOMPARE(t_->TextoCd[4]->text(), QStringLiteral("225,0"));
    }

    void copiaDasMedidas() {
        for (int i = 0; i < 6; ++i) t_->Comando[7]->click();  // right end column-like: no corbel b
        QVERIFY(t_->TextoConsDir[0]->isHidden());
        Digitar(t_->TextoConsEsq[0], QStringLiteral("20"));
        QCOMPARE(t_->documento().viga().CEb, 20.0);
        QCOMPARE(t_->documento().viga().AEb, 20.0);
        QCOMPARE(t_->documento().viga().ADb, 20.0);
        QCOMPARE(t_->documento().viga().CDb, 0.0);
        QVERIFY(t_->TextoConsDir[0]->text().isEmpty());
        // e of the left corbel presets a of both beam ends and the right corbel's e.
        t_->Comando[6]->click();  // left 1: e shown
        t_->Comando[7]->click();  // right 7: e shown
        Digitar(t_->TextoConsEsq[3], QStringLiteral("15"));
        QCOMPARE(t_->documento().viga().AEa, 15.0);
        QCOMPARE(t_->documento().viga().ADa, 15.0);
        QCOMPARE(t_->documento().viga().CDe, 15.0);
        QCOMPARE(t_->TextoVigaDir[3]->text(), QStringLiteral("15"));
        // B and H preset the right corbel only.
        Digitar(t_->TextoConsEsq[4], QStringLiteral("40"));
        QCOMPARE(t_->documento().viga().CDlar, 40.0);
        QCOMPARE(t_->documento().viga().AEb, 20.0);
        // The left beam end copies to the right one; the right side never copies back.
        Digitar(t_->TextoVigaEsq[0], QStringLiteral("18"));
        QCOMPARE(t_->documento().viga().ADb, 18.0);
        Digitar(t_->TextoVigaDir[0], QStringLiteral("22"));
        Digitar(t_->TextoConsDir[5], QStringLiteral("60"));
        QCOMPARE(t_->documento().viga().AEb, 18.0);
        QCOMPARE(t_->documento().viga().CEalt, 0.0);
        QCOMPARE(t_->TextoVigaEsq[0]->text(), QStringLiteral("18"));

        // A reader puts every box on its own field and copies nothing.
        Viga v;
        v.CEb = 11; v.CEc = 12; v.CEh = 13; v.CEe = 14; v.CElar = 15; v.CEalt = 16;
        v.CDb = 21; v.CDc = 22; v.CDh = 23; v.CDe = 24; v.CDlar = 25; v.CDalt = 26;
        v.AEb = 31; v.AEc = 32; v.AEh = 33; v.AEa = 34;
        v.ADb = 41; v.ADc = 42; v.ADh = 43; v.ADa = 44;
        DocumentoViga::Editor e;
        e.ArranjoApoio[0] = 1;
        e.ArranjoApoio[1] = 5;
        t_->documento().Carregar(v, e);
        t_->MostrarDocumento();
        QCOMPARE(t_->TextoConsDir[0]->text(), QStringLiteral("21"));
        QCOMPARE(t_->TextoVigaDir[3]->text(), QStringLiteral("44"));
        QCOMPARE(t_->documento().viga().CDb, 21.0);
        QCOMPARE(t_->documento().viga().ADa, 44.0);
        QCOMPARE(t_->documento().viga().AEa, 34.0);
    }

    void folgaEngasteELigacao() {
        t_->Pasta->setCurrentIndex(2);
        Digitar(t_->FolgaMax, QStringLiteral("25"));
        QCOMPARE(t_->documento().FolgaCm(), 2.5);
        t_->LigaConsole[2]->click();
        QCOMPARE(t_->documento().viga().LigaConsole, std::int16_t(2));
        t_->Pasta->setCurrentIndex(1);
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        // Kept as typed (the check before saving refuses it by its box), never clamped to 100.
        Digitar(t_->EngasteTexto[0], QStringLiteral("150"));
        QCOMPARE(t_->documento().viga().EngasteEsq, 150.0);
        QCOMPARE(t_->EngasteTexto[0]->text(), QStringLiteral("150"));
        QCOMPARE(reg_.esforcos, Falso);
        t_->CheckEsq->click();
        QVERIFY(t_->ConSimEsq->isHidden());
        QVERIFY(!t_->documento().editor().TemConsole[0]);
        t_->CheckEsq->click();
        QVERIFY(!t_->ConSimEsq->isHidden());
    }

};

QTEST_MAIN(TramoTeste)
#include "tramo_test.moc"
