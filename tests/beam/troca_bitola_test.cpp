// The bar-diameter change driven offscreen inside the main window, with the real beam editor,
// workflow panel and drawing window over a temporary database: a press on a stirrup of the
// beam reinforcement sheet opens the dialog, OK designs the beam again and redraws the sheet
// with the new bars; presses on the supports and corbels sheets reach the redraw registered
// for their mode; the question on leaving writes the ten role diameters into both rows, or
// puts the stored ones back.
#include "beam/fluxo_folhas_comum.h"
#include "beam/fluxo_apoios.h"
#include "beam/fluxo_consolos.h"
#include "beam/gravar_bitolas.h"
#include "beam/registro_viga.h"
#include "beam/troca_bitola.h"
#include "drawings/folha_viga.h"
#include "engine/campos_registro.h"
#include "engine/dad_arquivos.h"
#include "foundation/banco/esquema.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/banco/banco.h"
#include "shell/banco_programa.h"
#include "foundation/desenho/exportar.h"
#include "foundation/numeros.h"
#include "platform/cad/cad.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <map>

using namespace trelvanto;
using namespace teste;

namespace {

db::Database bancoDoTeste;

Modulos ModulosDoBanco() {
    ServicosCapa capa;
    capa.GravarBitolasAlteradas = [] {
        ServicosGravarBitolas g;
        g.BitolasAlteradas = &contexto().fluxo.BitolasAlteradas;
        g.Editor = dynamic_cast<Tramo*>(hospedeiro()->JanelaCarregada(Janela::Tramo));
        g.Banco = [] { return bancoDoTeste; };
        return GravarBitolasAlteradas(g) != ResultadoGravacao::Cancelada;
    };
    Modulos m = ModulosDaViga(std::move(capa));
    m.Tramo = TramoSobreBanco([] { return bancoDoTeste; });
    return m;
}

// 600 cm, simply supported, a 20 × 50 cm rectangle, one 10 kN/m slab load, 5 mm stirrups.
Viga VigaDoCaso() { return VigaUniforme600(); }

// The ten role diameters of a row, by field name.
std::map<std::string, double> Bitolas10(db::Database& b, const std::string& sql) {
    std::map<std::string, double> r;
    db::Recordset rs = b.OpenRecordset(sql, db::dbOpenSnapshot);
    Bitolas nomes;
    CamposBitolas(nomes, [&](const char* nome, double&) { r[nome] = rs[nome].AsDouble(); });
    rs.Close();
    return r;
}
std::map<std::string, double> Esperadas(const Bitolas& b) {
    std::map<std::string, double> r;
    CamposBitolas(b, [&](const char* nome, double v) { r[nome] = v; });
    return r;
}

// The polylines of a drawing that carry a role code.
std::vector<const cad::Polilinha*> Barras(CadHandle dwg, std::int32_t codigo) {
    std::vector<const cad::Polilinha*> r;
    for (const auto& e : cad::Motor::instancia().documento(dwg)->entidades())
        if (auto* p = dynamic_cast<const cad::Polilinha*>(e.get()); p && p->dadosUsuario == codigo) r.push_back(p);
    return r;
}

}  // namespace

class TesteTrocaBitola : public QObject, JanelaDaViga {
    Q_OBJECT

    QTemporaryDir dir;
    std::int32_t codigo = 0;

    DocumentoViga& doc() { return editor().documento(); }

    // The beam row of the case read into the editor, then the case's inputs on show.
    void AbrirModulo() {
        Disparar(**p, cmd::ModuloViga);
        QVERIFY(editor().DadosVigaLer(codigo));
        CarregarViga(VigaDoCaso(), QStringLiteral("V1"), 1);
    }
    void Passo185() {
        dynamic_cast<Capa*>(p->janela->JanelaCarregada(Janela::Capa))->Botao[4]->click();
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QCOMPARE(desenho().ModoDesenho, std::int16_t(2));
    }
    // A left press on the middle of the first vertex pair of a bar.
    void Pressionar(const cad::Polilinha* barra) {
        const auto& v = barra->vertices;
        const double x = (v[0].x + v[1].x) / 2, y = (v[0].y + v[1].y) / 2;
        CadSetCursor(desenho().CadDesenho, x, y);
        AoPressionarMousePadrao(desenho(), desenho().CadDesenho, 1, x, y);
    }

private slots:
    void init() {
        CriarAmbiente();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        bancoDoTeste = db::DBEngine::CreateDatabase((dir.path() + QStringLiteral("/t.mdb")).toStdString());
        CriarTabelas(bancoDoTeste);
        GravarLinhasIniciais(bancoDoTeste);
        bancoDoTeste.Execute("INSERT INTO [Obra] ([CodigoCliente]) VALUES (1)");
        codigo = NovaViga(bancoDoTeste, 1, "V1", 1, 600);
        CriarJanela(ModulosDoBanco());
    }
    void cleanup() {
        fluxo_folhas::DefinirFerragem(nullptr);
        DefinirDialogoBitola(nullptr);
        RegistrarRedesenhoFolha(3, nullptr);
        RegistrarRedesenhoFolha(5, nullptr);
        p.reset();
        bancoDoTeste.Close();
        QFile::remove(dir.path() + QStringLiteral("/t.mdb"));
        amb.reset();
        QLocale::setDefault(QLocale::c());
    }

