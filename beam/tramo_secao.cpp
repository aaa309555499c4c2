// The cross-section page (shape, dimensions, the geometry button, properties and the
// dimensioned drawing), the materials and bar-diameter page, and the beam records: reading a
// beam or the template onto every page, storing them, and the check before saving.
#include "beam/tramo.h"
#include "beam/fluxo_folhas_comum.h"

#include "foundation/edicao.h"
#include "foundation/ambiente.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "platform/cad/cad.h"

#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
QString L(const char* secao, const QString& chave) { return LerIdioma(QString::fromLatin1(secao), chave); }

// The material of each box TextoD(i) of the materials page.
double Materiais::*MaterialDaCaixa(int i) {
    switch (i) {
    case 6: return &Materiais::Fck;
    case 7: return &Materiais::Fyk;
    case 16: return &Materiais::GamaE;
    case 17: return &Materiais::GamaC;
    case 18: return &Materiais::GamaS;
    case 19: return &Materiais::ModuloEs;
    case 20: return &Materiais::Cobrimento;
    default: return nullptr;
    }
}
// The bar role of each combo box Combo(i).
constexpr double Bitolas::*BitolaDoCombo[6] = {&Bitolas::Estribo, &Bitolas::Porta, &Bitolas::Tirante,
                                               &Bitolas::Suspensao, &Bitolas::Costura, &Bitolas::Vertical};

double ValorDoItem(const QListWidgetItem* item) {
    const auto v = item ? LerNumero(item->text()) : std::nullopt;
    return v ? *v : 0.0;
}
}  // namespace

void Tramo::LigarPaginasSecaoMateriais() {
    // A number box that refuses a key or a paste names itself by the caption beside it.
    DefinirLegendasCaixas(this, [this](const QString& nome) {
        const QString t = LegendaDaCaixa(nome);
        return t == nome ? QString() : t;
    });
    connect(RolaImagem, &QScrollBar::valueChanged, this, [this](int v) { MostraImagem(v); });
    connect(ComboImagem, &QComboBox::currentIndexChanged, this, [this](int v) {
        if (v >= 0) SelecaoSecao(v);
    });
    connect(ImagemSecao, &FTPicture::DblClick, this, [this] { PassoImagemDuplo(); });
    for (int k = 0; k < 10; ++k) {
        QLineEdit* caixa = k < 5 ? TextoB[k] : TextoH[k - 5];
        connect(caixa, &QLineEdit::textChanged, this, [this, k] { DimensaoEditada(k); });
        // Any typing leaves the section unconfirmed until the button is pressed again, and the
        // drawing of the section last confirmed says it is out of date.
        connect(caixa, &QLineEdit::textEdited, this, [this] {
            if (doc_.SecaoCalculada()) AvisarSecaoDesatualizada(true);
            doc_.DesconfirmarSecao();
        });
    }
    connect(Comanda, &QPushButton::clicked, this, [this] { ConfirmarSecao(); });

    for (int i : {6, 7, 16, 17, 18, 19, 20})
        connect(TextoD[i], &QLineEdit::textChanged, this, [this, i] { MaterialEditado(i); });
    for (int i = 0; i < 6; ++i)
        connect(Combo[i], &QComboBox::activated, this, [this, i] { BitolaEscolhida(i); });
    for (int i = 0; i < 4; ++i) connect(Botao[i], &QPushButton::clicked, this, [this, i] { OperarLista(i); });
    connect(Lista[0], &QListWidget::itemDoubleClicked, this, [this] { OperarLista(0); });
    connect(Lista[1], &QListWidget::itemDoubleClicked, this, [this] { OperarLista(1); });
    for (int i = 0; i < 2; ++i)
        connect(BotaoReferencia[i], &QPushButton::clicked, this, [this, i] { ValoresReferencia(i); });
}

// --- the cross-section page ------------------------------------------------------------------

void Tramo::MostraImagem(int Index) {
    if (Index < 0 || Index > 11) return;
    {
        const QSignalBlocker b(RolaImagem);
        RolaImagem->setValue(Index);
    }
    // A new selection runs the combo's handling, which comes back here once with both
    // controls already on the shape: each choice is handled once.
    ComboImagem->setCurrentIndex(Index);
    ImagemSecao->setPicture(imagens_.Celula(ImagensTramo::FiguraSecao, Index));
    doc_.DesconfirmarSecao();
}

