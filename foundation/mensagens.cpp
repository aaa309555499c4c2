#include "foundation/mensagens.h"

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/relogio.h"
#include "foundation/texto1252.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QSoundEffect>
#include <cstdio>

namespace trelvanto {

namespace {

class MensagensReais : public Mensagens {
public:
    Resposta mostrar(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override {
        return exibir(texto, titulo, botoes, icone, std::nullopt);
    }
    Resposta mostrarComPadrao(const QString& texto, const QString& titulo, Botoes botoes, Icone icone,
                              Resposta padrao) override {
        return exibir(texto, titulo, botoes, icone, padrao);
    }

private:
    static QMessageBox::StandardButton Botao(Resposta r) {
        switch (r) {
        case Resposta::Ok: return QMessageBox::Ok;
        case Resposta::Cancelar: return QMessageBox::Cancel;
        case Resposta::Sim: return QMessageBox::Yes;
        case Resposta::Nao: return QMessageBox::No;
        case Resposta::Repetir: return QMessageBox::Retry;
        }
        return QMessageBox::NoButton;
    }

    Resposta exibir(const QString& texto, const QString& titulo, Botoes botoes, Icone icone,
                    std::optional<Resposta> padrao) {
        // Without a widget application (a command-line tool) there is nobody to answer a box:
        // take the default button when one is named, the first one otherwise.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titulo), qUtf8Printable(texto));
            if (padrao) return *padrao;
            return (botoes == Botoes::Ok || botoes == Botoes::OkCancelar) ? Resposta::Ok : Resposta::Sim;
        }
        // Several fixed texts separate their lines by a carriage return alone.
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        QMessageBox box(JanelaDosDialogos());
        box.setTextFormat(Qt::PlainText);
        box.setText(t);
        box.setWindowTitle(titulo);
        switch (icone) {
        case Icone::Nenhum: box.setIcon(QMessageBox::NoIcon); break;
        case Icone::Critico: box.setIcon(QMessageBox::Critical); break;
        case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
        case Icone::Exclamacao: box.setIcon(QMessageBox::Warning); break;
        case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
        }
        switch (botoes) {
        case Botoes::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Botoes::OkCancelar: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Botoes::SimNao: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Botoes::SimNaoCancelar:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Botoes::RepetirCancelar: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        if (padrao) {
            if (QAbstractButton* b = box.button(Botao(*padrao)))
                box.setDefaultButton(qobject_cast<QPushButton*>(b));
        }
        switch (box.exec()) {
        case QMessageBox::Ok: return Resposta::Ok;
        case QMessageBox::Yes: return Resposta::Sim;
        case QMessageBox::No: return Resposta::Nao;
        case QMessageBox::Retry: return Resposta::Repetir;
        default: return Resposta::Cancelar;
        }
    }
};

// Plays through Qt Multimedia. One effect, so a new sound replaces one still playing.
// Silent when there is no audio output (a server, a headless run) or no application.
class SomReal : public Som {
public:
    void tocar(int, const QString& arquivo) override {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!app) return;
        const QString plataforma = QGuiApplication::platformName();
        if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal")) return;
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        if (!efeito_) efeito_ = new QSoundEffect(app);  // dies with the application
        efeito_->stop();
        efeito_->setSource(QUrl::fromLocalFile(arquivo));
        efeito_->play();
    }

private:
    QPointer<QSoundEffect> efeito_;
};

MensagensReais g_reais;
Mensagens* g_mensagens = &g_reais;
SomReal g_somReal;
Som* g_som = &g_somReal;
std::function<bool(const QUrl&)> g_abridor;

}  // namespace

QWidget* JanelaDosDialogos() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    const auto propria = [](QWidget* w) {
        return w && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
               w->windowType() != Qt::SplashScreen;
    };
    if (QWidget* m = QApplication::activeModalWidget(); propria(m)) return m;
    if (QWidget* a = QApplication::activeWindow(); propria(a)) return a;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

Resposta MostrarMensagem(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) {
    return g_mensagens->mostrar(texto, titulo, botoes, icone);
}

Resposta MostrarMensagem(const QString& texto, const QString& titulo, Botoes botoes, Icone icone,
                         Resposta padrao) {
    return g_mensagens->mostrarComPadrao(texto, titulo, botoes, icone, padrao);
}

void DefinirMensagens(Mensagens* m) { g_mensagens = m ? m : &g_reais; }

Resposta MensagensDeTeste::mostrar(const QString& texto, const QString& titulo, Botoes botoes,
                                   Icone icone) {
    mostradas.push_back({texto, titulo, botoes, icone, std::nullopt});
    if (!respostas.empty()) {
        const Resposta r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
    return (botoes == Botoes::Ok || botoes == Botoes::OkCancelar) ? Resposta::Ok : Resposta::Sim;
}

Resposta MensagensDeTeste::mostrarComPadrao(const QString& texto, const QString& titulo, Botoes botoes,
                                            Icone icone, Resposta padrao) {
    const Resposta r = mostrar(texto, titulo, botoes, icone);
    mostradas.back().padrao = padrao;
    return r;
}

QString ArquivoSom(int n) {
    switch (n) {
    case 1: return QStringLiteral("somerro.wav");
    case 2: return QStringLiteral("somabre.wav");
    case 3: return QStringLiteral("sommuda.wav");
    case 4: return QStringLiteral("somsair.wav");
    case 5: return QStringLiteral("somlivre.wav");
    case 6: return QStringLiteral("Mouseover.wav");
    case 8: return QStringLiteral("Mouseclick.wav");
    default: return {};
    }
}

void DefinirSom(Som* s) { g_som = s ? s : &g_somReal; }

void TocarSom(int n) {
    if (!ComoBool(ambiente().SomLigado)) return;
    const QString nome = ArquivoSom(n);
    if (nome.isEmpty()) return;
    const QString caminho = Caminho(Pasta::Sons, nome);
    if (!QFileInfo::exists(caminho)) return;
    g_som->tocar(n, caminho);
}

void TratarErro(const QString& rotina, const QString& descricao, int numero) {
    const Ambiente& a = ambiente();
    const QString numeroTexto = QString::number(numero);

    // The box: its lines from the language files, joined by a carriage return alone.
    const QString caixa = SubstituirValores(TextoMensagem(1443), a.TituloPrograma) + u'\r' + TextoMensagem(1444) +
                          u'\r' + u'\r' + SubstituirValores(TextoMensagem(1445), rotina) + u'\r' +
                          SubstituirValores(TextoMensagem(1437), a.VersaoAtual) + u'\r' +
                          SubstituirValores(TextoMensagem(1446), numeroTexto) + u'\r' +
                          SubstituirValores(TextoMensagem(1447), descricao);

    // The log entry: eight lines; a number that is not negative gets a leading blank, as
    // the log has always been written (two blanks after the colon).
    const QDateTime agora = Agora();
    const QLocale local;
    const QString linhas[8] = {
        local.toString(agora.date(), QStringLiteral("dd-MMMM-yyyy")) + QStringLiteral("  ") +
            agora.time().toString(QStringLiteral("HH:mm")),
        QStringLiteral("Usuário: "),
        QStringLiteral("Programa: ") + a.TituloPrograma,
        QStringLiteral("Rotina: ") + rotina,
        QStringLiteral("Versão ") + a.VersaoAtual,
        QStringLiteral("Erro número: ") + (numero >= 0 ? QStringLiteral(" ") : QString()) + numeroTexto,
        QStringLiteral("Descrição: ") + descricao,
        QString(),
    };
    QString entrada;
    for (const QString& l : linhas) entrada += l + QStringLiteral("\r\n");

    // A log that cannot be written loses the entry silently; the sound and the box follow.
    QFile log(Caminho(Pasta::Dados, QStringLiteral("Erros.txt")));
    const bool novo = !log.exists();
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (novo) entrada.prepend(QStringLiteral("***** NAO APAGUE AS LINHAS ABAIXO *****\r\n\r\n"));
        log.write(ParaWindows1252(entrada));
        log.close();
    }

    TocarSom(1);
    MostrarMensagem(caixa, QStringLiteral("Tratamento de Erros"), Botoes::Ok, Icone::Critico);
}

bool AbrirUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("http") || esquema == QLatin1String("https")) {
        if (url.host().isEmpty()) return false;
    } else if (esquema != QLatin1String("mailto")) {
        return false;
    }
    if (g_abridor) return g_abridor(url);
    return QDesktopServices::openUrl(url);
}

