#include "shell/atualizacao.h"

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/texto1252.h"
#include "platform/arquivos/duravel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace trelvanto {

namespace {

// The update file is a few lines of text; anything much larger is not ours.
constexpr curl_off_t TamanhoMaximo = 1024 * 1024;

int LerInteiro(const QString& chave, int padrao, int minimo, int maximo) {
    bool ok = false;
    const int v = LerConfiguracao(QStringLiteral("Atualizacao"), chave).trimmed().toInt(&ok);
    return ok ? std::clamp(v, minimo, maximo) : padrao;
}

bool Anonimo(const QString& usuario) {
    return usuario.trimmed().isEmpty() || usuario.trimmed().compare(QStringLiteral("anonymous"), Qt::CaseInsensitive) == 0;
}

struct Escrita {
    QSaveFile* arquivo;
    curl_off_t total = 0;
    bool excedeu = false;
    bool falhou = false;
};

size_t AoReceber(char* dados, size_t tamanho, size_t n, void* usuario) {
    auto* e = static_cast<Escrita*>(usuario);
    const size_t bytes = tamanho * n;
    e->total += static_cast<curl_off_t>(bytes);
    if (e->total > TamanhoMaximo) {
        e->excedeu = true;
        return 0;  // aborts the transfer
    }
    if (e->arquivo->write(dados, static_cast<qint64>(bytes)) != static_cast<qint64>(bytes)) {
        e->falhou = true;
        return 0;
    }
    return bytes;
}

// Blanks at both ends only, like the file's other readers (a line end is kept).
QString SemEspacos(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == u' ') ++i;
    while (j > i && s[j - 1] == u' ') --j;
    return s.mid(i, j - i);
}

void Apagar(QByteArray& segredo) {
    segredo.fill('\0');
    segredo.clear();
}

// One global initialisation of libcurl for the process, before any thread uses it.
void IniciarCurl() {
    static const bool iniciado = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)iniciado;
}

// The URL is built part by part, so a setting can never add a user, a password, another
// scheme or a path of its own to it.
QByteArray MontarUrl(const ConfiguracaoAtualizacao& c, QString* erro) {
    const QString host = c.servidor.trimmed();
    static const QString proibidos = QStringLiteral("/\\@?#:% \t\r\n[]");
    if (host.isEmpty() || std::any_of(host.begin(), host.end(), [](QChar ch) { return proibidos.contains(ch); })) {
        *erro = TextoMensagem(1360);
        return {};
    }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    QString caminho = c.pasta;
    if (!caminho.startsWith(u'/')) caminho.prepend(u'/');
    if (!caminho.endsWith(u'/')) caminho += u'/';
    caminho += c.arquivo;
    const QByteArray hostB = host.toUtf8();
    const QByteArray portaB = QByteArray::number(c.porta);
    const QByteArray caminhoB = caminho.toUtf8();
    if (!u || curl_url_set(u.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_HOST, hostB.constData(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PORT, portaB.constData(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PATH, caminhoB.constData(), CURLU_URLENCODE) != CURLUE_OK) {
        *erro = TextoMensagem(1361);
        return {};
    }
    char* texto = nullptr;
    if (curl_url_get(u.get(), CURLUPART_URL, &texto, 0) != CURLUE_OK || !texto) {
        *erro = TextoMensagem(1361);
        return {};
    }
    QByteArray url(texto);
    curl_free(texto);
    return url;
}

QString TextoErroCurl(CURLcode r) {
    switch (r) {
    case CURLE_COULDNT_RESOLVE_HOST: return TextoMensagem(1362);
    case CURLE_COULDNT_CONNECT: return TextoMensagem(1363);
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return TextoMensagem(1364);
    case CURLE_LOGIN_DENIED: return TextoMensagem(1365);
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return TextoMensagem(1366);
    default: return SubstituirValores(TextoMensagem(1367), QString::number(int(r)));
    }
}

}  // namespace

QString ArquivoSenhaFtp() {
    return QFileInfo(ArquivoConfiguracao()).absoluteDir().filePath(QStringLiteral("ftp-senha"));
}

QByteArray LerSenhaFtp(QString* erro) {
    const QString caminho = ArquivoSenhaFtp();
    const QFileInfo fi(caminho);
    if (!fi.isFile()) {
        if (erro) *erro = TextoMensagem(1368);
        return {};
    }
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    if (fi.permissions() & outros) {
        if (erro) *erro = TextoMensagem(1369);
        return {};
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro) *erro = TextoMensagem(1370);
        return {};
    }
    QByteArray tudo = f.readAll();
    const qsizetype fim = tudo.indexOf('\n');
    QByteArray senha = fim >= 0 ? tudo.left(fim) : tudo;
    if (senha.endsWith('\r')) senha.chop(1);
    Apagar(tudo);
    return senha;
}

