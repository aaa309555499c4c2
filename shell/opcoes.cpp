#include "shell/opcoes.h"

#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/arquivos/duravel.h"
#include "shell/mascara.h"
#include "shell/principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }
const QString Secao = QStringLiteral("Mascara");
const QString Usuario = QStringLiteral("Usuario");

std::int16_t LerInteiro16(const QString& chave, std::int16_t padrao) {
    bool ok = false;
    const int v = LerConfiguracao(Secao, chave).trimmed().toInt(&ok);
    return ok && v >= INT16_MIN && v <= INT16_MAX ? static_cast<std::int16_t>(v) : padrao;
}
}  // namespace

std::vector<Linguagem> LinguagensDisponiveis(const QString& pastaApp) {
    std::vector<Linguagem> r;
    const QDir pasta(pastaApp + NomePasta(Pasta::Language));
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        r.push_back({arquivo, LerIdioma(QStringLiteral("Language"), QStringLiteral("LangName"), pasta.filePath(arquivo))});
    return r;
}

bool CopiarIdioma(const QString& origem, const QString& destino, QString* erro) {
    QFile in(origem);
    if (!in.open(QIODevice::ReadOnly)) {
        if (erro) *erro = QStringLiteral("%1: %2").arg(origem, in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (erro) *erro = QStringLiteral("%1: %2").arg(origem, in.errorString());
        return false;
    }
    QSaveFile out(destino);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (erro) *erro = QStringLiteral("%1: %2").arg(destino, out.errorString());
        return false;
    }
    // QSaveFile syncs the file before its rename, not the folder after it.
    arquivos::SincronizarPastaDe(QFile::encodeName(destino).toStdString());
    return true;
}

