#pragma once
// Message boxes and sounds behind small interfaces, so that a test can answer a box or
// record a sound without a modal loop.
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace trelvanto {

enum class Botoes { Ok, OkCancelar, SimNao, SimNaoCancelar, RepetirCancelar };
enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Resposta { Ok, Cancelar, Sim, Nao, Repetir };

class Mensagens {
public:
    virtual ~Mensagens() = default;
    virtual Resposta mostrar(const QString& texto, const QString& titulo, Botoes botoes,
                             Icone icone) = 0;
    // The same box with the button that Enter presses named (a destructive question
    // defaults to No). Implementations that cannot honour it show the plain box.
    virtual Resposta mostrarComPadrao(const QString& texto, const QString& titulo, Botoes botoes,
                                      Icone icone, Resposta padrao) {
        (void)padrao;
        return mostrar(texto, titulo, botoes, icone);
    }
};

// The window a box or dialog shown now belongs to, so that it comes up over it in its skin and
// font: the modal dialog on show, else the active window, else the program's main window (a
// dialog just closed leaves no window active until the system says which one is). Nullptr
// before any window is shown.
QWidget* JanelaDosDialogos();

// Shows a box through the installed implementation (a real QMessageBox by default), owned by
// JanelaDosDialogos().
Resposta MostrarMensagem(const QString& texto, const QString& titulo,
                         Botoes botoes = Botoes::Ok, Icone icone = Icone::Nenhum);
// The same with a default button.
Resposta MostrarMensagem(const QString& texto, const QString& titulo, Botoes botoes, Icone icone,
                         Resposta padrao);
// Installs another implementation (tests); nullptr restores the real one.
void DefinirMensagens(Mensagens* m);

// A stand-in for tests: records every box and answers from a queue (Ok/Sim by default).
class MensagensDeTeste : public Mensagens {
public:
    struct Caixa { QString texto, titulo; Botoes botoes; Icone icone; std::optional<Resposta> padrao = {}; };
    std::vector<Caixa> mostradas;
    std::vector<Resposta> respostas;  // consumed front to back
    Resposta mostrar(const QString& texto, const QString& titulo, Botoes botoes,
                     Icone icone) override;
    Resposta mostrarComPadrao(const QString& texto, const QString& titulo, Botoes botoes,
                              Icone icone, Resposta padrao) override;
};

// Sounds: number -> file of the Sons folder (1 error, 2 open, 3 change, 4 exit, 5 free,
// 6 mouse-over, 8 mouse-click). TocarSom checks SomLigado and the file, then plays without
// waiting, through QSoundEffect by default (silent without an audio output or on a
// headless platform); a sound still playing is replaced.
class Som {
public:
    virtual ~Som() = default;
    virtual void tocar(int numero, const QString& arquivo) = 0;
};
void TocarSom(int n);
void DefinirSom(Som* s);  // nullptr restores the real player
QString ArquivoSom(int n);  // file name of sound n, empty when n has none

class SomDeTeste : public Som {
public:
    std::vector<int> tocados;
    void tocar(int numero, const QString&) override { tocados.push_back(numero); }
};

// The help window, owned by `janela`'s window, at its contents (0), its index (2) or
// context id n (see ajuda.h); an id without a topic shows the contents.
void MostrarAjuda(QWidget* janela, int n);

// The error box plus an entry appended to Dados/Erros.txt (Windows-1252, CR LF, the header
// only when the file is created), then sound 1; returns when the box is closed and the
// caller goes on. A log that cannot be written is passed over.
void TratarErro(const QString& rotina, const QString& descricao, int numero);

// The maker's site and contact mail (only http, https and mailto are ever opened). When the
// desktop opens nothing for it, a box tells the address instead.
void AbrirSite();
void EnviarEmail();

// Hands an address to the desktop's default handler. Only http, https and mailto
// addresses are ever opened; anything else (file:, a program, a script) is refused and
// false is returned.
bool AbrirUrl(const QUrl& url);
// Installs another opener (tests record the address instead of opening it); an empty
// function restores the desktop's.
void DefinirAbridorUrl(std::function<bool(const QUrl&)> abridor);
// The addresses AbrirSite and EnviarEmail open, built from the maker's settings; an
// invalid setting gives an empty QUrl (and nothing is opened).
QUrl EnderecoSite();
QUrl EnderecoEmail();

}  // namespace trelvanto