    void estriboPeloDialogo() {
        p->janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(p->janela.get()));
        AbrirModulo();
        Passo185();
        const CadHandle folha = desenho().CadDesenho;
        auto estribos = Barras(folha, codigo_barra::Estribo);
        QVERIFY(!estribos.empty());
        QCOMPARE(estribos[0]->largura, 0.5);
        const std::filesystem::path armadura = (amb->pasta() + QStringLiteral("Dados/Armadura.dad")).toStdString();
        std::vector<RegArmadura> runsAntes;
        QCOMPARE(LeArmadura(armadura, runsAntes), ErroArquivoDad::Nenhum);

        // Cancel, then OK on 6.3 mm, through the real dialog.
        for (const bool ok : {false, true}) {
            QString titulo, descricao, atual, cancelar;
            QStringList lista;
            QTimer::singleShot(0, this, [&] {
                auto* d = dynamic_cast<MudaBitola*>(QApplication::activeModalWidget());
                QVERIFY(d);
                titulo = d->windowTitle();
                descricao = d->Rotulo15->text();
                cancelar = d->Comando[1]->text();
                atual = d->Combo->currentText();
                for (int i = 0; i < d->Combo->count(); ++i) lista << d->Combo->itemText(i);
                d->Combo->setCurrentIndex(d->Combo->findText(QStringLiteral("6,3")));
                if (ok) {
                    const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
                    QDir().mkpath(pasta);
                    d->grab().save(pasta + QStringLiteral("/muda_bitola.png"));
                }
                d->Comando[ok ? 0 : 1]->click();
            });
            Pressionar(Barras(folha, codigo_barra::Estribo)[0]);
            QCOMPARE(titulo, LerIdioma(QStringLiteral("Forms"), QStringLiteral("104")));
            QVERIFY(!titulo.isEmpty());
            QCOMPARE(descricao, LerIdioma(QStringLiteral("Forms"), QStringLiteral("106")));
            QCOMPARE(cancelar, QStringLiteral("Cancelar"));
            QCOMPARE(atual, QStringLiteral("5"));
            QCOMPARE(lista, (QStringList{"3,2", "4", "5", "6,3", "8", "10", "12,5", "16", "20", "25", "32", "40"}));
            if (!ok) {
                QCOMPARE(doc().viga().Bitolas.Estribo, 5.0);
                QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
                QCOMPARE(Barras(folha, codigo_barra::Estribo)[0], estribos[0]);  // not redrawn
            }
        }
        // The beam designed again and the sheet drawn again with 6.3 mm stirrups.
        QCOMPARE(doc().viga().Bitolas.Estribo, 6.3);
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QCOMPARE(desenho().ModoDesenho, std::int16_t(2));
        QCOMPARE(desenho().CadDesenho, folha);
        QCOMPARE(desenho().CadAtual, folha);
        QVERIFY(amb->mensagens.mostradas.empty());
        estribos = Barras(folha, codigo_barra::Estribo);
        QVERIFY(!estribos.empty());
        for (const cad::Polilinha* e : estribos) {
            QCOMPARE(e->largura, 0.63);
            QCOMPARE(e->cor, 6);
        }
        QCOMPARE(CorBitola(6.3), 6);
        // The design's files were written again and the new sheet's runs written back.
        std::vector<RegArmadura> depois;
        QCOMPARE(LeArmadura(armadura, depois), ErroArquivoDad::Nenhum);
        QCOMPARE(depois.size(), runsAntes.size());
        for (std::size_t i = 0; i < depois.size(); ++i) {
            QVERIFY(depois[i].Entidade != runsAntes[i].Entidade);
            QVERIFY(dynamic_cast<const cad::Polilinha*>(
                cad::Motor::instancia().documento(folha)->entidade(depois[i].Entidade)));
        }
        // The other roles kept theirs.
        for (const cad::Polilinha* b : Barras(folha, codigo_barra::Ferro1)) QCOMPARE(b->largura, 1.0);
        p->janela->grab().save(QStringLiteral(TRELVANTO_ARTEFATOS) + QStringLiteral("/folha_viga_estribo63.png"));

