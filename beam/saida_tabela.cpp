#include "beam/saida_tabela.h"

#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "foundation/relatorio/impressao.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

#include <array>
#include <QPrinter>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>

namespace trelvanto {

QString MontarCabecalhoImpressao(const QString& cliente, const QString& projeto, const QString& peca,
                                 const QDateTime& quando, const RotulosCabecalho& r) {
    // The time in the 24-hour form (HH:mm:ss) beside the date dd/mm/yyyy, as a Brazilian
    // engineer dates a signed sheet, whatever the user's locale: "08:04:45 PM" reads as morning.
    const QString hora = QLocale::c().toString(quando.time(), QStringLiteral("HH:mm:ss"));
    const QString b = QStringLiteral(" ");
    return QStringLiteral("/fn\"Arial\"/fz\"10\"/fs1") + r.Hora + b + hora + QStringLiteral("/n") + r.Obra + b +
           cliente + QStringLiteral(" - ") + projeto + QStringLiteral("  ") + r.Viga + b + peca + QStringLiteral("/r") +
           r.Data + b + quando.date().toString(QStringLiteral("dd/MM/yyyy"));
}

std::array<double, ColunasSaidaTabela> ValoresEstacao(const RegTabela& r) {
    return {r.Posicao * 100, 0,          r.AreaConcreto,        r.Momento,
            r.LinhaNeutra,   r.AreaInferior, r.AreaSuperior,    r.AreaMinima,
            r.AreaInferiorAdotada, r.AreaSuperiorAdotada, r.Cortante, r.EspacamentoEstribos};
}

std::array<QString, ColunasSaidaTabela> CelulasEstacao(const RegTabela& r, const QLocale& local) {
    const auto v = ValoresEstacao(r);
    std::array<QString, ColunasSaidaTabela> c;
    const QString dois = QStringLiteral("0.00");
    for (int k = 0; k < ColunasSaidaTabela; ++k) c[k] = FormatarNumero(v[k], dois, local);
    // "20.00 x50.00": one blank before the x, none after it.
    c[1] = FormatarNumero(r.Largura, QStringLiteral("0.00 x"), local) + FormatarNumero(r.Altura, dois, local);
    c[2] = FormatarNumero(r.AreaConcreto, QStringLiteral("0"), local);
    return c;
}

int LarguraColunaTwips(int larguraTwips) {
    return static_cast<int>(InteiroPar((larguraTwips - 440) / 12.0));
}

TabelaResultados LerTabelaResultados(const ServicosSaidaTabela& s) {
    TabelaResultados t;
    auto textoEm = [&s](const QString& secao, const QString& chave) {
        return s.texto ? s.texto(secao, chave) : LerIdioma(secao, chave);
    };
    auto texto = [&textoEm](const QString& chave) { return textoEm(QStringLiteral("Tables"), chave); };
    const QString peca = s.NomePeca ? s.NomePeca() : QString();
    t.Titulo = texto(QStringLiteral("000")) + QStringLiteral(" - ") + peca;
    for (int k = 1; k <= ColunasSaidaTabela; ++k) {
        QString c = texto(QStringLiteral("%1").arg(2 * k, 3, 10, QLatin1Char('0')));
        c.replace(QStringLiteral("/013"), QStringLiteral("\r\n"));
        t.Cabecalhos << c;
    }
    const QDateTime agora = s.agora ? s.agora() : QDateTime::currentDateTime();
    const QString m = QStringLiteral("Messages");
    const RotulosCabecalho rotulos{textoEm(m, QStringLiteral("5400")), textoEm(m, QStringLiteral("5401")),
                                   textoEm(m, QStringLiteral("5402")), textoEm(m, QStringLiteral("5403"))};
    t.CabecalhoImpressao = MontarCabecalhoImpressao(s.NomeCliente ? s.NomeCliente() : QString(),
                                                    s.NomeProjeto ? s.NomeProjeto() : QString(), peca, agora, rotulos);
    const std::filesystem::path arquivo =
        s.arquivoTabela.empty() ? std::filesystem::path(Caminho(Pasta::Dados, QString::fromLatin1(NomeArquivoTabela))
                                                            .toStdString())
                                : s.arquivoTabela;
    std::vector<RegTabela> regs;
    const ErroArquivoDad erro = LeTabela(arquivo, regs);
    // A damaged file lists nothing rather than stations that may be cut or shifted.
    if (erro == ErroArquivoDad::TamanhoInvalido) t.ArquivoInvalido = true;
    if (erro != ErroArquivoDad::Nenhum) return t;
    for (const RegTabela& r : regs) {
        auto celulas = CelulasEstacao(r, s.local);
        // A point load on a station gives three records at one position: its left and right
        // sides and the station, which repeats the right side. A row that shows what a row
        // before it already shows (position included) is left out; the load's left side, with
        // its other shear, stays.
        if (std::find(t.Linhas.begin(), t.Linhas.end(), celulas) != t.Linhas.end()) continue;
        t.Linhas.push_back(std::move(celulas));
        t.Valores.push_back(ValoresEstacao(r));
    }
    return t;
}

SaidaTabela::SaidaTabela(ServicosSaidaTabela s, QWidget* pai) : QWidget(pai), s_(std::move(s)) {
    setObjectName(QStringLiteral("SaidaTabela"));
    setWindowTitle(TextoMensagem(1418));
    setWindowFlag(Qt::FramelessWindowHint);
    tabela_ = new QTableWidget(this);
    tabela_->setObjectName(QStringLiteral("Tabela"));
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // for display only
    tabela_->horizontalHeader()->hide();
    tabela_->verticalHeader()->hide();
    tabela_->setWordWrap(true);
    // The stations in two schemes in turn, black on white and black on the button face, set
    // once on the table: a skin's colour scheme gives its own pair instead, each text with
    // the background it is read on.
    tabela_->setAlternatingRowColors(true);
    QPalette p = tabela_->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, palette().color(QPalette::Button));
    p.setColor(QPalette::Text, Qt::black);
    tabela_->setPalette(p);
}