void Tramo::SelecaoSecao(int i) {
    if (i < 0 || i > 11) return;
    MostraImagem(i);
    MostraTexto(ComboImagem->itemData(i).toString());
    doc_.DefinirTipoSecao(i);
    if (i == tipoAnterior_) return;
    doc_.DefinirCargaViga(0.0);
    tipoAnterior_ = i;
    for (CadHandle d : {CadDiagramas, CadSecao}) {
        if (!d) continue;
        CadPurge(d, 0);
        CadUpdate(d);
    }
    AvisarSecaoDesatualizada(false);  // nothing drawn, nothing out of date
    for (int k = 5; k <= 8; ++k) TextoB[k]->clear();
}

void Tramo::PassoImagemDuplo() {
    int proximo = RolaImagem->value() + passoImagem_;
    if (proximo == 12) {
        passoImagem_ = -1;
        proximo = 10;
    } else if (proximo == 0) {
        passoImagem_ = 1;
    } else if (proximo == -1) {
        passoImagem_ = 1;
        proximo = 1;
    }
    MostraImagem(proximo);
}

void Tramo::DimensaoEditada(int k) {
    // An empty or unreadable box keeps the dimension it had.
    const QLineEdit* caixa = k < 5 ? TextoB[k] : TextoH[k - 5];
    if (const auto v = LerNumero(caixa->text())) doc_.DefinirDimensao(k, *v);
}

bool Tramo::ConfirmarSecao() {
    // An emptied dimension is refused by its box, never confirmed with the value it had.
    if (!lendoDados_) {
        if (const auto f = FalhaNasCaixas(true)) {
            Relatar(*f);
            return false;
        }
    }
    if (ComboImagem->currentIndex() >= 0) doc_.DefinirTipoSecao(ComboImagem->currentIndex());
    if (const auto f = doc_.ConfirmarSecao()) {
        Relatar(*f);
        return false;
    }
    MostrarPropriedades();
    return true;
}

void Tramo::AvisarSecaoDesatualizada(bool desatualizada) {
    if (!AvisoSecao) return;
    if (!desatualizada) {
        AvisoSecao->hide();
        return;
    }
    AvisoSecao->setText(L("Messages", QStringLiteral("970")));
    AvisoSecao->setGeometry(0, 0, Visual->width(), AvisoSecao->heightForWidth(Visual->width()) + 6);
    AvisoSecao->raise();
    AvisoSecao->show();
}

void Tramo::MostrarPropriedades() {
    AvisarSecaoDesatualizada(false);
    const PropriedadesGeometricas& p = doc_.Propriedades();
    TextoB[5]->setText(FormatarNumero(p.AreaSecao, QStringLiteral("0.0")));
    TextoB[6]->setText(FormatarNumero(p.InerciaSecao, QStringLiteral("0.00")));
    // The centroid as the section form shows it: x from the left, y above the bottom face.
    TextoB[7]->setText(FormatarNumero(p.CentroX, QStringLiteral("0.00")) + u':' +
                       FormatarNumero(p.CentroY, QStringLiteral("0.00")));
    TextoB[8]->setText(FormatarNumero(p.AreaSecao * 0.0025, QStringLiteral("0.00")));
    if (!CadSecao) return;
    EstadoDesenho& e = desenho();
    e.CentroX = p.CentroX;
    e.CentroY = p.CentroY;
    e.LinhasCruz[0] = e.LinhasCruz[1] = 0;  // the emptied drawing gets a new cross
    const Viga& v = doc_.viga();
    try {
        DesenharSecaoCotada(e, CadSecao, JanelaSecao, v.TipoSecao, v.SecaoConfirmada, v.Materiais.Cobrimento,
                            v.Bitolas.Ferro1, secaoCotada_);
    } catch (const std::exception& x) {
        // The numbers stand without their picture.
        TratarErro(QStringLiteral("DesenharSecaoCotada"), QString::fromUtf8(x.what()), 0);
    }
}

// --- the materials page ----------------------------------------------------------------------

void Tramo::MaterialEditado(int i) {
    if (const auto v = LerNumero(TextoD[i]->text())) doc_.DefinirMaterial(MaterialDaCaixa(i), *v);
}

void Tramo::BitolaEscolhida(int i) {
    if (const auto v = LerNumero(Combo[i]->currentText())) doc_.DefinirBitola(BitolaDoCombo[i], *v);
}

