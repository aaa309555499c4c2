// What the Qt tests of works, the beam list and the design mode share: a temporary database
// with the program's tables, the editor Tramo over it, and helpers that act as the user does.
#pragma once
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
#include "pasta_programa_teste.h"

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
#include <QLabel>
#include <QtTest>

using namespace trelvanto;

namespace obras_teste {

// Looks the key up in the language file's Messages section, so tests compare against the text
// stored there instead of repeating it.
QString M(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QLatin1String(chave)); }

// Keeps the last text written to panels 0 and 1 and ignores other numbers. Preparar does not clear
// it.
struct Barra : BarraStatus {
    QString paineis[2];
    void escrever(int painel, const QString& texto) override {
        if (painel >= 0 && painel < 2) paineis[painel] = texto;
    }
};

// Reads the first column of the first row, so the query must return one, as SELECT COUNT(*) does.
long long Contar(db::Database& b, const std::string& sql, const db::Params& p = {}) {
    db::Recordset r = b.OpenRecordset(sql, db::dbOpenSnapshot, p);
    const long long n = r.Fields(0).AsLong();
    r.Close();
    return n;
}

}  // namespace obras_teste

using namespace obras_teste;

// IniciarCaso comes first and EncerrarCaso last; between them each Preparar is paired with a
// Desfazer. Fechar followed by Abrir reopens the editor over the same database.
class ObrasBase {
protected:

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
    // Declared last so that it is destroyed first: the editor holds pointers to the members above.
    std::unique_ptr<Tramo> t_;

    // The services point into this object, which must therefore outlive t_ and stay where it is.
    // The database is fetched through b_ at each call.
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
        // Every mode is kept in order, while the title below keeps only the latest.
        s.ModoBarras = [this](int m) { modos_.push_back(m); };
        s.Titulo = [this](const QString& t) { titulo_ = t; };
        s.TituloModulo = [] { return QStringLiteral("Viga-console"); };
        // Fixed rows, independent of the Ferragem table in the database.
        s.Ferragem = [] {
            return std::vector<LinhaBitola>{{5, 0.154, 0}, {6.3, 0.245, 0}, {8, 0.395, 0}, {10, 0.617, 0}, {12.5, 0.963, 0}};
        };
        return s;
    }

    void Abrir() {
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        t_->show();
        // The mouse helpers need a window on screen. A failed QVERIFY returns from Abrir only, not
        // from its caller.
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
    }
    // The editor goes before the recordsets it shares are closed. The database stays open.
    void Fechar() {
        t_.reset();
        for (db::Recordset* r : {&b_.ListaObras, &b_.TabCliente, &b_.TabProjeto, &b_.TabAutor, &b_.TabCampo})
            if (r->IsOpen()) r->Close();
    }

    // A new work through New, the four boxes and Save.
    void NovaObra(const QStringList& nomes, const QDate& data = QDate(2024, 5, 6)) {
        t_->Inserindo();
        // A list shorter than four leaves the remaining boxes empty, since value() gives an empty
        // string past the end.
        for (int i = 0; i < 4; ++i) t_->ComboA[i]->setEditText(nomes.value(i));
        t_->DataCal->setDate(data);
        t_->Gravando(Verdadeiro);
    }
    // A new beam of the work on show through New, the three boxes and Save.
    void NovaVigaLista(const QString& nome, const QString& qde, const QString& compr) {
        t_->BotaoViga[0]->click();
        // The values go in as text, so a test can also enter something that is not a number.
        t_->TextoV[0]->setText(nome);
        t_->TextoV[1]->setText(qde);
        t_->TextoV[2]->setText(compr);
        t_->BotaoViga[3]->click();
    }
    // One string per row, the first three cells joined as a|b|c. Each of those cells must hold an
    // item.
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
        // The view takes a double click only on the item last pressed, so a plain click goes
        // first.
        QTest::mouseClick(t_->TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t_->TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads the stored row, not the editor's boxes; -1 means the beam was not found.
    double FckDaViga(std::int32_t codigo) {
        RegistroViga r;
        if (!LerViga(b_.BancoDados, codigo, r)) return -1;
        return r.Viga.Materiais.Fck;
    }
    std::int32_t Codigo(std::int32_t obra, const char* nome) { return AcharViga(b_.BancoDados, obra, QString::fromUtf8(nome)); }
    // The work Alfa with the 600 cm beam V1, whose point loads `cargas` sets (the fields of an
    // UPDATE of Viga), and V1's row selected in the list.
    struct ObraComViga {
        std::int32_t obra, viga;
    };
    ObraComViga AlfaComV1(const char* cargas) {
        NovaObra({QStringLiteral("Alfa"), QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")});
        const std::int32_t alfa = t_->CodObra();
        NovaVigaLista(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        const std::int32_t v1 = Codigo(alfa, "V1");
        // A load counts only if its index lies within the stored number of loads: with the wall at
        // 1, a point load needs index 2 and a count of 2.
        b_.BancoDados.Execute(std::string("UPDATE Viga SET ") + cargas + " WHERE CodigoViga = ?", {v1});
        // Selected after the UPDATE, so that anything read on selection already has the new loads.
        ClicarLinha(1);
        return {alfa, v1};
    }

public:
    void IniciarCaso() {
        teste_viga::PrepararPastaDoPrograma(pasta_.path(), mensagens_);
        DefinirBarraStatus(&barra_);
    }
    // Clears the global pointers to members of this object before it goes away.
    void EncerrarCaso() {
        DefinirMensagens(nullptr);
        DefinirBarraStatus(nullptr);
    }
    void Preparar() {
        // Replacing the pointer deletes any earlier folder, so the previous database must already
        // be closed by Desfazer.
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
        // Opened last, once the tables exist and the flags, counters and recorded messages are
        // reset.
        Abrir();
    }
    // Editor and recordsets first, then the database, then its folder: Windows does not delete a
    // file still open.
    void Desfazer() {
        Fechar();
        b_.BancoDados.Close();
        dir_.reset();
    }
};