void SaidaTabela::AoCarregar() {
    tabela_->setGeometry(0, 0, width(), height());
    TabelarArmadura();
}

void SaidaTabela::TabelarArmadura() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    conteudo_ = LerTabelaResultados(s_);
    const int n = static_cast<int>(conteudo_.Linhas.size());
    const double twipsPorPixel = 1440.0 / std::max(1, logicalDpiX());
    tabela_->clear();
    tabela_->setColumnCount(ColunasSaidaTabela);
    tabela_->setRowCount(n + 2);
    tabela_->setSpan(0, 0, 1, ColunasSaidaTabela);
    tabela_->setRowHeight(0, static_cast<int>(std::lround(AlturaTituloTwips / twipsPorPixel)));
    tabela_->setRowHeight(1, static_cast<int>(std::lround(AlturaCabecalhoTwips / twipsPorPixel)));
    tabela_->ensurePolished();  // the skin's font is the table's
    auto cabeca = [this](const QString& t) {
        auto* i = new QTableWidgetItem(t);
        i->setTextAlignment(Qt::AlignCenter);
        QFont f = tabela_->font();
        f.setBold(true);
        i->setFont(f);
        return i;
    };
    tabela_->setItem(0, 0, cabeca(conteudo_.Titulo));
    for (int k = 0; k < ColunasSaidaTabela; ++k) tabela_->setItem(1, k, cabeca(conteudo_.Cabecalhos.value(k)));
    AjustarColunas();
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < ColunasSaidaTabela; ++k) {
            auto* i = new QTableWidgetItem(conteudo_.Linhas[r][k]);
            if (k != 1) i->setData(Qt::UserRole, conteudo_.Valores[r][k]);
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabela_->setItem(r + 2, k, i);
        }
    }
    if (n > 0) AjustarColunas();
    QApplication::restoreOverrideCursor();
    // A damaged file lists no station; the user is told why the table is empty.
    if (conteudo_.ArquivoInvalido)
        MostrarMensagem(SubstituirValores(TextoMensagem(1333), QString::fromLatin1(NomeArquivoTabela)),
                        TextoMensagem(1418), Botoes::Ok, Icone::Exclamacao);
}