void Tramo::OperarLista(int botao) {
    QCoreApplication::processEvents();
    QListWidget* disponiveis = Lista[0];
    QListWidget* escolhidas = Lista[1];
    auto primeiraSelecionada = [](QListWidget* l) -> int {
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->isSelected()) return r;
        return -1;
    };
    switch (botao) {
    case 0: {
        if (escolhidas->count() >= 2) {
            MostrarMensagem(L("Labels", QStringLiteral("170")), L("Labels", QStringLiteral("172")), Botoes::Ok,
                            Icone::Exclamacao);
            break;
        }
        const int r = primeiraSelecionada(disponiveis);
        if (r < 0) break;
        escolhidas->addItem(disponiveis->takeItem(r));
        break;
    }
    case 1: {
        const int r = primeiraSelecionada(escolhidas);
        if (r < 0) break;
        QListWidgetItem* item = escolhidas->takeItem(r);
        const double valor = ValorDoItem(item);
        int onde = disponiveis->count();
        for (int k = 0; k < disponiveis->count(); ++k)
            if (ValorDoItem(disponiveis->item(k)) > valor) {
                onde = k;
                break;
            }
        disponiveis->insertItem(onde, item);
        break;
    }
    case 2: {
        const int r = primeiraSelecionada(escolhidas);
        if (r <= 0) break;
        QListWidgetItem* acima = escolhidas->takeItem(r - 1);
        escolhidas->insertItem(r, acima);
        break;
    }
    case 3: {
        const int r = primeiraSelecionada(escolhidas);
        if (r < 0 || r >= escolhidas->count() - 1) break;
        QListWidgetItem* abaixo = escolhidas->takeItem(r + 1);
        escolhidas->insertItem(r, abaixo);
        break;
    }
    default: break;
    }
    AtualizarFerros();
}

void Tramo::AtualizarFerros() {
    const QListWidget* l = Lista[1];
    doc_.DefinirBitola(&Bitolas::Ferro1, l->count() > 0 ? ValorDoItem(l->item(0)) : 0.0);
    doc_.DefinirBitola(&Bitolas::Ferro2, l->count() > 1 ? ValorDoItem(l->item(1)) : 0.0);
}

void Tramo::ValoresReferencia(int i) {
    if (i == 0) {
        TextoD[16]->setText(TextoNumero(1.4));
        TextoD[17]->setText(TextoNumero(1.4));
        TextoD[18]->setText(TextoNumero(1.15));
    } else {
        TextoD[19]->setText(TextoNumero(210000));
        TextoD[20]->setText(TextoNumero(3));
    }
}

void Tramo::MostrarMateriais() {
    const Viga& v = doc_.viga();
    const Materiais& m = v.Materiais;
    const Bitolas& b = v.Bitolas;
    TextoD[6]->setText(TextoNumero(m.Fck));
    TextoD[7]->setText(TextoNumero(m.Fyk));
    for (int i = 0; i < 6; ++i) {
        // A diameter the bar table no longer lists shows blank: the check before saving
        // asks for one from the table.
        const int k = Combo[i]->findText(TextoNumero(b.*BitolaDoCombo[i]));
        Combo[i]->setCurrentIndex(k);
    }
    Lista[0]->clear();
    Lista[1]->clear();
    for (std::size_t r = 1; r < tabelaBitolas_.size(); ++r) Lista[0]->addItem(TextoNumero(tabelaBitolas_[r].Bitola));
    for (double f : {b.Ferro1, b.Ferro2}) {
        if (f == 0) continue;
        Lista[1]->addItem(TextoNumero(f));
        for (int k = 0; k < Lista[0]->count(); ++k)
            if (ValorDoItem(Lista[0]->item(k)) == f) {
                delete Lista[0]->takeItem(k);
                break;
            }
    }
    TextoD[16]->setText(TextoNumero(m.GamaE));
    TextoD[17]->setText(TextoNumero(m.GamaC));
    TextoD[18]->setText(TextoNumero(m.GamaS));
    TextoD[19]->setText(TextoNumero(m.ModuloEs));
    TextoD[20]->setText(TextoNumero(m.Cobrimento));
}

// --- records ---------------------------------------------------------------------------------

