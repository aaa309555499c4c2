// The two picture controls: cells cut from a sprite sheet, the mask, the stretch modes and
// the see-through colour, checked on pixels whose colours are known by construction.
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace trelvanto;

namespace {
// A sheet whose every pixel column carries its own x in the red channel and its y in green,
// so that a copied block tells where it came from.
QImage Folha(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return img;
}
}  // namespace

class ImagensTest : public QObject {
    Q_OBJECT
private slots:
    void celulas_data();
    void celulas();
    void colsDepoisDaFiguraMudaSoAProximaCelula();
    void controleTemSempreOTamanhoDaFigura();
    void mascaraBrancaOndeOFundoAparece();
    void persistenciaOmitePadroesEIgnoraCaixa();

    void modo0TomaOTamanhoDaFigura();
    void modo3AproximaCoresDaMascara();
    void modo4ReduzindoGuardaLinhaDaMascara();
    void modo4AmpliandoSuavizaAMascara();
    void mascaraNovaNaoRepinta();
    void bordaEstilo3SoApareceNoRedimensionamento();
    void fundoTransparenteSoNaCorDaMascara();
    void eventosDoMouse();
    void persistenciaDoFTPicture();
};

void ImagensTest::celulas_data() {
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QRect>("bloco");
    // The section shapes: a 240 x 20 strip of 12 cells.
    QTest::newRow("12 colunas") << 240 << 20 << 12 << 1 << 5 << QRect(100, 0, 20, 20);
    // w = 33.33: the block is 33 wide and starts at round(66.67) = 67.
    QTest::newRow("largura fracionaria") << 100 << 30 << 3 << 1 << 2 << QRect(67, 0, 33, 30);
    // A vertical strip (the slab pictures): cell 3 is the fourth block from the top.
    QTest::newRow("faixa vertical") << 40 << 100 << 1 << 5 << 3 << QRect(0, 60, 40, 20);
    // Cells run row by row: with 3 columns, cell 4 is the middle of the second row.
    QTest::newRow("segunda linha") << 60 << 40 << 3 << 2 << 4 << QRect(20, 20, 20, 20);
}

void ImagensTest::celulas() {
    QFETCH(int, largura);
    QFETCH(int, altura);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, indice);
    QFETCH(QRect, bloco);
    PictureClip clip;
    const QImage folha = Folha(largura, altura);
    clip.setPicture(folha);
    clip.setCols(std::int16_t(cols));
    clip.setRows(std::int16_t(rows));
    const QImage c = clip.graphiccell(std::int16_t(indice));
    QCOMPARE(c.size(), bloco.size());
    QCOMPARE(c.pixel(0, 0), folha.pixel(bloco.topLeft()));
    QCOMPARE(c.pixel(c.width() - 1, c.height() - 1), folha.pixel(bloco.bottomRight()));
}

void ImagensTest::colsDepoisDaFiguraMudaSoAProximaCelula() {
    PictureClip clip;
    clip.setPicture(Folha(240, 20));
    clip.setCols(12);
    QCOMPARE(clip.graphiccell(1).width(), 20);
    clip.setCols(6);
    const QImage c = clip.graphiccell(1);
    QCOMPARE(c.width(), 40);
    QCOMPARE(qRed(c.pixel(0, 0)), 40);
    QCOMPARE(clip.size(), QSize(240, 20));
}

void ImagensTest::controleTemSempreOTamanhoDaFigura() {
    PictureClip clip;
    clip.setPicture(Folha(240, 20));
    QCOMPARE(clip.size(), QSize(240, 20));
    clip.resize(500, 500);
    QCOMPARE(clip.size(), QSize(240, 20));
}

