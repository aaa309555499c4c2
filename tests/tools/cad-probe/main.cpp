// cad-probe: the CAD engine from the command line.
//   cad-probe demo DIR          writes DIR/demo-r14.dxf, DIR/demo-r2000.dxf, DIR/demo.vec,
//                               DIR/demo.png (1600 px wide) and the DWG releases that are
//                               written (DIR/demo-r14.dwg, DIR/demo-2000.dwg, ...) of the
//                               demonstration drawing
//   cad-probe roundtrip FILE    reads a native drawing and writes it again in place; exits 0
//                               when the bytes came out the same, 1 when they differ
// Exit status 2 on wrong use or a file that cannot be read or written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "demo.h"
#include "platform/cad/dwg.h"
#include "platform/cad/qt/cad_qt.h"

namespace {

int Uso() {
    std::fprintf(stderr, "uso: cad-probe demo PASTA | cad-probe roundtrip ARQUIVO.vec\n");
    return 2;
}

void DefinirPastaPrograma() {
    if (!qEnvironmentVariableIsEmpty("TRELVANTO_APP_DIR")) trelvanto::DefinirPasta();
    else trelvanto::DefinirPasta(QStringLiteral(TRELVANTO_APP_DIR_PADRAO));
}

int Demo(const QString& pasta) {
    if (!QDir().mkpath(pasta)) return 2;
    DefinirPastaPrograma();
    CadSetDefaultFont(trelvanto::ArquivoFonteCad().toStdString());
    const CadHandle d = CadCreate();
    cadprobe::DesenharDemo(trelvanto::desenho(), d);
    const QString base = QDir(pasta).absolutePath() + "/";
    int falhas = 0;
    CadSetDxfVersion(6);
    falhas += CadFileSaveAs(d, 0, (base + "demo-r14.dxf").toStdString()) != 1;
    CadSetDxfVersion(7);
    falhas += CadFileSaveAs(d, 0, (base + "demo-r2000.dxf").toStdString()) != 1;
    CadSetFileFilter(0);
    falhas += CadFileSaveAs(d, 0, (base + "demo.vec").toStdString()) != 1;
    // DWG through the same call as the export; a release not written here is left out.
    QStringList dwg;
    for (const auto& [versao, nome] : {std::pair{6, "demo-r14.dwg"}, std::pair{7, "demo-2000.dwg"},
                                       std::pair{8, "demo-2004.dwg"}, std::pair{9, "demo-2007.dwg"}}) {
        const auto v = cad::VersaoDwgDoMotor(versao);
        if (!v || !cad::DwgDisponivel(*v)) continue;
        CadSetDwgVersion(versao);
        falhas += CadFileSaveAs(d, 0, (base + nome).toStdString()) != 1;
        dwg << nome;
    }
    // 1600 pixels across the extents with a margin of 2% on every side.
    const double l = CadGetExtentLeft(d), r = CadGetExtentRight(d), b = CadGetExtentBottom(d), t = CadGetExtentTop(d);
    const double m = 0.02 * std::max(r - l, t - b);
    falhas += CadRasterize(d, (base + "demo.png").toStdString(), l - m, b - m, r + m, t + m, 1600 / (r - l + 2 * m)) != 1;
    for (const char* n : {"demo-r14.dxf", "demo-r2000.dxf", "demo.vec", "demo.png"})
        std::printf("%s\n", (base + n).toUtf8().constData());
    for (const QString& n : dwg) std::printf("%s\n", (base + n).toUtf8().constData());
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
    if (args.size() != 3) return Uso();
    if (args[1] == QLatin1String("demo")) return Demo(args[2]);
    if (args[1] == QLatin1String("roundtrip")) return Roundtrip(args[2]);
    return Uso();
}
