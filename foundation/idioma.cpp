#include "foundation/idioma.h"

#include "foundation/ambiente.h"
#include "foundation/mensagens.h"
#include "foundation/texto1252.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>

namespace trelvanto::embutido {
extern const unsigned char IdiomaPadrao[];
extern const std::size_t IdiomaPadraoTamanho;
}  // namespace trelvanto::embutido

namespace trelvanto {

namespace {
// The platform's INI reader was called with a buffer of 1400 characters, so a value never
// came back longer than 1399; translations depend on that cut.
constexpr qsizetype kMaxValor = 1399;
BarraStatus* g_barra = nullptr;

QString tirarAspas(QStringView v) {
    v = v.trimmed();
    if (v.size() >= 2) {
        const QChar a = v.front(), b = v.back();
        if ((a == u'"' && b == u'"') || (a == u'\'' && b == u'\'')) v = v.mid(1, v.size() - 2);
    }
    return v.toString();
}

QString Chave(QStringView s) { return s.trimmed().toString().toCaseFolded(); }

// Section -> key -> value, names folded. The first value of a key counts, and a section that
// appears twice (two branches adding a block) is read as one.
using Secoes = QHash<QString, QHash<QString, QString>>;

Secoes Analisar(const QByteArray& bytes) {
    const QString texto = DeWindows1252(bytes);
    Secoes r;
    QString secao;
    bool naSecao = false;
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QStringView t = linha.trimmed();
        if (t.startsWith(u'[')) {
            qsizetype fim = t.indexOf(u']');
            if (fim < 0) fim = t.size();
            secao = Chave(t.mid(1, fim - 1));
            naSecao = true;
            r[secao];
            continue;
        }
        if (!naSecao) continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0) continue;
        QHash<QString, QString>& chaves = r[secao];
        const QString k = Chave(t.left(eq));
        // ',' '%' and ';' are plain characters of the value here (QSettings would split or cut).
        if (!chaves.contains(k)) chaves.insert(k, tirarAspas(t.mid(eq + 1)).left(kMaxValor));
    }
    return r;
}

const QString* Procurar(const Secoes& s, const QString& secao, const QString& chave) {
    const auto is = s.constFind(Chave(secao));
    if (is == s.cend()) return nullptr;
    const auto ic = is->constFind(Chave(chave));
    return ic == is->cend() ? nullptr : &*ic;
}

struct Lido {
    bool existe = false;
    qint64 tamanho = -1;
    std::filesystem::file_time_type hora{};
    Secoes secoes;
};

std::mutex g_trava;
QHash<QString, std::shared_ptr<const Lido>>& Cache() {
    static QHash<QString, std::shared_ptr<const Lido>> c;
    return c;
}

// The parsed file, read again only when its size or time changed since it was last parsed.
std::shared_ptr<const Lido> Ler(const QString& arquivo) {
    namespace fs = std::filesystem;
    const fs::path p(QFile::encodeName(arquivo).toStdString());
    std::error_code ec;
    auto lido = std::make_shared<Lido>();
    lido->existe = fs::is_regular_file(p, ec) && !ec;
    if (lido->existe) {
        lido->tamanho = static_cast<qint64>(fs::file_size(p, ec));
        if (!ec) lido->hora = fs::last_write_time(p, ec);
        if (ec) lido->existe = false;
    }
    {
        std::lock_guard<std::mutex> l(g_trava);
        const auto it = Cache().constFind(arquivo);
        if (it != Cache().cend() && (*it)->existe == lido->existe && (*it)->tamanho == lido->tamanho &&
            (*it)->hora == lido->hora)
            return *it;
    }
    if (lido->existe) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) lido->secoes = Analisar(f.readAll());
    }
    std::lock_guard<std::mutex> l(g_trava);
    Cache().insert(arquivo, lido);
    return lido;
}

const Secoes& Embutido() {
    static const Secoes s = Analisar(QByteArray::fromRawData(reinterpret_cast<const char*>(embutido::IdiomaPadrao),
                                                             static_cast<qsizetype>(embutido::IdiomaPadraoTamanho)));
    return s;
}

// The texts of the file in use kept for the run, and the path they were kept for.
std::shared_ptr<const Lido> g_fixado;
QString g_arquivoFixado;

