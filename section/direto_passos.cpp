// The form Direto's steps: the values shown, messages and focus, the geometry and design
// steps, the drawings of the section and the report toolbar.
#include "section/direto.h"
#include "section/direto_interno.h"
#include "engine/regras.h"
#include "foundation/edicao.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "foundation/relatorio/folha.h"
#include "foundation/formato.h"
#include "foundation/desenho/painel_cad.h"
#include "section/relatorio_secao.h"
#include "shell/dialogo.h"
#include "foundation/desenho/desenho.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QScrollArea>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>

namespace trelvanto {

using direto_interno::L;

namespace {

// The thin lines of the section drawings on the report's pages (twips): 0.14 mm, the thin
// line of a technical drawing, where the screen draws one pixel.
constexpr double TracoRelatorio = 8;

}  // namespace

// ---- Showing values ------------------------------------------------------------------------

void Direto::MostrarValores(const ValoresDireto& v) {
    const QString nomes[4] = {v.NomeCliente, v.NomeProjeto, v.NomeAutor, v.NomePeca};
    for (int i = 0; i < 4; ++i) comboA_[i]->setEditText(nomes[i]);
    dataCal_->setDate(v.DataObra.isValid() ? v.DataObra : QDate::currentDate());
    estado_.v.DataObra = dataCal_->date();
    secaoPadrao_[v.TipoPeca == 1 ? 1 : 0]->setChecked(true);
    textoD_[6]->setText(TextoGeral(v.Mat.Fck));
    textoD_[7]->setText(TextoGeral(v.Mat.Fyk));
    lista_[0]->clear();
    lista_[1]->clear();
    for (const LinhaFerragem& f : fonte_->Ferragem()) lista_[0]->addItem(TextoGeral(f.Bitola));
    auto escolher = [this](double d) {
        if (d == 0) return;
        lista_[1]->addItem(TextoGeral(d));
        for (int i = 0; i < lista_[0]->count(); ++i)
            if (LerNumero(lista_[0]->item(i)->text()).value_or(-1) == d) {
                delete lista_[0]->takeItem(i);
                break;
            }
    };
    escolher(v.Ferro1);
    escolher(v.Ferro2);
    AtualizarBitolas();
    auto mostrarCombo = [](QComboBox* c, double d) {
        int i = c->findText(TextoGeral(d));
        if (i < 0 && d != 0) {
            c->addItem(TextoGeral(d));
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    };
    mostrarCombo(combo_[0], v.Estribo);
    mostrarCombo(combo_[1], v.Porta);
    estado_.v.Estribo = v.Estribo;
    estado_.v.Porta = v.Porta;
    textoD_[16]->setText(TextoGeral(v.Mat.GamaE));
    textoD_[17]->setText(TextoGeral(v.Mat.GamaC));
    textoD_[18]->setText(TextoGeral(v.Mat.GamaS));
    textoD_[19]->setText(TextoGeral(v.Mat.ModuloEs));
    textoD_[20]->setText(TextoGeral(v.Mat.Cobrimento));
    estado_.v.Mat.ModuloEc = v.Mat.ModuloEc;
    comboImagem_->setCurrentIndex(v.TipoSecao);
    const double b[5] = {v.Secao.b1, v.Secao.b2, v.Secao.b3, v.Secao.b4, v.Secao.b5};
    const double h[5] = {v.Secao.h1, v.Secao.h2, v.Secao.h3, v.Secao.h4, v.Secao.h5};
    for (int i = 0; i < 5; ++i) {
        textoB_[i]->setText(TextoGeral(b[i]));
        textoH_[i]->setText(TextoGeral(h[i]));
    }
    estado_.v.TotBarrasC = v.TotBarrasC;
    estado_.v.NCamadas = estado_.Camadas = v.NCamadas;
    estado_.v.NPrimeira = estado_.BarrasPrimeira = v.NPrimeira;
    estado_.v.NUltima = estado_.BarrasUltima = v.NUltima;
    estado_.v.NFerros = estado_.BarrasOutras = v.NFerros;
    estado_.v.TotBarras = estado_.TotalBarras = v.TotBarras;
    // A stored arrangement outside the three the form offers (a damaged row) is taken as the
    // nearest one rather than read past the three buttons; a circle or ring always lays its
    // bars round the section, whatever its row says.
    const std::int16_t arranjo = v.TipoSecao == 11 ? std::int16_t(2) : std::clamp<std::int16_t>(v.Arranjo, 0, 2);
    estado_.v.Arranjo = arranjo;
    if (arranjoFerro_[arranjo]->isChecked()) AoSelecionarArranjo(arranjo);
    else arranjoFerro_[arranjo]->setChecked(true);
    // The count boxes show the counts in force whatever the arrangement, so that choosing
    // "Armadura distribuída" later shows the layers the design would use, never empty boxes
    // over hidden counts.
    textoP_[0]->setText(v.TotBarrasC == 0 ? QString() : QString::number(v.TotBarrasC));
    textoP_[1]->setText(QString::number(v.NCamadas));
    textoP_[2]->setText(QString::number(v.NPrimeira));
    textoP_[3]->setText(QString::number(v.NUltima));
    textoP_[4]->setText(QString::number(v.NFerros));
    textoP_[5]->setText(QString::number(v.TotBarras));
    textoE_[0]->setText(TextoGeral(v.Momento));
    textoE_[1]->setText(TextoGeral(v.Cortante));
    textoE_[2]->setText(TextoGeral(v.Normal));
}

// ---- Messages and focus ------------------------------------------------------------------

QWidget* Direto::MostrarCaixa(const QString& nomeCaixa) {
    // An empty name would match any child: a refusal without a box leaves the page as it is.
    if (nomeCaixa.isEmpty()) return nullptr;
    auto* alvo = findChild<QWidget*>(nomeCaixa);
    if (!alvo) return nullptr;
    for (int i = 0; i < 4; ++i)
        if (tabFundo_[i]->isAncestorOf(alvo)) pasta_->setCurrentIndex(i);
    if (painelRetangular_->isAncestorOf(alvo)) painelRetangular_->show();
    if (painelCircular_->isAncestorOf(alvo)) painelCircular_->show();
    // At a large font the form scrolls: the box is brought into view as well.
    rolagem_->ensureWidgetVisible(alvo);
    return alvo;
}

void Direto::Relatar(const FalhaEntrada& f) {
    // The box's page comes first, so that the user reads the message beside the box it names.
    QWidget* alvo = MostrarCaixa(f.Foco);
    MostrarMensagem(TextoDaFalha(f), L("Messages", f.Titulo), Botoes::Ok, Icone::Exclamacao);
    if (alvo) FocarParaCorrigir(alvo);
}

std::optional<FalhaEntrada> Direto::FalhaNasCaixas(bool gravando) const {
    // An empty dimension is an absent one (0), which the shape's own checks ask for by its
    // caption where the shape needs it; an empty material is refused by the design's checks.
    // An empty force would be designed as 0, and stored so: it is refused here. At the save,
    // an empty material is refused too, before the record and the template are written.
    std::optional<FalhaEntrada> f;
    auto testar = [&](const QLineEdit* c, bool negativos = false) {
        if (!f && c) f = FalhaDaCaixa(c->objectName(), c->text(), negativos);
    };
    if (gravando)
        for (int i : {6, 7, 16, 17, 18, 19, 20}) testar(textoD_[i]);
    // The signs of the forces are the design's to judge (a hogging moment is negative).
    for (int i = 0; i < 3; ++i) testar(textoE_[i], true);
    return f;
}

bool Direto::ConferirParaGravar() {
    if (auto f = FalhaNasCaixas(true)) {
        Relatar(*f);
        return false;
    }
    // The stored design is the one on screen: dimensions typed since the geometry step are
    // confirmed first, and a section the step refuses is not stored (it said why).
    if (!estado_.SecaoCalculada) {
        PassoGeometria();
        if (!estado_.SecaoCalculada) return false;
    }
    // What the design step would refuse is refused before anything is written, never after.
    for (std::size_t i = 0; i < textoP_.size(); ++i) estado_.ContagemVazia[i] = textoP_[i]->text().trimmed().isEmpty();
    std::optional<FalhaEntrada> falha;
    if (passo_.Verificar(estado_, [this] { return fonte_->Ferragem(); }, falha) ==
            PassoDimensionamentoSecao::Verificacao::EntradaRecusada &&
        falha) {
        Relatar(*falha);
        return false;
    }
    // The design itself, as the design step makes it: a record (and the template the next
    // "Novo" starts from) is one the design takes. A report standing for these very inputs was
    // designed already (its question answered); otherwise the step runs now, with its messages
    // and its question, and a design it refuses writes nothing.
    if (!estado_.RelatorioPronto || estado_.RelatorioDesatualizado) PassoDimensionamento();
    return estado_.RelatorioPronto && !estado_.RelatorioDesatualizado;
}

// ---- Geometry step ----------------------------------------------------------------------

void Direto::PassoGeometria() {
    const std::int16_t tipo = std::int16_t(comboImagem_->currentIndex());
    const char* mascara = tipo >= 0 && tipo < 12 ? MascarasSecao[std::size_t(tipo)] : nullptr;
    if (auto f = ValidarFaixaDimensoes(mascara, estado_.v.Secao)) {
        Relatar(*f);
        return;
    }
    if (auto f = ValidarSecao(tipo, estado_.v.Secao)) {
        Relatar(*f);
        return;
    }
    // The properties are found on a copy first: a section with no area changes nothing.
    Secao secao;
    secao.TipoSecaoCalculo = tipo;
    secao.SecaoConfirmada = estado_.v.Secao;
    PropriedadesGeometricas props;
    PropriedadesSecao(secao, props);
    if (auto f = ValidarArea(props.AreaSecao)) {
        Relatar(*f);
        return;
    }
    estado_.TipoSecaoCalculo = tipo;
    estado_.SecaoConfirmada = estado_.v.Secao;
    estado_.Propriedades = props;
    textoB_[5]->setText(FormatarNumero(props.AreaSecao, QStringLiteral("0.0")));
    textoB_[6]->setText(FormatarNumero(props.InerciaSecao, QStringLiteral("0.00")));
    textoB_[7]->setText(FormatarNumero(props.CentroX, QStringLiteral("0.00")) + u':' +
                        FormatarNumero(props.CentroY, QStringLiteral("0.00")));
    textoB_[8]->setText(FormatarNumero(PesoProprioKNm(props.AreaSecao), QStringLiteral("0.00")));
    DesenharGeometria();
    estado_.SecaoCalculada = Verdadeiro;
}

// ---- Design step ------------------------------------------------------------------------

void Direto::PassoDimensionamento() {
    if (auto f = FalhaNasCaixas(false)) {
        Relatar(*f);
        return;
    }
    for (std::size_t i = 0; i < textoP_.size(); ++i) estado_.ContagemVazia[i] = textoP_[i]->text().trimmed().isEmpty();
    std::optional<FalhaEntrada> falha;
    switch (passo_.Verificar(estado_, [this] { return fonte_->Ferragem(); }, falha)) {
    case PassoDimensionamentoSecao::Verificacao::GeometriaPendente:
        pasta_->setCurrentIndex(1);
        MostrarMensagem(L("Messages", "028"), L("Messages", "030"), Botoes::Ok, Icone::Exclamacao);
        comanda_->setFocus();
        return;
    case PassoDimensionamentoSecao::Verificacao::EntradaRecusada:
        Relatar(*falha);
        return;
    case PassoDimensionamentoSecao::Verificacao::Aceita:
        break;
    }
    const ResultadoSecao& r = estado_.Resultado;
    if (!passo_.Dimensionar(estado_, fonte_->Ferragem())) {
        const QString motivo = AplicarQuebras(L("Messages", ChaveRecusa(r.Recusa)));
        QWidget* alvo = MostrarCaixa(CaixaDaRecusa(r.Recusa));
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "758")), motivo), L("Messages", "760"),
                        Botoes::Ok, Icone::Exclamacao);
        if (alvo) FocarParaCorrigir(alvo);
        CaudaDeFalha();
        return;
    }
    if (const auto total = PassoDimensionamentoSecao::TotalBarrasMostrado(estado_))
        textoP_[5]->setText(QString::number(*total));

    const ClasseTaxa classe = PassoDimensionamentoSecao::Classificar(estado_);
    const QString taxa = FormatarNumero(r.Taxa, QStringLiteral("0.0%"));
    switch (classe) {
    case ClasseTaxa::SemSolucao:
        MostrarMensagem(AplicarQuebras(L("Messages", "068")), L("Messages", "070") + QStringLiteral(" - TN"), Botoes::Ok,
                        Icone::Exclamacao);
        CaudaDeFalha();
        return;
    case ClasseTaxa::AcimaDeSeis:
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "072")), taxa), L("Messages", "074"),
                        Botoes::Ok, Icone::Exclamacao);
        CaudaDeFalha();
        return;
    case ClasseTaxa::EntreQuatroESeis:
        if (MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "016")), taxa), L("Messages", "018"),
                            Botoes::SimNao, Icone::Pergunta) != Resposta::Sim) {
            CaudaDeFalha();
            return;
        }
        break;
    case ClasseTaxa::AteQuatro:
        break;
    }

    if (!PassoDimensionamentoSecao::Adotar(estado_)) {
        MostrarMensagem(AplicarQuebras(L("Messages", "020")), L("Messages", "022"), Botoes::Ok, Icone::Critico);
        CaudaDeFalha();
        return;
    }
    DesenharArmada();

    DadosRelatorio d = PassoDimensionamentoSecao::Relatorio(estado_, comboImagem_->currentText(),
                                                            QDateTime::currentDateTime());
    // A column whose first-order minimum moment or γn governed says so, with the values used.
    {
        const ResultadoSecao& rp = estado_.Resultado;
        QStringList avisosPilar;
        if (rp.GamaN > 1.0)
            avisosPilar << SubstituirValores(L("Messages", "856"), TextoGeral(Arredonda(rp.GamaN, 2)));
        if (rp.MomentoMinimoGoverna)
            avisosPilar << SubstituirValores(L("Messages", "854"), FormatarNumero(rp.MomentoMinimo, QStringLiteral("0.00")));
        if (!avisosPilar.isEmpty())
            MostrarMensagem(avisosPilar.join(QStringLiteral("\r\n")), L("Messages", "858"), Botoes::Ok, Icone::Informacao);
        d.AvisosPilar = avisosPilar;
    }
    Relatorio& doc = folha_->Documento();
    DefinirEstilos(doc);
    CriarRelatorio(doc, d);
    folha_->DefinirAviso(QString());
    folha_->Atualizar();
    PassoDimensionamentoSecao::Concluir(estado_, d);
    emit RelatorioConcluido();
}

