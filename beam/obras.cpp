#include "beam/obras.h"

#include "beam/registro_viga.h"
#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "foundation/banco/nomes.h"
#include "foundation/banco/qvalor.h"
#include "platform/db/error.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <cmath>

namespace trelvanto {

const std::array<const char*, 4> TabelasObra = {"Cliente", "Projeto", "Autor", "Campo"};

namespace {

const char* const kCamposCodigo[4] = {"CodigoCliente", "CodigoProjeto", "CodigoAutor", "CodigoCampo"};

long long Contar(db::Database& banco, const std::string& sql, const db::Params& p) {
    db::Recordset rs = banco.OpenRecordset(sql, db::dbOpenSnapshot, p);
    const long long n = (rs.Bof() && rs.Eof()) || rs.Fields(0).IsNull() ? 0 : rs.Fields(0).AsLong();
    rs.Close();
    return n;
}

// After the work row changed or went: the lookup row `codigo` that no work and no section
// design uses any more is deleted, and the beam editor's header list drops the name once the
// transaction commits. Running after the work row is written keeps a row the work still names
// (a rename by case or accents only) whatever the counts said before.
void ExcluirSeSemUso(Banco& b, std::int64_t codigo, int i) {
    const std::string campo = kCamposCodigo[i];
    const long long usos = Contar(b.BancoDados, "SELECT COUNT(*) FROM [Obra] WHERE [" + campo + "] = ?", {codigo}) +
                           Contar(b.BancoDados, "SELECT COUNT(*) FROM [Direto] WHERE [" + campo + "] = ?", {codigo});
    if (usos != 0) return;
    const long long apagadas = b.BancoDados.Execute(
        std::string("DELETE FROM [") + TabelasObra[static_cast<std::size_t>(i)] + "] WHERE [" + campo + "] = ?",
        {codigo});
    if (apagadas < 1) return;
    // The shared lookup recordset still lists the row it had read: read it again.
    db::Recordset& rs = RecordsetDoTipo(b, static_cast<TipoNome>(i));
    rs.Requery();
    if (b.RemoverDaListaTramo) {
        auto remover = b.RemoverDaListaTramo;
        b.BancoDados.OnCommit([remover, i] { remover(i); });
    }
}

QString L(const char* chave) { return QString::fromLatin1(chave); }

// The beam a list entry would store, as the design reads it (the section confirmed, its self
// weight from the section as the editor's "Validar" gives it): a new entry is the template with
// the typed span, its point loads past that span left out as NovaViga leaves them; a changed
// entry is its stored row with the new span. Nothing when the entry gives the design nothing
// new to refuse: a changed entry that keeps its stored span (a rename or another quantity is
// no input of the design), a row that is gone, or one whose design fields cannot be read (a
// damaged row is never designed).
std::optional<Viga> VigaDaEntrada(db::Database& banco, const EntradaViga& e, double cm) {
    if (e.Nova) return RegistroDoPadrao(LerPadraoViga(banco), e.Nome.trimmed().toStdString(), 1, cm).Viga;
    if (e.CodigoViga == 0) return std::nullopt;
    const RegistroViga padrao = LerPadraoViga(banco);
    db::Recordset rs =
        banco.OpenRecordset("SELECT * FROM [Viga] WHERE [CodigoViga] = ?", db::dbOpenSnapshot, {e.CodigoViga});
    std::optional<RegistroViga> r;
    if (!(rs.Bof() && rs.Eof())) {
        const LinhaVigaObra linha = LerLinhaVigaObra(rs);
        if (CamposIlegiveis(rs).empty() && !(linha.ComprimentoLido && MesmoComprimento(linha.Comprimento, cm)))
            r = LerLinhaViga(rs, padrao);
    }
    rs.Close();
    if (!r) return std::nullopt;
    r->Viga.Comprimento = cm;
    r->Viga.SecaoConfirmada = r->Secao;
    // A section its own checks refuse keeps the stored weight: the design then names the section.
    if (double peso = 0; PesoProprio(r->Viga.TipoSecao, r->Secao, peso)) r->Viga.CargaViga = peso;
    return r->Viga;
}

}  // namespace

std::optional<FalhaCabecalhoObra> ValidarCabecalhoObra(const std::array<QString, 4>& nomes) {
    for (int i = 0; i < 4; ++i) {
        const QString nome = nomes[static_cast<std::size_t>(i)].trimmed();
        // The works page's own words (its boxes: a site address, no piece); the page names the
        // empty box in %v.
        if (nome.isEmpty()) return FalhaCabecalhoObra{i, L("5404"), L("080"), {}, {}};
        // As the list's reader would take it: a pasted TAB makes the row damaged.
        if (TemCaractereDeControle(nome)) return FalhaCabecalhoObra{i, L("5209"), L("5210"), nome, {}};
        if (nome.size() > TamanhoMaximoNomeObra)
            return FalhaCabecalhoObra{i, L("400"), L("402"), nome, QString::number(nome.size())};
    }
    return std::nullopt;
}

RegistroObra LerRegistroObra(const db::Recordset& lista) {
    RegistroObra r;
    r.CodigoObra = lista["Obra.CodigoObra"].AsInt();
    const char* colunas[4] = {"Cliente.Nome", "Projeto.Nome", "Autor.Nome", "Campo.Nome"};
    for (int i = 0; i < 4; ++i) r.Nomes[static_cast<std::size_t>(i)] = ComoQString(lista[colunas[i]]);
    r.Data = ComoQDate(lista["DataCalculo"]);
    return r;
}

ResultadoObra GravarObra(Banco& b, const GravacaoObra& g) {
    ResultadoObra res;
    db::Database& banco = b.BancoDados;
    db::Transaction t(banco);
    std::array<std::int64_t, 4> antigos{};
    if (!g.Insercao) {
        // The codes the work holds in the file now, not those of the list's snapshot.
        db::Recordset rs = banco.OpenRecordset("SELECT * FROM [Obra] WHERE [CodigoObra] = ?", db::dbOpenSnapshot,
                                               {g.CodigoObra});
        if (rs.Bof() && rs.Eof())
            throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4470).toStdString());
        for (int i = 0; i < 4; ++i) antigos[static_cast<std::size_t>(i)] = rs[kCamposCodigo[i]].AsLong();
        rs.Close();
    }
    std::array<std::int64_t, 4> codigos{};
    std::array<bool, 4> trocou{};
    for (std::size_t i = 0; i < 4; ++i) {
        const QString nome = g.Nomes[i].trimmed();
        res.Nomes[i] = nome;
        const QString tabela = QString::fromLatin1(TabelasObra[i]);
        if (!g.Insercao && nome == g.NomesAnteriores[i].trimmed()) {
            codigos[i] = antigos[i];
            continue;
        }
        const CodigoDoNome c = ObterCodigoDoNome(b, tabela, nome);
        codigos[i] = c.codigo;
        res.NomeNovo[i] = c.novo;
        if (g.Insercao) continue;
        if (c.codigo != antigos[i]) {
            trocou[i] = true;
        } else if (!c.novo) {
            // The same row under another case or accents: the work keeps it, with the spelling
            // the user typed.
            db::Recordset& rs = RecordsetDoTipo(b, static_cast<TipoNome>(i));
            const QString antiga = ComoQString(rs["Nome"]);
            if (antiga != nome) {
                rs.Edit();
                rs["Nome"] = nome;
                rs.Update();
                res.GrafiaAnterior[i] = antiga;
            }
        }
    }
    db::Params p;
    for (std::size_t i = 0; i < 4; ++i) p.emplace_back(codigos[i]);
    p.push_back(ValorData(g.Data));
    if (g.Insercao) {
        banco.Execute(
            "INSERT INTO [Obra] ([CodigoCliente], [CodigoProjeto], [CodigoAutor], [CodigoCampo], [DataCalculo]) "
            "VALUES (?, ?, ?, ?, ?)",
            p);
        res.CodigoObra = static_cast<std::int32_t>(Contar(banco, "SELECT MAX([CodigoObra]) FROM [Obra]", {}));
    } else {
        p.emplace_back(g.CodigoObra);
        if (banco.Execute("UPDATE [Obra] SET [CodigoCliente] = ?, [CodigoProjeto] = ?, [CodigoAutor] = ?, "
                          "[CodigoCampo] = ?, [DataCalculo] = ? WHERE [CodigoObra] = ?",
                          p) != 1)
            throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4470).toStdString());
        res.CodigoObra = g.CodigoObra;
        for (int i = 0; i < 4; ++i)
            if (trocou[static_cast<std::size_t>(i)]) ExcluirSeSemUso(b, antigos[static_cast<std::size_t>(i)], i);
    }
    GravarObraPadrao(banco, res.CodigoObra);
    t.Commit();
    return res;
}