void DefinirAbridorUrl(std::function<bool(const QUrl&)> abridor) { g_abridor = std::move(abridor); }

QUrl EnderecoSite() {
    QString s = SiteFabricante().trimmed();
    if (s.isEmpty()) return {};
    if (!s.contains(QStringLiteral("://"))) s.prepend(QStringLiteral("http://"));
    const QUrl u(s, QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return {};
    return u;
}

QUrl EnderecoEmail() {
    const QString e = EmailFabricante().trimmed();
    // One plain address: nothing that could add recipients, headers or a body to the mail.
    static const QRegularExpression kEndereco(QStringLiteral("^[^\\s@?&#/:;,<>\"'%]+@[^\\s@?&#/:;,<>\"'%]+$"));
    if (!kEndereco.match(e).hasMatch()) return {};
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(e);
    u.setQuery(QStringLiteral("Subject=") + ambiente().TituloPrograma);
    return u;
}

// A desktop without a program for the address (no browser, no mail program) opens nothing:
// the user is told the address, to use it by hand, rather than left with a click that did
// nothing.
void AbrirSite() {
    const QUrl u = EnderecoSite();
    if (!u.isEmpty() && !AbrirUrl(u))
        MostrarMensagem(SubstituirValores(AplicarQuebras(TextoMensagem(4864)), u.toString()), TextoMensagem(4866),
                        Botoes::Ok, Icone::Informacao);
}

void EnviarEmail() {
    const QUrl u = EnderecoEmail();
    if (!u.isEmpty() && !AbrirUrl(u))
        MostrarMensagem(SubstituirValores(AplicarQuebras(TextoMensagem(4860)), u.path()), TextoMensagem(4862),
                        Botoes::Ok, Icone::Informacao);
}

}  // namespace trelvanto
