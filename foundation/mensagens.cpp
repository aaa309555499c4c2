#include "foundation/mensagens.h"

#include "foundation/ambiente.h"

#include <QFileInfo>
#include <QMessageBox>

namespace trelvanto {

namespace {
class MensagensReais : public Mensagens {
public:
    Resposta mostrar(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override {
        QMessageBox box;
        box.setText(texto);
        box.setWindowTitle(titulo);
        switch (icone) {
        case Icone::Nenhum: box.setIcon(QMessageBox::NoIcon); break;
        case Icone::Critico: box.setIcon(QMessageBox::Critical); break;
        case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
        case Icone::Exclamacao: box.setIcon(QMessageBox::Warning); break;
        case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
        }
        switch (botoes) {
        case Botoes::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Botoes::OkCancelar: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Botoes::SimNao: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Botoes::SimNaoCancelar:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Botoes::RepetirCancelar: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        switch (box.exec()) {
        case QMessageBox::Ok: return Resposta::Ok;
        case QMessageBox::Yes: return Resposta::Sim;
        case QMessageBox::No: return Resposta::Nao;
        case QMessageBox::Retry: return Resposta::Repetir;
        default: return Resposta::Cancelar;
        }
    }
};

MensagensReais g_reais;
Mensagens* g_mensagens = &g_reais;
Som* g_som = nullptr;
}  // namespace

Resposta MostrarMensagem(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) {
    return g_mensagens->mostrar(texto, titulo, botoes, icone);
}

void DefinirMensagens(Mensagens* m) { g_mensagens = m ? m : &g_reais; }

Resposta MensagensDeTeste::mostrar(const QString& texto, const QString& titulo, Botoes botoes,
                                   Icone icone) {
    mostradas.push_back({texto, titulo, botoes, icone});
    if (!respostas.empty()) {
        const Resposta r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
    return (botoes == Botoes::Ok || botoes == Botoes::OkCancelar) ? Resposta::Ok : Resposta::Sim;
}

QString ArquivoSom(int n) {
    switch (n) {
    case 1: return QStringLiteral("somerro.wav");
    case 2: return QStringLiteral("somabre.wav");
    case 3: return QStringLiteral("sommuda.wav");
    case 4: return QStringLiteral("somsair.wav");
    case 5: return QStringLiteral("somlivre.wav");
    case 6: return QStringLiteral("Mouseover.wav");
    case 8: return QStringLiteral("Mouseclick.wav");
    default: return {};
    }
}

void DefinirSom(Som* s) { g_som = s; }

void TocarSom(int n) {
    if (!ComoBool(ambiente().SomLigado)) return;
    const QString nome = ArquivoSom(n);
    if (nome.isEmpty()) return;
    const QString caminho = Caminho(Pasta::Sons, nome);
    if (!QFileInfo::exists(caminho)) return;
    if (g_som) g_som->tocar(n, caminho);
    // The real player (QSoundEffect) is installed by the foundation's sound backend.
}

void MostrarAjuda(QWidget*, int) {}
void TratarErro(const QString&, const QString&, int) {}
void AbrirSite() {}
void EnviarEmail() {}

}  // namespace trelvanto
