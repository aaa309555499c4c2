#include "platform/cad/dwg_interno.h"

namespace cad::dwg {

// ---- Assembly ---------------------------------------------------------------------------------

// What each drawing entity becomes: the model-space entity and, for a dimension, the pieces of
// its block. Handles are given out in drawing order so that every chain runs upwards.
struct Peca {
    const Entidade* e = nullptr;
    std::uint32_t handle = 0;
    // Dimension block.
    std::uint32_t registro = 0, inicio = 0, fim = 0;
    std::vector<std::uint32_t> pecasBloco;
};

std::string Escritor::escrever() {
    hBlocos_ = novo();
    hCamadas_ = novo();
    hEstilos_ = novo();
    hTipos_ = novo();
    hVistas_ = novo();
    hUcs_ = novo();
    hVports_ = novo();
    hApps_ = novo();
    hCotas_ = novo();
    hVpEnt_ = novo();
    hDicionario_ = novo();
    hGrupos_ = novo();
    hMlDic_ = novo();
    if (r2000_) {
        hLayouts_ = novo();
        hPlot_ = novo();
        hPlotEstilos_ = novo();
    }
    hModelo_ = novo();
    hPapel_ = novo();
    hPorBloco_ = novo();
    hPorCamada_ = novo();
    hAcad_ = novo();
    hApp_ = novo();
    tipos_.push_back({"ByBlock", hPorBloco_});
    tipos_.push_back({"ByLayer", hPorCamada_});
    for (const TipoLinha& t : doc_.tiposLinha)
        if (!MesmoNome(t.nome, "ByBlock") && !MesmoNome(t.nome, "ByLayer")) tipos_.push_back({t.nome, novo()});
    hContinuo_ = busca(tipos_, "Continuous");
    if (!hContinuo_) {
        hContinuo_ = novo();
        tipos_.push_back({"Continuous", hContinuo_});
    }
    for (const Camada& c : doc_.camadas) camadas_.push_back({c.nome, novo()});
    for (const EstiloTexto& e : doc_.estilosTexto) estilos_.push_back({e.nome, novo()});
    for (const EstiloCota& e : doc_.estilosCota) cotas_.push_back({e.nome, novo()});
    for (const EstiloMultilinha& e : doc_.estilosMultilinha) mlinhas_.push_back({e.nome, novo()});
    // A drawing always has these rows; the model guarantees them.
    if (camadas_.empty() || estilos_.empty() || cotas_.empty()) return {};

    // Model space, then paper space, then one block per dimension.
    const std::uint32_t inicioModelo = novo();
    std::vector<Peca> pecas;
    for (const auto& e : doc_.entidades()) {
        if (TipoDxf(*e).empty()) continue;  // draws nothing
        Peca p;
        p.e = e.get();
        p.handle = novo();
        pecas.push_back(p);
    }
    const std::uint32_t fimModelo = novo();
    const std::uint32_t inicioPapel = novo(), fimPapel = novo();
    for (Peca& p : pecas) {
        if (p.e->tipo() != TipoEntidade::Cota) continue;
        p.registro = novo();
        p.inicio = novo();
    }
    // The dimensions' pictures decide how many handles each block takes.
    struct Desenho {
        GeometriaCota g;
        const EstiloCota* estilo;
    };
    std::map<std::uint32_t, Desenho> figuras;
    static const EstiloCota padrao;
    for (Peca& p : pecas) {
        if (p.e->tipo() != TipoEntidade::Cota) continue;
        const auto& cota = static_cast<const Cota&>(*p.e);
        const EstiloCota* s = doc_.estiloCota(cota.estilo);
        if (!s) s = doc_.estiloCota("Standard");
        if (!s) s = &padrao;
        Desenho f{cota.geometria(*s), s};
        std::size_t k = f.g.linhasCota.size() + f.g.linhasExtensao.size() + f.g.tracosSetas.size();
        for (const auto& pol : f.g.setasCheias) k += pol.size() >= 3 ? pol.size() - 2 : 0;
        if (!f.g.texto.empty()) ++k;
        for (std::size_t i = 0; i < k; ++i) p.pecasBloco.push_back(novo());
        p.fim = novo();
        figuras.emplace(p.handle, std::move(f));
    }

    // Tables, dictionaries and block records.
    tabelas();
    std::vector<std::uint32_t> blocos;
    for (const Peca& p : pecas)
        if (p.registro) blocos.push_back(p.registro);
    controle(BLOCK_CONTROL, hBlocos_, blocos, {hModelo_, hPapel_});
    std::vector<std::pair<std::string, std::uint32_t>> raiz{{"ACAD_GROUP", hGrupos_}};
    if (r2000_) raiz.push_back({"ACAD_LAYOUT", hLayouts_});
    raiz.push_back({"ACAD_MLINESTYLE", hMlDic_});
    if (r2000_) {
        raiz.push_back({"ACAD_PLOTSETTINGS", hPlot_});
        raiz.push_back({"ACAD_PLOTSTYLENAME", hPlotEstilos_});
    }
    dicionario(hDicionario_, Nulo, raiz);
    dicionario(hGrupos_, hDicionario_, {});
    dicionario(hMlDic_, hDicionario_, mlinhas_);
    if (r2000_) {
        dicionario(hLayouts_, hDicionario_, {});
        dicionario(hPlot_, hDicionario_, {});
        dicionario(hPlotEstilos_, hDicionario_, {});
    }
    const char* nomeModelo = r2000_ ? "*Model_Space" : "*MODEL_SPACE";
    const char* nomePapel = r2000_ ? "*Paper_Space" : "*PAPER_SPACE";
    std::vector<std::uint32_t> doModelo;
    for (const Peca& p : pecas) doModelo.push_back(p.handle);
    registroBloco(hModelo_, nomeModelo, false, inicioModelo, doModelo, fimModelo);
    registroBloco(hPapel_, nomePapel, false, inicioPapel, {}, fimPapel);
    marcaBloco(BLOCK, inicioModelo, hModelo_, nomeModelo);
    marcaBloco(ENDBLK, fimModelo, hModelo_, {});
    marcaBloco(BLOCK, inicioPapel, hPapel_, nomePapel);
    marcaBloco(ENDBLK, fimPapel, hPapel_, {});

    int numeroCota = 0;
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        const Peca& p = pecas[i];
        Comum c = comum(*p.e, p.handle);
        c.anterior = i > 0 ? pecas[i - 1].handle : Nulo;
        c.proximo = i + 1 < pecas.size() ? pecas[i + 1].handle : Nulo;
        switch (p.e->tipo()) {
        case TipoEntidade::Linha: {
            const auto& e = static_cast<const Linha&>(*p.e);
            linha(c, e.a, e.b, e.za, e.zb);
            break;
        }
        case TipoEntidade::Retangulo:
            lwpolilinha(c, static_cast<const Retangulo&>(*p.e).vertices(), {}, true, 0);
            break;
        case TipoEntidade::Circulo: circulo(c, static_cast<const Circulo&>(*p.e)); break;
        case TipoEntidade::Arco: arco(c, static_cast<const Arco&>(*p.e)); break;
        case TipoEntidade::Polilinha: {
            // Written as drawn: a rounded corner becomes a bulged vertex pair.
            const auto& e = static_cast<const Polilinha&>(*p.e);
            const Trajeto t = e.trajeto();
            std::vector<Ponto> v;
            std::vector<double> b;
            VerticesComBojo(t, v, b);
            if (v.empty()) v = e.vertices;  // a lone point: keep it
            lwpolilinha(c, v, b, e.fechada && v.size() > 1, e.largura);
            break;
        }
        case TipoEntidade::Texto: {
            const auto& e = static_cast<const Texto&>(*p.e);
            textoEntidade(c, e.dispor(), e.alinhamento, e.estilo);
            break;
        }
        case TipoEntidade::Hachura: hachura(c, static_cast<const Hachura&>(*p.e)); break;
        case TipoEntidade::Cota: {
            const auto& e = static_cast<const Cota&>(*p.e);
            const Desenho& f = figuras.at(p.handle);
            const std::string nome = "*D" + std::to_string(++numeroCota);
            cota(c, e, p.registro);
            const std::vector<std::uint32_t>& hs = p.pecasBloco;
            registroBloco(p.registro, nome, true, p.inicio, hs, p.fim);
            marcaBloco(BLOCK, p.inicio, p.registro, nome);
            marcaBloco(ENDBLK, p.fim, p.registro, {});
            std::size_t k = 0;
            auto proxima = [&](int cor) {
                Comum cb = comumBloco(hs[k], cor);
                cb.dono = p.registro;
                cb.anterior = k > 0 ? hs[k - 1] : Nulo;
                cb.proximo = k + 1 < hs.size() ? hs[k + 1] : Nulo;
                ++k;
                return cb;
            };
            for (const auto& [a, b] : f.g.linhasCota) linha(proxima(f.estilo->corLinha), a, b);
            for (const auto& [a, b] : f.g.linhasExtensao) linha(proxima(f.estilo->corExtensao), a, b);
            for (const auto& [a, b] : f.g.tracosSetas) linha(proxima(f.estilo->corLinha), a, b);
            for (const auto& pol : f.g.setasCheias)
                for (std::size_t j = 1; j + 1 < pol.size(); ++j)
                    solido(proxima(f.estilo->corLinha), pol[0], pol[j], pol[j + 1], pol[j + 1]);
            if (!f.g.texto.empty()) textoEntidade(proxima(f.estilo->corTexto), f.g.disposicao, 4, f.estilo->estiloTexto);
            break;
        }
        }
    }

