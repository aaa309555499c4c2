#include "beam/gravar_bitolas.h"

#include "beam/registro_viga.h"
#include "beam/tramo.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/banco/banco.h"
#include "foundation/numeros.h"
#include "shell/banco_programa.h"
#include "shell/estado.h"
#include "shell/modulos.h"

#include <QComboBox>
#include <QListWidget>

#include <exception>
#include <string>

namespace trelvanto {

namespace {

// The editor's six diameter boxes, in the order of its Combo(0..5).
constexpr double Bitolas::*kCombos[6] = {&Bitolas::Estribo,   &Bitolas::Porta,   &Bitolas::Tirante,
                                         &Bitolas::Suspensao, &Bitolas::Costura, &Bitolas::Vertical};

// The first item of `lista` whose text, read as a number, is `bitola`, taken out.
void TirarDaLista(QListWidget* lista, double bitola) {
    for (int k = 0; k < lista->count(); ++k) {
        const auto v = LerNumero(lista->item(k)->text());
        if (v && *v == bitola) {
            delete lista->takeItem(k);
            return;
        }
    }
}

QString Mensagem(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QString::fromLatin1(chave)); }

}  // namespace

void GravarBitolasDasLinhas(db::Database& banco, std::int32_t codigoViga, const Bitolas& b) {
    std::string sets;
    db::Params valores;
    CamposBitolas(b, [&](const char* nome, double v) {
        if (!sets.empty()) sets += ", ";
        sets += std::string("[") + nome + "] = ?";
        valores.emplace_back(v);
    });
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [PadraoViga] SET " + sets, valores) < 1)
        throw db::Error(db::err::NoCurrentRecord, "falta a linha de PadraoViga");
    valores.emplace_back(codigoViga);
    if (banco.Execute("UPDATE [Viga] SET " + sets + " WHERE [CodigoViga] = ?", valores) != 1)
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4471).toStdString());
    t.Commit();
}

void MostrarBitolasNoEditor(Tramo& t, const Bitolas& b) {
    for (int i = 0; i < 6; ++i) {
        if (!t.Combo[i]) continue;
        // A diameter the table does not list shows blank, as when a beam is read.
        t.Combo[i]->setCurrentIndex(t.Combo[i]->findText(TextoNumero(b.*kCombos[i])));
    }
    QListWidget* disponiveis = t.Lista[0];
    QListWidget* escolhidas = t.Lista[1];
    if (!disponiveis || !escolhidas) return;
    disponiveis->clear();
    escolhidas->clear();
    const std::vector<LinhaBitola>& tabela = t.TabelaBitolas();
    for (std::size_t r = 1; r < tabela.size(); ++r) disponiveis->addItem(TextoNumero(tabela[r].Bitola));
    for (double f : {b.Ferro1, b.Ferro2}) {
        if (f == 0) continue;
        escolhidas->addItem(TextoNumero(f));
        TirarDaLista(disponiveis, f);
    }
}

ResultadoGravacao GravarBitolasAlteradas(const ServicosGravarBitolas& s) {
    if (!s.BitolasAlteradas || !ComoBool(*s.BitolasAlteradas)) return ResultadoGravacao::NadaPendente;
    // The question is modal: a second caller while it is open has nothing to add.
    static bool perguntando = false;
    if (perguntando) return ResultadoGravacao::NadaPendente;
    perguntando = true;
    struct Liberar {
        ~Liberar() { perguntando = false; }
    } liberar;

    Tramo* t = s.Editor;
    if (!t) {
        // Without the editor there is no beam to store them in.
        *s.BitolasAlteradas = Falso;
        return ResultadoGravacao::Descartada;
    }
    DocumentoViga& doc = t->documento();
    const Resposta r = MostrarMensagem(AplicarQuebras(TextoMensagem(1416)),
                                       TextoMensagem(1417), Botoes::SimNaoCancelar, Icone::Pergunta,
                                       Resposta::Nao);
    // Escape answers Cancelar: stay where one is, the change still pending. Throwing the
    // change away takes the No button itself.
    if (r != Resposta::Sim && r != Resposta::Nao) return ResultadoGravacao::Cancelada;
    if (r != Resposta::Sim) {
        *s.BitolasAlteradas = Falso;
        // The stored diameters come back into the beam, so that neither the sheets nor a
        // later save of the beam carry the ones just refused.
        Bitolas gravadas = doc.viga().Bitolas;
        bool lidas = false;
        try {
            if (s.Banco) {
                db::Database banco = s.Banco();
                RegistroViga reg;
                lidas = LerViga(banco, t->CodigoViga(), reg);
                if (lidas) gravadas = reg.Viga.Bitolas;
            }
        } catch (const db::Error& e) {
            TratarErro(QStringLiteral("GravarBitolasAlteradas"), QString::fromStdString(e.Description()), e.Number());
        }
        if (!lidas)
            TratarErro(QStringLiteral("GravarBitolasAlteradas"),
                       TextoMensagem(1331), 0);
        // Each role through the document, which marks forces and design as stale.
        for (double Bitolas::*campo : {&Bitolas::Ferro1, &Bitolas::Ferro2, &Bitolas::Estribo, &Bitolas::Tirante,
                                       &Bitolas::Suspensao, &Bitolas::Costura, &Bitolas::Vertical, &Bitolas::Porta,
                                       &Bitolas::Horizontal, &Bitolas::Necessario})
            doc.DefinirBitola(campo, gravadas.*campo);
        doc.DefinirVigaDimensionada(false);
        MostrarBitolasNoEditor(*t, doc.viga().Bitolas);
        return ResultadoGravacao::Descartada;
    }

    // Stored as they stand: a changed first diameter equal to the second leaves the second as
    // the user chose it (it was not changed, so it is not dropped to "none").
    const Bitolas b = doc.viga().Bitolas;
    for (;;) {
        try {
            if (!s.Banco) throw db::Error(db::err::NoCurrentRecord, "sem banco de dados");
            db::Database banco = s.Banco();
            GravarBitolasDasLinhas(banco, t->CodigoViga(), b);
            break;
        } catch (const std::exception& e) {
            const db::Error* de = dynamic_cast<const db::Error*>(&e);
            const QString motivo = de ? QString::fromStdString(de->Description()) : QString::fromUtf8(e.what());
            // Nothing was written: try again, or give up. At a workflow step the change stays
            // pending (asked again at the next step, on closing and on leaving); as the module
            // closes or the program ends it is lost, and the text says so.
            const char* chave = s.Saindo ? "952" : "950";
            const Resposta denovo = MostrarMensagem(SubstituirValores(AplicarQuebras(Mensagem(chave)), motivo),
                                                    TextoMensagem(1417), Botoes::RepetirCancelar,
                                                    Icone::Exclamacao);
            if (denovo == Resposta::Repetir) continue;
            if (s.Saindo) *s.BitolasAlteradas = Falso;
            return ResultadoGravacao::Falhou;
        }
    }
    *s.BitolasAlteradas = Falso;
    MostrarBitolasNoEditor(*t, b);
    return ResultadoGravacao::Gravada;
}

bool GravarBitolasDoPrograma(bool saindo) {
    ServicosGravarBitolas s;
    s.Saindo = saindo;
    s.BitolasAlteradas = &contexto().fluxo.BitolasAlteradas;
    Hospedeiro* h = hospedeiro();
    s.Editor = h ? dynamic_cast<Tramo*>(h->JanelaCarregada(Janela::Tramo)) : nullptr;
    s.Banco = [] { return banco().BancoDados; };
    return GravarBitolasAlteradas(s) != ResultadoGravacao::Cancelada;
}

}  // namespace trelvanto