void Tramo::MostrarRegistro(const RegistroViga& r) {
    doc_.CarregarRegistro(r);
    MostrarDocumento();
    // The shape, its dimensions, then the button as the user would press it.
    SelecaoSecao(doc_.viga().TipoSecao);
    const DimensoesSecao d = doc_.editor().SecaoEntrada;
    for (int k = 0; k < 10; ++k) (k < 5 ? TextoB[k] : TextoH[k - 5])->setText(TextoNumero(DocumentoViga::Dimensao(d, k)));
    ConfirmarSecao();
    MostrarMateriais();
}

bool Tramo::DadosVigaLer(std::int32_t codigo) {
    if (!servicos_.Banco) return false;
    try {
        db::Database banco = servicos_.Banco();
        RegistroViga r;
        if (!LerViga(banco, codigo, r)) return false;
        codigoViga_ = codigo;
        MostrarRegistro(r);
        return true;
    } catch (const db::Error& e) {
        TratarErro(QStringLiteral("DadosVigaLer"), QString::fromStdString(e.Description()), e.Number());
        return false;
    }
}

void Tramo::DadosPadraoLer() {
    if (!servicos_.Banco) return;
    try {
        db::Database banco = servicos_.Banco();
        const auto qde = LerNumero(TextoV[1]->text());
        const auto vao = LerNumero(TextoV[2]->text());
        const double q = qde ? std::clamp(std::round(*qde), -32768.0, 32767.0) : 0.0;
        MostrarRegistro(RegistroDoPadrao(LerPadraoViga(banco), TextoV[0]->text().toStdString(),
                                         static_cast<std::int16_t>(q), vao ? *vao : 0.0));
    } catch (const db::Error& e) {
        TratarErro(QStringLiteral("DadosPadraoLer"), QString::fromStdString(e.Description()), e.Number());
    }
}

namespace {
// A write that failed: the row stays as it was and the user is told why.
void FalhaGravacao(const db::Error& e) {
    QString texto = AplicarQuebras(L("Messages", QStringLiteral("404")));
    texto = SubstituirValores(texto, QString::fromStdString(e.Description()));
    MostrarMensagem(texto, L("Messages", QStringLiteral("406")), Botoes::Ok, Icone::Critico);
}
}  // namespace

bool Tramo::DadosVigaGravar(std::int32_t codigo) {
    if (!servicos_.Banco) return false;
    try {
        db::Database banco = servicos_.Banco();
        GravarViga(banco, codigo, doc_.Registro(), true);
        codigoViga_ = codigo;
        return true;
    } catch (const db::Error& e) {
        FalhaGravacao(e);
        return false;
    }
}

bool Tramo::DadosPadraoGravar() {
    if (!servicos_.Banco) return false;
    try {
        db::Database banco = servicos_.Banco();
        GravarPadraoViga(banco, doc_.Registro());
        return true;
    } catch (const db::Error& e) {
        FalhaGravacao(e);
        return false;
    }
}