Opcoes::Opcoes(Mascara* mascara, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Opcoes"));
    DefinirContextoAjuda(this, AjudaPreferencias);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mascara_ = mascara;
    if (!mascara_ && principal()) mascara_ = &principal()->mascara();
    if (!mascara_) {
        propria_ = std::make_unique<Mascara>();
        mascara_ = propria_.get();
    }

    auto* raiz = new QVBoxLayout(this);
    pasta_ = new QTabWidget(this);
    pasta_->setObjectName(QStringLiteral("Pasta"));
    raiz->addWidget(pasta_);

    // Tab 0: the start-up switches and the language.
    auto* aba0 = new QWidget;
    auto* l0 = new QVBoxLayout(aba0);
    auto* pano = new QGroupBox(aba0);
    pano->setObjectName(QStringLiteral("Pano"));
    auto* lp = new QVBoxLayout(pano);
    for (int i = 0; i < 3; ++i) {
        checar_[i] = new QCheckBox(pano);
        checar_[i]->setObjectName(QStringLiteral("Checar(%1)").arg(i));
        lp->addWidget(checar_[i]);
    }
    l0->addWidget(pano);
    auto* frameLinguagem = new QGroupBox(aba0);
    frameLinguagem->setObjectName(QStringLiteral("FrameLinguagem"));
    auto* ll = new QVBoxLayout(frameLinguagem);
    combo_ = new QComboBox(frameLinguagem);
    combo_->setObjectName(QStringLiteral("Combo"));
    ll->addWidget(combo_);
    l0->addWidget(frameLinguagem);
    l0->addStretch();
    pasta_->addTab(aba0, QString());

    // Tab 1: the skin.
    auto* aba1 = new QWidget;
    auto* l1 = new QHBoxLayout(aba1);
    auto* esquerda = new QVBoxLayout;
    locais_ = new QRadioButton(aba1);
    locais_->setObjectName(QStringLiteral("optLocalSkins"));
    sistema_ = new QRadioButton(aba1);
    sistema_->setObjectName(QStringLiteral("optSystemSkins"));
    lista_ = new QListWidget(aba1);
    lista_->setObjectName(QStringLiteral("lstSkins"));
    esquerda->addWidget(locais_);
    esquerda->addWidget(sistema_);
    esquerda->addWidget(lista_);
    l1->addLayout(esquerda, 1);
    auto* aplique = new QGroupBox(aba1);
    aplique->setObjectName(QStringLiteral("Aplique"));
    auto* la = new QVBoxLayout(aplique);
    const char* nomes[3] = {"chkApplyMetrics", "chkApplyFrameSkin", "chkApplyColors"};
    const int bits[3] = {AplicarMetricas, AplicarMolduras, AplicarCores};
    for (int i : {1, 0, 2}) {
        aplicar_[i] = new QCheckBox(aplique);
        aplicar_[i]->setObjectName(QString::fromLatin1(nomes[i]));
        la->addWidget(aplicar_[i]);
        connect(aplicar_[i], &QCheckBox::clicked, this, [this, i, bits](bool marcado) { AoClicarAplicar(bits[i], marcado); });
    }
    auto* lblCor = new QLabel(aplique);
    lblCor->setObjectName(QStringLiteral("lblColorScheme"));
    esquemas_ = new QComboBox(aplique);
    esquemas_->setObjectName(QStringLiteral("cboColorScheme"));
    auto* lblFonte = new QLabel(aplique);
    lblFonte->setObjectName(QStringLiteral("lblFontSize"));
    fontes_ = new QComboBox(aplique);
    fontes_->setObjectName(QStringLiteral("cboFontSize"));
    la->addWidget(lblCor);
    la->addWidget(esquemas_);
    la->addWidget(lblFonte);
    la->addWidget(fontes_);
    la->addStretch();
    l1->addWidget(aplique, 1);
    pasta_->addTab(aba1, QString());

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { i == 0 ? Confirmar() : Cancelar(); });
    }
    raiz->addLayout(botoes);
    resize(sizeHint().expandedTo(QSize(520, 380)));

    connect(locais_, &QRadioButton::clicked, this, [this] { PreencherSkins(true); });
    connect(sistema_, &QRadioButton::clicked, this, [this] { PreencherSkins(false); });
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!preenchendo_) AoSelecionarSkin(i);
    });
    for (QComboBox* c : {esquemas_, fontes_})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
            if (preenchendo_) return;
            (c == esquemas_ ? cor_ : fonte_) = c->currentText();
            ApplySkin();
        });
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        idiomaEscolhido_ = combo_->currentText();
        indiceIdioma_ = i;
        arquivoEscolhido_ = (i >= 0 && i < files_.size())
                                ? ambiente().PastaApp + NomePasta(Pasta::Language) + u'/' + files_[i]
                                : QString();
    });

    // Opening.
    mascara_->Aplicar(this);
    opcoesAbertura_ = mascara_->Opcoes();
    idiomaEmUso_ = LerIdioma(QStringLiteral("Language"), QStringLiteral("LangName"),
                             ambiente().PastaApp + QStringLiteral("Default.lng"));
    for (const Linguagem& l : LinguagensDisponiveis(ambiente().PastaApp)) {
        files_ << l.Arquivo;
        combo_->addItem(l.Nome);
    }
    // The language in use shows even when no file of Language/ offers it.
    combo_->setPlaceholderText(idiomaEmUso_);
    combo_->setCurrentIndex(combo_->findText(idiomaEmUso_));
    Traduzindo();
    pasta_->setCurrentIndex(0);
    caminhoMascara_ = LerConfiguracao(Secao, QStringLiteral("Caminho"));
    iniMascara_ = LerConfiguracao(Secao, QStringLiteral("IniFile"));
    flags_ = flagsLido_ = LerInteiro16(QStringLiteral("Flags"), OpcoesMascaraPadrao);
    local_ = localLido_ = LerFlagConfiguracao(Secao, QStringLiteral("Local"), true);
    indice_ = indiceLido_ = LerInteiro16(QStringLiteral("Indice"), 2);
    cor_ = corLida_ = LerConfiguracao(Secao, QStringLiteral("Cor"));
    fonte_ = fonteLida_ = LerConfiguracao(Secao, QStringLiteral("Fonte"));
    LocalizarMascaraEmUso();
    abrindo_ = true;
    SetarMascara();
    abrindo_ = false;
}

