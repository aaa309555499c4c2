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

QString G(double x) { return TextoGeral(x); }
QString F(double x, const char* padrao) { return FormatarNumero(x, QString::fromUtf8(padrao)); }
}  // namespace

QString NomeArranjo(std::int16_t arranjo) {
    switch (arranjo) {
    case 0: return QStringLiteral("Um borda");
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
    f.MargemDireita(720);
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

    f.Figura(d.SecaoPequena, Relatorio::Cm(13), Relatorio::Cm(1), 1.0);

    f.Texto(QStringLiteral("Características dos materiais e Coeficientes") + CRLF);
    f.Texto(QStringLiteral("Fck = ") + G(d.Mat.Fck) + QStringLiteral(" MPa."));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Fyk = ") + G(d.Mat.Fyk) + QStringLiteral(" MPa.") + CRLF);
    f.Texto(QStringLiteral("Es = ") + G(d.Mat.ModuloEs / 1000) + QStringLiteral(" GPa."));
    Coluna(f, 5);
    f.Texto(QStringLiteral("GamaS = ") + G(d.Mat.GamaS) + CRLF);
    f.Texto(QStringLiteral("GamaC = ") + G(d.Mat.GamaC));
    Coluna(f, 5);
    f.Texto(QStringLiteral("GamaE = ") + G(d.Mat.GamaE) + CRLF);
    f.Texto(QStringLiteral("Distância eixo do aço até face concreto = ") + G(d.Mat.Cobrimento) +
            QStringLiteral(" cm.") + CRLF);
    Regua(f);
    f.Texto(CRLF);

    f.Texto(QStringLiteral("Esforços solicitantes característicos") + CRLF);
    f.Texto(QStringLiteral("Momento Fletor"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Mk = ") + G(d.Momento) + QStringLiteral(" kN.m") + CRLF);
    f.Texto(QStringLiteral("Força Cortante"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Vk = ") + G(d.Cortante) + QStringLiteral(" kN") + CRLF);
    f.Texto(QStringLiteral("Força Normal"));
    Coluna(f, 5);
    f.Texto(QStringLiteral("Nk = ") + G(d.Normal) + QStringLiteral(" kN") + CRLF);
    for (const QString& aviso : d.AvisosPilar) f.Texto(aviso + CRLF);
    Regua(f);
    f.Texto(CRLF);

    f.Texto(QStringLiteral("Seção ") + d.NomeSecao +
            (d.TipoPeca == 0 ? QStringLiteral(" utilizada em uma viga") : QStringLiteral(" utilizada em um pilar")) +
            CRLF);
    f.Texto(QStringLiteral("Área de Concreto"));
    Coluna(f, 6);
    f.Texto(QStringLiteral("Ac = ") + F(d.AreaSecao, "#,###.0 cm2") + CRLF);
    f.Texto(QStringLiteral("Momento de Inércia"));
    Coluna(f, 6);
    f.Texto(QStringLiteral("Ix = ") + F(d.InerciaSecao, "#,###.0 cm4") + CRLF);

    Regua(f);
    f.Texto(QStringLiteral("Estribo a cada ") + F(d.EspacamentoEstribos, "0.0 cm ") +
            QStringLiteral(" - Diâmetro ") + G(d.Estribo) + QStringLiteral(" mm.") + CRLF);
    Regua(f);
    f.Texto(CRLF);

    const double ac = d.AreaSecao;
    f.Texto(QStringLiteral("Taxa mínima ") + F(d.TaxaMinima, "0.00%") + QStringLiteral(" - ") +
            QStringLiteral("Taxa de Armadura ") + F(ac != 0 ? d.AreaAcoTotal / ac : 0, "0.00%") + CRLF);
    f.Texto(QStringLiteral("Área mínima ") + F(d.AreaMinima, "0.0 cm2") + QStringLiteral(" - ") +
            QStringLiteral("Área de Cálculo ") + F(d.AreaAcoTotal, "0.0 cm2") + CRLF);

    if (MinimaGoverna(d.AreaAcoTotal, d.AreaMinima)) {
        const QColor antes = f.CorTexto();
        f.DefinirCorTexto(QColor(70, 147, 67));
        f.Texto(QStringLiteral("Deve-se utilizar a área mínima da aço ") + F(d.AreaMinima, "0.00 cm2") + CRLF);
        d.AreaAcoTotal = d.AreaMinima;
        f.DefinirCorTexto(antes);
    }

    if (d.Arranjo == 1 || d.Arranjo == 2) {
        f.Texto(QStringLiteral("Astotal = ") + F(d.AreaAcoTotal, "0.00 cm2") + QStringLiteral(" - ") +
                QStringLiteral("Nº Barras = ") + QString::number(d.TotalBarras) + CRLF);
        f.Texto(QStringLiteral("Diâmetro da barra = ") + F(d.DiametroBarra, "0.00 cm") + CRLF);
    } else if (d.Arranjo == 0) {
        f.Texto(QStringLiteral("As1 = ") + F(d.AreaAco1, "0.00 cm2") + CRLF);
        f.Texto(QStringLiteral("As2 = ") + F(d.AreaAco2, "0.00 cm2") + CRLF);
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
        // The pattern "00.00 cm." ends in a literal point; it is written after the number so
        // that no formatter can take it for a second decimal point.
        f.Texto(QStringLiteral(" - Linha neutra = ") + F(d.ProfundidadeBloco, "00.00") + QStringLiteral(" cm."));

    f.Figura(d.SecaoGrande, Relatorio::Cm(13), Relatorio::Cm(15), 0.8);
    f.Encerrar();
}

}  // namespace trelvanto