bool ExcluirObra(Banco& b, std::int32_t codigoObra) {
    db::Database& banco = b.BancoDados;
    db::Transaction t(banco);
    std::array<std::int64_t, 4> codigos{};
    {
        db::Recordset rs =
            banco.OpenRecordset("SELECT * FROM [Obra] WHERE [CodigoObra] = ?", db::dbOpenSnapshot, {codigoObra});
        if (rs.Bof() && rs.Eof()) return false;
        for (int i = 0; i < 4; ++i) codigos[static_cast<std::size_t>(i)] = rs[kCamposCodigo[i]].AsLong();
        rs.Close();
    }
    banco.Execute("DELETE FROM [Viga] WHERE [CodigoObra] = ?", {codigoObra});
    if (banco.Execute("DELETE FROM [Obra] WHERE [CodigoObra] = ?", {codigoObra}) != 1)
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4470).toStdString());
    for (int i = 0; i < 4; ++i) ExcluirSeSemUso(b, codigos[static_cast<std::size_t>(i)], i);
    t.Commit();
    return true;
}

std::int32_t LerObraPadrao(db::Database& banco) {
    return static_cast<std::int32_t>(Contar(banco, "SELECT [CodigoObra] FROM [PadraoViga]", {}));
}

std::int32_t LerLinhaPadrao(db::Database& banco) {
    return static_cast<std::int32_t>(Contar(banco, "SELECT [Linha] FROM [PadraoViga]", {}));
}