bool EmUso(const QString& arquivo) {
    const QString& emUso = ambiente().ArquivoIdioma;
    return !emUso.isEmpty() && QDir::cleanPath(arquivo) == QDir::cleanPath(emUso);
}
}  // namespace

namespace {
QString Valor(const Lido& lido, const QString& secao, const QString& chave, const QString& arquivo) {
    if (const QString* v = Procurar(lido.secoes, secao, chave)) return *v;
    if (EmUso(arquivo))
        if (const QString* v = Procurar(Embutido(), secao, chave)) return *v;
    return {};
}
}  // namespace

QString LerIdioma(const QString& secao, const QString& chave, const QString& arquivo) {
    return Valor(*Ler(arquivo), secao, chave, arquivo);
}

QString LerIdioma(const QString& secao, const QString& chave) {
    const QString& arquivo = ambiente().ArquivoIdioma;
    std::shared_ptr<const Lido> fixado;
    {
        std::lock_guard<std::mutex> l(g_trava);
        if (g_fixado && g_arquivoFixado == arquivo) fixado = g_fixado;
    }
    return fixado ? Valor(*fixado, secao, chave, arquivo) : LerIdioma(secao, chave, arquivo);
}

void FixarIdiomaEmUso() {
    const QString arquivo = ambiente().ArquivoIdioma;
    std::shared_ptr<const Lido> lido = Ler(arquivo);
    std::lock_guard<std::mutex> l(g_trava);
    // Kept once: a second language chosen in the same run keeps the texts the run began with.
    if (g_fixado && g_arquivoFixado == arquivo) return;
    g_fixado = std::move(lido);
    g_arquivoFixado = arquivo;
}

QString TextoEmbutido(const QString& secao, const QString& chave) {
    const QString* v = Procurar(Embutido(), secao, chave);
    return v ? *v : QString();
}

QString TextoDoIdioma(const QString& secao, const QString& chave) {
    QString t = LerIdioma(secao, chave);
    return t.isEmpty() ? TextoEmbutido(secao, chave) : t;
}

QString TextoMensagem(int chave) {
    return TextoDoIdioma(QStringLiteral("Messages"), QStringLiteral("%1").arg(chave, 3, 10, QLatin1Char('0')));
}

bool IdiomaCompleto(const QString& arquivo) {
    const std::shared_ptr<const Lido> lido = Ler(arquivo);
    for (auto s = Embutido().cbegin(); s != Embutido().cend(); ++s) {
        const auto arq = lido->secoes.constFind(s.key());
        if (arq == lido->secoes.cend()) return false;
        for (auto k = s->cbegin(); k != s->cend(); ++k)
            if (!arq->contains(k.key())) return false;
    }
    return true;
}

bool VerificarIdioma() {
    if (IdiomaCompleto(ambiente().ArquivoIdioma)) return true;
    MostrarMensagem(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("916"))),
                    LerIdioma(QStringLiteral("Messages"), QStringLiteral("918")), Botoes::Ok, Icone::Exclamacao);
    return false;
}

QString AplicarQuebras(const QString& texto) {
    QString t = texto;
    return t.replace(QStringLiteral("/013"), QStringLiteral("\r\n"));
}

QString SubstituirValores(const QString& texto, const QString& v, const QString& x) {
    // One pass, so a value that itself holds "%x" (a name typed by the user) stays as typed.
    QString t;
    t.reserve(texto.size() + v.size() + x.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'%' && i + 1 < texto.size() && (texto[i + 1] == u'v' || texto[i + 1] == u'x')) {
            t += texto[i + 1] == u'v' ? v : x;
            ++i;
        } else {
            t += texto[i];
        }
    }
    return t;
}

void DefinirBarraStatus(BarraStatus* barra) { g_barra = barra; }

void MensagemStatus(const QString& texto) {
    const QString t = texto.isEmpty() ? LerIdioma(QStringLiteral("Messages"), QStringLiteral("146")) : texto;
    if (g_barra) g_barra->escrever(0, t);
}

void TextoStatus(const QString& texto) {
    if (g_barra) g_barra->escrever(1, texto);
}

QString TextoRegistro(const QString& contador) { return SubstituirValores(TextoMensagem(4402), contador); }

}  // namespace trelvanto
