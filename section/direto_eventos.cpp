// The form Direto's events: the handlers wired to its controls, the shape and its boxes,
// the lists, the kind of piece, the bar arrangement, the references and the help.
#include "section/direto.h"
#include "foundation/legendas.h"
#include "section/direto_interno.h"
#include "engine/catalogo_secoes.h"
#include "engine/regras.h"
#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/edicao.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "foundation/numeros.h"
#include "foundation/relatorio/folha.h"
#include "foundation/formato.h"
#include "foundation/desenho/painel_cad.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <limits>

namespace trelvanto {

using direto_interno::L;

namespace {

// A text box's number: empty or unreadable text counts as 0, so that the checks see it.
double Numero(const QLineEdit* caixa) { return LerNumero(caixa->text()).value_or(0.0); }

}  // namespace

// ---- Events --------------------------------------------------------------------------------

void Direto::LigarEventos() {
    // A number box that refuses a key or a paste names itself by the caption beside it.
    DefinirLegendasCaixas(this, [](const QString& nome) { return LegendaDaCaixa(nome); });
    connect(comboImagem_, &QComboBox::currentIndexChanged, this, &Direto::AoSelecionarSecao);
    connect(rolaImagem_, &QScrollBar::valueChanged, this, [this](int v) { MostraImagem(std::int16_t(v)); });
    connect(imagemSecao_, &FTPicture::DblClick, this, &Direto::AoDuploCliqueImagem);
    for (int i = 0; i < 9; ++i) {
        connect(textoB_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoB(i); });
        if (i < 5) {
            ConfigurarCaixaNumero(textoB_[i], false, 3);
        } else {
            textoB_[i]->installEventFilter(this);  // Enter acts as Tab
            SelecionarAoFocar(textoB_[i]);
        }
    }
    for (int i = 0; i < 5; ++i) {
        connect(textoH_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoH(i); });
        ConfigurarCaixaNumero(textoH_[i], false, 3);
    }
    const std::pair<int, int> casasD[] = {{6, 0}, {7, 0}, {16, 2}, {17, 2}, {18, 2}, {19, 0}, {20, 2}};
    for (auto [i, casas] : casasD) {
        connect(textoD_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoD(i); });
        ConfigurarCaixaNumero(textoD_[i], false, casas);
    }
    for (int i = 0; i < 3; ++i) {
        connect(textoE_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoE(i); });
        ConfigurarCaixaNumero(textoE_[i], i == 2, 3);
    }
    // Each count box takes what a bar drawing can place (MaximoCamadas layers, MaximoBarras
    // bars), and refuses in words a key or paste past it, keeping its count.
    for (int i = 0; i < 6; ++i) {
        connect(textoP_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoP(i); });
        ConfigurarCaixaNumero(textoP_[i], false, 0, i == 1 ? MaximoCamadas : MaximoBarras);
    }
    // "Total de barras" is the layers' sum, which the counts write and the design writes as it
    // lays the bars out: a number typed there would be stored while the design and its report
    // use the sum. It shows what the design uses and takes no typing.
    textoP_[5]->setReadOnly(true);
    textoP_[1]->installEventFilter(this);  // loss of focus
    for (int i = 0; i < 4; ++i) {
        SelecionarAoFocar(comboA_[i]);
        comboA_[i]->lineEdit()->installEventFilter(this);
        connect(comboA_[i], &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            QString* nomes[4] = {&estado_.v.NomeCliente, &estado_.v.NomeProjeto, &estado_.v.NomeAutor,
                                 &estado_.v.NomePeca};
            *nomes[i] = t;
            Desatualizar(false);
        });
    }
    connect(dataCal_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        estado_.v.DataObra = d;
        Desatualizar(false);
    });
    for (int k = 0; k < 2; ++k) {
        SelecionarAoFocar(combo_[k]);
        connect(combo_[k], &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i < 0) return;
            (k == 0 ? estado_.v.Estribo : estado_.v.Porta) = LerNumero(combo_[k]->itemText(i)).value_or(0.0);
            if (k == 0) Desatualizar();
        });
    }
    for (int k = 0; k < 4; ++k) connect(botao_[k], &QPushButton::clicked, this, [this, k] { AoPressionarBotaoLista(k); });
    connect(lista_[0], &QListWidget::itemDoubleClicked, this, [this] { AoPressionarBotaoLista(0); });
    connect(lista_[1], &QListWidget::itemDoubleClicked, this, [this] { AoPressionarBotaoLista(1); });
    for (int k = 0; k < 2; ++k)
        connect(secaoPadrao_[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) AoSelecionarPeca(k);
        });
    for (int i = 0; i < 3; ++i)
        connect(arranjoFerro_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) AoSelecionarArranjo(i);
        });
    for (int k = 0; k < 2; ++k) connect(botaoReferencia_[k], &QPushButton::clicked, this, [this, k] { AoPressionarReferencia(k); });
    for (int k = 0; k < 4; ++k) connect(duvida_[k], &QToolButton::clicked, this, [this, k] { AoPressionarDuvida(k); });
    DefinirContextoAjuda(grupo_[7], AjudaSecao);
    DefinirContextoAjuda(grupo_[6], AjudaMateriaisSecao);
    connect(comanda_, &QPushButton::clicked, this, &Direto::PassoGeometria);
    connect(botaoCalcular_, &QPushButton::clicked, this, &Direto::PassoDimensionamento);
    for (int i = 0; i < 5; ++i) connect(botaRelato_[i], &QPushButton::clicked, this, [this, i] { AoPressionarRelato(i); });
}

