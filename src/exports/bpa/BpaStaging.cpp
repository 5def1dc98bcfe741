#include "exports/bpa/BpaStaging.h"

#include "exports/ExportRow.h"
#include "exports/bpa/Progress.h"
#include "exports/bpa/ReadyVisits.h"
#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "session/Catalogue.h"
#include "session/Locks.h"
#include "session/Statements.h"

#include <ranges>

namespace kq {
namespace {

constexpr auto Table = BpaLines;
constexpr int LinesPerSheet = 20;
constexpr int BlockSize = 300;

constexpr int MostListed = 10; // with long names, a box of more would not fit a small screen

/// The visits of one kind that the staging takes.
QString takenOfKind(const QString& kind, const QString& moreJoins = {})
{
    return ReadyVisits(Format("X.BPA_TIPO = '%s' AND %s IS NULL", kind, LeftOutReason()), moreJoins);
}

QString reasonText(const Row& visit)
{
    switch (LeftOut(visit.integer("MOTIVO"))) {
    case LeftOut::NotSus: return "o convênio não é o SUS";
    case LeftOut::NoAgeFlag: return "não informa se é contado por idade";
    case LeftOut::NoProfessional: return "o profissional não está cadastrado";
    case LeftOut::NoPatient: return "o paciente não está cadastrado";
    case LeftOut::NoTown: return "o paciente não possui cidade no cadastro";
    case LeftOut::UnknownKind: return "o tipo do BPA não é 01 nem 02";
    case LeftOut::AgeOutOfRange: return Format("a idade %d não está entre 0 e 999", visit.integer("IDADE"));
    }
    return {};
}

/// The month's ready visits that no line will hold, with why.
std::vector<Row> leftOutVisits(const QString& month)
{
    return Statements::Rows(Format("SELECT X.COD_ID, P.NOME, V.IDADE, %s AS MOTIVO", LeftOutReason()) +
                                ReadyVisits(LeftOutReason() + " IS NOT NULL") + " ORDER BY X.COD_ID",
                            {month});
}

/// Those visits in one box; nothing when there is none.
QString leftOutBox(const QString& month, const std::vector<Row>& visits)
{
    if (visits.empty())
        return {};
    QStringList lines{Format("Os atendimentos abaixo ficaram fora da produção do BPA de %s e continuam prontos"
                             " para a exportação:",
                             MonthText(month))};
    for (const Row& visit : visits | std::views::take(MostListed)) {
        const QString name = visit.text("NOME").trimmed();
        lines << Format("Atendimento %d%s: %s.", visit.integer("COD_ID"), name.isEmpty() ? "" : " - " + name,
                        reasonText(visit));
    }
    if (const int more = int(visits.size()) - MostListed; more > 0)
        lines << Format(more == 1 ? "E mais %d atendimento." : "E mais %d atendimentos.", more);
    lines << "Corrija os cadastros e gere a produção novamente.";
    return lines.join("\r\n");
}

/// Three digits: the visits whose age would need more, or a sign, were left out (LeftOut::AgeOutOfRange).
QString ageOf(const Row& row)
{
    return Format("%.3d", row.integer("IDADE"));
}

/// With `taken`, also the visits that the lines are made of, from the same rows. A visit without an age counts as
/// aged 0: both are written 000, and make one line.
void loadCounted(const QString& month, const QString& cnes, bool byAge, QStringList& statements, QProgressBar* bar,
                 TakenVisits* taken = nullptr)
{
    const QString group = QString("X.BPA_CD_PROCEDIMENTO, X.BPA_CD_CBO") + (byAge ? ", COALESCE(V.IDADE, 0)" : "");
    // A row for each visit, numbered within its group: the first of each makes the group's line.
    const auto visits = Statements::Rows(
        Format("SELECT X.COD_ID, X.BPA_CD_PROCEDIMENTO, X.BPA_CD_CBO%s, COUNT(*) OVER (PARTITION BY %s) AS QUANTIDADE,"
               " ROW_NUMBER() OVER (PARTITION BY %s ORDER BY X.COD_ID) AS POSICAO %s ORDER BY %s, X.COD_ID",
               byAge ? ", COALESCE(V.IDADE, 0) AS IDADE" : "", group, group,
               takenOfKind("01") + " AND X.BPA_IND_IDADE = ?", group),
        {month, FlagText(byAge)});
    std::vector<Row> groups;
    for (const Row& visit : visits) {
        if (taken)
            taken->append(visit.integer("COD_ID"));
        if (visit.integer("POSICAO") == 1)
            groups.push_back(visit);
    }
    ForEachRow(groups, bar, [&](const Row& row) {
        ColumnValues line{{"PRD_UID", cnes},
                          {"PRD_CMP", month},
                          {"PRD_CBO", row.text("BPA_CD_CBO")},
                          {"PRD_PA", row.text("BPA_CD_PROCEDIMENTO")},
                          {"PRD_MVM", month},
                          {"PRD_QT_P", row.integer("QUANTIDADE")}};
        if (byAge)
            line.append({"PRD_IDADE", ageOf(row)});
        statements << InsertStatement(Table, line).text();
    });
}

/// A number that is cut is another number, and one that is too long would fail the whole month.
QVariant nullUnlessFits(const QString& digits, int width)
{
    return digits.size() <= width ? QVariant(digits) : QVariant();
}

ColumnValues individualLine(const QString& month, const QString& cnes, const Row& visit)
{
    const QString phone = Validators::SomenteNumeros(visit.text("TELEFONE"));
    const int areaCode = phone.size() == 10 || phone.size() == 11 ? 2 : 0;
    return {
        {"PRD_UID", cnes},
        {"PRD_CMP", month},
        {"PRD_CNSMED", visit.text("CNS_PROFISSIONAL")},
        {"PRD_CBO", visit.text("BPA_CD_CBO")},
        {"PRD_PA", visit.text("BPA_CD_PROCEDIMENTO")},
        {"PRD_NMPAC", Formatting::FormataTamanho(visit.text("NOME"), 30)},
        {"PRD_DTNASC", FormatDateTime("yyyymmdd", visit.dateTime("NASCIMENTO"))},
        {"PRD_SEXO", UpperCase(visit.text("SEXO").left(1))},
        {"PRD_IBGE", visit.text("CODMUNICIPIO")},
        {"PRD_DTATEN", FormatDateTime("yyyymmdd", visit.dateTime("DATA"))},
        {"PRD_CID", visit.text("BPA_CD_CID")},
        {"PRD_IDADE", ageOf(visit)},
        {"PRD_QT_P", 1},
        {"PRD_CATEN", "02"},
        {"PRD_NAUT", " "},
        {"PRD_ORG", "BPI"},
        {"PRD_RACA", "01"},
        {"PRD_NAC", "010"},
        {"PRD_MVM", month},
        {"PRD_CNSPAC", visit.text("MATRICULA").left(15)},
        {"PRD_SERVICO", visit.text("BPA_SERVICO")},
        {"PRD_CLASSIFICACAO", visit.text("BPA_CLASSIFICACAO")},
        {"PRD_ADVQT", " "},
        {"PRD_EQUIPE", " "},
        {"PRD_CNPJ", " "},
        {"PRD_EQP_AREA", " "},
        {"PRD_EQP_SEQ", " "},
        {"PRD_LOGRAD_PCNTE", visit.value("CD_TP_LOGRADOURO")},
        {"PRD_CEP_PCNTE",
         visit.isNull("CEP") ? QVariant() : nullUnlessFits(Validators::SomenteNumeros(visit.text("CEP")), 8)},
        {"PRD_END_PCNTE", visit.text("ENDERECO").left(30)},
        {"PRD_COMPL_PCNTE", " "},
        {"PRD_NUM_PCNTE", visit.text("NUMERO").left(5)},
        {"PRD_BAIRRO_PCNTE", visit.text("BAIRRO").left(30)}, // cut like the street: it must not fail the month
        {"PRD_DDTEL_PCNTE", NullIfEmpty(phone.left(areaCode))},
        {"PRD_TEL_PCNTE", phone.isEmpty() ? QVariant() : nullUnlessFits(phone.mid(areaCode), 9)},
        {"PRD_EMAIL_PCNTE", visit.text("EMAIL").left(40)},
    };
}

/// With `taken`, also the visits of the lines.
void loadIndividual(const QString& month, const QString& cnes, QStringList& statements, QProgressBar* bar,
                    TakenVisits* taken = nullptr)
{
    // K is the national health card as getCartaoSus finds it, without a query for each visit.
    const auto visits = Statements::Rows(
        "SELECT X.COD_ID, X.BPA_CD_PROCEDIMENTO, X.BPA_CD_CBO, X.BPA_CD_CID, X.BPA_SERVICO, X.BPA_CLASSIFICACAO, V.DATA,"
        " V.IDADE, M.CNS_PROFISSIONAL, P.NOME, P.NASCIMENTO, P.SEXO, P.CEP, P.ENDERECO, P.NUMERO, P.BAIRRO, P.EMAIL,"
        " P.TELEFONE, P.CD_TP_LOGRADOURO, T.CODMUNICIPIO, K.MATRICULA" +
            takenOfKind("02", "LEFT JOIN INT_CONVENIOS_CLIENTE K ON K.CD_CLIENTE = P.REGISTRO AND K.CD_CONVENIO = 1") +
            " ORDER BY M.CNS_PROFISSIONAL, X.BPA_CD_CBO, X.BPA_CD_PROCEDIMENTO, X.BPA_CD_CID, V.COD_ID",
        {month});
    ForEachRow(visits, bar, [&](const Row& visit) {
        if (taken)
            taken->append(visit.integer("COD_ID"));
        statements << InsertStatement(Table, individualLine(month, cnes, visit)).text();
    });
}

/// Numbers the month's lines of one origin. With `perProfessional`, each professional and occupation starts at 1.
void numberLines(const QString& month, const QString& origin, bool perProfessional, QStringList& updates,
                 QProgressBar* bar)
{
    const auto lines = Statements::Rows(
        Format("SELECT ID, PRD_CNSMED, PRD_CBO FROM %s WHERE PRD_CMP = CAST(? AS VARCHAR(1000)) AND PRD_ORG = ?"
               " ORDER BY %s",
               Table, perProfessional ? "PRD_CNSMED, PRD_CBO, ID" : "ID"),
        {month, origin});
    std::pair<QString, QString> run;
    int position = 0;
    ForEachRow(lines, bar, [&](const Row& line) {
        const std::pair owner{line.text("PRD_CNSMED"), line.text("PRD_CBO")};
        if (perProfessional && std::exchange(run, owner) != owner)
            position = 0;
        updates << Format("UPDATE %s SET PRD_FLH = '%.3d', PRD_SEQ = '%.2d' WHERE ID = %d", Table,
                          position / LinesPerSheet + 1, position % LinesPerSheet + 1, line.integer("ID"));
        ++position;
    });
}

} // namespace

bool BpaStaging::fatBpaSumarizaMovimento(const QString& nrCnes, const QString& competenciaBPA,
                                         QProgressBar* pbPrincipal)
{
    QString leftOut;
    // Read and written under the month's lock, in one transaction. A second workstation staging the month waits and
    // then replaces the first one's lines instead of adding to them; the visits recorded as taken are those that the
    // lines were made of, also when another became ready meanwhile; and half a month is never left, whose export
    // would mark the missing visits too.
    const bool staged = Locks::Atomically({Table, competenciaBPA}, [&] {
        QStringList lines;
        TakenVisits taken;
        loadCounted(competenciaBPA, nrCnes, false, lines, pbPrincipal, &taken);
        loadCounted(competenciaBPA, nrCnes, true, lines, pbPrincipal, &taken);
        loadIndividual(competenciaBPA, nrCnes, lines, pbPrincipal, &taken);
        const std::vector<Row> outside = leftOutVisits(competenciaBPA);
        leftOut = leftOutBox(competenciaBPA, outside);
        // With no visit ready at all, as once the month was exported, its lines stay. A month whose ready visits are
        // all left out has no lines, and nothing to export.
        if (taken.isEmpty() && outside.empty())
            return true;
        const QString month = SqlLiteral(competenciaBPA);
        QStringList statements{Format("DELETE FROM %s WHERE PRD_CMP = %s", Table, month)};
        statements << lines << Format("DELETE FROM %s WHERE PRD_CMP = %s", BpaTakenVisits, month);
        for (const QString& visits : CodeConditions("COD_ID", taken))
            statements << Format("INSERT INTO %s (PRD_CMP, COD_ID) SELECT %s, COD_ID FROM LUSINDE_ENTIQUETAS_AUX"
                                 " WHERE %s",
                                 BpaTakenVisits, month, visits);
        return Statements::ExecQuery(statements, BlockSize, pbPrincipal) && fatBpaAjustaFolhaSequencia(competenciaBPA);
    });
    if (staged && !leftOut.isEmpty())
        Dialogs::Warning(leftOut);
    return staged;
}

void BpaStaging::fatBpaLoadConsolidado(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                       QProgressBar* pbPrincipal)
{
    loadCounted(competenciaBPA, nrCnes, false, fSql, pbPrincipal);
}

void BpaStaging::fatBpaLoadConsolidadoIdade(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                            QProgressBar* pbPrincipal)
{
    loadCounted(competenciaBPA, nrCnes, true, fSql, pbPrincipal);
}

void BpaStaging::fatBpaLoadIndividualizado(const QString& competenciaBPA, const QString& nrCnes, QStringList& fSql,
                                           QProgressBar* pbPrincipal)
{
    loadIndividual(competenciaBPA, nrCnes, fSql, pbPrincipal);
}

bool BpaStaging::fatBpaAjustaFolhaSequencia(const QString& competenciaBPA, QProgressBar* pbPrincipal)
{
    QStringList updates;
    numberLines(competenciaBPA, "BPA", false, updates, pbPrincipal);
    numberLines(competenciaBPA, "BPI", true, updates, pbPrincipal);
    return updates.isEmpty() || Statements::ExecQuery(updates, BlockSize, pbPrincipal);
}

void BpaStaging::fatBpaUpdateEstruturaTabela()
{
    constexpr std::pair<const char*, const char*> LaterColumns[] = {
        {"PRD_ADVQT", "CHAR(2)"},       {"PRD_EQUIPE", "VARCHAR(12)"},    {"PRD_CNPJ", "VARCHAR(14)"},
        {"PRD_EQP_AREA", "VARCHAR(4)"}, {"PRD_EQP_SEQ", "VARCHAR(8)"},    {"PRD_LOGRAD_PCNTE", "CHAR(3)"},
        {"PRD_CEP_PCNTE", "CHAR(8)"},   {"PRD_END_PCNTE", "CHAR(30)"},    {"PRD_COMPL_PCNTE", "CHAR(10)"},
        {"PRD_NUM_PCNTE", "CHAR(5)"},   {"PRD_BAIRRO_PCNTE", "CHAR(30)"}, {"PRD_DDTEL_PCNTE", "CHAR(2)"},
        {"PRD_TEL_PCNTE", "CHAR(9)"},   {"PRD_EMAIL_PCNTE", "CHAR(40)"},
    };
    QStringList additions;
    // As in the schema; a database brought up by its steps has it already.
    if (!Catalogue::TableExists(BpaTakenVisits))
        additions << Format("CREATE TABLE %s (PRD_CMP D_COMPETENCIA NOT NULL, COD_ID INTEGER NOT NULL,"
                            " PRIMARY KEY (PRD_CMP, COD_ID))",
                            BpaTakenVisits);
    for (const auto& [column, type] : LaterColumns)
        if (!Catalogue::FieldExists(Table, column))
            additions << Format("ALTER TABLE %s ADD %s %s", Table, column, type);
    if (!additions.isEmpty())
        Statements::ExecQuery(additions, 200);
}

bool BpaStaging::FatBpaAlteraStatusRegistroBPA(const QString& Tabela, const QString& FIELDKEY, const QString& Status,
                                               int PARAMVALUE)
{
    return Statements::Atomically([&] {
        return Statements::ExecQuery(
            Format("UPDATE %s SET STATUS = ? WHERE %s = ?", SqlIdentifier(Tabela), SqlIdentifier(FIELDKEY)),
            {Status, PARAMVALUE});
    });
}

} // namespace kq