void SaidaTabela::AjustarColunas() {
    const double twipsPorPixel = 1440.0 / std::max(1, logicalDpiX());
    const int largura = static_cast<int>(
        std::lround(LarguraColunaTwips(static_cast<int>(std::lround(width() * twipsPorPixel))) / twipsPorPixel));
    // The columns share the window's width, and none is narrower than its longest value (the
    // section's "b x h" at a large font): a value cut to "15.00 …" is not read. A column that
    // needs more than its share takes it from the others, down to what each of them needs, so
    // that the table stays as wide as the window (its last column on a small screen too) while
    // the values fit in it.
    const QFontMetrics fm(tabela_->font());
    constexpr int folga = 8;  // the cell's margins and grid line, pixels
    std::array<int, ColunasSaidaTabela> precisa{};
    for (int k = 0; k < ColunasSaidaTabela; ++k) {
        precisa[k] = 1;
        for (int r = 2; r < tabela_->rowCount(); ++r)
            if (const QTableWidgetItem* i = tabela_->item(r, k)) precisa[k] = std::max(precisa[k], fm.horizontalAdvance(i->text()) + folga);
    }
    const int total = std::max(1, largura) * ColunasSaidaTabela;
    const auto ocupa = [&](int nivel) {
        int s = 0;
        for (int p : precisa) s += std::max(p, nivel);
        return s;
    };
    // The common width of the columns that need less than it: the largest that fills the window.
    int nivel = std::max(1, largura);
    while (nivel > 1 && ocupa(nivel) > total) --nivel;
    for (int k = 0; k < ColunasSaidaTabela; ++k) tabela_->setColumnWidth(k, std::max(precisa[k], nivel));
    AjustarCabecalhos();
}

void SaidaTabela::AjustarCabecalhos() {
    // Every heading is shown whole, in any language and font size: a word wider than its column
    // takes a smaller font in that cell alone, and the rows of the title and the headings grow
    // to their tallest text (never below the heights they were designed with).
    constexpr int folga = 8;  // the cell's margins and grid line, pixels
    QFont base = tabela_->font();
    base.setBold(true);
    const auto altura = [&](QTableWidgetItem* i, int largura) {
        i->setFont(base);
        QString t = i->text();
        t.remove(u'\r');
        int px = QFontInfo(i->font()).pixelSize();
        for (;;) {
            const QFontMetrics fm(i->font());
            int palavra = 0;
            for (const QString& linha : t.split(u'\n'))
                for (const QString& p : linha.split(u' ', Qt::SkipEmptyParts)) palavra = std::max(palavra, fm.horizontalAdvance(p));
            if (palavra <= largura - folga || px <= 6) break;
            QFont f = i->font();
            f.setPixelSize(--px);
            i->setFont(f);
        }
        return QFontMetrics(i->font())
                   .boundingRect(QRect(0, 0, std::max(1, largura - folga), 100000), Qt::AlignCenter | Qt::TextWordWrap, t)
                   .height() + folga;
    };
    int larguraTotal = 0;
    for (int k = 0; k < ColunasSaidaTabela; ++k) larguraTotal += tabela_->columnWidth(k);
    if (QTableWidgetItem* t = tabela_->item(0, 0)) tabela_->setRowHeight(0, std::max(tabela_->rowHeight(0), altura(t, larguraTotal)));
    int maior = tabela_->rowHeight(1);
    for (int k = 0; k < ColunasSaidaTabela; ++k)
        if (QTableWidgetItem* i = tabela_->item(1, k)) maior = std::max(maior, altura(i, tabela_->columnWidth(k)));
    tabela_->setRowHeight(1, maior);
}

void SaidaTabela::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The columns keep the widths of the filling; only the grid follows the window.
    tabela_->setGeometry(contentsRect());
}

void SaidaTabela::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        QWidget* ativo = QApplication::focusWidget();
        const int contexto = ativo ? ativo->property("HelpContextID").toInt() : 0;
        if (s_.ajuda) s_.ajuda(this, contexto);
        return;
    }
    e->accept();  // every other key, Escape included, does nothing
}

