#include "exports/sus/ExportaCliente.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/Locks.h"

namespace kq {
namespace {

constexpr auto CpfDocument = "4";
constexpr auto NoDocument = "5";

} // namespace

TExportaCliente::TExportaCliente(TSQLConnection* conexao, TSQLConnection* conexaoSUS, int cdInternacao)
    : TBaseExportacaoSus(conexao, conexaoSUS, cdInternacao)
{
    SetCD_CLIENTE(patientCode());
}

void TExportaCliente::SetCD_CLIENTE(int cd)
{
    const Row client = hospitalRow("SELECT * FROM CLIENTES WHERE REGISTRO = ?", {cd});
    if (!client)
        throw Exception(Format("O paciente %d da internação %d não foi localizado. Nada foi exportado para o SUS.", cd,
                               INTERNACAO()));
    defaults_.clear(); // those of a client loaded before are not this one's
    // These three first: the boxes about defaults show them.
    code_ = cd;
    SetREGISTRO(client.text("PRONTUARIO"));
    NOME = client.text("NOME");

    NACIONALIDADE = client.text("CD_NACIONALIDADE");
    NASCIMENTO = FormatDateTime("yyyymmdd", client.dateTime("NASCIMENTO"));
    SEXO = client.text("SEXO");
    CARTAO_SUS = GetCartaoSUS(cd);
    TIPO_DOCUMENTO = client.text("TIPODOC");
    NR_DOCUMENTO =
        TIPO_DOCUMENTO() == NoDocument ? "0" : client.text(TIPO_DOCUMENTO() == CpfDocument ? "CPF_CLI" : "CGC");
    NOME_MAE = client.text("MAE");
    NOME_PAI = client.text("PAI");
    RACA = client.text("CD_RACA");
    NR_TELEFONE = client.text("TELEFONE");
    loadAddress(client);
    USERINCLUDE = "";
}

void TExportaCliente::loadAddress(const Row& client)
{
    CODIGOLOGRADOURO = client.text("CD_TP_LOGRADOURO");
    LOGRADOURO = client.text("ENDERECO");
    LOGRADOURO_NUMERO = client.text("NUMERO");
    COMPLEMENTO = client.text("BAIRRO");
    BAIRRO = client.text("BAIRRO");
    CEP = client.text("CEP");
    if (const Row town = hospitalRow("SELECT * FROM CEP WHERE COD = ?", {client.integer("CODCIDADE")})) {
        MUNICIPIO = town.text("CIDADE");
        UF = town.text("UF");
        MUNICIPIO_IBGE = town.text("CODMUNICIPIO");
    }
}

QString TExportaCliente::GetCartaoSUS(int cd) const
{
    return hospitalRow("SELECT MATRICULA FROM INT_CONVENIOS_CLIENTE WHERE CD_CLIENTE = ? AND CD_CONVENIO = ?",
                       {cd, GetCD_SUS()})
        .text("MATRICULA");
}

bool TExportaCliente::isClienteExportado() const
{
    return susInteger("SELECT COUNT(*) FROM PACIENTES WHERE REGISTRO = ?", {REGISTRO()}) > 0;
}

bool TExportaCliente::refused() const
{
    return Refuse(REGISTRO().isEmpty() ? Format("O paciente %d - %s não possui prontuário válido no cadastro."
                                                " Nada foi exportado para o SUS.",
                                                code_, NOME())
                                       : QString());
}

void TExportaCliente::ReportDefaults() const
{
    for (const QString& box : std::exchange(defaults_, {}))
        Dialogs::Information(box);
}

bool TExportaCliente::SaveData()
{
    if (refused())
        return false;
    ReportDefaults();
    const ColumnValues row = ColumnValues{{"REGISTRO", REGISTRO()}} + row_.values();
    return Locks::Holding({"SUS.PACIENTES", REGISTRO()}, [&] {
        return writeSus(isClienteExportado() ? UpdateStatement("PACIENTES", row, {"REGISTRO"}, {"STATUS"})
                                             : InsertStatement("PACIENTES", row));
    });
}

QString TExportaCliente::DocumentKind(const QString& name)
{
    static const QHash<QString, QString> codes{{"PIS", "1"}, {"RG", "2"}, {"NAS", "3"}, {"CPF", CpfDocument}};
    return codes.value(TrimUpper(name), NoDocument);
}

QString TExportaCliente::nationality(const QString& code) const
{
    if (code.trimmed() != u"9999")
        return Digits(3)(code);
    reportDefault("Este cliente não possui nacionalidade no cadastro!",
                  "O cliente foi exportado com a nacionalidade BRASILEIRO!");
    return "010";
}

QString TExportaCliente::sex(const QString& name) const
{
    if (const QString letter = Text(1)(name); !letter.isEmpty())
        return letter;
    reportDefault("Este cliente não possui sexo no cadastro!", "O cliente foi exportado com o sexo MASCULINO!");
    return "M";
}

void TExportaCliente::reportDefault(const QString& missing, const QString& exportedAs) const
{
    const QStringList lines{missing,
                            QString(12, ' ') + exportedAs,
                            QString(9, ' ') + "Favor comunicar o faturamento para correção!",
                            "Informações:",
                            Format("Código: %d. Nome: %s.", code_, NOME()),
                            Format("Prontuário: %s.", REGISTRO())};
    defaults_ << lines.join("\r\n");
}

} // namespace kq