void Opcoes::LocalizarMascaraEmUso() {
    // The skin the windows show is the one the stored path names (the main window loaded it
    // at start-up); the list, scheme and size follow it, so that the dialog opens on what the
    // user sees whatever the stored index and names say (they may be in another language).
    if (!caminhoMascara_.isEmpty()) {
        const bool doSistema = caminhoMascara_.startsWith(PrefixoEstiloSistema);
        const auto lista = doSistema ? MascarasDoSistema()
                                     : ListarMascaras(ambiente().PastaApp + NomePasta(Pasta::Estilos), false);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const bool mesma = doSistema ? lista[i].Caminho.compare(caminhoMascara_, Qt::CaseInsensitive) == 0
                                         : QDir::cleanPath(lista[i].Caminho) == QDir::cleanPath(caminhoMascara_);
            if (!mesma) continue;
            for (const EntradaMascara& e : lista[i].Entradas)
                if (e.Ini.compare(iniMascara_, Qt::CaseInsensitive) == 0) {
                    local_ = !doSistema;
                    indice_ = static_cast<std::int16_t>(i);
                    cor_ = e.Esquema;
                    fonte_ = e.Fonte;
                    return;
                }
        }
    }
    // No skin in force (none stored, or one no longer there): the windows show the system's
    // own style, and the dialog opens on it.
    semMascara_ = true;
    local_ = false;
    indice_ = -1;
    const auto estilos = MascarasDoSistema();
    const QString emUso = qApp ? QApplication::style()->name() : QString();
    for (std::size_t i = 0; i < estilos.size(); ++i)
        if (estilos[i].Nome.compare(emUso, Qt::CaseInsensitive) == 0) {
            indice_ = static_cast<std::int16_t>(i);
            cor_ = estilos[i].Entradas.front().Esquema;
            fonte_ = estilos[i].Entradas.front().Fonte;
        }
}

void Opcoes::Traduzindo() {
    setWindowTitle(L("Forms", "150"));
    pasta_->setTabText(0, L("Forms", "150"));
    pasta_->setTabText(1, L("Forms", "162"));
    findChild<QGroupBox*>(QStringLiteral("Pano"))->setTitle(L("Forms", "152"));
    checar_[0]->setText(L("Forms", "154"));
    checar_[1]->setText(L("Forms", "156"));
    checar_[2]->setText(L("Forms", "158"));
    findChild<QGroupBox*>(QStringLiteral("FrameLinguagem"))->setTitle(L("Forms", "160"));
    locais_->setText(L("Forms", "164"));
    sistema_->setText(L("Forms", "166"));
    findChild<QGroupBox*>(QStringLiteral("Aplique"))->setTitle(L("Forms", "168"));
    aplicar_[1]->setText(L("Forms", "170"));
    aplicar_[0]->setText(L("Forms", "172"));
    aplicar_[2]->setText(L("Forms", "174"));
    findChild<QLabel*>(QStringLiteral("lblColorScheme"))->setText(L("Forms", "176"));
    findChild<QLabel*>(QStringLiteral("lblFontSize"))->setText(L("Forms", "178"));
    findChild<QPushButton*>(QStringLiteral("Comando(0)"))->setText(L("Forms", "136"));
    findChild<QPushButton*>(QStringLiteral("Comando(1)"))->setText(L("Forms", "134"));
}

void Opcoes::SetarMascara() {
    // The stored scheme and size, before the list's selection puts its first entry in them.
    const QString cor = cor_, fonte = fonte_;
    // The switches take every stored form of a flag ("True", "-1", "1" on; "False", "0" off),
    // so that opening the dialog and pressing OK keeps what each of them means.
    checar_[0]->setChecked(LerFlagConfiguracao(Usuario, QStringLiteral("DicaSetada"), true));
    checar_[1]->setChecked(LerFlagConfiguracao(Usuario, QStringLiteral("Atualizacao"), false));
    checar_[2]->setChecked(LerFlagConfiguracao(Usuario, QStringLiteral("SomNoPrograma"), true));
    (local_ ? locais_ : sistema_)->setChecked(true);
    const std::int16_t indice = indice_;
    PreencherSkins(local_);
    lista_->setCurrentRow(indice);
    ApplySkin();
    if (flags_ >= 8 && flags_ <= 15) {
        aplicar_[0]->setChecked(flags_ & AplicarMetricas);
        aplicar_[1]->setChecked(flags_ & AplicarMolduras);
        aplicar_[2]->setChecked(flags_ & AplicarCores);
    }
    fontes_->setEnabled(aplicar_[0]->isChecked() && (local_ || lista_->currentRow() >= 0));
    // The stored scheme and size are selected and that entry loaded, so the skin the dialog
    // would store is the one it shows.
    if (esquemas_->findText(cor) >= 0) esquemas_->setCurrentText(cor);
    if (fontes_->findText(fonte) >= 0) fontes_->setCurrentText(fonte);
}

