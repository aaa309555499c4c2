#include "shell/entrada.h"

#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/traducao_qt.h"
#include "shell/banco_programa.h"
#include "shell/cad_programa.h"
#include "foundation/configuracao.h"
#include "foundation/espera.h"
#include "shell/estado.h"
#include "shell/instancia.h"
#include "shell/principal.h"
#include "shell/twips.h"
#include "shell/versao.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace trelvanto {

namespace {
QPixmap PinturaSplash() {
    const QSize t(TwipsParaPixels(10140), TwipsParaPixels(6885));
    QPixmap pm(t);
    pm.fill(QGuiApplication::palette().color(QPalette::Window));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect selo(TwipsParaPixels(165), TwipsParaPixels(360), TwipsParaPixels(9750), TwipsParaPixels(6495));
    QLinearGradient g(selo.topLeft(), selo.bottomLeft());
    g.setColorAt(0, QColor(25, 55, 95));
    g.setColorAt(1, QColor(70, 110, 150));
    p.fillRect(selo, g);
    p.setClipRect(selo);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    for (int x = selo.left() - selo.height(); x < selo.right(); x += 18)
        p.drawLine(x, selo.bottom(), x + selo.height(), selo.top());
    p.setClipping(false);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPixelSize(selo.height() / 6);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(selo.left(), selo.top() + selo.height() / 2, selo.width(), selo.height() / 4),
               Qt::AlignCenter, QStringLiteral("Trelvanto"));
    f.setBold(false);
    f.setPixelSize(selo.height() / 24);
    p.setFont(f);
    p.drawText(QRect(selo.left(), selo.top() + selo.height() * 3 / 4, selo.width(), selo.height() / 8),
               Qt::AlignCenter, TextoMensagem(1398));
    return pm;
}
}  // namespace

Entrada::Entrada() : QSplashScreen(PinturaSplash()) {
    setObjectName(QStringLiteral("Entrada"));
    verso_ = new QLabel(TextoMensagem(1438), this);
    verso_->setObjectName(QStringLiteral("Verso"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    verso_->setFont(f);
    verso_->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: yellow; }"));
    verso_->setGeometry(TwipsParaPixels(3675), TwipsParaPixels(1545), TwipsParaPixels(2595), TwipsParaPixels(255) + 4);
}

PecasPrograma PecasDoPrograma(Modulos modulos) {
    PecasPrograma p;
    p.modulos = std::move(modulos);
    p.banco = BancoDoPrograma();
    p.cad = CadDoPrograma();
    p.instancia = std::make_unique<InstanciaDoPrograma>();
    p.versao = VersaoDoPrograma();
    p.espera = &Espera;  // the splash repaints during the pause
    return p;
}

Programa::Programa(PecasPrograma pecas) : pecas_(std::move(pecas)) {}

Programa::~Programa() {
    principal_.reset();
    splash_.reset();
    if (ampulheta_) QApplication::restoreOverrideCursor();
}

bool Programa::CarregarPrincipal() {
    if (principal_ && contexto().entrada.PrincipalCarregado) return true;
    if (!principal_) principal_ = std::make_unique<Principal>(pecas_.modulos, *pecas_.banco, *pecas_.cad);
    QString erro;
    if (principal_->Carregar(&erro)) {
        if (pecas_.instancia) pecas_.instancia->DefinirJanelaPrincipal(principal_.get());
        return true;
    }
    // The load stopped half-way: say so and end, never wait for a window that will not come.
    if (ampulheta_) {
        QApplication::restoreOverrideCursor();
        ampulheta_ = false;
    }
    QString texto = AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("304")));
    if (!erro.isEmpty()) texto += QStringLiteral("\r\n\r\n") + erro;
    MostrarMensagem(texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("306")), Botoes::Ok, Icone::Critico);
    return false;
}

void Programa::Terminar() {
    if (ampulheta_) {
        QApplication::restoreOverrideCursor();
        ampulheta_ = false;
    }
    principal_.reset();
    if (pecas_.banco) pecas_.banco->FecharTudo();
    if (splash_) splash_->close();
    splash_.reset();
}

