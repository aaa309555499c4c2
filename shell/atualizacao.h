#pragma once
// The update check: one small text file fetched over FTP from the maker's server into the
// program's Updates folder, and the newest version and three release notes read from it.
//
// The file is a list of blocks separated by header lines (a line whose first character is
// "["). With K header lines, the version is the first line of block K-6 and the notes are
// blocks K-4, K-3 and K-1; block 1 is the text before the first header.
#include "shell/estado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace trelvanto {

// Where and how the check reaches the server. The account defaults to anonymous; its
// password is a secret: it is never logged, shown, put in a URL or written by the program.
struct ConfiguracaoAtualizacao {
    QString servidor;                 // host name or address
    int porta = 21;
    QString usuario;                  // empty: anonymous
    QByteArray senha;                 // empty for an anonymous account
    QString pasta = QStringLiteral("/trelvanto");
    QString arquivo = QStringLiteral("Atualizacao.txt");
    QString pastaLocal;               // PastaApp + "Updates"
    int esperaConexaoMs = 10000;      // TCP connect, greeting, and the server's data connection
    int esperaTotalMs = 30000;        // the whole exchange
};

// The check's settings: section "Atualizacao" (Servidor, Porta, Usuario, EsperaConexao,
// EsperaTotal, in seconds), the folder Updates of the program folder, and the password
// from the file `ArquivoSenhaFtp()` when there is one (see there).
ConfiguracaoAtualizacao ConfiguracaoDoPrograma();
// The file that holds the FTP password of a named account: "ftp-senha" beside the settings
// file. It is read only when no one but its owner may read it (like ~/.netrc), so a password
// left readable by others is refused rather than used; the program never writes it.
QString ArquivoSenhaFtp();
// The password from that file (its first line), or an empty array with `erro` set when the
// file is missing, unreadable or readable by others.
QByteArray LerSenhaFtp(QString* erro);

// The outcome of one download.
struct ResultadoDownload {
    bool ok = false;
    QString erro;  // what went wrong, in the program's words; never holds the password
};
// Fetches `c.pasta`/`c.arquivo` into `destino` over FTP in active mode, within the two
// time-outs. The file is written beside `destino` and takes its place only when the whole
// transfer succeeded, so a broken transfer never leaves a half file to be read. Blocking:
// call it off the user-interface thread (VerificarAtualizacao does).
ResultadoDownload BaixarArquivoFtp(const ConfiguracaoAtualizacao& c, const QString& destino);

// Reading the update file (widget-free). The lines of `arquivo` (UTF-8, or Windows-1252 when
// the bytes are not UTF-8), without their line ends; nothing when it cannot be read.
QStringList LinhasAtualizacao(const QString& arquivo, bool* lido = nullptr);
// K - 1 for a file with K header lines; 0 when the file does not exist.
int ContarBlocosAtualizacao(const QString& arquivo);
// Block n (each line followed by CR LF); empty when the file does not exist, when n is
// outside 1..K or when the block holds nothing but spaces.
QString LerBlocoAtualizacao(const QString& arquivo, int n);

// The whole check: clears the results, downloads the file and, only when the download
// succeeded, reads the version and the notes from it. The transfer runs on a worker thread
// while the window system's events are handled (no user input), so the windows keep
// painting; it gives up at the time-outs and then sets ErroInternet.
void VerificarAtualizacao(const ConfiguracaoAtualizacao& c, EstadoAtualizacao& estado,
                          QString* erro = nullptr);
// The program's check: its settings, into contexto().atualizacao.
void VerificarAtualizacao();

// Starts the program at `programa` (the updater the user accepted, at exit) by its absolute
// path, detached, in its own folder, without a shell or arguments: nothing is looked up on a
// search path and nothing the user typed reaches a command line. False with `erro` filled
// when it is not an absolute path to a file or could not be started.
bool IniciarPrograma(const QString& programa, QString* erro);

}  // namespace trelvanto