    if (r2007_) return Montar2007(Variaveis2007(ExtensaoLeitores(doc_)), Classes());

    // Header variables.
    Bits cab;
    cabecalho(cab, ExtensaoLeitores(doc_));

    const std::string variaveis = SecaoComSentinelas(cab, SentinelaCabecalho, SentinelaCabecalhoFim);
    const std::string classes = Classes();
    return r2004_ ? Montar2004(variaveis, classes) : Montar2000(variaveis, classes);
}

// One class, the dictionary variable every drawing of these releases declares; readers do not
// take an empty class list. 2007 keeps its texts in the section's string stream.
std::string Escritor::Classes() {
    Bits cl, t;
    if (r2007_) cl.textos = &t;
    if (r2004_) {
        cl.BS(500);  // highest class number
        cl.RC(0);
        cl.RC(0);
        cl.B(true);
    }
    cl.BS(500);
    cl.BS(0);
    cl.TV("ObjectDBX Classes");
    cl.TV("AcDbDictionaryVar");
    cl.TV("DICTIONARYVAR");
    cl.B(false);
    cl.BS(0x1F3);
    if (r2004_)
        for (int i = 0; i < 5; ++i) cl.BL(0);  // instances, release and maintenance release of the class
    if (!r2007_) return SecaoComSentinelas(cl, SentinelaClasses, SentinelaClassesFim);
    cl.textos = nullptr;
    return SecaoComTextos(cl, t, nullptr, SentinelaClasses, SentinelaClassesFim);
}

