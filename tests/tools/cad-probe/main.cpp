// cad-probe: the CAD engine from the command line.
//   cad-probe demo DIR          writes DIR/demo-r14.dxf, DIR/demo-r2000.dxf, DIR/demo.vec,
//                               DIR/demo.png (1600 px wide) and the DWG releases that are
//                               written (DIR/demo-r14.dwg, DIR/demo-2000.dwg, ...) of the
//                               demonstration drawing
//   cad-probe secao DIR         writes the dimensioned section drawing of a 20 x 50 rectangle
//                               as DIR/secao-r14.dxf, DIR/secao-r2000.dxf, DIR/secao.vec and
//                               the DWG releases that are written (DIR/secao-2000.dwg, ...)
//   cad-probe roundtrip FILE    reads a native drawing and writes it again in place; exits 0
//                               when the bytes came out the same, 1 when they differ
//   demo and secao still take --dwg-2007 after DIR, from when 2007 was not offered and was
//   written only when asked; every release is offered now, so it changes nothing
// Exit status 2 on wrong use or a file that cannot be read or written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "demo.h"
#include "drawings/secao_cotada.h"
#include "platform/cad/dwg.h"
#include "platform/cad/motor.h"
#include "platform/cad/qt/cad_qt.h"

namespace {

int Uso() {
    std::fprintf(stderr,
                 "uso: cad-probe demo PASTA [--dwg-2007] | cad-probe secao PASTA [--dwg-2007] | "
                 "cad-probe roundtrip ARQUIVO.vec\n");
    return 2;
}

void DefinirPastaPrograma() {
    if (!qEnvironmentVariableIsEmpty("TRELVANTO_APP_DIR")) trelvanto::DefinirPasta();
    else trelvanto::DefinirPasta(QStringLiteral(TRELVANTO_APP_DIR_PADRAO));
}

// Writes `d` as PREFIX-r14.dxf, PREFIX-r2000.dxf, PREFIX.vec and each DWG release that is
// written (PREFIX-r14.dwg, PREFIX-2000.dwg, ...), through the same call as the export.
// Returns the number of files that failed; their names go to `escritos`.
int GravarFormatos(CadHandle d, const QString& base, const QString& prefixo, QStringList& escritos) {
    int falhas = 0;
    auto gravar = [&](const QString& nome) {
        const bool ok = CadFileSaveAs(d, 0, (base + nome).toStdString()) == 1;
        if (!ok) std::fprintf(stderr, "cad-probe: %s: %s\n", qPrintable(nome), CadGetSaveError().c_str());
        falhas += !ok;
        escritos << nome;
    };
    CadSetDxfVersion(6);
    gravar(prefixo + "-r14.dxf");
    CadSetDxfVersion(7);
    gravar(prefixo + "-r2000.dxf");
    CadSetFileFilter(0);
    gravar(prefixo + ".vec");
    // A DWG release not offered is left out.
    for (const auto& [versao, sufixo] : {std::pair{6, "-r14.dwg"}, std::pair{7, "-2000.dwg"},
                                         std::pair{8, "-2004.dwg"}, std::pair{9, "-2007.dwg"}}) {
        const auto v = cad::VersaoDwgDoMotor(versao);
        if (!v || !cad::DwgDisponivel(*v)) {
            QFile::remove(base + prefixo + sufixo);  // no stale file of an earlier run stands for it
            continue;
        }
        CadSetDwgVersion(versao);
        gravar(prefixo + sufixo);
    }
    return falhas;
}

int Demo(const QString& pasta) {
    if (!QDir().mkpath(pasta)) return 2;
    DefinirPastaPrograma();
    CadSetDefaultFont(trelvanto::ArquivoFonteCad().toStdString());
    const CadHandle d = CadCreate();
    cadprobe::DesenharDemo(trelvanto::desenho(), d);
    const QString base = QDir(pasta).absolutePath() + "/";
    QStringList escritos;
    int falhas = GravarFormatos(d, base, QStringLiteral("demo"), escritos);
    // 1600 pixels across the extents with a margin of 2% on every side.
    const double l = CadGetExtentLeft(d), r = CadGetExtentRight(d), b = CadGetExtentBottom(d), t = CadGetExtentTop(d);
    const double m = 0.02 * std::max(r - l, t - b);
    falhas += CadRasterize(d, (base + "demo.png").toStdString(), l - m, b - m, r + m, t + m, 1600 / (r - l + 2 * m)) != 1;
    escritos.insert(3, QStringLiteral("demo.png"));
    for (const QString& n : escritos) std::printf("%s\n", (base + n).toUtf8().constData());
    return falhas ? 2 : 0;
}

// The dimensioned and hatched section drawing of a 20 x 50 rectangle, as the section form
// draws it, in every format.
int Secao(const QString& pasta) {
    if (!QDir().mkpath(pasta)) return 2;
    DefinirPastaPrograma();
    CadSetDefaultFont(trelvanto::ArquivoFonteCad().toStdString());
    const CadHandle d = CadCreate();
    trelvanto::EstadoDesenho& e = trelvanto::desenho();
    e.CentroX = 10;
    e.CentroY = 25;
    e.LinhasCruz[0] = e.LinhasCruz[1] = 0;
    trelvanto::SecaoCotada s;
    trelvanto::DimensoesSecao dim;
    dim.b1 = 20;
    dim.h1 = 50;
    trelvanto::DesenharSecaoCotada(e, d, 0, 0, dim, 3, 10, s);
    const QString base = QDir(pasta).absolutePath() + "/";
    QStringList escritos;
    const int falhas = GravarFormatos(d, base, QStringLiteral("secao"), escritos);
    for (const QString& n : escritos) std::printf("%s\n", (base + n).toUtf8().constData());
    return falhas ? 2 : 0;
}

int Roundtrip(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray original = f.readAll();
    f.close();
    const CadHandle d = CadCreate();
    if (CadFileOpen(d, arquivo.toStdString()) != 1) {
        std::fprintf(stderr, "cad-probe: não foi possível ler %s\n", arquivo.toUtf8().constData());
        return 2;
    }
    CadSetFileFilter(0);
    if (CadFileSaveAs(d, 0, arquivo.toStdString()) != 1) return 2;
    QFile g(arquivo);
    if (!g.open(QIODevice::ReadOnly)) return 2;
    if (g.readAll() != original) {
        std::fprintf(stderr, "cad-probe: %s mudou ao ser regravado\n", arquivo.toUtf8().constData());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool dwg2007 = args.size() == 4 && args[3] == QLatin1String("--dwg-2007");
    if (args.size() != 3 && !(dwg2007 && args[1] != QLatin1String("roundtrip"))) return Uso();
    if (args[1] == QLatin1String("demo")) return Demo(args[2]);
    if (args[1] == QLatin1String("secao")) return Secao(args[2]);
    if (args[1] == QLatin1String("roundtrip")) return Roundtrip(args[2]);
    return Uso();
}
