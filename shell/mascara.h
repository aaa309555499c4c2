#pragma once
// The skin of the program's windows. A skin is a Qt style sheet: `caminho` names the sheet
// file, a folder that holds the sheet `ini`, or a skin of the kit (a folder with Mascara.ini,
// whose entry `ini` is put together from its parts by the apply options; see estilos.h). A
// path "estilo:" + name selects one of Qt's widget styles instead. Empty names load no skin,
// and the windows keep the platform's look.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace trelvanto {

class Mascara : public QObject {
    Q_OBJECT
public:
    // Every caption of the windows it skins is kept whole (foundation/legendas.h).
    explicit Mascara(QObject* pai = nullptr);
    // Loads the skin and applies it to every attached window. False (and no skin) when the
    // names are not empty but no readable sheet stands there.
    bool Carregar(const QString& caminho, const QString& ini);
    // Every window attaches itself when it loads; it shows the skin in force from then on.
    void Aplicar(QWidget* janela);
    // The apply options (estilos.h: 1 metrics, 2 frames, 4 colours; other bits are kept but
    // change nothing). A change re-applies the skin in force.
    void DefinirOpcoes(int opcoes);
    int Opcoes() const { return opcoes_; }
    QString Folha() const { return folha_; }
    QString Caminho() const { return caminho_; }
    QString Ini() const { return ini_; }
private:
    bool Montar(const QString& caminho, const QString& ini, QString* folha) const;
    void UsarEstilo(const QString& nome);
    void UsarPaleta(const std::optional<QPalette>& doEsquema, bool doSistema);
    QString caminho_, ini_, folha_;
    int opcoes_ = 13;
    std::vector<QPointer<QWidget>> janelas_;
};

}  // namespace trelvanto