int Programa::Iniciar() {
    ContextoShell& c = contexto();
    c.entrada.PrincipalCarregado = false;
    splash_ = std::make_unique<Entrada>();
    splash_->show();
    QCoreApplication::processEvents();

    DefinirPasta();
    ambiente().ArquivoIdioma = ambiente().PastaApp + QStringLiteral("Default.lng");
    // Qt's standard buttons and its file and print dialogs speak the language of the file in
    // use, like the rest of the program.
    InstalarTraducaoQt();
    c.entrada.TituloDireto = LerIdioma(QStringLiteral("Forms"), QStringLiteral("180"));
    c.entrada.TituloTramo = LerIdioma(QStringLiteral("Forms"), QStringLiteral("182"));

    if (pecas_.instancia && pecas_.instancia->OutraEmExecucao()) {
        // The running copy keeps the database and the settings; this one only hands over.
        pecas_.instancia->AtivarInstancia();
        MostrarMensagem(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("024"))),
                        LerIdioma(QStringLiteral("Messages"), QStringLiteral("026")), Botoes::Ok, Icone::Informacao);
        splash_->close();
        splash_.reset();
        return 0;
    }

    // A missing or damaged language file leaves the texts to the built-in Portuguese ones; the
    // user is told once, here.
    VerificarIdioma();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ampulheta_ = true;

    ambiente().VersaoAtual = NormalizarVersao(pecas_.versao);
    splash_->Verso()->setText(SubstituirValores(TextoMensagem(1437), ambiente().VersaoAtual));

    ambiente().ArquivoBanco = Caminho(Pasta::Dados, QStringLiteral("Vedad.mdb"));
    if (!pecas_.banco->Verificar()) {
        Terminar();
        return 1;
    }
    if (!AbrirBanco()) {
        Terminar();
        return 1;
    }

    const QString usuario = QStringLiteral("Usuario");
    const bool som = LerFlagConfiguracao(usuario, QStringLiteral("SomNoPrograma"), true);
    ambiente().SomLigado = ParaFlag(som);
    GravarConfiguracao(usuario, QStringLiteral("SomNoPrograma"), TextoVerdadeiroFalso(som));
    const bool atualizar = LerFlagConfiguracao(usuario, QStringLiteral("Atualizacao"), false);
    c.entrada.Sinalizador = ParaFlag(atualizar);
    GravarConfiguracao(usuario, QStringLiteral("Atualizacao"), TextoVerdadeiroFalso(atualizar));

    if (atualizar) {
        try {
            if (pecas_.modulos.VerificarAtualizacao) pecas_.modulos.VerificarAtualizacao();
        } catch (...) {
            // Start-up goes on, but a check that broke off is a failed check: the user is told
            // so instead of being left to think the program is up to date.
            c.atualizacao.ErroInternet = Verdadeiro;
        }
        const EstadoAtualizacao& a = c.atualizacao;
        if (ComoBool(a.ErroInternet)) {
            MostrarMensagem(AplicarQuebras(LerIdioma(QStringLiteral("Internet"), QStringLiteral("000"))),
                            LerIdioma(QStringLiteral("Internet"), QStringLiteral("030")), Botoes::Ok,
                            Icone::Informacao);
        } else if (VersaoMaisNova(a.VersaoNova, ambiente().VersaoAtual)) {
            if (ampulheta_) {
                QApplication::restoreOverrideCursor();
                ampulheta_ = false;
            }
            // The dialog takes the main window's skin, so the window is loaded (not shown) now.
            if (!BancoInteiro() || !CarregarPrincipal()) {
                Terminar();
                return 1;
            }
            if (pecas_.modulos.Atualiza) pecas_.modulos.Atualiza();
        }
    }

    if (pecas_.espera) pecas_.espera(1.0);

    if (!BancoInteiro() || !CarregarPrincipal()) {
        Terminar();
        return 1;
    }
    ConcluirEntrada();
    return -1;
}

bool Programa::AbrirBanco() {
    QString erro;
    if (pecas_.banco->Abrir(&erro)) return true;
    QString texto = AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("308")));
    if (!erro.isEmpty()) texto += QStringLiteral("\r\n\r\n") + erro;
    if (ampulheta_) {
        QApplication::restoreOverrideCursor();
        ampulheta_ = false;
    }
    MostrarMensagem(texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("310")), Botoes::Ok, Icone::Critico);
    return false;
}

bool Programa::BancoInteiro() {
    if (pecas_.banco->PaginasIntegras()) return true;
    // A damaged page found while the splash was up: the file is closed, checked again in full
    // with its one repair, as at the start, and opened again.
    pecas_.banco->FecharTudo();
    return pecas_.banco->VerificarTudo() && AbrirBanco();
}

void Programa::ConcluirEntrada() {
    principal_->show();
    if (ampulheta_) {
        QApplication::restoreOverrideCursor();
        ampulheta_ = false;
    }
    ContextoShell& c = contexto();
    c.entrada.Sinalizador =
        ParaFlag(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("DicaSetada"), true));
    if (ComoBool(c.entrada.Sinalizador) && pecas_.modulos.DicaDia) pecas_.modulos.DicaDia();
    splash_->finish(principal_.get());
    splash_->close();
}

}  // namespace trelvanto
