#include "section/relatorio_secao.h"

#include "engine/regras.h"
#include "foundation/numeros.h"
#include "foundation/formato.h"

#include <algorithm>

namespace trelvanto {

namespace {
const QString CRLF = QStringLiteral("\r\n");

void Regua(Relatorio& f) { f.Linha(f.X(), f.Y(), Relatorio::Cm(12), f.Y()); }

// The second column starts at a fixed page position; a first column that runs past it (a
// wider substitute font) pushes it on by one blank instead of writing over it.
void Coluna(Relatorio& f, double cm) {
    const double espaco = Relatorio::Cm(0.2);
    f.DefinirX(std::max(Relatorio::Cm(cm), f.X() + espaco));
}

// The page's right margin (twips); the text column ends well before it, the pictures not.
constexpr double MargemDireitaPagina = 720;

// A section drawing at (x, y): as vectors when the drawing came with its picture, with the
// picture's proportions and as wide as the room beside the text column (a bitmap 200 pixels
// across had to stay small to stay sharp; vectors stay sharp at any size and their dimension
// texts read better larger), else the picture itself at `escala`.
void FiguraSecao(Relatorio& f, const QImage& imagem, const Relatorio::PintorFigura& vetor, double x, double y,
                 double escala) {
    if (!vetor || imagem.isNull()) {
        f.Figura(imagem, x, y, escala);
        return;
    }
    const QRectF natural = Relatorio::AreaDaFigura(imagem, x, y, escala);
    const double largura = Relatorio::TamanhoPagina().width() - MargemDireitaPagina - x;
    f.FiguraVetorial(vetor, QRectF(x, y, largura, natural.height() * largura / natural.width()));
}

QString G(double x) { return TextoGeral(x); }
QString F(double x, const char* padrao) { return FormatarNumero(x, QString::fromUtf8(padrao)); }
}  // namespace

QString NomeSecaoRelatorio(int tipoSecao) {
    static const char* const nomes[12] = {"Retangular",
                                          "Caixão",
                                          "Seção H",
                                          "Seção I",
                                          "Retangular com trapézio",
                                          "Trapezoidal dupla com retângulo",
                                          "I com mísulas",
                                          "I com mísulas e mesas desiguais",
                                          "Trapezoidal",
                                          "Calha",
                                          "Calha invertida",
                                          "Circular ou anelar"};
    return tipoSecao >= 0 && tipoSecao < 12 ? QString::fromUtf8(nomes[tipoSecao]) : QString();
}

QString FraseSecao(const QString& nomeSecao) {
    QString nome = nomeSecao.simplified();
    // The first word compared without case or accents: "Seção", "Secao", "SEÇÃO".
    auto semAcentos = [](const QString& t) {
        QString r;
        for (QChar c : t.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing) r += c.toLower();
        return r;
    };
    const int blank = nome.indexOf(u' ');
    if (blank > 0 && semAcentos(nome.left(blank)) == QLatin1String("secao")) nome = nome.mid(blank + 1);
    else if (semAcentos(nome) == QLatin1String("secao")) nome.clear();
    // An ordinary word goes on in lower case ("Retangular" -> "retangular"); a capital that
    // stands for the shape's letter ("I com mísulas", "H") or an acronym keeps its case.
    if (nome.size() >= 2 && nome.at(0).isUpper() && nome.at(1).isLower()) nome[0] = nome.at(0).toLower();
    return nome.isEmpty() ? QStringLiteral("Seção") : QStringLiteral("Seção ") + nome;
}

FileirasAco FileirasAdotadas(double as1, double as2, double areaMinima, double momento) {
    FileirasAco f{as1, as2};
    const double falta = areaMinima - (as1 + as2);
    if (!MinimaGoverna(as1 + as2, areaMinima) || !(falta > 0)) return f;
    // A negative moment compresses the bottom face: the top row As2 is the one in tension.
    (momento < 0 ? f.As2 : f.As1) += falta;
    return f;
}

double ProfundidadeLinhaNeutra(const DadosRelatorio& d) { return d.PosicaoLinhaNeutra * d.AlturaSecao; }

QString NomeArranjo(std::int16_t arranjo) {
    switch (arranjo) {
    case 0: return QStringLiteral("Uma borda");
    case 1: return QStringLiteral("Borda dupla");
    case 2: return QStringLiteral("Armadura distribuída");
    default: return {};
    }
}

void DefinirEstilos(Relatorio& folha) {
    folha.DefinirAlinhamento(Relatorio::Alinhamento::Esquerda);
    Relatorio::Estilo normal;
    normal.Fonte = QStringLiteral("Verdana");
    normal.Tamanho = 12;
    normal.Negrito = false;
    normal.Antes = normal.Depois = 0;
    folha.DefinirEstilo(QStringLiteral("Normal"), normal);
    Relatorio::Estilo titulo = normal;
    titulo.Negrito = true;
    titulo.Antes = titulo.Depois = Relatorio::Cm(0.1);  // "1mm"
    folha.DefinirEstilo(QStringLiteral("Titulo"), titulo);
}

void CriarRelatorio(Relatorio& f, DadosRelatorio& d) {
    // Page: margins (top, left, bottom, right) and the running line at the foot.
    f.MargemTopo(1100);
    f.MargemEsquerda(500);
    f.MargemBase(1300);
    f.MargemDireita(MargemDireitaPagina);
    f.LinhaDePagina(QStringLiteral("Tahoma"), 9, false,
                    QStringLiteral("Impresso em: ") + TextoDataHora(d.Agora));
    f.Iniciar();
    f.AplicarEstilo(QStringLiteral("Titulo"));
    f.DefinirAlinhamento(Relatorio::Alinhamento::Centro);
    // The title is centred over the text column (to 12 cm), clear of the picture at 13 cm.
    f.MargemDireita(Relatorio::TamanhoPagina().width() - Relatorio::Cm(12));
    f.Texto(QStringLiteral("Relatório de Cálculo - Trelvanto - ") + TextoData(d.DataObra) + CRLF);
    // The text column ends short of the pictures, which stand at 13 cm beside it: a long name
    // wraps instead of running over the drawing of the section.
    f.MargemDireita(Relatorio::TamanhoPagina().width() - Relatorio::Cm(12.8));
    f.AplicarEstilo(QStringLiteral("Normal"));
    Regua(f);

    f.Texto(QStringLiteral("Nome do Cliente: ") + d.NomeCliente + CRLF);
    f.Texto(QStringLiteral("Nome do Projeto: ") + d.NomeProjeto + CRLF);
    f.Texto(QStringLiteral("Autor do Projeto: ") + d.NomeAutor + CRLF);
    f.Texto(QStringLiteral("Nome da Peça: ") + d.NomePeca + CRLF);
    f.Texto(QStringLiteral("Arranjo da armadura: ") + NomeArranjo(d.Arranjo) + CRLF);
    f.Texto(CRLF);

    FiguraSecao(f, d.SecaoPequena, d.VetorPequena, Relatorio::Cm(13), Relatorio::Cm(1), 1.0);

    f.Texto(QStringLiteral("Características dos materiais e Coeficientes") + CRLF);
    // Units as the forms and the sheets write them: after a space, without a full stop, with
    // their superscripts and the product's dot.
    f.Texto(QStringLiteral("Fck = ") + G(d.Mat.Fck) + QStringLiteral(" MPa"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Fyk = ") + G(d.Mat.Fyk) + QStringLiteral(" MPa") + CRLF);
    f.Texto(QStringLiteral("Es = ") + G(d.Mat.ModuloEs / 1000) + QStringLiteral(" GPa"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("GamaS = ") + G(d.Mat.GamaS) + CRLF);
    f.Texto(QStringLiteral("GamaC = ") + G(d.Mat.GamaC));
    Coluna(f, 5);
    f.Texto(QStringLiteral("GamaE = ") + G(d.Mat.GamaE) + CRLF);
    f.Texto(QStringLiteral("Distância eixo do aço até face concreto = ") + G(d.Mat.Cobrimento) +
            QStringLiteral(" cm") + CRLF);
    Regua(f);
    f.Texto(CRLF);

    f.Texto(QStringLiteral("Esforços solicitantes característicos") + CRLF);
    f.Texto(QStringLiteral("Momento Fletor"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Mk = ") + G(d.Momento) + QStringLiteral(" kN·m") + CRLF);
    f.Texto(QStringLiteral("Força Cortante"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Vk = ") + G(d.Cortante) + QStringLiteral(" kN") + CRLF);
    f.Texto(QStringLiteral("Força Normal"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Nk = ") + G(d.Normal) + QStringLiteral(" kN") + CRLF);
    for (const QString& aviso : d.AvisosPilar) f.Texto(aviso + CRLF);
    Regua(f);
    f.Texto(CRLF);

    f.Texto(FraseSecao(d.NomeSecao) +
            (d.TipoPeca == 0 ? QStringLiteral(" utilizada em uma viga") : QStringLiteral(" utilizada em um pilar")) +
            CRLF);
    f.Texto(QStringLiteral("Área de Concreto"));
    Coluna(f, 6);
    // The area and the inertia are written as the screens and the sheets write numbers: the
    // decimal separator alone, no thousands grouping, which in one locale's separators reads
    // as a second decimal point in the other's ("1,000.0" against "1.000,0").
    f.Texto(QStringLiteral("Ac = ") + F(d.AreaSecao, "#.0 cm²") + CRLF);
    f.Texto(QStringLiteral("Momento de Inércia"));
    Coluna(f, 6);
    f.Texto(QStringLiteral("Ix = ") + F(d.InerciaSecao, "#.0 cm⁴") + CRLF);

    Regua(f);
    // One blank before the dash: the spacing's own pattern ends in one already.
    f.Texto(QStringLiteral("Estribo a cada ") + F(d.EspacamentoEstribos, "0.0 cm ") +
            QStringLiteral("- Diâmetro ") + G(d.Estribo) + QStringLiteral(" mm") + CRLF);
    Regua(f);
    f.Texto(CRLF);

    const double ac = d.AreaSecao;
    f.Texto(QStringLiteral("Taxa mínima ") + F(d.TaxaMinima, "0.00%") + QStringLiteral(" - ") +
            QStringLiteral("Taxa de Armadura ") + F(ac != 0 ? d.AreaAcoTotal / ac : 0, "0.00%") + CRLF);
    f.Texto(QStringLiteral("Área mínima ") + F(d.AreaMinima, "0.0 cm²") + QStringLiteral(" - ") +
            QStringLiteral("Área de Cálculo ") + F(d.AreaAcoTotal, "0.0 cm²") + CRLF);

    if (MinimaGoverna(d.AreaAcoTotal, d.AreaMinima)) {
        const QColor antes = f.CorTexto();
        f.DefinirCorTexto(QColor(70, 147, 67));
        f.Texto(QStringLiteral("Deve-se utilizar a área mínima de aço ") + F(d.AreaMinima, "0.00 cm²") + CRLF);
        d.AreaAcoTotal = d.AreaMinima;
        if (d.Arranjo == 0) {
            const FileirasAco a = FileirasAdotadas(d.AreaAco1, d.AreaAco2, d.AreaMinima, d.Momento);
            d.AreaAco1 = a.As1;
            d.AreaAco2 = a.As2;
        }
        f.DefinirCorTexto(antes);
    }

    if (d.Arranjo == 1 || d.Arranjo == 2) {
        f.Texto(QStringLiteral("Astotal = ") + F(d.AreaAcoTotal, "0.00 cm²") + QStringLiteral(" - ") +
                QStringLiteral("Nº Barras = ") + QString::number(d.TotalBarras) + CRLF);
        f.Texto(QStringLiteral("Diâmetro da barra = ") + F(d.DiametroBarra, "0.00 cm") + CRLF);
    } else if (d.Arranjo == 0) {
        f.Texto(QStringLiteral("As1 = ") + F(d.AreaAco1, "0.00 cm²") + CRLF);
        f.Texto(QStringLiteral("As2 = ") + F(d.AreaAco2, "0.00 cm²") + CRLF);
    }

    if (AreaAcimaDaMaxima(d.AreaAcoTotal, ac)) {
        const QColor antes = f.CorTexto();
        f.DefinirCorTexto(QColor(153, 0, 51));
        f.Texto(QStringLiteral("Deve-se utilizar outra seção:") + CRLF);
        f.Texto(QStringLiteral("Taxa de armadura muito alta = ") + F(ac != 0 ? d.AreaAcoTotal / ac : 0, "0.00%") + CRLF);
        f.DefinirCorTexto(antes);
    }

    if (d.BarrasSobrepostas) {
        d.BarrasSobrepostas = false;
        const QColor antes = f.CorTexto();
        f.DefinirCorTexto(QColor(153, 0, 51));
        f.Texto(QStringLiteral("Existe sobreposição de barras na seção!"));
        f.DefinirCorTexto(antes);
    }

    Regua(f);
    f.Texto(CRLF);

    f.Texto(QStringLiteral("Controle e Verificação do Cálculo") + CRLF);
    f.Texto(QStringLiteral("Zona = ") + QChar::fromLatin1(d.Zona));
    if (d.PosicaoLinhaNeutra > 0 && d.PosicaoLinhaNeutra < 1 && d.ProfundidadeBloco > 1)
        // The neutral axis lies at x = ξ·H below the compressed face; the block the concrete
        // stresses act over (0.8·x) is a different, shallower depth. A depth reads as the
        // other lengths do: no padding zero ("4,26 cm", never "04,26 cm.").
        f.Texto(QStringLiteral(" - Linha neutra = ") + F(ProfundidadeLinhaNeutra(d), "0.00") + QStringLiteral(" cm"));

    FiguraSecao(f, d.SecaoGrande, d.VetorGrande, Relatorio::Cm(13), Relatorio::Cm(15), 0.8);
    f.Encerrar();
}

}  // namespace trelvanto