std::string Escritor::SecaoObjetos(std::vector<std::pair<std::uint32_t, std::size_t>>& mapa) const {
    std::string objetos;
    Rl(objetos, 0x0DCA);
    for (const auto& [handle, bytes] : objetos_) {
        mapa.push_back({handle, objetos.size()});
        objetos += bytes;
    }
    return objetos;
}

std::string CabecalhoSimples(const char* assinatura, std::uint8_t versaoEscritor) {
    std::string h = assinatura;
    h.append(5, '\0');
    h.push_back(0);     // maintenance release
    h.push_back(3);
    Rl(h, 0);           // no preview
    h.push_back(static_cast<char>(versaoEscritor));  // writer's release
    h.push_back(0);
    Rs(h, 30);          // code page ANSI_1252
    h.append(3, '\0');
    Rl(h, 0);           // no security
    Rl(h, 0);
    Rl(h, 0);           // no summary information
    Rl(h, 0);           // no VBA project
    Rl(h, 0x80);
    h.resize(0x80, '\0');
    return h;
}

std::string InformacaoProduto() {
    return std::string("<ProductInformation name =\"") + AplicacaoDxf +
           "\" build_version=\"0.0\" registry_version=\"1.0\" install_id_string=\"" + AplicacaoDxf +
           "\" registry_localeID=\"1046\"/>";
}

// The object map: (handle, offset) pairs as deltas, in sections of at most 2032 bytes, each
// with its size (high byte first) and CRC; an empty section closes it.
std::string MapaObjetos(const std::vector<std::pair<std::uint32_t, std::size_t>>& mapa) {
    std::string mapaBytes;
    std::size_t i = 0;
    while (true) {
        std::string secao;
        std::int64_t ultimoHandle = 0, ultimaPos = 0;
        while (i < mapa.size() && secao.size() < 2000) {
            Mc(secao, static_cast<std::int64_t>(mapa[i].first) - ultimoHandle);
            Mc(secao, static_cast<std::int64_t>(mapa[i].second) - ultimaPos);
            ultimoHandle = mapa[i].first;
            ultimaPos = static_cast<std::int64_t>(mapa[i].second);
            ++i;
        }
        const std::size_t tam = secao.size() + 2;
        std::string s;
        s.push_back(static_cast<char>((tam >> 8) & 0xFF));
        s.push_back(static_cast<char>(tam & 0xFF));
        s += secao;
        const std::uint16_t crc = Crc(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), 0xC0C1);
        s.push_back(static_cast<char>(crc >> 8));
        s.push_back(static_cast<char>(crc & 0xFF));
        mapaBytes += s;
        if (secao.empty()) break;
    }
    return mapaBytes;
}