void Opcoes::PreencherSkins(bool locais) {
    preenchendo_ = true;
    lista_->clear();
    esquemas_->clear();
    fontes_->clear();
    skins_ = locais ? ListarMascaras(ambiente().PastaApp + NomePasta(Pasta::Estilos), false) : MascarasDoSistema();
    for (const MascaraDisponivel& m : skins_) lista_->addItem(m.Nome);
    lista_->setCurrentRow(-1);
    indice_ = -1;
    // A widget style of the system has no colour schemes to choose from; every skin, the
    // system's styles included, is offered at every font size.
    esquemas_->setEnabled(locais);
    fontes_->setEnabled(aplicar_[0]->isChecked() && locais);
    findChild<QLabel*>(QStringLiteral("lblColorScheme"))->setEnabled(locais);
    preenchendo_ = false;
}

void Opcoes::AddIniFile(const EntradaMascara& e) {
    if (esquemas_->findText(e.Esquema, Qt::MatchExactly) < 0) esquemas_->addItem(e.Esquema);
    if (fontes_->findText(e.Fonte, Qt::MatchExactly) < 0) fontes_->addItem(e.Fonte);
}

void Opcoes::AoSelecionarSkin(int indice) {
    preenchendo_ = true;
    if (indice >= 0 && indice < static_cast<int>(skins_.size())) {
        esquemas_->clear();
        fontes_->clear();
        for (const EntradaMascara& e : skins_[static_cast<std::size_t>(indice)].Entradas) AddIniFile(e);
    }
    // The scheme and the font size in force stay when the new skin offers them by the same
    // name (every skin offers the same sizes): a user who reads the largest font keeps it
    // while trying another skin. Otherwise the skin's first.
    const auto escolher = [](QComboBox* c, const QString& antes) {
        const int i = c->findText(antes, Qt::MatchExactly);
        c->setCurrentIndex(i >= 0 ? i : c->count() ? 0 : -1);
    };
    escolher(esquemas_, cor_);
    escolher(fontes_, fonte_);
    fontes_->setEnabled(aplicar_[0]->isChecked() && (locais_->isChecked() || fontes_->count() > 0));
    preenchendo_ = false;
    cor_ = esquemas_->currentText();
    fonte_ = fontes_->currentText();
    indice_ = static_cast<std::int16_t>(indice);
    ApplySkin();
}

void Opcoes::ApplySkin() {
    const int i = lista_->currentRow();
    if (i < 0 || i >= static_cast<int>(skins_.size()) || esquemas_->currentIndex() < 0 || fontes_->currentIndex() < 0)
        return;
    const MascaraDisponivel& m = skins_[static_cast<std::size_t>(i)];
    QString caminho, ini;
    for (const EntradaMascara& e : m.Entradas)
        if (e.Fonte == fontes_->currentText() && e.Esquema == esquemas_->currentText()) {
            caminho = m.Caminho;
            ini = e.Ini;  // the last matching entry wins
        }
    // Opening on the system's style when no skin is in force shows what is there: nothing is
    // loaded, and OK without a change keeps the program without a skin.
    if (abrindo_ && semMascara_) {
        caminhoCarregado_.clear();
        iniCarregado_.clear();
        return;
    }
    mascara_->Carregar(caminho, ini);
    caminhoCarregado_ = caminho;
    iniCarregado_ = ini;
}

