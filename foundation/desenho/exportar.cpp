#include "foundation/desenho/exportar.h"

#include <QFileInfo>

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/cad/dwg.h"

#include <cerrno>

namespace trelvanto {

namespace {
const QString kSecao = QStringLiteral("Usuario");
const QString kChaveArquivo = QStringLiteral("DWG");
const QString kChaveFormato = QStringLiteral("DWGFormato");
QString Titulo() { return TextoMensagem(1380); }

bool DwgEscrito(int versao) {
    const auto v = cad::VersaoDwgDoMotor(versao);
    return v && cad::DwgDisponivel(*v);
}
}  // namespace

const std::vector<FormatoExportacao>& FormatosExportacao() {
    static const std::vector<FormatoExportacao> f = [] {
        using F = FormatoExportacao;
        return std::vector<F>{
            {QStringLiteral("AutoCAD 2007 (*.dwg)"), QStringLiteral("dwg"), F::Dwg, 9, DwgEscrito(9)},
            {QStringLiteral("AutoCAD 2004 (*.dwg)"), QStringLiteral("dwg"), F::Dwg, 8, DwgEscrito(8)},
            {QStringLiteral("AutoCAD 2000 (*.dwg)"), QStringLiteral("dwg"), F::Dwg, 7, DwgEscrito(7)},
            {QStringLiteral("AutoCAD 14 (*.dwg)"), QStringLiteral("dwg"), F::Dwg, 6, DwgEscrito(6)},
            {QStringLiteral("AutoCAD 2000 (*.dxf)"), QStringLiteral("dxf"), F::Dxf, 7, true},
            {QStringLiteral("AutoCAD 14 (*.dxf)"), QStringLiteral("dxf"), F::Dxf, 6, true},
            {TextoMensagem(4850) + QStringLiteral(" (*.vec)"), QStringLiteral("vec"), F::Nativo, 0, true},
        };
    }();
    return f;
}

QString FiltroExportacao() {
    QStringList partes;
    for (const FormatoExportacao& f : FormatosExportacao()) {
        QString rotulo = f.rotulo;
        if (!f.disponivel) rotulo.replace(QStringLiteral(" (*."), QStringLiteral(" - ") + TextoMensagem(1381) + QStringLiteral(" (*."));
        partes << rotulo << QStringLiteral("*.") + f.extensao;
    }
    return partes.join(u'|');
}

int FiltroExportacaoInicial() {
    const auto& fs = FormatosExportacao();
    bool ok = false;
    const int lembrado = LerConfiguracao(kSecao, kChaveFormato).toInt(&ok);
    if (ok && lembrado >= 1 && lembrado <= static_cast<int>(fs.size()) && fs[lembrado - 1].disponivel) return lembrado;
    for (std::size_t i = 0; i < fs.size(); ++i)
        if (fs[i].disponivel) return static_cast<int>(i) + 1;
    return 1;
}

QString PastaExportacaoInicial() {
    const QString ultimo = LerConfiguracao(kSecao, kChaveArquivo);
    if (ultimo.isEmpty()) return PastaDocumentos();
    // The setting holds the last file; the dialog opens in its folder.
    const QFileInfo fi(ultimo);
    return fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
}

QString NomeComExtensao(const QString& nome, int indiceFiltro) {
    const auto& fs = FormatosExportacao();
    if (indiceFiltro < 1 || indiceFiltro > static_cast<int>(fs.size())) return nome;
    const QString ext = fs[indiceFiltro - 1].extensao;
    const QString sufixo = QFileInfo(nome).suffix();
    if (sufixo.compare(ext, Qt::CaseInsensitive) == 0) return nome;
    // Another format's extension typed with this filter ("folha.dxf" under DWG) is replaced:
    // the file is written in the filter's format, and its name says so ("folha.dwg", never
    // "folha.dxf.dwg"). Any other suffix is part of the name.
    for (const FormatoExportacao& f : fs)
        if (!sufixo.isEmpty() && sufixo.compare(f.extensao, Qt::CaseInsensitive) == 0)
            return nome.left(nome.size() - sufixo.size()) + ext;
    return nome + u'.' + ext;
}

// A refusal of the system in the language in use, its own (English) text after it: the user
// reads why, and the text to look up is still there.
QString MotivoDoSistema(int numero, const QString& textoSistema) {
    int chave = 0;
    switch (numero) {
    case 0: return textoSistema;  // not the system's: the engine's own reason
    case ENOSPC: case EDQUOT: chave = 4201; break;
    case EROFS: chave = 4202; break;
    case EACCES: case EPERM: chave = 4203; break;
    case ENOENT: case ENOTDIR: chave = 4204; break;
    case ENAMETOOLONG: chave = 4205; break;
    case EISDIR: chave = 4206; break;
    default: chave = 4207; break;
    }
    return TextoMensagem(chave) + QStringLiteral(" (") + textoSistema + QStringLiteral(")");
}

bool GravarExportacao(CadHandle dwg, CadHandle janela, int indiceFiltro, const QString& arquivo, QString* erro) {
    const auto& fs = FormatosExportacao();
    auto falha = [&](const QString& motivo) {
        if (erro) *erro = motivo;
        return false;
    };
    if (indiceFiltro < 1 || indiceFiltro > static_cast<int>(fs.size())) return falha(TextoMensagem(1382));
    const FormatoExportacao& f = fs[indiceFiltro - 1];
    if (!f.disponivel) return falha(SubstituirValores(TextoMensagem(1383), f.rotulo));
    if (!CadExists(dwg)) return falha(TextoMensagem(1384));
    switch (f.tipo) {
    case FormatoExportacao::Dwg: CadSetDwgVersion(f.versao); break;
    case FormatoExportacao::Dxf: CadSetDxfVersion(f.versao); break;
    case FormatoExportacao::Nativo: CadSetFileFilter(0); break;
    }
    // The name carries the format's extension, so the engine writes what the filter names.
    const QString nome = NomeComExtensao(arquivo, indiceFiltro);
    if (CadFileSaveAs(dwg, janela, nome.toStdString()) != 1)
        return falha(MotivoDoSistema(CadGetSaveSystemError(), QString::fromStdString(CadGetSaveError())));
    return true;
}

bool ExportarDesenho(CadHandle dwg, CadHandle janela, QWidget* pai, const EscolherArquivoExportacao& escolher) {
    if (!CadExists(dwg)) {
        MostrarMensagem(TextoMensagem(1385), Titulo(), Botoes::Ok, Icone::Exclamacao);
        return false;
    }
    if (!escolher) return false;
    const auto escolha = escolher(PastaExportacaoInicial(), FiltroExportacao(), FiltroExportacaoInicial(), pai);
    if (!escolha || escolha->first.isEmpty()) return false;  // cancelled: nothing written, nothing remembered
    const int indice = escolha->second;
    const QString nome = NomeComExtensao(escolha->first, indice);
    // The dialog asked about the name as typed; a name that only now gets its extension is asked
    // about here.
    // A question, No by default: Yes overwrites a file.
    if (nome != escolha->first && QFileInfo::exists(nome) &&
        MostrarMensagem(SubstituirValores(AplicarQuebras(TextoMensagem(1386)), nome), Titulo(),
                        Botoes::SimNao, Icone::Pergunta, Resposta::Nao) != Resposta::Sim)
        return false;
    QString erro;
    if (!GravarExportacao(dwg, janela, indice, nome, &erro)) {
        MostrarMensagem(SubstituirValores(AplicarQuebras(TextoMensagem(1387)), nome, erro), Titulo(), Botoes::Ok,
                        Icone::Critico);
        return false;
    }
    GravarConfiguracao(kSecao, kChaveArquivo, nome);
    GravarConfiguracao(kSecao, kChaveFormato, QString::number(indice));
    return true;
}

}  // namespace trelvanto
