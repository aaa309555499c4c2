// The works and the beam list of the beam editor and its design mode, driven offscreen as a
// user drives them, over a temporary database of their own.
#include "beam/obras.h"
#include "beam/registro_viga.h"
#include "beam/tramo.h"
#include "beam/validacao_viga.h"
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/banco/esquema.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "platform/db/error.h"
#include "shell/procura.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace trelvanto;

namespace {

void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files)) QFile::copy(de + u'/' + nome, para + u'/' + nome);
}

QString Fonte() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"); }
QString M(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QLatin1String(chave)); }

struct Barra : BarraStatus {
    QString paineis[2];
    void escrever(int painel, const QString& texto) override {
        if (painel >= 0 && painel < 2) paineis[painel] = texto;
    }
};

long long Contar(db::Database& b, const std::string& sql, const db::Params& p = {}) {
    db::Recordset r = b.OpenRecordset(sql, db::dbOpenSnapshot, p);
    const long long n = r.Fields(0).AsLong();
    r.Close();
    return n;
}

}  // namespace

class ObrasTeste : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    MensagensDeTeste mensagens_;
    Barra barra_;
    std::unique_ptr<QTemporaryDir> dir_;
    Banco b_;
    Flag esforcos_ = Verdadeiro, dimensionada_ = Verdadeiro, insercao_ = Falso, alteracao_ = Falso,
         editando_ = Falso;
    std::int16_t modulo_ = 0;
    std::int32_t total_ = 0, atual_ = 0;
    std::vector<int> modos_;
    QString titulo_;
    std::unique_ptr<Tramo> t_;

    ServicosTramo Servicos() {
        ServicosTramo s;
        s.TwipsPorPixel = 15;
        s.EsforcosCalculados = &esforcos_;
        s.VigaDimensionada = &dimensionada_;
        s.EmInsercao = &insercao_;
        s.EmAlteracao = &alteracao_;
        s.EditandoViga = &editando_;
        s.ModuloAtual = &modulo_;
        s.TotalRegistros = &total_;
        s.RegistroAtual = &atual_;
        s.Compartilhado = &b_;
        s.Banco = [this] { return b_.BancoDados; };
        s.ModoBarras = [this](int m) { modos_.push_back(m); };
        s.Titulo = [this](const QString& t) { titulo_ = t; };
        s.TituloModulo = [] { return QStringLiteral("Viga-console"); };
        s.Ferragem = [] {
            return std::vector<LinhaBitola>{{5, 0.154, 0}, {6.3, 0.245, 0}, {8, 0.395, 0}, {10, 0.617, 0}, {12.5, 0.963, 0}};
        };
        return s;
    }

    void Abrir() {
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        t_->show();
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
    }
    void Fechar() {
        t_.reset();
        for (db::Recordset* r : {&b_.ListaObras, &b_.TabCliente, &b_.TabProjeto, &b_.TabAutor, &b_.TabCampo})
            if (r->IsOpen()) r->Close();
    }

    // A new work through New, the four boxes and Save.
    void NovaObra(const QStringList& nomes, const QDate& data = QDate(2024, 5, 6)) {
        t_->Inserindo();
        for (int i = 0; i < 4; ++i) t_->ComboA[i]->setEditText(nomes.value(i));
        t_->DataCal->setDate(data);
        t_->Gravando(Verdadeiro);
    }
    // A new beam of the work on show through New, the three boxes and Save.
    void NovaVigaLista(const QString& nome, const QString& qde, const QString& compr) {
        t_->BotaoViga[0]->click();
        t_->TextoV[0]->setText(nome);
        t_->TextoV[1]->setText(qde);
        t_->TextoV[2]->setText(compr);
        t_->BotaoViga[3]->click();
    }
    QStringList Grade() const {
        QStringList l;
        for (int k = 0; k < t_->TabelaViga->rowCount(); ++k)
            l << t_->TabelaViga->item(k, 0)->text() + u'|' + t_->TabelaViga->item(k, 1)->text() + u'|' +
                     t_->TabelaViga->item(k, 2)->text();
        return l;
    }
    std::array<bool, 4> Botoes() const {
        return {t_->Movimento[0]->isEnabled(), t_->Movimento[1]->isEnabled(), t_->Movimento[2]->isEnabled(),
                t_->Movimento[3]->isEnabled()};
    }
    void ClicarLinha(int linha) {  // 1-based
        const QRect r = t_->TabelaViga->visualItemRect(t_->TabelaViga->item(linha - 1, 0));
        QTest::mouseClick(t_->TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
    }
    void DuploClique(int linha) {
        const QRect r = t_->TabelaViga->visualItemRect(t_->TabelaViga->item(linha - 1, 0));
        QTest::mouseClick(t_->TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t_->TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
    }
    double FckDaViga(std::int32_t codigo) {
        RegistroViga r;
        if (!LerViga(b_.BancoDados, codigo, r)) return -1;
        return r.Viga.Materiais.Fck;
    }
    std::int32_t Codigo(std::int32_t obra, const char* nome) { return AcharViga(b_.BancoDados, obra, QString::fromUtf8(nome)); }

private slots:
    void initTestCase() {
        const QString raiz = pasta_.path();
        QFile::copy(Fonte() + QStringLiteral("/Default.lng"), raiz + QStringLiteral("/Default.lng"));
        CopiarPasta(Fonte() + QStringLiteral("/imagens"), raiz + QStringLiteral("/imagens"));
        QDir().mkpath(raiz + QStringLiteral("/Dados"));
        DefinirPasta(raiz);
        DefinirArquivoConfiguracao(raiz + QStringLiteral("/config.ini"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirMensagens(&mensagens_);
        DefinirBarraStatus(&barra_);
        ambiente().SomLigado = Falso;
    }
    void cleanupTestCase() {
        DefinirMensagens(nullptr);
        DefinirBarraStatus(nullptr);
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        b_ = Banco{};
        b_.BancoDados = db::DBEngine::CreateDatabase((dir_->path() + QStringLiteral("/t.mdb")).toStdString());
        CriarTabelas(b_.BancoDados);
        GravarLinhasIniciais(b_.BancoDados);
        esforcos_ = dimensionada_ = Verdadeiro;
        insercao_ = alteracao_ = editando_ = Falso;
        modulo_ = 0;
        total_ = atual_ = 0;
        modos_.clear();
        mensagens_.mostradas.clear();
        mensagens_.respostas.clear();
        Abrir();
    }
    void cleanup() {
        Fechar();
        b_.BancoDados.Close();
        dir_.reset();
    }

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
        QCOMPARE(titulo_, QStringLiteral("Trelvanto - [Viga-console] - Construtora D'Ávila- ()"));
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
        QCOMPARE(mensagens_.mostradas.back().texto, AplicarQuebras(M("078")));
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
        QTest::newRow("3000") << "V9" << "1" << "3000" << "" << "";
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
        QCOMPARE(titulo_, QStringLiteral("Trelvanto - [Viga-console] - Alfa- (V1)"));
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

QTEST_MAIN(ObrasTeste)
#include "obras_test.moc"
