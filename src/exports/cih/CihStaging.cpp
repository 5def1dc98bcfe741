#include "exports/cih/CihStaging.h"

#include "exports/ExportRow.h"
#include "forms/util/Validators.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/SqlText.h"
#include "session/Locks.h"
#include "session/SqlLiterals.h"
#include "session/Statements.h"

#include <QRegularExpression>

namespace kq {
namespace {

/// One visit's or admission's data, as its procedure gives them, on their way to a staging table.
class Stay {
public:
    Stay(const CihSource& source, int code, const QString& recordNumber, const Row& data)
        : source_(source), code_(code), recordNumber_(recordNumber), data_(data),
          staged_(Statements::Rows(Format("SELECT COALESCE(EXPORTADO, 'F') AS EXPORTADO FROM %s"
                                          " WHERE PRONT = ? AND DT_INT = CAST(? AS VARCHAR(19))",
                                          source.table),
                                   {recordNumber, moment("DT_INT")})),
          newest_(Statements::FirstRow(
              Format("SELECT FIRST 1 IIF(PRONT = ? AND DT_INT = CAST(? AS VARCHAR(19)), 'T', 'F') AS MESMO"
                     " FROM %s WHERE %s = ? ORDER BY CODIGO DESC",
                     source.table, source.link),
              {recordNumber, moment("DT_INT"), code}))
    {
    }

    /// Unless its record number or date changed since it was last staged.
    bool exported() const { return !changed() && isStagedAs(u"T"); }

    /// A stay whose record number or date changed since it was last staged is staged anew, also when it goes back to
    /// what it was before: the export sends the newest staged row, and that must be what the hospital holds now.
    QString statement() const
    {
        if (changed() || !isStagedAs(u"F"))
            return InsertStatement(source_.table, values()).text();
        return UpdateStatement(source_.table, values() + ColumnValues{{"DT_EXPORTACAO", QVariant()}},
                               {"PRONT", "DT_INT"}, {"CO_MODALIDADE", "NU_QUANTIDADE"})
            .text();
    }

private:
    bool changed() const { return newest_ && newest_.text("MESMO") != u"T"; }

    bool isStagedAs(QStringView flag) const
    {
        return std::ranges::any_of(staged_, [&](const Row& row) { return row.text("EXPORTADO") == flag; });
    }

    QString moment(const char* column) const { return SqlLiterals::FormatDateTimeDB(data_.dateTime(column)); }

    ColumnValues values() const
    {
        ColumnValues row{{"PRONT", recordNumber_},
                         {"DT_INT", moment("DT_INT")},
                         {"DT_SAI", moment("DT_SAI")},
                         {"TIPO_ALTA", data_.integer("TIPO_ALTA")}};
        const auto copy = [&](std::initializer_list<const char*> columns) {
            for (const char* column : columns)
                row.append({column, data_.text(column)});
        };
        copy({"DIAG_PRI", "DIAG_SEC", "FONTE_REMU", "PROC_REA", "DESC_PROCE", "REG_OPS"});
        for (const char* column : {"CNPJ_OPS", "COD_BEN"})
            row.append({column, Validators::SomenteNumeros(data_.text(column))});
        copy({"DOC_OBITO", "DIAS_UTI", "COMPT", "NUM_NASC", "DOC_DN1", "DOC_DN2", "DOC_DN3", "DOC_DN4", "DOC_DN5"});
        row += ColumnValues{{"EXPORTADO", "F"}, {source_.link, code_}};
        copy({"CO_MODALIDADE", "NU_QUANTIDADE", "NU_TISS"});
        return row;
    }

    CihSource source_;
    int code_;
    QString recordNumber_;
    Row data_;
    std::vector<Row> staged_;
    Row newest_; ///< of the same admission or visit
};

constexpr int RecordDigits = 8;

/// The record number as eight digits, with zeros in front. One of more digits is kept whole, for the export to refuse:
/// cut, it would be another patient's.
QString eightDigits(const QString& recordNumber)
{
    static const QRegularExpression leadingZeros("^0+");
    const QString digits = Validators::SomenteNumeros(recordNumber).remove(leadingZeros);
    return digits.size() > RecordDigits ? digits : digits.rightJustified(RecordDigits, '0');
}

/// Decides between insert and update, and adds, only when it runs: callers build many texts before running any.
/// A counter that holds no number starts again at one in its own row, so that no second counter of the same key
/// appears beside it. The counter's lock comes first: of two workstations adding to one counter at once, the later
/// would fail.
QString counterStatement(const Row& visit)
{
    const QStringList key{visit.text("PROC_REA"), visit.text("COMPT"), visit.text("FONTE_REMU"), visit.text("REG_OPS")};
    return Locks::Around(
        {"PA_CIH_CONSOLIDADO", key.join('|')},
        SqlWithValues(
            "MERGE INTO PA_CIH_CONSOLIDADO C"
            " USING (SELECT ? AS PROCEDIMENTO, ? AS MES, ? AS FONTE, ? AS OPERADORA FROM RDB$DATABASE) V"
            " ON C.CO_PROCEDIMENTO = V.PROCEDIMENTO AND C.DT_COMPETENCIA = V.MES"
            " AND C.CD_FONTE_REMUNERACAO = V.FONTE AND C.REG_OPS = V.OPERADORA"
            " WHEN MATCHED THEN UPDATE SET NU_QUANTIDADE ="
            " IIF(TRIM(C.NU_QUANTIDADE) SIMILAR TO '[0-9]+', CAST(C.NU_QUANTIDADE AS BIGINT), 0) + 1"
            " WHEN NOT MATCHED THEN INSERT (CO_PROCEDIMENTO, DT_COMPETENCIA, CD_FONTE_REMUNERACAO, REG_OPS, NU_QUANTIDADE)"
            " VALUES (V.PROCEDIMENTO, V.MES, V.FONTE, V.OPERADORA, '1')",
            {key[0], key[1], key[2], key[3]}) +
            ";");
}

} // namespace

QString CihStaging::GeraDadosCIHInternado(int CD_INTERNACAO)
{
    const Row data = Statements::FirstRow("SELECT * FROM PP_INT_GET_DADOS_CIH(?)", {CD_INTERNACAO});
    if (!data)
        return {};
    // What is staged is read after the lock, so that a second workstation updates the row that the first inserted.
    QString statement;
    const LockOwner stay{CihAdmissions.table,
                         data.text("PRONT") + "|" + SqlLiterals::FormatDateTimeDB(data.dateTime("DT_INT"))};
    Locks::Atomically(stay, [&] {
        const Stay admission(CihAdmissions, data.integer("INTERNAMENTO"), data.text("PRONT"), data);
        if (admission.exported())
            return true;
        statement = admission.statement();
        return Statements::ExecQuery(statement);
    });
    return statement;
}

QString CihStaging::GeraDadosCIHAtendimentos(int CD_ATENDIMENTO)
{
    const Row data = Statements::FirstRow("SELECT * FROM PP_PA_GET_DADOS_CIH(?)", {CD_ATENDIMENTO});
    // Looked for, as well as staged, under the eight-digit record number: a shorter one from the procedure would
    // never find the row it staged and add another each time.
    const Stay visit(CihVisits, data.integer("ATENDIMENTO"), eightDigits(data.text("PRONT")), data);
    if (IsBlank(data.text("PROC_REA")) || visit.exported())
        return {};
    if (data.text("CO_REGISTRO") == u"01")
        return counterStatement(data) + "\r\n";
    if (data.text("CO_REGISTRO") == u"02")
        return visit.statement() + "\r\n";
    return {};
}

} // namespace kq