void GravarObraPadrao(db::Database& banco, std::int32_t codigoObra) {
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [PadraoViga] SET [CodigoObra] = ?", {codigoObra}) < 1)
        throw db::Error(db::err::NoCurrentRecord, "falta a linha de PadraoViga");
    t.Commit();
}

std::vector<LinhaVigaObra> VigasDaObra(db::Database& banco, std::int32_t codigoObra) {
    std::vector<LinhaVigaObra> v;
    db::Recordset rs = banco.OpenRecordset(
        "SELECT [CodigoViga], [NomeViga], [Quantidade], [Comprimento] FROM [Viga] WHERE [CodigoObra] = ? "
        "ORDER BY [NomeViga]",
        db::dbOpenSnapshot, {codigoObra});
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(LerLinhaVigaObra(rs));
    rs.Close();
    MarcarCamposIlegiveis(banco, codigoObra, v);
    return v;
}

void MarcarCamposIlegiveis(db::Database& banco, std::int32_t codigoObra, std::vector<LinhaVigaObra>& linhas) {
    if (linhas.empty()) return;
    db::Recordset rs =
        banco.OpenRecordset("SELECT * FROM [Viga] WHERE [CodigoObra] = ?", db::dbOpenSnapshot, {codigoObra});
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<std::string> campos = CamposIlegiveis(rs);
        if (campos.empty()) continue;
        std::int32_t codigo = 0;
        try {
            codigo = rs["CodigoViga"].AsInt();
        } catch (const std::exception&) {
            continue;
        }
        for (LinhaVigaObra& l : linhas)
            if (l.CodigoViga == codigo)
                for (const std::string& c : campos) l.CamposIlegiveis << QString::fromStdString(c);
    }
    rs.Close();
}