bool Direto::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterTab(TeclaEnter);
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut && alvo == textoP_[1]) {
        AoSairTextoP1();
    }
    return QWidget::eventFilter(alvo, evento);
}

void Direto::AjustarPasta() {
    // The value boxes, the lists of bars and the buttons between them keep their design caps
    // times the font's growth: a larger font finds the room its values and buttons need.
    const double e = EscalaDaFonte(this);
    for (QListWidget* l : lista_) l->setMaximumSize(qRound(90 * e), qRound(110 * e));
    for (QPushButton* b : botao_) b->setMaximumWidth(qRound(36 * e));
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (const QVariant l = c->property("larguraProjeto"); l.isValid()) c->setMaximumWidth(qRound(l.toInt() * e));
    // The tab control keeps its design size (11175 x 8415 twips) unless its pages need more
    // in the fonts of this machine.
    pasta_->resize(pasta_->sizeHint().expandedTo(QSize(745, 561)));
    // A larger font makes the pages larger than the window's design size: the window grows
    // with them (the main window fits its sub-window to it, and scrolls it only where the
    // screen is smaller), so no box is hidden behind the form's own scroll bars.
    if (movimento_) {
        const QSize precisa(pasta_->width(), pasta_->height() + movimento_->Botao(0)->height());
        if (precisa.width() > width() || precisa.height() > height()) resize(size().expandedTo(precisa));
    }
}

void Direto::showEvent(QShowEvent*) {
    AjustarPasta();
    resizeEvent(nullptr);
}

void Direto::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A skin applied while the form is open changes what its pages need.
    if (e->type() == QEvent::StyleChange) {
        AjustarPasta();
        if (isVisible()) resizeEvent(nullptr);
    }
}

void Direto::resizeEvent(QResizeEvent*) {
    // The tab control and the row of navigation buttons below it, centred together; the
    // buttons fill the width under the tab control in quarters. Their visibility stays. A
    // window smaller than them (a large font on a small screen) scrolls them instead of
    // cutting their left and top away.
    rolagem_->setGeometry(rect());
    const int alturaBotoes = movimento_->Botao(0)->height();
    const QSize precisa(pasta_->width(), pasta_->height() + alturaBotoes);
    const QSize vista = precisa.width() <= width() && precisa.height() <= height() ? size() : rolagem_->viewport()->size();
    conteudo_->resize(precisa.expandedTo(vista));
    pasta_->move((conteudo_->width() - precisa.width()) / 2, (conteudo_->height() - precisa.height()) / 2);
    for (int i = 0; i < 4; ++i)
        movimento_->Botao(i)->setGeometry(GeometriaMovimento(pasta_->geometry(), i, alturaBotoes));
}

