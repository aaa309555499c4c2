#pragma once
// The skin of the program's windows. A skin is a Qt style sheet: `caminho` names the sheet
// file, or a folder that holds the sheet `ini`. Empty names load no skin, and the windows
// keep the platform's look.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace trelvanto {

class Mascara : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Loads the skin and applies it to every attached window. False (and no skin) when the
    // names are not empty but no readable sheet stands there.
    bool Carregar(const QString& caminho, const QString& ini);
    // Every window attaches itself when it loads; it shows the skin in force from then on.
    void Aplicar(QWidget* janela);
    QString Folha() const { return folha_; }
    QString Caminho() const { return caminho_; }
    QString Ini() const { return ini_; }
private:
    QString caminho_, ini_, folha_;
    std::vector<QPointer<QWidget>> janelas_;
};

}  // namespace trelvanto