LinhaVigaObra LerLinhaVigaObra(const db::Recordset& rs) {
    LinhaVigaObra l;
    l.CodigoViga = rs["CodigoViga"].AsInt();  // the key: always a whole number
    auto ler = [&](const char* campo, auto&& aceitar) {
        try {
            const db::Value v = rs[campo].GetValue();
            return !v.IsNull() && aceitar(v);
        } catch (const std::exception&) {
            return false;  // not a value of the field's kind (text in a number, a blob)
        }
    };
    l.NomeLido = ler("NomeViga", [&](const db::Value& v) {
        // A name is text the editor could have typed: UTF-8 without control characters (a
        // blob's bytes are not), not blank, and no longer than the name box takes.
        const std::string bytes = v.AsText();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        l.Nome = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (utf8.hasError()) return false;
        if (TemCaractereDeControle(l.Nome)) return false;
        return !l.Nome.trimmed().isEmpty() && l.Nome.size() <= TamanhoMaximoNomeObra;
    });
    l.QuantidadeLida = ler("Quantidade", [&](const db::Value& v) {
        const double q = v.AsDouble();
        if (!(std::isfinite(q) && q == std::floor(q) && q >= 1 && q <= QuantidadeMaximaViga)) return false;
        l.Quantidade = static_cast<std::int16_t>(q);
        return true;
    });
    l.ComprimentoLido = ler("Comprimento", [&](const db::Value& v) {
        const double cm = v.AsDouble();
        if (!std::isfinite(cm) || CentesimosCm(cm) < CentesimosCm(ComprimentoMinimoViga) ||
            CentesimosCm(cm) > CentesimosCm(ComprimentoMaximoViga))
            return false;
        l.Comprimento = cm;
        return true;
    });
    if (!l.NomeLido) l.Nome.clear();
    return l;
}

std::int32_t AcharViga(db::Database& banco, std::int32_t codigoObra, const QString& nome) {
    db::Recordset rs = banco.OpenRecordset(
        "SELECT [CodigoViga] FROM [Viga] WHERE [NomeViga] = ? AND [CodigoObra] = ? ORDER BY [CodigoViga]",
        db::dbOpenSnapshot, {nome, codigoObra});
    const std::int32_t codigo = (rs.Bof() && rs.Eof()) ? 0 : rs.Fields(0).AsInt();
    rs.Close();
    return codigo;
}

bool OutraVigaDeMesmoNome(db::Database& banco, std::int32_t codigoObra, const QString& nome, std::int32_t codigoViga) {
    db::Recordset rs = banco.OpenRecordset(
        "SELECT [CodigoViga] FROM [Viga] WHERE [NomeViga] = ? AND [CodigoObra] = ? AND [CodigoViga] <> ?",
        db::dbOpenSnapshot, {nome, codigoObra, codigoViga});
    const bool achou = !(rs.Bof() && rs.Eof());
    rs.Close();
    return achou;
}

double NumeroDaCaixa(const QString& texto) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0) t[virgula] = u'.';
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = numero.match(t);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double v = m.captured(0).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