// ---- Shape -----------------------------------------------------------------------------------

void Direto::MostraImagem(std::int16_t indice) {
    rolaImagem_->setValue(indice);
    comboImagem_->setCurrentIndex(indice);
    estado_.TipoSecaoCalculo = indice;
    estado_.v.TipoSecao = indice;
    imagemSecao_->setPicture(figuraSecao_->graphiccell(indice));
    for (int k = 0; k < 3; ++k) figura_[k]->setPicture(figuraArranjo_->graphiccell(std::int16_t(3 * indice + k)));
    if (estado_.v.Arranjo == 2) {
        painelRetangular_->setVisible(!FormaCircularSecao(indice));
        painelCircular_->setVisible(FormaCircularSecao(indice));
    } else {
        painelRetangular_->hide();
        painelCircular_->hide();
    }
    Limpeza();
}

void Direto::AoSelecionarSecao(int indice) {
    if (indice < 0) return;
    MostraImagem(std::int16_t(indice));
    MostraTexto(comboImagem_->itemData(indice).toString());
    if (indice == tipoAnterior_) return;
    tipoAnterior_ = std::int16_t(indice);
    // The dimensioned drawing of the shape left behind goes with it.
    visual_->Limpar();
    for (int i = 5; i < 9; ++i) textoB_[i]->clear();
}

void Direto::AoDuploCliqueImagem() {
    if (passoSecao_ == 0) passoSecao_ = 1;
    int proximo = rolaImagem_->value() + passoSecao_;
    if (proximo == 12) {
        passoSecao_ = -1;
        proximo = 10;
    } else if (proximo == -1) {
        passoSecao_ = 1;
        proximo = 1;
    } else if (proximo == 0) {
        passoSecao_ = 1;
    }
    MostraImagem(std::int16_t(proximo));
}

void Direto::MostraTexto(const QString& mascara) {
    auto mostra = [&mascara](int i) { return i < mascara.size() && mascara.at(i) == u'1'; };
    for (int i = 0; i < 5; ++i) {
        labelB_[i]->setVisible(mostra(i));
        textoB_[i]->setVisible(mostra(i));
        labelH_[i]->setVisible(mostra(5 + i));
        textoH_[i]->setVisible(mostra(5 + i));
    }
    for (int k = 0; k < 3; ++k) {
        arranjoFerro_[k]->setVisible(mostra(10 + k));
        // A column never shows the picture of arrangement 0, which it cannot use.
        figura_[k]->setVisible(mostra(10 + k) && !(k == 0 && estado_.v.TipoPeca == 1));
    }
    // A shape that lays its bars by layers only offers arrangement 2 alone.
    const FormaSecao* forma = FormaDaSecao(std::int16_t(comboImagem_->currentIndex()));
    if (forma && forma->SoCamadas) estado_.v.Arranjo = 2;
    const int a = estado_.v.Arranjo;
    if (arranjoFerro_[a]->isChecked()) AoSelecionarArranjo(a);
    else arranjoFerro_[a]->setChecked(true);
}

void Direto::Limpeza() {
    // The dimensioned drawing shows the section last confirmed: once the boxes differ, it
    // says so until the geometry step draws them.
    if (estado_.SecaoCalculada) visual_->DefinirAviso(L("Messages", "970"));
    estado_.SecaoCalculada = Falso;
    estado_.ErroCortante = Verdadeiro;
    estado_.RelatorioPronto = Falso;
    estado_.RelatorioDesatualizado = false;
    folha_->Limpar();
    desenhoCross_->Limpar();
}

