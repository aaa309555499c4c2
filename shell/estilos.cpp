#include "shell/estilos.h"

#include "foundation/idioma.h"

#include <QDir>
#include <QDirIterator>
#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QStyleFactory>

#include <algorithm>
#include <map>

namespace trelvanto {

namespace {

const QString ArquivoMascara = QStringLiteral("Mascara.ini");

// Mascara.ini: sections of "key=value" lines in UTF-8; ';' starts a comment line. Section
// and key names compare without regard to case.
using Secao = std::map<QString, QString>;
using Ini = std::vector<std::pair<QString, Secao>>;

Ini LerIni(const QString& arquivo) {
    Ini r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return r;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString l : linhas) {
        l = l.trimmed();
        if (l.isEmpty() || l.startsWith(u';')) continue;
        if (l.startsWith(u'[') && l.endsWith(u']')) {
            r.emplace_back(l.mid(1, l.size() - 2).trimmed().toLower(), Secao{});
            continue;
        }
        const qsizetype igual = l.indexOf(u'=');
        if (igual <= 0 || r.empty()) continue;
        r.back().second[l.left(igual).trimmed().toLower()] = l.mid(igual + 1).trimmed();
    }
    return r;
}

const Secao* Procurar(const Ini& ini, const QString& nome) {
    for (const auto& [n, s] : ini)
        if (n == nome.toLower()) return &s;
    return nullptr;
}

QString Valor(const Secao* s, const char* chave) {
    if (!s) return {};
    const auto it = s->find(QString::fromLatin1(chave));
    return it == s->end() ? QString() : it->second;
}

// The numbered sections "Esquema1", "Esquema2"... (or "Fonte1"...), in order.
std::vector<std::pair<QString, const Secao*>> Numeradas(const Ini& ini, const char* base) {
    std::vector<std::pair<QString, const Secao*>> r;
    for (int i = 1;; ++i) {
        const QString nome = QString::fromLatin1(base) + QString::number(i);
        const Secao* s = Procurar(ini, nome);
        if (!s) break;
        r.emplace_back(nome, s);
    }
    return r;
}

// The name a person reads: the text of [Messages] `chave` in the language in use when the
// section names one, else the name the skin itself gives.
QString NomeExibido(const Secao* s) {
    const QString chave = Valor(s, "chave");
    if (!chave.isEmpty()) {
        const QString t = LerIdioma(QStringLiteral("Messages"), chave);
        if (!t.isEmpty()) return t;
    }
    return Valor(s, "nome");
}

std::optional<MascaraDisponivel> LerMascara(const QString& pasta) {
    const Ini ini = LerIni(QDir(pasta).filePath(ArquivoMascara));
    const Secao* geral = Procurar(ini, QStringLiteral("Mascara"));
    if (!geral) return std::nullopt;
    MascaraDisponivel m;
    m.Caminho = QDir(pasta).absolutePath();
    m.Nome = NomeExibido(geral);
    if (m.Nome.isEmpty()) m.Nome = QDir(pasta).dirName();
    const auto esquemas = Numeradas(ini, "Esquema");
    const auto fontes = Numeradas(ini, "Fonte");
    for (const auto& [e, se] : esquemas)
        for (const auto& [f, sf] : fontes)
            m.Entradas.push_back({NomeExibido(se), NomeExibido(sf), e + u'-' + f});
    if (m.Entradas.empty()) return std::nullopt;
    return m;
}

QString LerParte(const QString& pasta, const char* nome) {
    QFile f(QDir(pasta).filePath(QString::fromLatin1(nome)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

std::vector<MascaraDisponivel> ListarMascaras(const QString& pasta, bool subpastas) {
    std::vector<MascaraDisponivel> r;
    QStringList pastas;
    if (subpastas) {
        QDirIterator it(pasta, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) pastas << it.next();
    } else {
        for (const QString& n : QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            pastas << QDir(pasta).filePath(n);
    }
    std::sort(pastas.begin(), pastas.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& p : pastas)
        if (auto m = LerMascara(p)) r.push_back(std::move(*m));
    return r;
}

namespace {
// The font sizes a widget style of the system is offered with: the sizes of the program's own
// skins, so that a user who wants the system's look can read it as large. "Padrao" (the
// style's own font) is the entry such a skin always had.
struct TamanhoSistema {
    const char* ini;
    int chave;       // its name in [Messages]
    const char* pt;  // nothing: the style's own font
    const char* marca;
};
constexpr TamanhoSistema kTamanhosSistema[] = {
    {"Padrao", 4441, nullptr, nullptr}, {"Grande", 4442, "11pt", "16px"}, {"MuitoGrande", 4443, "13pt", "19px"}};
}  // namespace

std::vector<MascaraDisponivel> MascarasDoSistema() {
    std::vector<MascaraDisponivel> r;
    for (const QString& k : QStyleFactory::keys()) {
        MascaraDisponivel m{k, PrefixoEstiloSistema + k, {}};
        for (const TamanhoSistema& t : kTamanhosSistema)
            m.Entradas.push_back({TextoMensagem(4444), TextoMensagem(t.chave), QString::fromLatin1(t.ini)});
        r.push_back(std::move(m));
    }
    return r;
}

std::optional<QString> FolhaDoSistema(const QString& ini, int opcoes) {
    for (const TamanhoSistema& t : kTamanhosSistema)
        if (ini.compare(QLatin1String(t.ini), Qt::CaseInsensitive) == 0) {
            if (!t.pt || !(opcoes & AplicarMetricas)) return QString();
            return QStringLiteral("QWidget { font-size: %1; }\n"
                                  "QToolTip { font-size: %1; }\n"
                                  "QCheckBox::indicator, QRadioButton::indicator { width: %2; height: %2; }\n")
                .arg(QLatin1String(t.pt), QLatin1String(t.marca));
        }
    // A stored entry of an older run (no size) is the style's own font.
    return ini.isEmpty() ? std::optional<QString>(QString()) : std::nullopt;
}

namespace {
// The scheme and size sections of entry `ini` ("Esquema2-Fonte3") of a skin's file.
std::optional<std::pair<const Secao*, const Secao*>> Entrada(const Ini& arquivo, const QString& ini) {
    if (!Procurar(arquivo, QStringLiteral("Mascara"))) return std::nullopt;
    const qsizetype traco = ini.indexOf(u'-');
    if (traco <= 0) return std::nullopt;
    const Secao* esquema = Procurar(arquivo, ini.left(traco));
    const Secao* fonte = Procurar(arquivo, ini.mid(traco + 1));
    if (!esquema || !fonte || !ini.left(traco).startsWith(QStringLiteral("Esquema"), Qt::CaseInsensitive) ||
        !ini.mid(traco + 1).startsWith(QStringLiteral("Fonte"), Qt::CaseInsensitive))
        return std::nullopt;
    return std::make_pair(esquema, fonte);
}
}  // namespace

std::optional<QPalette> PaletaDaMascara(const QString& pasta, const QString& ini, int opcoes) {
    if (!(opcoes & AplicarCores)) return std::nullopt;
    const Ini arquivo = LerIni(QDir(pasta).filePath(ArquivoMascara));
    const auto entrada = Entrada(arquivo, ini);
    if (!entrada) return std::nullopt;
    const auto cor = [&](const char* nome) { return QColor::fromString(Valor(entrada->first, nome)); };
    const QColor fundo = cor("fundo"), painel = cor("painel"), campo = cor("campo"), texto = cor("texto"),
                 barra = cor("barra"), borda = cor("borda"), destaque = cor("destaque"), selecao = cor("selecao"),
                 textosel = cor("textosel"), leitura = cor("leitura"), inativo = cor("inativo");
    for (const QColor& c : {fundo, painel, campo, texto, barra, borda, destaque, selecao, textosel, leitura, inativo})
        if (!c.isValid()) return std::nullopt;
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, fundo);
        p.setColor(g, QPalette::WindowText, texto);
        p.setColor(g, QPalette::Base, campo);
        p.setColor(g, QPalette::Text, texto);
        p.setColor(g, QPalette::Button, painel);
        p.setColor(g, QPalette::ButtonText, texto);
        p.setColor(g, QPalette::BrightText, textosel);
        p.setColor(g, QPalette::Light, painel.lighter(115));
        p.setColor(g, QPalette::Midlight, painel);
        p.setColor(g, QPalette::Shadow, borda.darker(150));
        p.setColor(g, QPalette::AlternateBase, painel);
        p.setColor(g, QPalette::ToolTipBase, painel);
        p.setColor(g, QPalette::ToolTipText, texto);
        p.setColor(g, QPalette::Highlight, selecao);
        p.setColor(g, QPalette::HighlightedText, textosel);
        p.setColor(g, QPalette::PlaceholderText, leitura);
        p.setColor(g, QPalette::Link, destaque);
        p.setColor(g, QPalette::LinkVisited, destaque);
        // Text laid on the middle tone (a tip's side strip) reads as it does on the bars.
        p.setColor(g, QPalette::Mid, barra);
        p.setColor(g, QPalette::Dark, borda);
    }
    // Disabled: captions and commands faint but readable, values only shown readable as values.
    p.setColor(QPalette::Disabled, QPalette::WindowText, inativo);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, inativo);
    p.setColor(QPalette::Disabled, QPalette::Text, leitura);
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, inativo);
    p.setColor(QPalette::Disabled, QPalette::Highlight, borda);
    return p;
}

std::optional<QString> MontarFolha(const QString& pasta, const QString& ini, int opcoes) {
    const Ini arquivo = LerIni(QDir(pasta).filePath(ArquivoMascara));
    const auto entrada = Entrada(arquivo, ini);
    if (!entrada) return std::nullopt;
    const auto [esquema, fonte] = *entrada;
    QString folha;
    if (opcoes & AplicarMetricas) folha += LerParte(pasta, "metricas.qss");
    if (opcoes & AplicarMolduras) folha += LerParte(pasta, "molduras.qss");
    if (opcoes & AplicarCores) folha += LerParte(pasta, "cores.qss");
    // Longer names first, so "@fundo2" is never read as "@fundo" followed by "2".
    std::vector<std::pair<QString, QString>> valores;
    for (const Secao* s : {esquema, fonte})
        for (const auto& [k, v] : *s)
            if (k != QLatin1String("nome") && k != QLatin1String("chave")) valores.emplace_back(k, v);
    std::sort(valores.begin(), valores.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [k, v] : valores) folha.replace(u'@' + k, v, Qt::CaseInsensitive);
    return folha;
}

}  // namespace trelvanto