namespace {

// The print header's three pieces: the first line, and the second line's left and right parts.
struct PartesCabecalho {
    QString linha1, esquerda, direita;
};
PartesCabecalho SepararCabecalho(QString h) {
    const QString fonte = QStringLiteral("/fn\"Arial\"/fz\"10\"/fs1");
    if (h.startsWith(fonte)) h = h.mid(fonte.size());
    PartesCabecalho p;
    const int n = h.indexOf(QStringLiteral("/n"));
    p.linha1 = h.left(n);
    const QString resto = n >= 0 ? h.mid(n + 2) : QString();
    const int r = resto.indexOf(QStringLiteral("/r"));
    p.esquerda = resto.left(r);
    p.direita = r >= 0 ? resto.mid(r + 2) : QString();
    return p;
}

}  // namespace

bool SaidaTabela::Imprimir(QPrinter& impressora, const QString& nomeTrabalho) {
    impressora.setDocName(nomeTrabalho);
    QPainter p;
    if (!p.begin(&impressora)) return false;
    const QRect pagina = p.viewport();
    const double escala = impressora.resolution() / 72.0;  // device pixels per point
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(10 * escala))));
    QFont pequena = fonte;
    pequena.setPixelSize(std::max(1, static_cast<int>(std::lround(7 * escala))));
    const PartesCabecalho cab = SepararCabecalho(conteudo_.CabecalhoImpressao);
    const int alturaLinha = static_cast<int>(std::lround(14 * escala));
    const int larguraColuna = pagina.width() / ColunasSaidaTabela;
    const int n = static_cast<int>(conteudo_.Linhas.size());
    int r = 0;
    bool primeira = true;
    do {
        if (!primeira) impressora.newPage();
        primeira = false;
        p.setFont(fonte);
        int y = 0;
        p.drawText(QRect(0, y, pagina.width(), alturaLinha), Qt::AlignLeft | Qt::AlignVCenter, cab.linha1);
        y += alturaLinha;
        p.drawText(QRect(0, y, pagina.width(), alturaLinha), Qt::AlignLeft | Qt::AlignVCenter, cab.esquerda);
        p.drawText(QRect(0, y, pagina.width(), alturaLinha), Qt::AlignRight | Qt::AlignVCenter, cab.direita);
        y += alturaLinha * 3 / 2;
        const QRect titulo(0, y, larguraColuna * ColunasSaidaTabela, alturaLinha);
        p.drawRect(titulo);
        p.drawText(titulo, Qt::AlignCenter, conteudo_.Titulo);
        y += alturaLinha;
        p.setFont(pequena);
        for (int k = 0; k < ColunasSaidaTabela; ++k) {
            const QRect c(k * larguraColuna, y, larguraColuna, 3 * alturaLinha);
            p.drawRect(c);
            p.drawText(c, Qt::AlignCenter | Qt::TextWordWrap, QString(conteudo_.Cabecalhos.value(k)).remove('\r'));
        }
        y += 3 * alturaLinha;
        p.setFont(fonte);
        for (; r < n && y + alturaLinha <= pagina.height(); ++r, y += alturaLinha) {
            for (int k = 0; k < ColunasSaidaTabela; ++k) {
                const QRect c(k * larguraColuna, y, larguraColuna, alturaLinha);
                p.drawRect(c);
                p.drawText(c.adjusted(0, 0, -static_cast<int>(3 * escala), 0), Qt::AlignRight | Qt::AlignVCenter,
                           conteudo_.Linhas[r][k]);
            }
        }
    } while (r < n);
    return p.end();
}

void SaidaTabela::ImprimirTabela(const OpcoesImpressaoTabela& o) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(o.nomeTrabalho);
    impressora.setPageOrientation(o.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    const double mm = o.margemTwips / 1440.0 * 25.4;
    impressora.setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
    if (!s_.arquivoImpressao.isEmpty()) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(s_.arquivoImpressao);
    } else if (!EscolherImpressora(impressora, this)) {
        return;  // cancelled: nothing to print, nothing to tell
    }
    if (!Imprimir(impressora, o.nomeTrabalho)) RelatarFalhaImpressao(impressora);
}

std::unique_ptr<JanelaSaidaTabela> CriarSaidaTabela(ServicosSaidaTabela s) {
    return std::make_unique<SaidaTabela>(std::move(s));
}

}  // namespace trelvanto