        // OK on the diameter on show changes nothing, and the flag stays as it was.
        int pedidos = 0;
        DefinirDialogoBitola([&](const PedidoBitola& pd) {
            ++pedidos;
            return RespostaBitola{true, pd.Atual};
        });
        const auto antes = Barras(folha, codigo_barra::Estribo)[0];
        Pressionar(antes);
        QCOMPARE(pedidos, 1);
        QCOMPARE(Barras(folha, codigo_barra::Estribo)[0], antes);
        // A main bar opens its own caption; after a command of the main window (here print),
        // presses open nothing until the sheet is drawn again.
        QString tituloFerro;
        DefinirDialogoBitola([&](const PedidoBitola& pd) {
            ++pedidos;
            tituloFerro = pd.Titulo;
            return RespostaBitola{};
        });
        Pressionar(Barras(folha, codigo_barra::Ferro1)[0]);
        QCOMPARE(tituloFerro, LerIdioma(QStringLiteral("Forms"), QStringLiteral("092")));
        QCOMPARE(pedidos, 2);
        Disparar(**p, cmd::Imprimir);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(0));
        Pressionar(Barras(folha, codigo_barra::Ferro1)[0]);
        QCOMPARE(pedidos, 2);
    }

    void umaTrocaDeCadaVezERecusaDoProjeto() {
        AbrirModulo();
        Passo185();
        const CadHandle folha = desenho().CadDesenho;
        // While the dialog is open, another press and the main window's commands are ignored.
        int pedidos = 0;
        DefinirDialogoBitola([&](const PedidoBitola&) {
            ++pedidos;
            if (pedidos == 1) {
                Pressionar(Barras(folha, codigo_barra::Ferro1)[0]);
                Disparar(**p, cmd::FolhaApoios);
                Disparar(**p, cmd::Imprimir);
                [&] { QCOMPARE(desenho().ModoDesenho, std::int16_t(2)); }();
            }
            return RespostaBitola{true, 6.3};
        });
        Pressionar(Barras(folha, codigo_barra::Estribo)[0]);
        QCOMPARE(pedidos, 1);
        QCOMPARE(doc().viga().Bitolas.Estribo, 6.3);
        QVERIFY(!desenho().TrocandoBitola);

        // A design that fails (its scratch folder cannot be written): told, and the previous
        // diameter is back with the flag as it was.
        contexto().fluxo.BitolasAlteradas = Falso;
        const QString dados = amb->pasta() + QStringLiteral("Dados");
        QVERIFY(QDir(dados).removeRecursively());
        QFile bloqueio(dados);
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        amb->mensagens.mostradas.clear();
        DefinirDialogoBitola([&](const PedidoBitola&) { return RespostaBitola{true, 8}; });
        Pressionar(Barras(folha, codigo_barra::Estribo)[0]);
        QVERIFY(!amb->mensagens.mostradas.empty());
        QCOMPARE(doc().viga().Bitolas.Estribo, 6.3);
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
        QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
        // Still on the sheet's step, not sent back to the editor.
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QCOMPARE(janelaDesenho()->CadDesenho(), folha);
    }

    void dialogoSemATabelaMostraAAtual() {
        // An empty bar table: the list is empty, the box still shows the current diameter,
        // and OK answers that diameter (nothing changes).
        PedidoBitola pd;
        pd.Titulo = QStringLiteral("T");
        pd.Descricao = QStringLiteral("D");
        pd.Atual = 12.5;
        MudaBitola vazio(pd);
        QCOMPARE(vazio.Combo->count(), 0);
        QCOMPARE(vazio.Combo->placeholderText(), QStringLiteral("12,5"));
        QVERIFY(!vazio.Combo->isEditable());
        vazio.Comando[0]->click();
        QCOMPARE(vazio.Resposta().Ok, true);
        QCOMPARE(vazio.Resposta().Bitola, 12.5);
        // A chosen item answers the table's own value; Cancel answers nothing.
        pd.Bitolas = {6.3, 8};
        MudaBitola lista(pd);
        QCOMPARE(lista.Combo->currentIndex(), -1);
        lista.Combo->setCurrentIndex(0);
        lista.Comando[0]->click();
        QCOMPARE(lista.Resposta().Bitola, 6.3);
        MudaBitola cancelado(pd);
        cancelado.Combo->setCurrentIndex(1);
        cancelado.Comando[1]->click();
        QCOMPARE(cancelado.Resposta().Ok, false);
        QCOMPARE(cancelado.windowTitle(), QStringLiteral("T"));
        QCOMPARE(cancelado.Rotulo16->text(), QStringLiteral("mm"));
    }

    void apoiosEConsolosPeloRegistro() {
        AbrirModulo();
        Passo185();
        const CadHandle folha = desenho().CadDesenho;
        // Stand-ins for the supports and corbels sheets: the bars of codes 5-10 from the
        // beam's roles, one row each.
        static constexpr double Bitolas::*campos[] = {&Bitolas::Tirante,  &Bitolas::Horizontal, &Bitolas::Suspensao,
                                                      &Bitolas::Vertical, &Bitolas::Costura,    &Bitolas::Necessario};
        int desenhos = 0;
        bool aceita = true;
        auto folhaFalsa = [&](std::int16_t modo) {
            return [&, modo] {
                ++desenhos;
                CadPurge(folha, 0);
                desenho().ModoDesenho = modo;
                for (int c = 5; c <= 10; ++c) {
                    const double d = doc().viga().Bitolas.*campos[c - 5];
                    CadClearVertices();
                    CadAddVertex(0, 20 * c, 0);
                    CadAddVertex(100, 20 * c, 0);
                    const CadHandle b = CadAddPolyline(folha, 0, 0);
                    CadPlinePutWidth(b, d / 10);
                    CadEntityPutColor(b, CorBitola(d));
                    CadEntityPutUserData(b, c);
                }
                // One bar of the beam sheet's roles as well.
                CadClearVertices();
                CadAddVertex(0, 0, 0);
                CadAddVertex(100, 0, 0);
                const CadHandle b = CadAddPolyline(folha, 0, 0);
                CadPlinePutWidth(b, 0.5);
                CadEntityPutUserData(b, codigo_barra::Estribo);
                return aceita;
            };
        };
        RegistrarRedesenhoFolha(3, folhaFalsa(3));
        RegistrarRedesenhoFolha(5, folhaFalsa(5));
        std::vector<PedidoBitola> pedidos;
        double resposta = 0;
        DefinirDialogoBitola([&](const PedidoBitola& pd) {
            pedidos.push_back(pd);
            return RespostaBitola{true, resposta};
        });
        Bitolas b = doc().viga().Bitolas;
        b.Tirante = 10, b.Horizontal = 6.3, b.Suspensao = 8, b.Vertical = 5, b.Costura = 6.3, b.Necessario = 8;
        for (int c = 0; c < 6; ++c) doc().DefinirBitola(campos[c], b.*campos[c]);

        struct Caso {
            std::int16_t modo;
            std::int32_t codigo;
            double nova;
            const char* titulo;
        };
        const Caso casos[] = {{3, 5, 12.5, "076"}, {3, 6, 8, "084"}, {5, 8, 6.3, "086"}, {5, 10, 10, "108"}};
        for (const Caso& c : casos) {
            RedesenharFolhaRegistrada(c.modo);
            pedidos.clear();
            resposta = c.nova;
            const int antes = desenhos;
            Pressionar(Barras(folha, c.codigo)[0]);
            QCOMPARE(int(pedidos.size()), 1);
            QCOMPARE(pedidos[0].Titulo, LerIdioma(QStringLiteral("Forms"), QString::fromLatin1(c.titulo)));
            QCOMPARE(doc().viga().Bitolas.*campos[c.codigo - 5], c.nova);
            QCOMPARE(desenhos, antes + 1);
            QCOMPARE(Barras(folha, c.codigo)[0]->largura, c.nova / 10);
            QCOMPARE(Barras(folha, c.codigo)[0]->cor, CorBitola(c.nova));
            // A stirrup on these sheets opens nothing.
            Pressionar(Barras(folha, codigo_barra::Estribo)[0]);
            QCOMPARE(int(pedidos.size()), 1);
        }
        // A sheet that refuses the new diameter: the previous one comes back, drawn again.
        aceita = false;
        RedesenharFolhaRegistrada(3);
        aceita = false;
        resposta = 16;
        const double tirante = doc().viga().Bitolas.Tirante;
        const int antes = desenhos;
        Pressionar(Barras(folha, 5)[0]);
        QCOMPARE(doc().viga().Bitolas.Tirante, tirante);
        QCOMPARE(desenhos, antes + 2);
        QCOMPARE(Barras(folha, 5)[0]->largura, tirante / 10);
        // Without a registered redraw nothing changes either.
        RegistrarRedesenhoFolha(3, nullptr);
        Pressionar(Barras(folha, 5)[0]);
        QCOMPARE(doc().viga().Bitolas.Tirante, tirante);
        // Modes 1 and 6 only refresh.
        for (std::int16_t modo : {1, 6}) {
            desenho().ModoDesenho = modo;
            pedidos.clear();
            Pressionar(Barras(folha, 5)[0]);
            QVERIFY(pedidos.empty());
        }
    }

    // The real supports and corbels sheets, wired as the program wires them: a press on a
    // tie of the supports sheet and on a stitching bar of the corbels sheet changes that role,
    // designs the ends again and draws the sheet with the new bars.
    void apoiosEConsolosDeVerdade() {
        // The seeded template beam over 400 cm: notched ends on corbels, every end role set.
        Disparar(**p, cmd::ModuloViga);
        QVERIFY(editor().DadosVigaLer(codigo));
        Viga v = RegistroVigaInicial().Viga;
        v.Comprimento = 400;
        v.SecaoConfirmada.b1 = 15;
        v.SecaoConfirmada.h1 = 40;
        v.CargaViga = 15 * 40 * 0.0025;
        CarregarViga(v, QStringLiteral("V1"), 1);
        Passo185();
        fluxo_folhas::DefinirFerragem([] { return FerragemPadrao(); });
        RegistrarRedesenhoFolha(3, [] { return DesenhaApoios(); });
        RegistrarRedesenhoFolha(5, [] { return DesenhaConsolos(); });
        std::vector<PedidoBitola> pedidos;
        double resposta = 0;
        DefinirDialogoBitola([&](const PedidoBitola& pd) {
            pedidos.push_back(pd);
            return RespostaBitola{true, resposta};
        });
        struct Caso {
            bool (*folha)();
            std::int16_t modo;
            std::int32_t codigo;
            double Bitolas::*papel;
            double nova;
        };
        const Caso casos[] = {{&DesenhaApoios, 3, 5, &Bitolas::Tirante, 12.5},
                              {&DesenhaConsolos, 5, 9, &Bitolas::Costura, 8}};
        for (const Caso& c : casos) {
            QVERIFY(c.folha());
            QCOMPARE(desenho().ModoDesenho, c.modo);
            const CadHandle folha = desenho().CadDesenho;
            const auto antes = Barras(folha, c.codigo);
            QVERIFY(!antes.empty());
            QVERIFY(doc().viga().Bitolas.*c.papel != c.nova);
            pedidos.clear();
            resposta = c.nova;
            Pressionar(antes[0]);
            QCOMPARE(int(pedidos.size()), 1);
            QCOMPARE(doc().viga().Bitolas.*c.papel, c.nova);
            QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
            QCOMPARE(desenho().ModoDesenho, c.modo);
            const auto depois = Barras(desenho().CadDesenho, c.codigo);
            QVERIFY(!depois.empty());
            for (const cad::Polilinha* b : depois) {
                QCOMPARE(b->largura, c.nova / 10);
                QCOMPARE(b->cor, CorBitola(c.nova));
            }
        }
    }
    // A changed diameter is asked about at every way out, also after exports and a switch of
    // sheets, with the program's own wiring of the question: the tie of the corbels sheet is
    // changed by a press, the sheet exported, and then the workflow moves on to the
    // reinforcement sheet, the module is closed, or the program ends. Yes stores the change in
    // the beam's row and the template; the question comes once.
    void bitolaPendentePerguntadaEmCadaSaida_data() {
        QTest::addColumn<int>("saida");
        QTest::newRow("folha de armadura") << 0;
        QTest::newRow("fechar modulo") << 1;
        QTest::newRow("sair do programa") << 2;
    }
    void bitolaPendentePerguntadaEmCadaSaida() {
        QFETCH(int, saida);
        p.reset();
        banco().BancoDados = bancoDoTeste;
        Modulos m = ModulosDoBanco();
        ServicosCapa capa;
        capa.GravarBitolasAlteradas = [] { return GravarBitolasDoPrograma(false); };
        m.Capa = [capa] { return CriarCapa(capa); };
        m.GravarBitolasAlteradas = [] { return GravarBitolasDoPrograma(true); };
        m.DesenhaConsolos = [] { DesenhaConsolos(); };
        QTemporaryDir exportados;
        int exportacoes = 0;
        m.ExportarDesenho = [&] {
            const QString nome = exportados.filePath(QStringLiteral("folha%1.dxf").arg(++exportacoes));
            ExportarDesenho(desenho().CadAtual, desenho().JanelaAtual, nullptr,
                            [nome](const QString&, const QString&, int, QWidget*) {
                                return std::optional<std::pair<QString, int>>(std::make_pair(nome, 5));
                            });
        };
        CriarJanela(std::move(m));
        fluxo_folhas::DefinirFerragem([] { return FerragemPadrao(); });
        RegistrarRedesenhoFolha(5, [] { return DesenhaConsolos(); });
        Disparar(**p, cmd::ModuloViga);
        QVERIFY(editor().DadosVigaLer(codigo));
        QCOMPARE(doc().viga().Bitolas.Tirante, 8.0);

        Disparar(**p, cmd::FolhaConsolos);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(5));
        DefinirDialogoBitola([](const PedidoBitola&) { return RespostaBitola{true, 12.5}; });
        Pressionar(Barras(desenho().CadDesenho, 5)[0]);
        QCOMPARE(doc().viga().Bitolas.Tirante, 12.5);
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
        Disparar(**p, cmd::ExportarDesenho);
        QVERIFY(QFile::exists(exportados.filePath(QStringLiteral("folha1.dxf"))));
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);

        // Cancelar (what Escape answers) first: nothing is written, the change stays pending and
        // the user stays where he was: the corbels sheet, the module, the program.
        const std::int16_t etapa = contexto().fluxo.EtapaAtual;
        const bool armaduraMarcada = p->janela->acao(cmd::FolhaArmadura)->isChecked();
        amb->mensagens.mostradas.clear();
        amb->mensagens.respostas = {Resposta::Cancelar};
        bool fechou = false;
        switch (saida) {
        case 0: Disparar(**p, cmd::FolhaArmadura); break;
        case 1: Disparar(**p, cmd::FecharModulo); break;
        default: fechou = p->janela->close(); break;
        }
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        QCOMPARE(amb->mensagens.mostradas[0].botoes, Botoes::SimNaoCancelar);
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
        QVERIFY(!fechou);
        QVERIFY(p->janela->JanelaCarregada(Janela::Tramo) != nullptr);
        QCOMPARE(contexto().fluxo.EtapaAtual, etapa);
        QCOMPARE(p->janela->acao(cmd::FolhaArmadura)->isChecked(), armaduraMarcada);
        QCOMPARE(Bitolas10(bancoDoTeste, "SELECT * FROM [Viga] WHERE [CodigoViga] = " + std::to_string(codigo)).at("Tirante"), 8.0);

        amb->mensagens.mostradas.clear();
        amb->mensagens.respostas = {Resposta::Sim};
        switch (saida) {
        case 0: Disparar(**p, cmd::FolhaArmadura); break;
        case 1: Disparar(**p, cmd::FecharModulo); break;
        default: p->janela->close(); break;
        }
        QVERIFY(!amb->mensagens.mostradas.empty());
        QCOMPARE(amb->mensagens.mostradas[0].titulo, QStringLiteral("Alteração nas bitolas"));
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
        const auto linha = Bitolas10(bancoDoTeste, "SELECT * FROM [Viga] WHERE [CodigoViga] = " + std::to_string(codigo));
        QCOMPARE(linha.at("Tirante"), 12.5);
        QCOMPARE(Bitolas10(bancoDoTeste, "SELECT * FROM [PadraoViga]").at("Tirante"), 12.5);
        if (saida == 0) {
            // Nothing is pending any more: the next export and the module's close ask nothing.
            Disparar(**p, cmd::ExportarDesenho);
            amb->mensagens.mostradas.clear();
            Disparar(**p, cmd::FecharModulo);
            for (const auto& msg : amb->mensagens.mostradas)
                QVERIFY(msg.titulo != QStringLiteral("Alteração nas bitolas"));
        }
        banco().BancoDados = db::Database();
    }

    // An open entry of the beam list ("Alterar viga", quantity 1 -> 9) is asked about
    // ("Registro em edição", Sim / Não / Cancelar) when the module is closed and when the program
    // ends: Cancelar stays with the entry as typed, Sim stores it, Não drops it, and then the
    // module closes or the program ends.
    void entradaDaListaPerguntadaAoSair_data() {
        QTest::addColumn<int>("saida");
        QTest::addColumn<bool>("sim");
        QTest::newRow("fechar modulo, Sim") << 1 << true;
        QTest::newRow("fechar modulo, Nao") << 1 << false;
        QTest::newRow("sair do programa, Sim") << 2 << true;
        QTest::newRow("sair do programa, Nao") << 2 << false;
    }
    void entradaDaListaPerguntadaAoSair() {
        QFETCH(int, saida);
        QFETCH(bool, sim);
        Disparar(**p, cmd::ModuloViga);
        Tramo& t = editor();
        QCOMPARE(t.TextoV[0]->text(), QStringLiteral("V1"));
        t.BotaoViga[1]->click();
        t.TextoV[1]->setText(QStringLiteral("9"));
        auto sair = [&] {
            if (saida == 2) return p->janela->close();
            Disparar(**p, cmd::FecharModulo);
            return false;
        };
        auto quantidade = [&] {
            RegistroViga r;
            LerViga(bancoDoTeste, codigo, r);
            return r.Quantidade;
        };
        amb->mensagens.mostradas.clear();
        amb->mensagens.respostas = {Resposta::Cancelar};
        QVERIFY(!sair());
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        QCOMPARE(amb->mensagens.mostradas[0].titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("302")));
        QCOMPARE(amb->mensagens.mostradas[0].botoes, Botoes::SimNaoCancelar);
        QVERIFY(p->janela->JanelaCarregada(Janela::Tramo) != nullptr);
        QVERIFY(t.EntradaAberta());
        QCOMPARE(t.TextoV[1]->text(), QStringLiteral("9"));
        QCOMPARE(quantidade(), std::int16_t(1));

        amb->mensagens.respostas = {sim ? Resposta::Sim : Resposta::Nao};
        const bool fechou = sair();
        QCOMPARE(quantidade(), std::int16_t(sim ? 9 : 1));
        if (saida == 2) QVERIFY(fechou);
        else QVERIFY(p->janela->JanelaCarregada(Janela::Tramo) == nullptr);
    }

    void gravarAoSair_data() {
        QTest::addColumn<int>("caso");
        QTest::newRow("Sim grava as duas linhas") << 0;
        QTest::newRow("Nao devolve as gravadas") << 1;
        QTest::newRow("falha forcada nao grava nada") << 2;
    }
    void gravarAoSair() {
        QFETCH(int, caso);
        AbrirModulo();
        Passo185();
        const auto vigaAntes = Bitolas10(bancoDoTeste, "SELECT * FROM [Viga] WHERE [CodigoViga] = " + std::to_string(codigo));
        const auto padraoAntes = Bitolas10(bancoDoTeste, "SELECT * FROM [PadraoViga]");
        RegistroViga gravada;
        QVERIFY(LerViga(bancoDoTeste, codigo, gravada));
        // A change on the sheet, and every role given a value of its own (the second main
        // diameter equal to the first: the user did not drop it, so it is stored as it stands).
        DefinirDialogoBitola([](const PedidoBitola&) { return RespostaBitola{true, 6.3}; });
        Pressionar(Barras(desenho().CadDesenho, codigo_barra::Estribo)[0]);
        QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
        Bitolas b;
        b.Ferro1 = 12.5, b.Ferro2 = 12.5, b.Estribo = 6.3, b.Porta = 8, b.Tirante = 16, b.Horizontal = 10;
        b.Suspensao = 20, b.Vertical = 25, b.Costura = 4, b.Necessario = 32;
        for (double Bitolas::*c : {&Bitolas::Ferro1, &Bitolas::Ferro2, &Bitolas::Estribo, &Bitolas::Porta,
                                   &Bitolas::Tirante, &Bitolas::Horizontal, &Bitolas::Suspensao, &Bitolas::Vertical,
                                   &Bitolas::Costura, &Bitolas::Necessario})
            doc().DefinirBitola(c, b.*c);
        if (caso == 2)
            bancoDoTeste.Execute(
                "CREATE TEMP TRIGGER recusa BEFORE UPDATE ON [Viga] BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        amb->mensagens.mostradas.clear();
        amb->mensagens.respostas = {caso == 1 ? Resposta::Nao : Resposta::Sim, Resposta::Cancelar};

        // Back to the editor: the question comes first.
        Disparar(**p, cmd::Etapa0);
        QVERIFY(!amb->mensagens.mostradas.empty());
        const auto& q = amb->mensagens.mostradas[0];
        QCOMPARE(q.texto, QStringLiteral("Houve alteração nas bitolas dos ferros.\r\nDeseja gravar estas alterações?"));
        QCOMPARE(q.titulo, QStringLiteral("Alteração nas bitolas"));
        QCOMPARE(q.botoes, Botoes::SimNaoCancelar);
        QCOMPARE(q.icone, Icone::Pergunta);
        QVERIFY(q.padrao && *q.padrao == Resposta::Nao);
        const auto viga = Bitolas10(bancoDoTeste, "SELECT * FROM [Viga] WHERE [CodigoViga] = " + std::to_string(codigo));
        const auto padrao = Bitolas10(bancoDoTeste, "SELECT * FROM [PadraoViga]");
        const QString estribo = editor().Combo[0]->currentText();
        switch (caso) {
        case 0: {
            QCOMPARE(viga, Esperadas(b));
            QCOMPARE(padrao, Esperadas(b));
            QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
            QCOMPARE(doc().viga().Bitolas.Ferro2, 12.5);
            QCOMPARE(estribo, QStringLiteral("6,3"));
            QCOMPARE(editor().Combo[5]->currentText(), QStringLiteral("25"));  // Vertical
            QCOMPARE(editor().Lista[1]->count(), 2);
            QCOMPARE(editor().Lista[1]->item(0)->text(), QStringLiteral("12,5"));
            QCOMPARE(editor().Lista[1]->item(1)->text(), QStringLiteral("12,5"));
            QVERIFY(editor().Lista[0]->findItems(QStringLiteral("12,5"), Qt::MatchExactly).isEmpty());
            QCOMPARE(editor().Lista[0]->count(), 11);
            QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
            break;
        }
        case 1:
            QCOMPARE(viga, vigaAntes);
            QCOMPARE(padrao, padraoAntes);
            QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
            // The stored diameters everywhere: the beam, its boxes, and a stale design.
            QCOMPARE(Esperadas(doc().viga().Bitolas), Esperadas(gravada.Viga.Bitolas));
            QCOMPARE(estribo, TextoNumero(gravada.Viga.Bitolas.Estribo));
            QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
            QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
            break;
        case 2:
            // Told, with the choice to try again; Cancel leaves both rows and the flag.
            QCOMPARE(int(amb->mensagens.mostradas.size()), 2);
            QVERIFY2(amb->mensagens.mostradas[1].texto.contains(QStringLiteral("disco cheio")),
                     qPrintable(amb->mensagens.mostradas[1].texto));
            QCOMPARE(amb->mensagens.mostradas[1].botoes, Botoes::RepetirCancelar);
            QCOMPARE(viga, vigaAntes);
            QCOMPARE(padrao, padraoAntes);  // written first, undone with the beam row
            QCOMPARE(contexto().fluxo.BitolasAlteradas, Verdadeiro);
            QCOMPARE(amb->mensagens.mostradas[1].texto,
                     SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("950"))),
                                       amb->mensagens.mostradas[1].texto.section(QStringLiteral("\r\n"), 1, 1)));
            {
                // As the program ends, the same failure says that giving up loses them.
                ServicosGravarBitolas g;
                g.BitolasAlteradas = &contexto().fluxo.BitolasAlteradas;
                g.Editor = &editor();
                g.Banco = [] { return bancoDoTeste; };
                g.Saindo = true;
                amb->mensagens.mostradas.clear();
                amb->mensagens.respostas = {Resposta::Sim, Resposta::Repetir, Resposta::Cancelar};
                QCOMPARE(GravarBitolasAlteradas(g), ResultadoGravacao::Falhou);
                QCOMPARE(int(amb->mensagens.mostradas.size()), 3);  // the question, two failures
                QVERIFY(amb->mensagens.mostradas[2].texto.startsWith(
                    AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("952"))).section('%', 0, 0)));
                QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
                QCOMPARE(Bitolas10(bancoDoTeste, "SELECT * FROM [PadraoViga]"), padraoAntes);
                contexto().fluxo.BitolasAlteradas = Verdadeiro;
            }
            // The next step asks again; with the write possible again, Yes stores them.
            bancoDoTeste.Execute("DROP TRIGGER recusa");
            amb->mensagens.mostradas.clear();
            amb->mensagens.respostas = {Resposta::Sim};
            Disparar(**p, cmd::Etapa4);
            QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
            QCOMPARE(contexto().fluxo.BitolasAlteradas, Falso);
            QCOMPARE(Bitolas10(bancoDoTeste, "SELECT * FROM [PadraoViga]")["Necessario"], 32.0);
            break;
        }
    }
};

QTEST_MAIN(TesteTrocaBitola)
#include "troca_bitola_test.moc"