std::optional<FalhaViga> ValidarEntradaViga(db::Database& banco, const EntradaViga& e) {
    auto falha = [](const char* texto, const char* titulo, const char* foco) {
        FalhaViga f;
        f.Texto = QString::fromLatin1(texto);
        f.Titulo = QString::fromLatin1(titulo);
        f.Pagina = 0;
        f.Foco = QString::fromLatin1(foco);
        return f;
    };
    const QString nome = e.Nome.trimmed();
    // A name typed anew, a change of case included ("V1" to "v1"), must not be another beam's
    // of the work (names compare without case): any beam of that name but this row's own key.
    // A name left as it was is not asked about again.
    if (e.Nova || nome != e.NomeDaLinha.trimmed()) {
        if (!nome.isEmpty() && OutraVigaDeMesmoNome(banco, e.CodigoObra, nome, e.Nova ? 0 : e.CodigoViga))
            return falha("093", "094", "TextoV(0)");
    }
    if (nome.isEmpty()) return falha("092", "094", "TextoV(0)");
    if (TemCaractereDeControle(nome)) {
        FalhaViga f = falha("5209", "5210", "TextoV(0)");
        f.Valor = nome;
        return f;
    }
    if (nome.size() > TamanhoMaximoNomeObra) {
        FalhaViga f = falha("400", "402", "TextoV(0)");
        f.Valor = nome;
        f.Valor2 = QString::number(nome.size());
        return f;
    }
    const double qde = NumeroDaCaixa(e.Quantidade);
    if (qde == 0) return falha("090", "091", "TextoV(1)");
    if (qde < 1 || qde > QuantidadeMaximaViga) return falha("412", "091", "TextoV(1)");
    const double cm = NumeroDaCaixa(e.Comprimento);
    if (cm == 0) return falha("037", "038", "TextoV(2)");
    // Lengths compare as the user reads them, to 0.01 cm.
    const std::int64_t c = CentesimosCm(cm);
    if (c > CentesimosCm(ComprimentoMaximoViga) || c < CentesimosCm(ComprimentoMinimoViga)) {
        FalhaViga f = falha("036", "038", "TextoV(2)");
        f.Valor = e.Comprimento.trimmed();
        return f;
    }
    // A shorter span must still carry the beam's point loads: a beam stored with a load past
    // its end could not be designed.
    if (e.Cargas) {
        // The page's own loads: the focus goes to the distance of the load named.
        if (auto f = CargaForaDoVao(*e.Cargas, cm)) return f;
    } else if (!e.Nova && e.CodigoViga != 0) {
        RegistroViga r;
        if (LerViga(banco, e.CodigoViga, r)) {
            if (auto f = CargaForaDoVao(r.Viga.Cargas, cm)) {
                f->Pagina = 0;
                f->Foco = QStringLiteral("TextoV(2)");
                return f;
            }
        }
    }
    // Last, the design of the beam as it would be stored, over the table the results step
    // designs with: a span its struts, its flexure or its ratio cannot take is refused here in
    // the results' own words, never stored to be refused at "Resultados". The span is what the
    // list can change, so it takes the focus; a template value to blame is still named by its
    // own box.
    if (e.Ferragem) {
        if (const auto v = VigaDaEntrada(banco, e, cm)) {
            if (auto f = RecusaDoCalculo(*v, *e.Ferragem, e.TaxaElevadaAceita)) {
                if (f->CaixaNomeada.isEmpty() && (f->Nomeada || f->Faixa)) f->CaixaNomeada = f->Foco;
                f->Pagina = 0;
                f->Foco = QStringLiteral("TextoV(2)");
                return f;
            }
        }
    }
    return std::nullopt;
}

void AlterarEntradaViga(db::Database& banco, std::int32_t codigoViga, const QString& nome, std::int16_t quantidade,
                        double comprimento) {
    db::Transaction t(banco);
    if (banco.Execute("UPDATE [Viga] SET [NomeViga] = ?, [Quantidade] = ?, [Comprimento] = ? WHERE [CodigoViga] = ?",
                      {nome, quantidade, comprimento, codigoViga}) != 1)
        throw db::Error(db::err::NoCurrentRecord, TextoMensagem(4471).toStdString());
    t.Commit();
}

bool ExcluirViga(db::Database& banco, std::int32_t codigoViga) {
    db::Transaction t(banco);
    const bool foi = banco.Execute("DELETE FROM [Viga] WHERE [CodigoViga] = ?", {codigoViga}) == 1;
    t.Commit();
    return foi;
}

}  // namespace trelvanto