void Opcoes::AoClicarAplicar(int bit, bool marcado) {
    int opcoes = mascara_->Opcoes();
    opcoes = marcado ? (opcoes | bit) : (opcoes & ~bit);
    mascara_->DefinirOpcoes(opcoes);
    flags_ = static_cast<std::int16_t>(mascara_->Opcoes());
    if (bit == AplicarMetricas) fontes_->setEnabled(marcado && (locais_->isChecked() || lista_->currentRow() >= 0));
}

void Opcoes::Confirmar() {
    TocarSom(8);
    GravarConfiguracao(Secao, QStringLiteral("Local"), TextoVerdadeiroFalso(locais_->isChecked()));
    GravarConfiguracao(Secao, QStringLiteral("Caminho"), caminhoCarregado_);
    GravarConfiguracao(Secao, QStringLiteral("IniFile"), iniCarregado_);
    GravarConfiguracao(Secao, QStringLiteral("Indice"), QString::number(indice_));
    GravarConfiguracao(Secao, QStringLiteral("Cor"), esquemas_->currentText());
    GravarConfiguracao(Secao, QStringLiteral("Fonte"), fontes_->currentText());
    GravarConfiguracao(Secao, QStringLiteral("Flags"), QString::number(flags_));
    const char* chaves[3] = {"DicaSetada", "Atualizacao", "SomNoPrograma"};
    for (int i = 0; i < 3; ++i)
        GravarConfiguracao(Usuario, QString::fromLatin1(chaves[i]), checar_[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ambiente().SomLigado = ParaFlag(checar_[2]->isChecked());
    if (!idiomaEscolhido_.isEmpty() && idiomaEscolhido_ != idiomaEmUso_ && !arquivoEscolhido_.isEmpty()) {
        const QString texto = AplicarQuebras(L("Messages", "160")).replace(QStringLiteral("%v"), idiomaEscolhido_);
        if (MostrarMensagem(texto, L("Messages", "162"), Botoes::SimNao, Icone::Pergunta, Resposta::Nao) == Resposta::Sim) {
            QString erro;
            // The windows keep their texts until the next start: none of them, nor a dialog
            // opened later in this run, may read the new file before the others do.
            FixarIdiomaEmUso();
            if (!CopiarIdioma(arquivoEscolhido_, ambiente().PastaApp + QStringLiteral("Default.lng"), &erro))
                MostrarMensagem(AplicarQuebras(L("Messages", "316")).replace(QStringLiteral("%v"), erro),
                                L("Messages", "318"), Botoes::Ok, Icone::Critico);
        }
    }
    QDialog::accept();
}

void Opcoes::Cancelar() {
    TocarSom(8);
    // The apply options tried here go back too, so the check boxes never disagree with the
    // look of the windows at the next opening.
    mascara_->DefinirOpcoes(opcoesAbertura_);
    mascara_->Carregar(caminhoMascara_, iniMascara_);
    GravarConfiguracao(Secao, QStringLiteral("Local"), localLido_ ? QStringLiteral("-1") : QStringLiteral("0"));
    GravarConfiguracao(Secao, QStringLiteral("Indice"), QString::number(indiceLido_));
    GravarConfiguracao(Secao, QStringLiteral("Cor"), corLida_);
    GravarConfiguracao(Secao, QStringLiteral("Fonte"), fonteLida_);
    GravarConfiguracao(Secao, QStringLiteral("Flags"), QString::number(flagsLido_));
    GravarConfiguracao(Secao, QStringLiteral("Caminho"), caminhoMascara_);
    GravarConfiguracao(Secao, QStringLiteral("IniFile"), iniMascara_);
    QDialog::reject();
}

void Opcoes::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        AjudaDoControle(focusWidget() ? focusWidget() : this);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Opcoes::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // A skin chosen here (a larger font) makes the pages need more room than the dialog has:
    // it grows to them once its controls took the new font, so no row is squeezed.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, [this] {
            if (layout()) layout()->activate();
            resize(size().expandedTo(sizeHint()));
        });
}

void MostrarOpcoes() {
    Opcoes d(nullptr, principal());
    d.exec();
}

}  // namespace trelvanto