QString Tramo::LegendaDaCaixa(const QString& caixa) const {
    // "Nome(i)" -> the caption the user reads beside that box.
    const qsizetype p = caixa.indexOf(u'(');
    const QString nome = p < 0 ? caixa : caixa.left(p);
    const int i = p < 0 ? -1 : caixa.mid(p + 1).chopped(1).toInt();
    auto texto = [](const QWidget* w) {
        if (const auto* r = qobject_cast<const QLabel*>(w)) return r->text().trimmed();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().trimmed();
        return QString();
    };
    // A corbel or beam-end box is its group's title (without its unit) and the letter of the box.
    auto medida = [&](const QGroupBox* grupo, const char* letra) {
        QString t = texto(grupo);
        // The title's unit goes (" (cm)"; " cm." and " cm" in language files of before).
        if (t.endsWith(QLatin1String(" (cm)"))) t.chop(5);
        else if (t.endsWith(QLatin1String(" cm."))) t.chop(4);
        else if (t.endsWith(QLatin1String(" cm"))) t.chop(3);
        return t + QStringLiteral(" - ") + QLatin1String(letra);
    };
    static const char* const consolo[6] = {"b", "c", "h", "e", "B", "H"};
    static const char* const extremo[4] = {"b", "c", "h", "a"};
    if (nome == QLatin1String("TextoC") && i >= 0 && i < 5) return texto(RotuloCarga[i]);
    // A distance box by its load and its own caption: the load's value box has the load's alone.
    if (nome == QLatin1String("TextoCd") && (i == 3 || i == 4))
        return texto(RotuloCarga[i]) + QStringLiteral(" - ") + texto(DistanteA[i]);
    if (nome == QLatin1String("EngasteTexto") && (i == 0 || i == 1)) return texto(i == 0 ? EngEsq : EngDir);
    if (nome == QLatin1String("TextoB") && i >= 0 && i < 5) return texto(LabelB[i]);
    if (nome == QLatin1String("TextoH") && i >= 0 && i < 5) return texto(LabelH[i]);
    if (nome == QLatin1String("TextoConsEsq") && i >= 0 && i < 6) return medida(GrupoI[0], consolo[i]);
    if (nome == QLatin1String("TextoVigaEsq") && i >= 0 && i < 4) return medida(GrupoI[1], extremo[i]);
    if (nome == QLatin1String("TextoVigaDir") && i >= 0 && i < 4) return medida(GrupoI[2], extremo[i]);
    if (nome == QLatin1String("TextoConsDir") && i >= 0 && i < 6) return medida(GrupoI[3], consolo[i]);
    if (nome == QLatin1String("TextoD")) {
        const std::pair<int, int> rotulos[7] = {{6, 0}, {7, 1}, {16, 5}, {17, 6}, {18, 7}, {19, 8}, {20, 9}};
        for (auto [caixaD, rotulo] : rotulos)
            if (i == caixaD) return texto(Rotulo[static_cast<std::size_t>(rotulo)]);
    }
    if (nome == QLatin1String("FolgaMax")) return texto(RotVigaDir[4]);
    if (nome == QLatin1String("ApoioMax")) return texto(RotVigaDir[5]);
    if (nome == QLatin1String("TextoCompr")) return texto(ComprimentoViga);
    if (nome == QLatin1String("TextoQde")) return texto(RotuloQde);
    if (nome == QLatin1String("TextoNome")) return texto(RotuloNome);
    if (nome == QLatin1String("TextoV") && i >= 0 && i < 3) return texto(LabCadastro[static_cast<std::size_t>(5 + i)]);
    return caixa;
}

bool Tramo::Relatar(const FalhaViga& f, bool levar) {
    // Every message breaks its lines at "/013", whichever check it comes from.
    QString texto = AplicarQuebras(L("Messages", f.Texto));
    const QString& nomeada = f.CaixaNomeada.isEmpty() ? f.Foco : f.CaixaNomeada;
    if (f.Nomeada) {
        texto = SubstituirValores(texto, LegendaDaCaixa(nomeada), f.Valor);
    } else if (f.Faixa) {
        // The box by its caption, then the range the engine accepts for it.
        texto = SubstituirValores(texto, LegendaDaCaixa(nomeada)) + QStringLiteral("\r\n") +
                SubstituirValores(L("Messages", QStringLiteral("766")), TextoNumero(f.Minimo), TextoNumero(f.Maximo));
    } else if (!f.Valor.isEmpty() || !f.Valor2.isEmpty()) {
        texto = SubstituirValores(texto, f.Valor, f.Valor2);
    }
    // A refusal warns, as every form's refusals do; a design that fails is an error; a
    // question is answered.
    const Resposta r = f.Pergunta ? MostrarMensagem(texto, L("Messages", f.Titulo), Botoes::SimNao, Icone::Pergunta)
                                  : MostrarMensagem(texto, L("Messages", f.Titulo), Botoes::Ok,
                                                    f.Critica ? Icone::Critico : Icone::Exclamacao);
    const bool aceita = f.Pergunta && r == Resposta::Sim;
    if (!levar || aceita) return aceita;
    if (f.Pagina >= 0) Pasta->setCurrentIndex(f.Pagina);
    if (!f.Foco.isEmpty()) FocarParaCorrigir(findChild<QWidget*>(f.Foco));
    return false;
}

namespace {
// Hidden by the page itself (a load not entered, a measure the arrangement does not use, a
// dimension the shape does not have), not merely on a page that is not in front.
bool Escondida(const QWidget* w) { return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide); }
}  // namespace

