#pragma once
// Placeholder windows and dialogs for the subsystems that have not landed yet. They keep
// the UI modes and the shared state moving the way the real windows will, so that the
// program can be used end to end, and they say plainly that the module is not there yet.
#include "shell/modulos.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSplitter;

namespace trelvanto {

class JanelaProvisoria : public QWidget {
public:
    JanelaProvisoria(const QString& titulo, const QString& texto, QSize twips);
};

// Direto and Ferragem until their forms land.
class FormularioProvisorio : public JanelaProvisoria, public FormularioRegistro {
public:
    FormularioProvisorio(Janela qual, const QString& titulo);
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override {}
    void Gravando(Flag grava) override;
private:
    Janela qual_;
};

class TramoProvisorio : public JanelaProvisoria, public FormularioTramo {
public:
    TramoProvisorio();
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override {}
    void Gravando(Flag grava) override;
    bool GravandoViga(Flag grava) override;
    bool EditaViga() override { return false; }  // no beam list yet: nothing to open
    void ExcluirElemento(std::int16_t) override {}
    void CalculoEsforcos() override {}
    void LimparDadosViga() override {}
};

// A step window whose module has not landed (the results table).
class JanelaPassoProvisoria : public JanelaProvisoria, public JanelaSaidaTabela {
public:
    JanelaPassoProvisoria(const QString& titulo, const QString& texto);
    QWidget* widget() override { return this; }
    void ImprimirTabela(const OpcoesImpressaoTabela&) override {}
};

// A modal dialog that only names what will stand there.
void DialogoProvisorio(const QString& titulo, const QString& texto);
// The tip of the day and the update dialog: they keep their settings as the real ones will.
void DicaDiaProvisoria();
void AtualizaProvisoria();

}  // namespace trelvanto
