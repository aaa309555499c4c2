#pragma once
// The engine: every document, window, entity and table row of the run by its handle, and the
// engine-wide settings (interface texts, context menus, palette, parameters, event
// procedures, export releases, printer paper). Handles are positive 32-bit numbers handed out
// once per run and never reused, so a stale handle can only miss.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cad/documento.h"

namespace cad {

enum class Categoria { Documento, Janela, Entidade, Camada, TipoLinha, EstiloTexto, EstiloCota, EstiloMultilinha };

struct Ponto3 {
    double x = 0, y = 0, z = 0;
};

// A window that shows a document (the Qt view implements it). Without one, a document still
// works and the view commands do nothing.
class Vista {
public:
    virtual ~Vista() = default;
    virtual void executar(int comando) = 0;
    virtual void redesenhar() = 0;
    virtual Caixa janelaVisivel() const = 0;
    virtual void redimensionar(int x, int y, int largura, int altura) = 0;
    // The document is gone: the view must not touch it again.
    virtual void desligar() = 0;
};

// Event procedures: (document, button, shift, two unused, x, y, z); key-down (document, key,
// shift, two unused) returning a code the engine does not use; view change (document, window).
using EventoMouse = std::function<void(Handle, int, int, int, int, double, double, double)>;
using EventoTecla = std::function<int(Handle, int, int, int, int)>;
using EventoVista = std::function<void(Handle, Handle)>;
// The cursor left a window of the document (or the window was hidden under it).
using EventoSaida = std::function<void(Handle)>;

struct ItemMenu {
    std::string texto;
    int comando = 0;
};

// Which export the next save-as writes when the file name's extension does not say.
enum class FormatoSalvar { Dwg, Dxf, Nativo };

class Motor {
public:
    static Motor& instancia();

    Handle novoHandle();

    Handle criarDocumento();
    void apagarDocumento(Handle doc);
    Documento* documento(Handle doc) const;
    const std::map<Handle, std::unique_ptr<Documento>>& documentos() const { return documentos_; }

    // Any object by handle: its category and document.
    bool localizar(Handle h, Categoria& cat, Documento*& doc) const;
    Entidade* entidade(Handle h, Documento** doc = nullptr) const;
    Camada* camada(Handle h) const;
    TipoLinha* tipoLinha(Handle h, Documento** doc = nullptr) const;
    EstiloTexto* estiloTexto(Handle h) const;
    EstiloCota* estiloCota(Handle h) const;
    EstiloMultilinha* estiloMultilinha(Handle h) const;

    void registrar(Handle h, Categoria c, Documento* doc);
    void esquecer(Handle h);
    // Gives handles to the default rows of a new document's tables.
    void criarPadroes(Documento& doc);

    Handle registrarJanela(Handle doc, Vista* vista);
    void removerJanela(Handle janela);
    Vista* vista(Handle janela) const;
    Handle documentoDaJanela(Handle janela) const;
    Handle janelaDoDocumento(Handle doc) const;  // the first window showing it, 0 if none

    // Engine-wide settings.
    std::map<int, std::string> textos;
    std::map<int, std::vector<ItemMenu>> menus;
    std::map<int, std::uint32_t> coresDefinidas;  // index → RGB (red in the low byte)
    std::string fontePadrao;
    bool mostrarCruz = true;
    int versaoDwg = 9, versaoDxf = 7, filtroArquivo = 0;
    std::string erroSalvar;  // why the last CadFileSaveAs wrote nothing
    int erroSistemaSalvar = 0;  // the system's error number behind it, 0 when none
    FormatoSalvar formato = FormatoSalvar::Dxf;
    double papelLargura = 210, papelAltura = 297;  // mm, portrait

    std::vector<Ponto3> vertices;
    std::array<Ponto3, 3> pontosCota{};

    EventoMouse aoMoverMouse, aoPressionarMouse;
    EventoTecla aoPressionarTecla;
    EventoVista aoMudarVista;
    EventoSaida aoSairMouse;
    // The engine's print (command 901) and raster writer, put in by the Qt side.
    std::function<bool(Handle doc)> imprimir;

    // Forgets every document, window and setting (tests start from a clean engine; handles
    // keep counting up).
    void reiniciar();

private:
    Motor() = default;
    Handle proximo_ = 0;
    std::map<Handle, std::unique_ptr<Documento>> documentos_;
    struct Ref {
        Categoria cat;
        Documento* doc;
    };
    std::unordered_map<Handle, Ref> refs_;
    struct Janela {
        Handle doc;
        Vista* vista;
    };
    std::map<Handle, Janela> janelas_;
};

// RGB of a colour index: the standard 256-entry CAD table (7 black, for the white
// background), with any colour the program set through CadSetColor taking precedence.
std::uint32_t CorRgb(int indice);
// The standard table alone.
std::uint32_t CorPadraoRgb(int indice);

}  // namespace cad