void Direto::CaudaDeFalha() {
    folha_->Limpar();
    desenhoCross_->Limpar();
    PassoDimensionamentoSecao::Falhar(estado_);
}

// ---- Drawings ------------------------------------------------------------------------------

void Direto::DesenharGeometria() {
    EstadoDesenho& e = desenho();
    e.CentroX = estado_.Propriedades.CentroX;
    e.CentroY = estado_.Propriedades.CentroY;
    e.LinhasCruz[0] = e.LinhasCruz[1] = 0;  // the old drawing's cross is forgotten
    DesenharSecaoCotada(e, visual_->Documento(), visual_->Janela(), estado_.TipoSecaoCalculo, estado_.SecaoConfirmada,
                        estado_.v.Mat.Cobrimento, estado_.v.Ferro1, secaoCotada_);
    visual_->DefinirAviso(QString());
    // The small picture of the report: written where the program keeps it, and kept in memory
    // so that the report never depends on reading the file back.
    RasterizarJanela(visual_->Documento(), true);
    estado_.SecaoPequena = visual_->Imagem();
    estado_.VetorPequena = visual_->Vetorial(TracoRelatorio);
    desenhoSecao_->setPixmap(QPixmap::fromImage(estado_.SecaoPequena));
}

void Direto::DesenharArmada() {
    const ResultadoSecao& r = estado_.Resultado;
    EntradaSecaoArmada e;
    e.Arranjo = ArranjoEmUso(estado_.v);
    e.TipoSecao = estado_.v.TipoSecao;
    e.TipoSecaoCalculo = estado_.TipoSecaoCalculo;
    e.Secao = estado_.SecaoConfirmada;
    e.Cobrimento = estado_.v.Mat.Cobrimento;
    e.RelCobrimento = r.Resistencias.RelCobrimento;
    e.DiametroBarra = estado_.DiametroBarra;
    // The rows as the report gives them: with the minimum governing, as adopted.
    const FileirasAco fileiras =
        FileirasAdotadas(r.Flexao.AreaAco1, r.Flexao.AreaAco2, r.Limites.AreaMinima, estado_.v.Momento);
    e.AreaAco1 = fileiras.As1;
    e.AreaAco2 = fileiras.As2;
    e.Ferro1 = estado_.v.Ferro1;
    e.Barras = r.Barras;
    DesenharSecaoArmada(desenho(), desenhoCross_->Documento(), desenhoCross_->Janela(), e, secaoArmada_);
    desenhoCross_->DefinirAviso(QString());
    // Arrangement 0 draws each row with its own diameter and keeps the bottom one.
    if (e.Arranjo == 0) estado_.DiametroBarra = secaoArmada_.DiametroBarra;
    estado_.BarrasSobrepostas = secaoArmada_.BarrasSobrepostas ? Verdadeiro : Falso;
    RasterizarJanela(desenhoCross_->Documento(), false);
    estado_.SecaoGrande = desenhoCross_->Imagem();
    estado_.VetorGrande = desenhoCross_->Vetorial(TracoRelatorio);
    desenhoSecao_->setPixmap(QPixmap::fromImage(estado_.SecaoGrande));
    if (estado_.BarrasSobrepostas)
        MostrarMensagem(AplicarQuebras(L("Messages", "056")), L("Messages", "058"), Botoes::Ok, Icone::Exclamacao);
}