void Direto::Desatualizar(bool desenho) {
    if (!estado_.RelatorioPronto) return;
    estado_.RelatorioDesatualizado = true;
    // The preview says so plainly, so an old Mk is never read beside the new one.
    folha_->DefinirAviso(L("Messages", "752"));
    // The section with its bars shows the design of the old values just as the report does;
    // the header and the date are not drawn.
    if (desenho) desenhoCross_->DefinirAviso(L("Messages", "972"));
}

// ---- Boxes -------------------------------------------------------------------------------------

void Direto::AoMudarTextoB(int i) {
    if (i < 5) {
        double* b[5] = {&estado_.v.Secao.b1, &estado_.v.Secao.b2, &estado_.v.Secao.b3, &estado_.v.Secao.b4,
                        &estado_.v.Secao.b5};
        *b[i] = Numero(textoB_[i]);
    }
    Limpeza();
}

void Direto::AoMudarTextoH(int i) {
    double* h[5] = {&estado_.v.Secao.h1, &estado_.v.Secao.h2, &estado_.v.Secao.h3, &estado_.v.Secao.h4,
                    &estado_.v.Secao.h5};
    *h[i] = Numero(textoH_[i]);
    Limpeza();
}

void Direto::AoMudarTextoD(int i) {
    Materiais& m = estado_.v.Mat;
    const double v = Numero(textoD_[i]);
    switch (i) {
    case 6: m.Fck = v; break;
    case 7: m.Fyk = v; break;
    case 16: m.GamaE = v; break;
    case 17: m.GamaC = v; break;
    case 18: m.GamaS = v; break;
    case 19: m.ModuloEs = v; break;
    case 20: m.Cobrimento = v; break;
    default: return;
    }
    Desatualizar();
}

void Direto::AoMudarTextoE(int i) {
    double* f[3] = {&estado_.v.Momento, &estado_.v.Cortante, &estado_.v.Normal};
    *f[i] = Numero(textoE_[i]);
    Desatualizar();
}

void Direto::EscreverTotalCamadas() {
    const ValoresDireto& v = estado_.v;
    textoP_[5]->setText(QString::number(TotalCamadas(v.NCamadas, v.NPrimeira, v.NUltima, v.NFerros)));
}

void Direto::AoMudarTextoP(int i) {
    // An empty box counts as 0 (a design refuses an emptied count by its box). A text that is
    // no 16-bit count reaches here only from the program (a total of counts past that range):
    // it is shown as it is and changes no count; the design refuses such counts by their box.
    const QString t = textoP_[i]->text().trimmed();
    bool ok = t.isEmpty();
    int n = 0;
    if (!t.isEmpty()) {
        const long long lido = t.toLongLong(&ok);
        ok = ok && lido >= std::numeric_limits<std::int16_t>::min() && lido <= std::numeric_limits<std::int16_t>::max();
        if (ok) n = int(lido);
    }
    if (!ok) return;
    const auto c = std::int16_t(n);
    ValoresDireto& v = estado_.v;
    switch (i) {
    case 0: v.TotBarrasC = c; break;
    case 1: v.NCamadas = estado_.Camadas = c; break;
    case 2: v.NPrimeira = estado_.BarrasPrimeira = c; break;
    case 3: v.NUltima = estado_.BarrasUltima = c; break;
    case 4: v.NFerros = estado_.BarrasOutras = c; break;
    case 5: v.TotBarras = estado_.TotalBarras = c; break;
    }
    Desatualizar();
    if (i >= 1 && i <= 4) EscreverTotalCamadas();
}

void Direto::AoSairTextoP1() {
    ValoresDireto& v = estado_.v;
    if (v.NCamadas != 1) return;
    v.NUltima = 0;
    v.NFerros = 0;
    v.TotBarras = v.NPrimeira;
    textoP_[2]->setText(QString::number(v.NPrimeira));
    textoP_[3]->setText(QStringLiteral("0"));
    textoP_[4]->setText(QStringLiteral("0"));
    textoP_[5]->setText(QString::number(v.TotBarras));
}