ConfiguracaoAtualizacao ConfiguracaoDoPrograma() {
    ConfiguracaoAtualizacao c;
    const QString secao = QStringLiteral("Atualizacao");
    c.servidor = LerConfiguracao(secao, QStringLiteral("Servidor"), QStringLiteral("ftp.trelvanto.example")).trimmed();
    c.porta = LerInteiro(QStringLiteral("Porta"), 21, 1, 65535);
    c.usuario = LerConfiguracao(secao, QStringLiteral("Usuario")).trimmed();
    c.esperaConexaoMs = LerInteiro(QStringLiteral("EsperaConexao"), 10, 1, 120) * 1000;
    c.esperaTotalMs = LerInteiro(QStringLiteral("EsperaTotal"), 30, 1, 600) * 1000;
    c.pastaLocal = Caminho(Pasta::Updates);
    if (c.pastaLocal.endsWith(u'/')) c.pastaLocal.chop(1);
    return c;
}

ResultadoDownload BaixarArquivoFtp(const ConfiguracaoAtualizacao& c, const QString& destino) {
    ResultadoDownload r;
    IniciarCurl();
    if (!QFileInfo(QFileInfo(destino).absolutePath()).isDir()) {
        r.erro = TextoMensagem(1371);
        return r;
    }
    QByteArray url = MontarUrl(c, &r.erro);
    if (url.isEmpty()) return r;

    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        r.erro = SubstituirValores(TextoMensagem(1372), arquivo.errorString());
        return r;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), &curl_easy_cleanup);
    if (!h) {
        r.erro = TextoMensagem(1373);
        return r;
    }
    CURL* e = h.get();
    Escrita escrita{&arquivo};
    const bool anonimo = Anonimo(c.usuario);
    QByteArray usuario = anonimo ? QByteArray("anonymous") : c.usuario.toUtf8();
    QByteArray senha = anonimo ? QByteArray("trelvanto@") : c.senha;
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(e, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(e, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(e, CURLOPT_FTPPORT, "-");  // active mode, on the address of the control connection
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(c.esperaConexaoMs));
    curl_easy_setopt(e, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(c.esperaConexaoMs));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(std::max(1, c.esperaConexaoMs / 1000)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(c.esperaTotalMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, TamanhoMaximo);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AoReceber);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &escrita);
    const CURLcode res = curl_easy_perform(e);
    // Nothing of the account stays behind in this function's memory.
    curl_easy_setopt(e, CURLOPT_PASSWORD, "");
    Apagar(senha);
    Apagar(usuario);
    if (res != CURLE_OK) {
        arquivo.cancelWriting();
        if (escrita.excedeu || res == CURLE_FILESIZE_EXCEEDED)
            r.erro = TextoMensagem(1374);
        else if (escrita.falhou)
            r.erro = TextoMensagem(1375);
        else
            r.erro = TextoErroCurl(res);
        return r;
    }
    if (!arquivo.commit()) {
        r.erro = SubstituirValores(TextoMensagem(1376), arquivo.errorString());
        return r;
    }
    // QSaveFile syncs the file before its rename, not the folder after it.
    arquivos::SincronizarPastaDe(QFile::encodeName(destino).toStdString());
    r.ok = true;
    return r;
}

QStringList LinhasAtualizacao(const QString& arquivo, bool* lido) {
    if (lido) *lido = false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    if (utf8.hasError()) texto = DeWindows1252(bytes);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();  // the last line's end
    for (QString& l : linhas)
        if (l.endsWith(u'\r')) l.chop(1);
    if (lido) *lido = true;
    return linhas;
}