// ---- Report toolbar -------------------------------------------------------------------------

void Direto::AoPressionarRelato(int i) {
    if (!estado_.RelatorioPronto) {
        MostrarMensagem(L("Messages", "032"), L("Messages", "034"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    switch (i) {
    case 0: folha_->setZoom(folha_->Zoom() + folha_->PassoZoom()); break;
    case 1: folha_->setZoom(folha_->Zoom() - folha_->PassoZoom()); break;
    case 2: folha_->setZoom(100); break;
    case 3: GravandoDoc(QStringLiteral("PDF")); break;
    case 4: Imprimir(); break;
    }
}

void Direto::GravandoDoc(const QString& tipo) {
    if (estado_.RelatorioDesatualizado) {
        MostrarMensagem(AplicarQuebras(L("Messages", "750")), L("Messages", "752"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // The main window's one file dialog, shared with the drawing export; on its own the form
    // keeps a dialog of its own for the program's life.
    static DialogoArquivo proprio;
    DialogoArquivo& dialogo = hospedeiro() ? hospedeiro()->Dialogo() : proprio;
    dialogo.CancelError = true;
    dialogo.Flags = 6;  // ask before overwriting; no read-only box
    const QString ultimo = LerConfiguracao(QStringLiteral("Usuario"), tipo);
    dialogo.InitDir = ultimo.isEmpty() ? PastaDocumentos() : QFileInfo(ultimo).absolutePath();
    // The format's own name reads the same in every language.
    dialogo.Filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    dialogo.FilterIndex = 1;
    if (dialogo.FileName.isEmpty()) dialogo.FileName = TextoMensagem(1434);
    try {
        dialogo.ShowSave(this);
    } catch (const DialogoCancelado&) {
        return;  // cancelled: nothing saved, nothing shown
    }
    QString arquivo = dialogo.FileName;
    if (QFileInfo(arquivo).isRelative()) arquivo = QDir(dialogo.InitDir).filePath(arquivo);
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".pdf");
    QString erro;
    if (!folha_->Documento().GravarPdf(arquivo, &erro)) {
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "754")), QDir::toNativeSeparators(arquivo), erro),
                        L("Messages", "756"), Botoes::Ok, Icone::Critico);
        return;
    }
    const Resposta r = MostrarMensagem(AplicarQuebras(L("Messages", "168")), L("Messages", "170"), Botoes::SimNao,
                                       Icone::Pergunta);
    if (r == Resposta::Sim) {
        if (abrirArquivo_) abrirArquivo_(arquivo);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    }
    GravarConfiguracao(QStringLiteral("Usuario"), tipo, arquivo);
}

void Direto::Imprimir() {
    if (estado_.RelatorioDesatualizado) {
        MostrarMensagem(AplicarQuebras(L("Messages", "750")), L("Messages", "752"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setFullPage(true);
    bool confirmado;
    if (dialogoImpressao_) {
        confirmado = dialogoImpressao_(impressora);
    } else {
        QPrintDialog dialogo(&impressora, this);
        confirmado = dialogo.exec() == QDialog::Accepted;
    }
    if (confirmado) folha_->Documento().Imprimir(impressora);
}

}  // namespace trelvanto