std::optional<FalhaViga> Tramo::FalhaNasCaixas(bool soSecao) const {
    std::optional<FalhaViga> f;
    auto testar = [&f](const QLineEdit* c, int pagina) {
        if (f || !c || Escondida(c)) return;
        f = FalhaDaCaixa(c->objectName(), c->text(), pagina);
    };
    if (!soSecao) {
        for (const CenaViga::Linha& l : cena_.Linhas) {
            if (!doc_.CargaAtiva(l.Tipo)) continue;
            testar(TextoC[l.Tipo], 1);
            testar(TextoCd[l.Tipo], 1);
        }
        testar(EngasteTexto[0], 1);
        testar(EngasteTexto[1], 1);
        for (QLineEdit* c : TextoConsEsq) testar(c, 2);
        for (QLineEdit* c : TextoVigaEsq) testar(c, 2);
        for (QLineEdit* c : TextoVigaDir) testar(c, 2);
        for (QLineEdit* c : TextoConsDir) testar(c, 2);
        testar(FolgaMax, 2);
        testar(ApoioMax, 2);
    }
    for (int k = 0; k < 5; ++k) testar(TextoB[k], 3);
    for (int k = 0; k < 5; ++k) testar(TextoH[k], 3);
    if (!soSecao)
        for (int i : {6, 7, 16, 17, 18, 19, 20}) testar(TextoD[i], 4);
    return f;
}

bool Tramo::EstaCorreto() {
    // The loads are checked against the span here: leaving a box typed before is not asked
    // about again.
    conferirVao_ = false;
    // The boxes as the screen shows them come first: an emptied box is never stored as the
    // value it held before.
    if (const auto f = FalhaNasCaixas()) {
        Relatar(*f);
        return false;
    }
    EntradaValidacao e;
    const Viga& v = doc_.viga();
    e.viga = &v;
    for (int k = 0; k < 5; ++k) e.Digitados[k] = doc_.ValorCarga(k);
    e.ArranjoApoio[0] = static_cast<std::int16_t>(doc_.Arranjo(Lado::Esq));
    e.ArranjoApoio[1] = static_cast<std::int16_t>(doc_.Arranjo(Lado::Dir));
    e.PropriedadesVazias = true;
    for (int k = 5; k <= 8; ++k)
        if (!TextoB[k]->text().trimmed().isEmpty()) e.PropriedadesVazias = false;
    e.SecaoCalculada = doc_.SecaoCalculada();
    e.TipoSecao = v.TipoSecao;
    e.SecaoConfirmada = v.SecaoConfirmada;
    e.AreaSecao = doc_.Propriedades().AreaSecao;
    e.AlturaSecao = doc_.Propriedades().AlturaSecao;
    e.LarguraSecao = doc_.Propriedades().LarguraSecao;
    e.FolgaMm = doc_.editor().Folga;
    e.ApoioMm = doc_.editor().Apoio;
    for (std::size_t r = 1; r < tabelaBitolas_.size(); ++r) e.Bitolas.push_back(tabelaBitolas_[r].Bitola);
    // The table the results step designs with: what it would refuse is refused now.
    e.Ferragem = fluxo_folhas::Ferragem();
    auto f = ValidarViga(e);
    if (f && f->Pergunta) {
        // A ratio between 4 % and 6 % is asked as the results step asks it; Sim goes on to the
        // checks after it.
        if (!Relatar(*f)) return false;
        e.TaxaElevadaAceita = true;
        f = ValidarViga(e);
    }
    if (!f) return true;
    if (!f->Aviso) {
        Relatar(*f);
        return false;
    }
    // A beam-end width other than the section's may be meant (a wider bearing), or a slip (999
    // for 15): asked with the box in front, and Não stays in the edit to correct it.
    const bool esquerda = !MesmoComprimento(v.AEb, e.LarguraSecao);
    QLineEdit* caixa = esquerda ? TextoVigaEsq[0] : TextoVigaDir[0];
    Pasta->setCurrentIndex(2);
    FocarParaCorrigir(caixa);
    const QString texto = SubstituirValores(AplicarQuebras(L("Messages", QStringLiteral("5211"))),
                                            TextoNumero(esquerda ? v.AEb : v.ADb, 2), TextoNumero(e.LarguraSecao, 2));
    const Resposta r = MostrarMensagem(texto, L("Messages", f->Titulo), Botoes::SimNao, Icone::Pergunta, Resposta::Nao);
    if (r == Resposta::Sim) return true;
    FocarParaCorrigir(caixa);
    return false;
}

}  // namespace trelvanto