void ImagensTest::mascaraBrancaOndeOFundoAparece() {
    QImage img(10, 6, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(3, 2, qRgb(0, 0, 255));
    img.setPixel(9, 5, qRgb(254, 255, 255));  // almost white is not the background
    PictureClip clip;
    clip.setPicture(img);
    clip.setCols(2);
    clip.GenerateMask();
    const QImage& m = clip.Mascara();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool fundo = !((x == 3 && y == 2) || (x == 9 && y == 5));
            QCOMPARE(m.pixel(x, y) & 0xFFFFFF, fundo ? 0xFFFFFFu : 0u);
        }
    // The mask's cells come out of the same numbering.
    const QImage celula = clip.graphiccell(1, true);
    QCOMPARE(celula.pixel(4, 5) & 0xFFFFFF, 0u);
    QCOMPARE(celula.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

void ImagensTest::persistenciaOmitePadroesEIgnoraCaixa() {
    PictureClip clip;
    QVERIFY(clip.GravarPropriedades().isEmpty());
    clip.setCols(12);
    const Propriedades p = clip.GravarPropriedades();
    QCOMPARE(p.keys(), QStringList{QStringLiteral("Cols")});
    PictureClip outro;
    outro.LerPropriedades({{QStringLiteral("cols"), 36}, {QStringLiteral("rows"), 2}});
    QCOMPARE(outro.Cols(), std::int16_t(36));
    QCOMPARE(outro.Rows(), std::int16_t(2));
    QCOMPARE(outro.BackColor(), FaceDeBotao);
}

void ImagensTest::modo0TomaOTamanhoDaFigura() {
    FTPicture f;
    f.resize(300, 300);
    f.setStretchMode(0);
    f.setPicture(Folha(60, 95));
    QCOMPARE(f.size(), QSize(60, 95));
    QCOMPARE(f.PictureWidth(), 60);
    QCOMPARE(f.PictureHeight(), 95);
    f.resize(10, 10);
    QCOMPARE(f.size(), QSize(60, 95));
}

void ImagensTest::modo3AproximaCoresDaMascara() {
    QImage img(4, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(240, 20, 230));  // 15 + 20 + 25 = 60: snaps
    img.setPixel(1, 0, qRgb(150, 60, 160));  // 105 + 60 + 95 = 260: stays
    img.setPixel(2, 0, qRgb(255, 100, 155));  // 0 + 100 + 100 = 200: stays (strict test)
    img.setPixel(3, 0, qRgb(255, 99, 155));   // 199: snaps
    const QImage r = EsticarAproximandoMascara(img, QSize(4, 1), 0xFF00FF);
    QCOMPARE(r.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    QCOMPARE(r.pixel(1, 0) & 0xFFFFFF, qRgb(150, 60, 160) & 0xFFFFFF);
    QCOMPARE(r.pixel(2, 0) & 0xFFFFFF, qRgb(255, 100, 155) & 0xFFFFFF);
    QCOMPARE(r.pixel(3, 0) & 0xFFFFFF, 0xFF00FFu);

    FTPicture f;
    f.setMaskColor(0xFF00FF);
    f.setStretchMode(3);
    f.resize(4, 1);
    f.setPicture(img);
    QCOMPARE(f.Picture().pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    QVERIFY(f.Transparente(0, 0));
    QVERIFY(!f.Transparente(1, 0));
}

void ImagensTest::modo4ReduzindoGuardaLinhaDaMascara() {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 200));
    for (int x = 0; x < 20; ++x) img.setPixel(x, 7, qRgb(255, 0, 255));  // one-pixel line
    const QImage r = EsticarComMascara(img, QSize(20, 10), 0xFF00FF);
    int linhas = 0;
    for (int y = 0; y < 10; ++y)
        if ((r.pixel(10, y) & 0xFFFFFF) == 0xFF00FFu) ++linhas;
    QCOMPARE(linhas, 1);  // the row that took source rows 6 and 7
    QCOMPARE(r.pixel(10, 3) & 0xFFFFFF, 0xFF00FFu);
    // A plain smooth reduction blurs the same line into another colour.
    const QImage suave = EsticarSuave(img, QSize(20, 10));
    QVERIFY((suave.pixel(10, 3) & 0xFFFFFF) != 0xFF00FFu);
}

void ImagensTest::modo4AmpliandoSuavizaAMascara() {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) img.setPixel(x, y, qRgb(255, 0, 255));
    const QImage r = EsticarComMascara(img, QSize(32, 32), 0xFF00FF);
    // Enlarged with the smooth filter, the block's inside stays the mask colour while its
    // blurred rim no longer counts as see-through.
    int exatos = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((r.pixel(x, y) & 0xFFFFFF) == 0xFF00FFu) ++exatos;
    QCOMPARE(r.pixel(16, 16) & 0xFFFFFF, 0xFF00FFu);
    QVERIFY(exatos < 16 * 16);  // a plain enlargement would keep the whole 16 x 16 block
}

void ImagensTest::mascaraNovaNaoRepinta() {
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(250, 5, 250));
    img.setPixel(1, 0, qRgb(0, 128, 0));
    FTPicture f;
    f.setMaskColor(0xFF00FF);
    f.setStretchMode(3);
    f.resize(2, 1);
    f.setPicture(img);
    QCOMPARE(f.Picture().pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    f.setMaskColor(RGBCor(0, 128, 0));
    QCOMPARE(f.Picture().pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);  // the snapped pixel stays
    QVERIFY(!f.Transparente(0, 0));
    QVERIFY(f.Transparente(1, 0));
}

void ImagensTest::bordaEstilo3SoApareceNoRedimensionamento() {
    FTPicture f;
    f.setBorderStyle(0);
    QVERIFY(!f.BordaVisivel());
    f.setBorderStyle(3);
    QVERIFY(!f.BordaVisivel());
    f.setStretchMode(1);
    f.resize(50, 40);
    f.show();
    QCoreApplication::processEvents();
    QVERIFY(f.BordaVisivel());
}

void ImagensTest::fundoTransparenteSoNaCorDaMascara() {
    QWidget fundo;
    fundo.resize(20, 10);
    fundo.setAutoFillBackground(true);
    QPalette pal = fundo.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    fundo.setPalette(pal);
    FTPicture f(&fundo);
    f.setBorderStyle(0);
    f.setMaskColor(0xFF00FF);
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    img.setPixel(5, 5, qRgb(200, 10, 10));
    f.setPicture(img);
    const QImage visto = fundo.grab().toImage();
    QCOMPARE(visto.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);   // the window behind
    QCOMPARE(visto.pixel(5, 5) & 0xFFFFFF, qRgb(200, 10, 10) & 0xFFFFFF);
    f.setBackStyle(1);
    QCOMPARE(fundo.grab().toImage().pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
}

void ImagensTest::eventosDoMouse() {
    FTPicture f;
    f.setStretchMode(1);
    f.resize(40, 40);
    QSignalSpy baixo(&f, &FTPicture::MouseDown);
    QSignalSpy cima(&f, &FTPicture::MouseUp);
    QSignalSpy clique(&f, &FTPicture::Click);
    QSignalSpy duplo(&f, &FTPicture::DblClick);
    QTest::mouseClick(&f, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 12));
    QCOMPARE(baixo.count(), 1);
    QCOMPARE(baixo.at(0).at(0).value<std::int16_t>(), std::int16_t(2));
    QCOMPARE(baixo.at(0).at(1).value<std::int16_t>(), std::int16_t(1));
    QCOMPARE(baixo.at(0).at(3).toFloat(), 12.0f);
    QCOMPARE(cima.count(), 1);
    QCOMPARE(clique.count(), 1);
    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(duplo.count(), 1);
}

void ImagensTest::persistenciaDoFTPicture() {
    FTPicture f;  // a new control starts in mode 0, which differs from the stored default 1
    QCOMPARE(f.GravarPropriedades().value(QStringLiteral("StretchMode")).toInt(), 0);
    FTPicture g;
    g.LerPropriedades({{QStringLiteral("borderstyle"), 0}, {QStringLiteral("maskcolor"), 0xFF00FFu}});
    QCOMPARE(g.StretchMode(), 1);
    QCOMPARE(g.BorderStyle(), 0);
    QCOMPARE(g.MaskColor(), CorRGB(0xFF00FF));
    QCOMPARE(g.BorderColor(), CorRGB(0xFF00FF));
}

QTEST_MAIN(ImagensTest)
#include "imagens_test.moc"
