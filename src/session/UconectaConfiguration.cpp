#include "session/Uconecta.h"

#include "components/ConfigSystem.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace kq {

QString TFrmConecta::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                             const QString& Codigo2, const QString& Codigo3)
{
    return TConfigSystem(*SQLCnPrincipal, Tabela, Campo, Codigo1, Codigo2, Codigo3).GetValor().trimmed();
}

QString TFrmConecta::GloGetConfigSystemValue(const QString& Tabela, const QString& Campo, int Codigo1, int Codigo2,
                                             int Codigo3)
{
    return GloGetConfigSystemValue(Tabela, Campo, QString::number(Codigo1), QString::number(Codigo2),
                                   QString::number(Codigo3));
}

void TFrmConecta::GloSetConfigSystemValue(const QString& Tabela, const QString& Campo, const QString& Codigo1,
                                          const QString& Codigo2, const QString& Codigo3, const QString& Valor)
{
    TConfigSystem(*SQLCnPrincipal, Tabela, Campo, Codigo1, Codigo2, Codigo3).SetValor(Valor.trimmed());
}

bool TFrmConecta::EstEnableBarCode()
{
    return GloGetConfigSystemValue("EMPRESA", "FL_ESTOQUE_ENABLE_BARCODE", "1") == "T";
}

bool TFrmConecta::EstEnableBarCodeMisto()
{
    return GloGetConfigSystemValue("EMPRESA", "FL_ESTOQUE_BARCODE_MISTO", "1") == "T";
}

TInfoEmpresa TFrmConecta::GetkqInfoEmpresa()
{
    if (!IsBlank(FkqInfoEmpresa.Fornecedor))
        return FkqInfoEmpresa;

    const Row row = SQLCnPrincipal
                        ->query("SELECT E.*, C.CIDADE, C.UF AS ESTADO, L.NM_TP_LOGRADOURO FROM EMPRESA E"
                                " JOIN CEP C ON C.COD = E.CD_CIDADE"
                                " JOIN TIPO_LOGRADOURO L ON L.CD_TP_LOGRADOURO = E.CD_TP_LOGRADOURO")
                        .first();
    const auto upper = [&](const char* column) { return AnsiUpperCase(row.text(column).trimmed()); };
    const auto lower = [&](const char* column) { return row.text(column).trimmed().toLower(); };
    FkqInfoEmpresa = {
        .Fornecedor = upper("FORNECEDOR"),
        .Endereco = upper("ENDERECO"),
        .Cidade = upper("CIDADE"),
        .Estado = upper("ESTADO"),
        .Cep = upper("CEP"),
        .Cgc = upper("CGC"),
        .InscEst = upper("INSCEST"),
        .Telefone = upper("TELEFONE"),
        .Prontuario = lower("PRONTUARIO"),
        .NInterna = lower("N_INTERNA"),
        .CnesHospital = GloGetConfigSystemValue("EMPRESA", "FL_CNES_HOSPITAL", "1"),
        .EditaProntuario = upper("EDITA_PRONTUARIO") == "T",
        .Medico1 = row.integer("MEDICO1"),
        .Medico2 = row.integer("MEDICO2"),
        .CdCidade = row.integer("CD_CIDADE"),
        .CdTpLogradouro = upper("CD_TP_LOGRADOURO"),
        .Bairro = upper("BAIRRO"),
        .NrEndereco = upper("NR_ENDERECO"),
        .NomeTpLogradouro = upper("NM_TP_LOGRADOURO"),
        .Complemento = upper("COMPLEMENTO"),
        .Ibge = upper("IBGE"),
        .MedicoHospital = StrToIntDef(GloGetConfigSystemValue("EMPRESA", "FL_MEDICO_HOSPITAL", "1"), 0),
        .SubestoquePrincipal = row.integer("SUBESTOQUE_PRINCIPAL"),
        .EnableBarCode = EstEnableBarCode(),
        .EnableBarCodeMisto = EstEnableBarCodeMisto(),
        .CompetenciaSigtap =
            ResultValue("SELECT FIRST 1 DT_COMPETENCIA FROM SUN_TB_PROCEDIMENTO ORDER BY 1 DESC", ftString).toString(),
        .KqCodCliente = row.integer("KQ_CODCLIENTE"),
    };
    return FkqInfoEmpresa;
}

} // namespace kq
