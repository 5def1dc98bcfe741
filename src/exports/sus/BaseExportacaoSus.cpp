#include "exports/sus/BaseExportacaoSus.h"

#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "session/CompanyRow.h"

#include <QRegularExpression>

namespace kq {

TBaseExportacaoSus::TBaseExportacaoSus(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao)
    : TKQDBClasseBase(conexao), sus_(conexaoSUS)
{
    if (!conexao || !conexaoSUS)
        throw Exception("A exportação para o SUS precisa das duas conexões com os bancos de dados");
    SetINTERNACAO(cdInternacao);
}

void TBaseExportacaoSus::SetINTERNACAO(int cd)
{
    if (admission_ == 0) {
        const Row row = hospitalRow("SELECT CD_PACIENTE, CD_MEDICO FROM PP_INT_GET_DETALHES_INTERNACAO(?)", {cd});
        if (!row)
            throw Exception(Format("A internação %d não foi localizada. Nada foi exportado para o SUS.", cd));
        doctor_ = row.integer("CD_MEDICO");
        patient_ = row.integer("CD_PACIENTE");
    }
    admission_ = cd;
}

void TBaseExportacaoSus::SetREGISTRO(const QString& Value)
{
    recordNumber_ = WholeNumber(8)(Value);
}

QString TBaseExportacaoSus::GetNR_INTERNACAO()
{
    if (admissionNumber_.isEmpty()) {
        const int highest =
            susInteger("SELECT MAX(CAST(NR_INTERNACAO AS INTEGER)) FROM INTERNACOES WHERE REGISTRO = ? AND STATUS = ''",
                       {recordNumber_});
        SetNR_INTERNACAO(QString::number(highest + 1));
    }
    return admissionNumber_;
}

TInfoEmpresa TBaseExportacaoSus::GetInfoEmpresa()
{
    if (IsBlank(company_.Fornecedor))
        company_ = ReadCompanyRow(*sqlConnection());
    return company_;
}

bool TBaseExportacaoSus::ExecQuerySUS(const QString& CommandText, const Args& args) const
{
    return TKQDBClasseBase(sus_).executeCommand(CommandText, args);
}

QString TBaseExportacaoSus::AjustaString(const QString& Valor, int Tamanho, const QString& Preenchimento, bool EhNumero)
{
    const QString field = EhNumero ? SomenteNumeros(Valor) : TrimUpper(Valor);
    if (Tamanho <= 0)
        return field;
    return FormataTamanho(IsBlank(Preenchimento) ? field : PreencheString(field, Tamanho), Tamanho);
}

QString TBaseExportacaoSus::PreencheString(const QString& Valor, int Casas)
{
    return Formatting::PreencheString(Valor, Casas);
}

QString TBaseExportacaoSus::FormataTamanho(const QString& S, int n)
{
    return TiraAcentos(S).left(n >= 1 ? n : S.size());
}

QString TBaseExportacaoSus::SomenteNumeros(const QString& S)
{
    return Validators::SomenteNumeros(S);
}

QString TBaseExportacaoSus::TiraAcentos(const QString& S)
{
    return TrimUpper(FoldAccents(S));
}

TextRule TBaseExportacaoSus::Digits(int width)
{
    return [width](const QString& value) { return AjustaString(value, width, "0", true); };
}

TextRule TBaseExportacaoSus::WholeNumber(int width)
{
    return [width](const QString& value) {
        static const QRegularExpression leadingZeros("^0+");
        const QString number = SomenteNumeros(value).remove(leadingZeros);
        return number.isEmpty() || number.size() > width ? QString() : number.rightJustified(width, '0');
    };
}

TextRule TBaseExportacaoSus::Text(int width)
{
    return [width](const QString& value) { return AjustaString(value, width, {}, false); };
}

QString TBaseExportacaoSus::Stamp(const QString&)
{
    return "    " + FormatDateTime("yyyymmddhh:nn:ss", Now());
}

Row TBaseExportacaoSus::hospitalRow(const QString& query, const Args& args) const
{
    return sqlConnection()->query(query, args, 1).first();
}

int TBaseExportacaoSus::susInteger(const QString& query, const Args& args) const
{
    return resultValue(query, args, ftInteger, sus_).toInt();
}

bool TBaseExportacaoSus::Refuse(const QString& why)
{
    if (!why.isEmpty())
        Dialogs::Warning(why);
    return !why.isEmpty();
}

bool TBaseExportacaoSus::pumping(const std::function<bool()>& step)
{
    Application::ProcessMessages();
    const bool succeeded = step();
    Application::ProcessMessages();
    return succeeded;
}

} // namespace kq
