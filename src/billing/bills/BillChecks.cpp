/*
 * Looks for gaps in the data of an admission and its bill, and returns them as text, one finding
 * to a line. The checks read the tables and change nothing. Most of them pair a condition with a
 * message and let linesOf keep the pairs that hold, so an empty text means that nothing was found.
 * FatCheckIconsistenciaFatura joins four of the checks into one report, and each can also be
 * called alone.
 */
#include "billing/bills/BillChecks.h"

#include "billing/bills/Bills.h"
#include "billing/insurers/Professionals.h"
#include "billing/insurers/TissDomains.h"
#include "care/Admissions.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "session/Statements.h"

namespace kq {
namespace {

constexpr auto LineEnd = "\r\n";

// The text is a plain pointer, which suits the string literals used here. The condition is worked
// out before linesOf is called, whether or not it holds.
struct Finding {
    bool found;
    const char* text;
};

// Each finding that holds becomes the header, a space, its text and a line end. With two of four
// holding, the result is two lines in the order of the list.
QString linesOf(const QString& header, std::initializer_list<Finding> findings)
{
    QString lines;
    for (const Finding& finding : findings) {
        if (finding.found)
            lines += header + ' ' + finding.text + LineEnd;
    }
    return lines;
}

// The discharge is found through the CD_ALTA of the admission, and the three types listed are the
// ones that count as a death.
bool endedInDeath(int admission)
{
    return !Statements::ResultIsEmpty("SELECT 1 FROM INT_ALTAS WHERE CD_ALTA = ? AND CD_TIPO_ALTA IN (41, 42, 43)",
                                      {Admissions::GetInternaInfo(-1, admission).CD_ALTA});
}

} // namespace

QString BillChecks::FatCheckIconsistenciaFatura(int CD_ATENDIMENTO, const QString& TP_ATENDIMENTO)
{
    // Only admissions are checked. For another kind of attendance the result is empty, just as for
    // an admission without findings.
    if (TP_ATENDIMENTO != u"I")
        return {};
    QString report = FatCheckDadosCartaoBeneficiario(CD_ATENDIMENTO);
    report += FatCheckDadosGuiasConvenios(CD_ATENDIMENTO);
    report += FatCheckDadosComplementares(CD_ATENDIMENTO);
    // This check takes the number of the bill and not of the admission, so the number is looked up
    // first.
    report += FatResumoItensZeradosFatura(Bills::FatGetCodBoletimFaturamento(CD_ATENDIMENTO, TP_ATENDIMENTO));
    return report;
}

QString BillChecks::FatCheckDadosCartaoBeneficiario(int CD_ATENDIMENTO)
{
    const TInternaInfo admission = Admissions::GetInternaInfo(-1, CD_ATENDIMENTO);
    // The two conditions are independent, so a card without number and validity gives two lines.
    return linesOf(Format("Cliente. %d: CARTAO DO BENEFICIÁRIO -", CD_ATENDIMENTO),
                   {{IsBlank(admission.CONVENIO_MATRICULA), "NUMERO DO CARTAO NÃO INFORMADO"},
                    {admission.CONVENIO_DT_VALIDADE.isEmpty(), "DATA DE VALIDADE DO CARTAO NÃO INFORMADO"}});
}

QString BillChecks::FatCheckDadosGuiasConvenios(int CD_ATENDIMENTO)
{
    const QString header = Format("Atend. %d: GUIAS CONVENIOS -", CD_ATENDIMENTO);
    const std::vector<Row> guides =
        Statements::Rows("SELECT * FROM INT_GUIAS_CONVENIO WHERE CD_INTERNAMENTO = ?", {CD_ATENDIMENTO});
    // Without guides this is the only line, as the loop below has nothing to go through. With
    // guides it adds nothing, and each is judged by itself: one that lacks its number and its
    // validity gives two lines.
    QString lines = linesOf(header, {{guides.empty(), "SEM GUIAS INFORMADAS"}});
    for (const Row& guide : guides) {
        lines += linesOf(
            header, {{IsBlank(guide.text("GUIA")), "REGISTRO SEM NUMERO DE GUIA INFORMADO"},
                     {IsBlank(guide.text("NR_AUTORIZACAO")), "REGISTRO SEM NUMERO DE AUTORIZAÇÃO INFORMADO"},
                     {guide.dateTime("DT_AUTORIZACAO").isEmpty(), "REGISTRO SEM DATA DE AUTORIZAÇÃO DA GUIA INFORMADO"},
                     {guide.dateTime("DT_VALIDADE").isEmpty(), "REGISTRO SEM DATA DE VALIDADE DA GUIA INFORMADO"}});
    }
    return lines;
}

QString BillChecks::FatCheckDadosComplementares(int CD_ATENDIMENTO)
{
    const QString header = Format("Atend. %d: COMPLEMENTO DO INTERNAMENTO -", CD_ATENDIMENTO);
    const Row row =
        Statements::FirstRow("SELECT * FROM INT_INTERNAMENTOS_AUX WHERE CD_INTERNAMENTO = ?", {CD_ATENDIMENTO});
    // A missing row is reported with one line in place of the single gaps, since there are no
    // columns to look at.
    if (!row)
        return linesOf(header, {{true, "sem dados complementares para o internamento!"}});

    const auto lacks = [&row](const char* column) { return IsBlank(row.text(column)); };
    const QString diagnosis = TrimUpper(row.text("CID10_1"));
    // In ICD-10 the codes under S and T are injuries and other external consequences, which need a
    // second code here. With "S72" a blank CID10_2 is reported, with "J18" it is not. The code was
    // trimmed and put in capitals first, so " s72" counts too.
    const bool injury = diagnosis.startsWith('S') || diagnosis.startsWith('T');
    // The query for the death stands last in its condition, so it runs only when both death codes
    // are blank. One of the two is enough to satisfy the check.
    return linesOf(header, {{diagnosis.isEmpty(), "CID principal não lançado!"},
                            {injury && lacks("CID10_2"), "CID secundário não lançado!"},
                            {lacks("CARATER_INTERNACAO"), "caráter da internação não informado!"},
                            {lacks("REGIME_INTERNACAO"), "regime da internação não informado!"},
                            {lacks("CID10_OBITO") && lacks("CID10_OBITO_MORTE") && endedInDeath(CD_ATENDIMENTO),
                             "CID para óbito e causa de óbito não lançado!"}});
}

QString BillChecks::FatCheckDadosProfissionais(int CD_ATENDIMENTO)
{
    // DISTINCT lists a professional once, however many items bear the code. The join leaves out
    // items whose professional has no row in MEDICOS.
    const std::vector<Row> professionals = Statements::Rows(
        "SELECT DISTINCT I.CD_PROFISSIONAL, M.MEDICO, M.CPF, M.CRM, M.UF_CONSELHO, M.CD_TP_CONSELHO_TISS"
        " FROM FAT_FATURAMENTO_ITENS I JOIN MEDICOS M ON M.COD = I.CD_PROFISSIONAL"
        " WHERE I.CD_FATURAMENTO = ?",
        {CD_ATENDIMENTO});
    if (professionals.empty())
        return Format("Atend. %d: SEM PROFISSIONAIS", CD_ATENDIMENTO) + LineEnd;

    QString lines;
    for (const Row& row : professionals) {
        const QString header = Format("Atend. %d: DADOS DO PROFISSIONAL (%d-%s) - ", CD_ATENDIMENTO,
                                      row.integer("CD_PROFISSIONAL"), row.text("MEDICO"));
        const auto digits = [&row](const char* column) { return Validators::SomenteNumeros(row.text(column)); };
        // CPF and CRM are reduced to their digits first, so punctuation does no harm and a CRM
        // without digits counts as missing. "SEM CPF" also appears for a CPF that is filled in but
        // fails the check.
        lines += linesOf(header, {{!Validators::CheckCNPJ_CPF(digits("CPF")), "SEM CPF"},
                                  {digits("CRM").isEmpty(), "SEM NUMERO DE CONSELHO"},
                                  {IsBlank(row.text("UF_CONSELHO")), "SEM UF DE CONSELHO"},
                                  {row.integer("CD_TP_CONSELHO_TISS") < 1, "SEM TIPO DE CONSELHO"}});
    }
    return lines;
}

QString BillChecks::FatResumoItensZeradosFatura(int CD_FATURA)
{
    // COALESCE makes an item that was never priced count as zero, so it is listed along with those
    // priced at zero or less. The inner joins leave out an item that has no row in the price
    // table.
    const std::vector<Row> items =
        Statements::Rows("SELECT I.CD_TABELA, T.NM_CONF_TABELA, I.CD_ITEM, D.CD_ITEM_TXT, D.NM_REDUZIDO, I.QT_ITEM,"
                         " I.CD_TISS_TP_PROFISSIONAL, I.CD_PROFISSIONAL, F.CD_CONVENIO FROM FAT_FATURAMENTO F"
                         " JOIN FAT_FATURAMENTO_ITENS I ON I.CD_FATURAMENTO = F.ID"
                         " JOIN FAT_CONF_TABELAS T ON T.CD_CONF_TABELA = I.CD_TABELA"
                         " JOIN FAT_CONF_TABELAS_DET_VALOR D ON D.CD_TABELA = I.CD_TABELA AND D.CD_ITEM = I.CD_ITEM"
                         " WHERE F.ID = ? AND COALESCE(I.VL_TOTAL_ITEM, 0) <= 0 ORDER BY I.CD_TABELA, D.CD_ITEM_TXT",
                         {CD_FATURA});

    QString lines;
    for (const Row& row : items) {
        QString degree;
        // Only an item with a professional's degree goes through this test. It is passed over when
        // the professional is not accredited with the insurer of the bill. Other items are listed
        // in any case, with an empty degree.
        if (const int key = row.integer("CD_TISS_TP_PROFISSIONAL"); key > 0) {
            if (!Professionals::FatisPrestadorConveniado(row.integer("CD_PROFISSIONAL"), row.integer("CD_CONVENIO")))
                continue;
            degree = TissDomains::FatGetDescDominioTISS(key) + ' ';
        }
        const QString table = Format("%d - %s", row.integer("CD_TABELA"), row.text("NM_CONF_TABELA"));
        const QString item =
            Format("%d - [%s] - %s", row.integer("CD_ITEM"), row.text("CD_ITEM_TXT"), row.text("NM_REDUZIDO"));
        lines += Format("Fatura:%d Tabela: %s %s Item: %s Quantidade: %s", CD_FATURA, table, degree, item,
                        FormatFloat("#,0.000", row.real("QT_ITEM")));
        lines += LineEnd;
    }
    return lines;
}

} // namespace kq