// R14 and 2000: header with three section locators, header variables, classes, the objects
// one after another and the object map with their file offsets.
std::string Escritor::Montar2000(const std::string& variaveis, const std::string& classes) {
    const std::uint32_t numSecoes = 3;
    const std::size_t tamCabecalhoArquivo = 0x19 + 9 * numSecoes + 2 + 16;
    const std::size_t inicioVariaveis = tamCabecalhoArquivo;
    const std::size_t inicioClasses = inicioVariaveis + variaveis.size();
    std::size_t posicao = inicioClasses + classes.size();
    std::string corpoObjetos;
    std::vector<std::pair<std::uint32_t, std::size_t>> mapa;
    for (const auto& [handle, bytes] : objetos_) {
        mapa.push_back({handle, posicao});
        corpoObjetos += bytes;
        posicao += bytes.size();
    }
    const std::size_t inicioMapa = posicao;
    const std::string mapaBytes = MapaObjetos(mapa);

    std::string arq;
    arq.reserve(inicioMapa + mapaBytes.size());
    arq += r2000_ ? "AC1015" : "AC1014";
    for (int i = 0; i < 5; ++i) arq.push_back(0);
    arq.push_back(static_cast<char>(r2000_ ? 0 : 0));  // maintenance version
    arq.push_back(1);
    Rl(arq, 0);      // no preview image
    arq.push_back(static_cast<char>(r2000_ ? 0x1F : 0x1B));
    arq.push_back(static_cast<char>(r2000_ ? 0x15 : 0x13));
    Rs(arq, 30);     // code page ANSI_1252
    Rl(arq, numSecoes);
    auto registro = [&](int numero, std::size_t inicio, std::size_t tamanho) {
        arq.push_back(static_cast<char>(numero));
        Rl(arq, static_cast<std::uint32_t>(inicio));
        Rl(arq, static_cast<std::uint32_t>(tamanho));
    };
    registro(0, inicioVariaveis, variaveis.size());
    registro(1, inicioClasses, classes.size());
    registro(2, inicioMapa, mapaBytes.size());
    const std::uint16_t crcArq =
        Crc(reinterpret_cast<const std::uint8_t*>(arq.data()), arq.size(), 0) ^ 0xA598;  // 3 records
    Rs(arq, crcArq);
    arq += Bytes(SentinelaArquivo, 16);
    arq += variaveis;
    arq += classes;
    arq += corpoObjetos;
    arq += mapaBytes;
    return arq;
}

}  // namespace cad::dwg

namespace cad {

using dwg::Escritor;

// Every release written is read back whole by both outside readers, and 2007's container carries
// every check value files of CAD programs carry.
bool DwgDisponivel(VersaoDwg v) {
    return v == VersaoDwg::R14 || v == VersaoDwg::R2000 || v == VersaoDwg::R2004 || v == VersaoDwg::R2007;
}

const char* AssinaturaDwg(VersaoDwg v) {
    switch (v) {
    case VersaoDwg::R14: return "AC1014";
    case VersaoDwg::R2000: return "AC1015";
    case VersaoDwg::R2004: return "AC1018";
    case VersaoDwg::R2007: return "AC1021";
    }
    return "";
}

std::optional<VersaoDwg> VersaoDwgDoMotor(int n) {
    switch (n) {
    case 6: return VersaoDwg::R14;
    case 7: return VersaoDwg::R2000;
    case 8: return VersaoDwg::R2004;
    case 9: return VersaoDwg::R2007;
    default: return std::nullopt;
    }
}

std::optional<std::string> EscreverDwg(const Documento& doc, VersaoDwg versao) {
    Escritor w(doc, versao);
    std::string s = w.escrever();
    if (s.empty()) return std::nullopt;
    return s;
}

}  // namespace cad