// ---- Lists, kind of piece, arrangement, references, help ------------------------------------

void Direto::AtualizarBitolas() {
    const int n = lista_[1]->count();
    estado_.v.Ferro1 = n >= 1 ? LerNumero(lista_[1]->item(0)->text()).value_or(0.0) : 0.0;
    estado_.v.Ferro2 = n >= 2 ? LerNumero(lista_[1]->item(1)->text()).value_or(0.0) : 0.0;
    Desatualizar();
}

void Direto::AoPressionarBotaoLista(int k) {
    QCoreApplication::processEvents();
    auto primeiroSelecionado = [](QListWidget* l) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->isSelected()) return i;
        return -1;
    };
    switch (k) {
    case 0: {
        if (lista_[1]->count() >= 2) {
            MostrarMensagem(L("Labels", "170"), L("Labels", "172"), Botoes::Ok, Icone::Informacao);
            break;
        }
        const int s = primeiroSelecionado(lista_[0]);
        if (s >= 0) lista_[1]->addItem(lista_[0]->takeItem(s));
        break;
    }
    case 1: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s < 0) break;
        QListWidgetItem* item = lista_[1]->takeItem(s);
        const double valor = LerNumero(item->text()).value_or(0.0);
        int pos = lista_[0]->count();
        for (int i = 0; i < lista_[0]->count(); ++i)
            if (LerNumero(lista_[0]->item(i)->text()).value_or(0.0) > valor) {
                pos = i;
                break;
            }
        lista_[0]->insertItem(pos, item);
        break;
    }
    case 2: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s > 0) {
            QListWidgetItem* item = lista_[1]->takeItem(s);
            lista_[1]->insertItem(s - 1, item);
            item->setSelected(true);
        }
        break;
    }
    case 3: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s >= 0 && s < lista_[1]->count() - 1) {
            QListWidgetItem* item = lista_[1]->takeItem(s);
            lista_[1]->insertItem(s + 1, item);
            item->setSelected(true);
        }
        break;
    }
    }
    AtualizarBitolas();
}

void Direto::AoSelecionarPeca(int k) {
    estado_.v.TipoPeca = std::int16_t(k);
    figura_[0]->setVisible(k == 0 && !arranjoFerro_[0]->isHidden());
    arranjoFerro_[0]->setEnabled(k == 0);
    // A column cannot use arrangement 0: its choice moves visibly to arrangement 1.
    if (k == 1 && estado_.v.Arranjo == 0) arranjoFerro_[1]->setChecked(true);
    Desatualizar();
}

void Direto::AoSelecionarArranjo(int i) {
    estado_.v.Arranjo = std::int16_t(i);
    Desatualizar();
    if (i == 2) {
        for (QLineEdit* t : textoP_) t->setVisible(true);
        if (estado_.TipoSecaoCalculo == 11) {
            painelCircular_->show();
            painelRetangular_->hide();
            textoP_[0]->setText(estado_.v.TotBarrasC == 0 ? QString() : QString::number(estado_.v.TotBarrasC));
            return;
        }
        EscreverTotalCamadas();
        painelCircular_->hide();
        painelRetangular_->show();
        return;
    }
    painelCircular_->hide();
    painelRetangular_->hide();
}

void Direto::AoPressionarReferencia(int k) {
    if (k == 0) {
        textoD_[16]->setText(TextoGeral(GamaFReferencia));
        textoD_[17]->setText(TextoGeral(GamaCReferencia));
        textoD_[18]->setText(TextoGeral(GamaSReferencia));
    } else {
        textoD_[19]->setText(TextoGeral(ModuloEsReferenciaMPa));
        textoD_[20]->setText(TextoGeral(CobrimentoReferenciaCm));
    }
}

void Direto::AoPressionarDuvida(int k) {
    TocarSom(8);
    if (k == 0) MostrarAjuda(this, AjudaSecao);
    else if (k == 1) MostrarAjuda(this, AjudaMateriaisSecao);
}

}  // namespace trelvanto
