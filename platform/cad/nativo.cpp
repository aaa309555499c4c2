#include "platform/cad/nativo.h"

#include "platform/cad/arquivo.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/cad/motor.h"

namespace cad {

using Json = nlohmann::ordered_json;

namespace {

Json P(Ponto p) { return Json::array({p.x, p.y}); }
Ponto LerP(const Json& j) { return {j.at(0).get<double>(), j.at(1).get<double>()}; }

class Escritor final : public Visitante {
public:
    Json atual;
    void comum(const Entidade& e) {
        atual = Json::object();
        atual["tipo"] = NomeTipo(e.tipo());
        atual["camada"] = e.camada;
        atual["cor"] = e.cor;
        atual["tipoLinha"] = e.tipoLinha;
        atual["escalaTipoLinha"] = e.escalaTipoLinha;
        atual["dados"] = e.dadosUsuario;
    }
    void visitar(const Linha& e) override {
        comum(e);
        atual["a"] = Json::array({e.a.x, e.a.y, e.za});
        atual["b"] = Json::array({e.b.x, e.b.y, e.zb});
    }
    void visitar(const Retangulo& e) override {
        comum(e);
        atual["centro"] = P(e.centro);
        atual["largura"] = e.largura;
        atual["altura"] = e.altura;
        atual["angulo"] = e.angulo;
    }
    void visitar(const Circulo& e) override {
        comum(e);
        atual["centro"] = P(e.centro);
        atual["raio"] = e.raio;
    }
    void visitar(const Arco& e) override {
        comum(e);
        atual["centro"] = P(e.centro);
        atual["raio"] = e.raio;
        atual["inicio"] = e.inicio;
        atual["fim"] = e.fim;
    }
    void visitar(const Polilinha& e) override {
        comum(e);
        atual["tipoPolilinha"] = e.tipoPolilinha;
        atual["fechada"] = e.fechada;
        atual["largura"] = e.largura;
        atual["raio"] = e.raio;
        Json v = Json::array();
        for (std::size_t i = 0; i < e.vertices.size(); ++i)
            v.push_back(Json::array({e.vertices[i].x, e.vertices[i].y, i < e.z.size() ? e.z[i] : 0.0}));
        atual["vertices"] = v;
    }
    void visitar(const Texto& e) override {
        comum(e);
        atual["texto"] = e.texto;
        atual["insercao"] = P(e.insercao);
        atual["alinhamento"] = e.alinhamento;
        atual["altura"] = e.altura;
        atual["fatorLargura"] = e.fatorLargura;
        atual["angulo"] = e.angulo;
        atual["obliquo"] = e.obliquo;
        atual["estilo"] = e.estilo;
    }
    void visitar(const Cota& e) override {
        comum(e);
        atual["tipoCota"] = e.tipoCota;
        atual["pontos"] = Json::array({P(e.pontos[0]), P(e.pontos[1]), P(e.pontos[2])});
        atual["estilo"] = e.estilo;
        atual["textoProprio"] = e.textoProprio;
        atual["texto"] = e.texto;
    }
    void visitar(const Hachura& e) override {
        comum(e);
        Json pad = Json::object();
        pad["nome"] = e.padrao.nome;
        pad["descricao"] = e.padrao.descricao;
        pad["solido"] = e.padrao.solido;
        Json linhas = Json::array();
        for (const LinhaPadrao& l : e.padrao.linhas)
            linhas.push_back(Json{{"angulo", l.angulo}, {"x0", l.x0}, {"y0", l.y0}, {"dx", l.dx}, {"dy", l.dy}, {"tracos", l.tracos}});
        pad["linhas"] = linhas;
        atual["padrao"] = pad;
        atual["escala"] = e.escala;
        atual["angulo"] = e.angulo;
        Json caminhos = Json::array();
        for (const CaminhoHachura& c : e.caminhos) {
            if (c.circulo) {
                caminhos.push_back(Json{{"circulo", true}, {"centro", P(c.centro)}, {"raio", c.raio}});
            } else {
                Json v = Json::array();
                for (Ponto p : c.vertices) v.push_back(P(p));
                caminhos.push_back(Json{{"circulo", false}, {"vertices", v}, {"bojos", c.bojos}});
            }
        }
        atual["caminhos"] = caminhos;
    }
};

void Comum(const Json& j, Entidade& e) {
    e.camada = j.at("camada").get<std::string>();
    e.cor = j.at("cor").get<int>();
    e.tipoLinha = j.at("tipoLinha").get<std::string>();
    e.escalaTipoLinha = j.at("escalaTipoLinha").get<double>();
    e.dadosUsuario = j.at("dados").get<std::int32_t>();
}

std::unique_ptr<Entidade> LerEntidade(const Json& j) {
    const std::string tipo = j.at("tipo").get<std::string>();
    std::unique_ptr<Entidade> r;
    if (tipo == "linha") {
        auto e = std::make_unique<Linha>();
        const Json& a = j.at("a");
        const Json& b = j.at("b");
        e->a = {a.at(0).get<double>(), a.at(1).get<double>()};
        e->za = a.at(2).get<double>();
        e->b = {b.at(0).get<double>(), b.at(1).get<double>()};
        e->zb = b.at(2).get<double>();
        r = std::move(e);
    } else if (tipo == "retangulo") {
        auto e = std::make_unique<Retangulo>();
        e->centro = LerP(j.at("centro"));
        e->largura = j.at("largura").get<double>();
        e->altura = j.at("altura").get<double>();
        e->angulo = j.at("angulo").get<double>();
        r = std::move(e);
    } else if (tipo == "circulo") {
        auto e = std::make_unique<Circulo>();
        e->centro = LerP(j.at("centro"));
        e->raio = j.at("raio").get<double>();
        r = std::move(e);
    } else if (tipo == "arco") {
        auto e = std::make_unique<Arco>();
        e->centro = LerP(j.at("centro"));
        e->raio = j.at("raio").get<double>();
        e->inicio = j.at("inicio").get<double>();
        e->fim = j.at("fim").get<double>();
        r = std::move(e);
    } else if (tipo == "polilinha") {
        auto e = std::make_unique<Polilinha>();
        e->tipoPolilinha = j.at("tipoPolilinha").get<int>();
        e->fechada = j.at("fechada").get<bool>();
        e->largura = j.at("largura").get<double>();
        e->raio = j.at("raio").get<double>();
        for (const Json& v : j.at("vertices")) {
            e->vertices.push_back({v.at(0).get<double>(), v.at(1).get<double>()});
            e->z.push_back(v.at(2).get<double>());
        }
        r = std::move(e);
    } else if (tipo == "texto") {
        auto e = std::make_unique<Texto>();
        e->texto = j.at("texto").get<std::string>();
        e->insercao = LerP(j.at("insercao"));
        e->alinhamento = j.at("alinhamento").get<int>();
        e->altura = j.at("altura").get<double>();
        e->fatorLargura = j.at("fatorLargura").get<double>();
        e->angulo = j.at("angulo").get<double>();
        e->obliquo = j.at("obliquo").get<double>();
        e->estilo = j.at("estilo").get<std::string>();
        r = std::move(e);
    } else if (tipo == "cota") {
        auto e = std::make_unique<Cota>();
        e->tipoCota = j.at("tipoCota").get<int>();
        for (int i = 0; i < 3; ++i) e->pontos[i] = LerP(j.at("pontos").at(i));
        e->estilo = j.at("estilo").get<std::string>();
        e->textoProprio = j.at("textoProprio").get<bool>();
        e->texto = j.at("texto").get<std::string>();
        r = std::move(e);
    } else if (tipo == "hachura") {
        auto e = std::make_unique<Hachura>();
        const Json& pad = j.at("padrao");
        e->padrao.nome = pad.at("nome").get<std::string>();
        e->padrao.descricao = pad.at("descricao").get<std::string>();
        e->padrao.solido = pad.at("solido").get<bool>();
        for (const Json& l : pad.at("linhas"))
            e->padrao.linhas.push_back(LinhaPadrao{l.at("angulo").get<double>(), l.at("x0").get<double>(),
                                                   l.at("y0").get<double>(), l.at("dx").get<double>(),
                                                   l.at("dy").get<double>(), l.at("tracos").get<std::vector<double>>()});
        e->escala = j.at("escala").get<double>();
        e->angulo = j.at("angulo").get<double>();
        for (const Json& c : j.at("caminhos")) {
            CaminhoHachura cam;
            cam.circulo = c.at("circulo").get<bool>();
            if (cam.circulo) {
                cam.centro = LerP(c.at("centro"));
                cam.raio = c.at("raio").get<double>();
            } else {
                for (const Json& v : c.at("vertices")) cam.vertices.push_back(LerP(v));
                cam.bojos = c.at("bojos").get<std::vector<double>>();
            }
            e->caminhos.push_back(std::move(cam));
        }
        r = std::move(e);
    } else {
        throw std::runtime_error("tipo de entidade desconhecido: " + tipo);
    }
    Comum(j, *r);
    return r;
}

}  // namespace

std::string EscreverNativo(const Documento& doc) {
    Json j = Json::object();
    j["formato"] = FormatoNativo;
    j["versao"] = VersaoNativo;
    j["nome"] = doc.nome;
    Json tl = Json::array();
    for (const TipoLinha& t : doc.tiposLinha)
        tl.push_back(Json{{"nome", t.nome}, {"descricao", t.descricao}, {"padrao", t.padrao}, {"escala", t.escala}});
    j["tiposLinha"] = tl;
    Json ca = Json::array();
    for (const Camada& c : doc.camadas)
        ca.push_back(Json{{"nome", c.nome}, {"cor", c.cor}, {"tipoLinha", c.tipoLinha}, {"espessura", c.espessura}, {"bloqueada", c.bloqueada}});
    j["camadas"] = ca;
    Json et = Json::array();
    for (const EstiloTexto& e : doc.estilosTexto) et.push_back(Json{{"nome", e.nome}, {"fonte", e.fonte}});
    j["estilosTexto"] = et;
    Json ec = Json::array();
    for (const EstiloCota& e : doc.estilosCota) {
        Json setas = Json::array();
        for (const auto& [slot, tipo] : e.setas) setas.push_back(Json::array({slot, tipo}));
        ec.push_back(Json{{"nome", e.nome},
                          {"casasDecimais", e.casasDecimais},
                          {"suprimeZerosFinais", e.suprimeZerosFinais},
                          {"suprimeZerosIniciais", e.suprimeZerosIniciais},
                          {"setas", setas},
                          {"tamanhoSeta", e.tamanhoSeta},
                          {"corLinha", e.corLinha},
                          {"corExtensao", e.corExtensao},
                          {"corTexto", e.corTexto},
                          {"extensaoAlem", e.extensaoAlem},
                          {"afastamentoExtensao", e.afastamentoExtensao},
                          {"alturaTexto", e.alturaTexto},
                          {"posicaoTexto", e.posicaoTexto},
                          {"estiloTexto", e.estiloTexto},
                          {"separadorDecimal", std::string(1, e.separadorDecimal)}});
    }
    j["estilosCota"] = ec;
    Json em = Json::array();
    for (const EstiloMultilinha& e : doc.estilosMultilinha) {
        Json els = Json::array();
        for (const ElementoMultilinha& el : e.elementos) els.push_back(Json{{"cor", el.cor}, {"deslocamento", el.deslocamento}});
        em.push_back(Json{{"nome", e.nome}, {"elementos", els}});
    }
    j["estilosMultilinha"] = em;
    j["atual"] = Json{{"camada", doc.camadaAtual},
                      {"tipoLinha", doc.tipoLinhaAtual},
                      {"estiloTexto", doc.estiloTextoAtual},
                      {"estiloCota", doc.estiloCotaAtual},
                      {"estiloMultilinha", doc.estiloMultilinhaAtual},
                      {"alturaTexto", doc.alturaTextoPadrao}};
    Json ents = Json::array();
    Escritor w;
    for (const auto& e : doc.entidades()) {
        e->aceitar(w);
        ents.push_back(std::move(w.atual));
    }
    j["entidades"] = ents;
    return j.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

bool SalvarNativo(const Documento& doc, const std::string& arquivo, std::string* erro, int* sistema) {
    return GravarArquivo(arquivo, EscreverNativo(doc), erro, sistema);
}

bool LerNativo(const std::string& conteudo, Documento& doc, std::string* erro) {
    Documento novo(doc.handle);
    std::vector<std::unique_ptr<Entidade>> ents;
    try {
        const Json j = Json::parse(conteudo);
        if (j.at("formato").get<std::string>() != FormatoNativo) throw std::runtime_error("não é um desenho deste programa");
        if (j.at("versao").get<int>() > VersaoNativo) throw std::runtime_error("versão de arquivo mais nova que o programa");
        novo.nome = j.at("nome").get<std::string>();
        for (const Json& t : j.at("tiposLinha"))
            novo.tiposLinha.push_back(TipoLinha{0, t.at("nome").get<std::string>(), t.at("descricao").get<std::string>(),
                                                t.at("padrao").get<std::vector<double>>(), t.at("escala").get<double>()});
        for (const Json& c : j.at("camadas"))
            novo.camadas.push_back(Camada{0, c.at("nome").get<std::string>(), c.at("cor").get<int>(),
                                          c.at("tipoLinha").get<std::string>(), c.at("espessura").get<int>(),
                                          c.at("bloqueada").get<bool>()});
        for (const Json& e : j.at("estilosTexto"))
            novo.estilosTexto.push_back(EstiloTexto{0, e.at("nome").get<std::string>(), e.at("fonte").get<std::string>()});
        for (const Json& e : j.at("estilosCota")) {
            EstiloCota s;
            s.nome = e.at("nome").get<std::string>();
            s.casasDecimais = e.at("casasDecimais").get<int>();
            s.suprimeZerosFinais = e.at("suprimeZerosFinais").get<bool>();
            s.suprimeZerosIniciais = e.at("suprimeZerosIniciais").get<bool>();
            s.setas.clear();
            for (const Json& p : e.at("setas")) s.setas[p.at(0).get<int>()] = p.at(1).get<int>();
            s.tamanhoSeta = e.at("tamanhoSeta").get<double>();
            s.corLinha = e.at("corLinha").get<int>();
            s.corExtensao = e.at("corExtensao").get<int>();
            s.corTexto = e.at("corTexto").get<int>();
            s.extensaoAlem = e.at("extensaoAlem").get<double>();
            s.afastamentoExtensao = e.at("afastamentoExtensao").get<double>();
            s.alturaTexto = e.at("alturaTexto").get<double>();
            s.posicaoTexto = e.at("posicaoTexto").get<int>();
            s.estiloTexto = e.at("estiloTexto").get<std::string>();
            const std::string sep = e.at("separadorDecimal").get<std::string>();
            s.separadorDecimal = sep.empty() ? ',' : sep[0];
            novo.estilosCota.push_back(s);
        }
        for (const Json& e : j.at("estilosMultilinha")) {
            EstiloMultilinha s;
            s.nome = e.at("nome").get<std::string>();
            for (const Json& el : e.at("elementos"))
                s.elementos.push_back(ElementoMultilinha{el.at("cor").get<int>(), el.at("deslocamento").get<double>()});
            novo.estilosMultilinha.push_back(s);
        }
        const Json& a = j.at("atual");
        novo.camadaAtual = a.at("camada").get<std::string>();
        novo.tipoLinhaAtual = a.at("tipoLinha").get<std::string>();
        novo.estiloTextoAtual = a.at("estiloTexto").get<std::string>();
        novo.estiloCotaAtual = a.at("estiloCota").get<std::string>();
        novo.estiloMultilinhaAtual = a.at("estiloMultilinha").get<std::string>();
        novo.alturaTextoPadrao = a.at("alturaTexto").get<double>();
        for (const Json& e : j.at("entidades")) ents.push_back(LerEntidade(e));
    } catch (const std::exception& ex) {
        if (erro) *erro = ex.what();
        return false;
    }

    // Everything read: the drawing's old content goes, the new gets handles of its own.
    Motor& m = Motor::instancia();
    std::vector<Handle> removidos;
    doc.limpar(removidos);
    for (Handle h : removidos) m.esquecer(h);
    auto esquecerTabela = [&](auto& tabela) {
        for (auto& linha : tabela) m.esquecer(linha.handle);
        tabela.clear();
    };
    esquecerTabela(doc.camadas);
    esquecerTabela(doc.tiposLinha);
    esquecerTabela(doc.estilosTexto);
    esquecerTabela(doc.estilosCota);
    esquecerTabela(doc.estilosMultilinha);
    auto registrarTabela = [&](auto& origem, auto& destino, Categoria cat) {
        for (auto& linha : origem) {
            linha.handle = m.novoHandle();
            m.registrar(linha.handle, cat, &doc);
            destino.push_back(std::move(linha));
        }
    };
    registrarTabela(novo.tiposLinha, doc.tiposLinha, Categoria::TipoLinha);
    registrarTabela(novo.camadas, doc.camadas, Categoria::Camada);
    registrarTabela(novo.estilosTexto, doc.estilosTexto, Categoria::EstiloTexto);
    registrarTabela(novo.estilosCota, doc.estilosCota, Categoria::EstiloCota);
    registrarTabela(novo.estilosMultilinha, doc.estilosMultilinha, Categoria::EstiloMultilinha);
    doc.nome = novo.nome;
    doc.camadaAtual = novo.camadaAtual;
    doc.tipoLinhaAtual = novo.tipoLinhaAtual;
    doc.estiloTextoAtual = novo.estiloTextoAtual;
    doc.estiloCotaAtual = novo.estiloCotaAtual;
    doc.estiloMultilinhaAtual = novo.estiloMultilinhaAtual;
    doc.alturaTextoPadrao = novo.alturaTextoPadrao;
    for (auto& e : ents) {
        e->handle = m.novoHandle();
        m.registrar(e->handle, Categoria::Entidade, &doc);
        doc.adicionar(std::move(e));
    }
    return true;
}

bool AbrirNativo(const std::string& arquivo, Documento& doc, std::string* erro) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) {
        if (erro) *erro = "arquivo não encontrado";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return LerNativo(s.str(), doc, erro);
}

}  // namespace cad
