#include "beam/imagens_tramo.h"

#include <QDir>

namespace trelvanto {

void ImagensTramo::Carregar(const QString& pastaImagens) {
    faltando_.clear();
    const QDir pasta(pastaImagens);
    for (int i = 0; i < 11; ++i) {
        auto tira = std::make_unique<PictureClip>();
        tira->setObjectName(QLatin1String(FolhasTramo[i].Nome));
        tira->setCols(FolhasTramo[i].Cols);
        tira->setRows(FolhasTramo[i].Rows);
        if (!tira->CarregarPicture(pasta.filePath(QLatin1String(FolhasTramo[i].Arquivo))))
            faltando_ << QLatin1String(FolhasTramo[i].Arquivo);
        tiras_[i] = std::move(tira);
    }
}

QImage ImagensTramo::Celula(Folha f, int indice) const {
    const PictureClip* t = tiras_[f].get();
    if (!t || t->Picture().isNull()) return {};
    if (indice < 0 || indice >= t->Cols() * t->Rows()) return {};
    return t->graphiccell(static_cast<std::int16_t>(indice));
}

}  // namespace trelvanto
