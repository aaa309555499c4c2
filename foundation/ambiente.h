#pragma once
// The program's own environment: its folder, the files built on it, and the few
// settings every subsystem reads. One instance, owned by the foundation.
#include <QString>
#include <cstdint>

namespace trelvanto {

// Flags in memory are 16-bit integers in which true is -1 (the stored files use the same).
using Flag = std::int16_t;
constexpr Flag Verdadeiro = -1;
constexpr Flag Falso = 0;
inline Flag ParaFlag(bool b) { return b ? Verdadeiro : Falso; }
inline bool ComoBool(long long v) { return v != 0; }

struct Ambiente {
    QString PastaApp;         // the program folder, always ending in '/'
    QString ArquivoIdioma;    // PastaApp + "Default.lng"
    QString ArquivoBanco;     // PastaApp + "Dados/Vedad.mdb"
    QString ArquivoAjuda;     // the help entry point under PastaApp + "Help/"
    QString VersaoAtual;      // "major.minor.revision"
    QString TituloPrograma = QStringLiteral("Trelvanto");
    Flag SomLigado = Verdadeiro;
};

// The one environment of this process.
Ambiente& ambiente();

// Sets PastaApp from the running executable's folder (or TRELVANTO_APP_DIR when a test
// points it elsewhere) and derives ArquivoIdioma, ArquivoBanco and ArquivoAjuda from it.
void DefinirPasta();
// Points the program at another folder (tests use temporary ones).
void DefinirPasta(const QString& pasta);

// The program folder's subfolders. Linux is case-sensitive, so every caller names a
// folder through this list and gets one fixed spelling.
enum class Pasta { Raiz, Dados, Imagens, Sons, Help, Fonts, Language, Estilos, Updates };
QString NomePasta(Pasta p);                         // "Dados", "imagens", ...
QString Caminho(Pasta p, const QString& arquivo = {});  // PastaApp + folder + "/" + arquivo

// Where a Save dialog opens before the user has saved anything of its kind: the user's
// documents folder (the home folder when the system names none), never the program folder,
// which a user may not be allowed to write.
QString PastaDocumentos();

}  // namespace trelvanto