int ContarBlocosAtualizacao(const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile()) return 0;
    bool lido = false;
    const QStringList linhas = LinhasAtualizacao(arquivo, &lido);
    if (!lido) return -1;
    int contador = -1;
    for (const QString& l : linhas)
        if (l.startsWith(u'[')) ++contador;
    return contador;
}

QString LerBlocoAtualizacao(const QString& arquivo, int n) {
    if (!QFileInfo(arquivo).isFile()) return {};
    const QStringList linhas = LinhasAtualizacao(arquivo);
    QString acumulado, resultado;
    int i = 0;
    for (const QString& l : linhas) {
        if (!l.startsWith(u'[')) {
            acumulado += l + QStringLiteral("\r\n");
            continue;
        }
        ++i;
        if (i == n && !QString(acumulado).remove(u' ').isEmpty()) resultado = acumulado;
        acumulado.clear();
    }
    return resultado;
}

void VerificarAtualizacao(const ConfiguracaoAtualizacao& c, EstadoAtualizacao& estado, QString* erro) {
    estado.ErroInternet = Falso;
    estado.VersaoNova.clear();
    for (QString& nota : estado.NotaAtualizacao) nota.clear();

    const QString destino = QDir(c.pastaLocal).filePath(c.arquivo);
    ResultadoDownload r;
    if (QCoreApplication::instance()) {
        // The windows keep painting while the server is asked; no user input reaches them
        // meanwhile, so nothing can start a second check or close the window under this one.
        QEventLoop laco;
        std::unique_ptr<QThread> t(QThread::create([&] { r = BaixarArquivoFtp(c, destino); }));
        QObject::connect(t.get(), &QThread::finished, &laco, &QEventLoop::quit);
        t->start();
        if (!t->isFinished()) laco.exec(QEventLoop::ExcludeUserInputEvents);
        t->wait();
    } else {
        r = BaixarArquivoFtp(c, destino);
    }
    if (!r.ok) {
        // A failed download is never read: an older copy left by an earlier check would
        // otherwise pass for the server's answer.
        estado.ErroInternet = Verdadeiro;
        if (erro) *erro = r.erro;
        return;
    }
    const int k = ContarBlocosAtualizacao(destino) + 1;
    QString versao = SemEspacos(LerBlocoAtualizacao(destino, k - 6));
    const qsizetype quebra = versao.indexOf(QStringLiteral("\r\n"));
    if (quebra >= 0) versao.truncate(quebra);
    estado.VersaoNova = SemEspacos(versao);
    estado.NotaAtualizacao[0] = LerBlocoAtualizacao(destino, k - 4);
    estado.NotaAtualizacao[1] = LerBlocoAtualizacao(destino, k - 3);
    estado.NotaAtualizacao[2] = LerBlocoAtualizacao(destino, k - 1);
    if (erro) erro->clear();
}

void VerificarAtualizacao() {
    ConfiguracaoAtualizacao c = ConfiguracaoDoPrograma();
    QString erro;
    if (!Anonimo(c.usuario)) {
        c.senha = LerSenhaFtp(&erro);
        if (c.senha.isEmpty()) {
            EstadoAtualizacao& a = contexto().atualizacao;
            a.ErroInternet = Verdadeiro;
            a.VersaoNova.clear();
            for (QString& nota : a.NotaAtualizacao) nota.clear();
            return;
        }
    }
    VerificarAtualizacao(c, contexto().atualizacao, &erro);
    Apagar(c.senha);
}

bool IniciarPrograma(const QString& programa, QString* erro) {
    const QFileInfo fi(programa);
    if (!fi.isAbsolute() || !fi.isFile()) {
        if (erro) *erro = programa;
        return false;
    }
    QProcess p;
    p.setProgram(programa);
    p.setArguments({});
    p.setWorkingDirectory(fi.absolutePath());
    if (p.startDetached()) return true;
    if (erro) *erro = programa + QStringLiteral(": ") + p.errorString();
    return false;
}

}  // namespace trelvanto
