/*
 * Builds SQL text and runs none of it. ReadyVisits gives the shared FROM and WHERE, into which
 * callers put a condition, often one made from LeftOutReason, so that taken and left-out visits
 * are split by the same CASE. CodeConditions turns the codes collected from such a query back into
 * WHERE conditions.
 */
#include "exports/bpa/ReadyVisits.h"

#include "platform/core/Format.h"

#include <algorithm>

namespace kq {

QString ReadyVisits(const QString& condition, const QString& moreJoins)
{
    // The condition follows an AND unbracketed, so a top-level OR in it needs its own parentheses.
    // Its placeholders bind after the month.
    return Format(" FROM LUSINDE_ENTIQUETAS_AUX X JOIN LUSINDE_ENTIQUETAS V ON V.COD_ID = X.COD_ID"
                  " LEFT JOIN CONVENIOS C ON C.COD = V.COD_CONV LEFT JOIN MEDICOS M ON M.COD = V.COD_MEDICO"
                  " LEFT JOIN CLIENTES P ON P.REGISTRO = V.COD_PACIENTE LEFT JOIN CEP T ON T.COD = P.CODCIDADE %s"
                  " WHERE X.BPA_NR_COMPETENCIA = CAST(? AS VARCHAR(1000)) AND X.BPA_STATUS = 'S' AND %s",
                  moreJoins, condition);
}

// The first matching WHEN wins: a missing patient also has no town, but is reported as NoPatient.
// IS DISTINCT FROM also catches nulls, which a plain <> would let through as taken.
QString LeftOutReason()
{
    // A null age is staged as 000.
    return Format(
        "CASE"
        " WHEN X.BPA_TIPO = '01' AND C.TP_CONVENIO IS DISTINCT FROM '1' THEN %d"
        " WHEN X.BPA_TIPO = '01' AND X.BPA_IND_IDADE IS DISTINCT FROM 'T' AND X.BPA_IND_IDADE IS DISTINCT FROM 'F' THEN %d"
        " WHEN X.BPA_TIPO = '02' AND M.COD IS NULL THEN %d"
        " WHEN X.BPA_TIPO = '02' AND P.REGISTRO IS NULL THEN %d"
        " WHEN X.BPA_TIPO = '02' AND T.COD IS NULL THEN %d"
        " WHEN X.BPA_TIPO IS DISTINCT FROM '01' AND X.BPA_TIPO IS DISTINCT FROM '02' THEN %d"
        " WHEN (X.BPA_TIPO = '02' OR X.BPA_IND_IDADE = 'T') AND COALESCE(V.IDADE, 0) NOT BETWEEN 0 AND 999 THEN %d"
        " END",
        int(LeftOut::NotSus), int(LeftOut::NoAgeFlag), int(LeftOut::NoProfessional), int(LeftOut::NoPatient),
        int(LeftOut::NoTown), int(LeftOut::UnknownKind), int(LeftOut::AgeOutOfRange));
}

QString MonthText(const QString& month)
{
    return month.right(2) + '/' + month.left(4);
}

QStringList CodeConditions(const QString& column, TakenVisits visits)
{
    // A long IN list costs the server more for each value than a short one, and a month's visits mostly come in runs.
    constexpr int MostTerms = 500;
    // Runs are found by steps of exactly 1, so order matters and a duplicate would split one.
    std::ranges::sort(visits);
    const auto [duplicates, end] = std::ranges::unique(visits);
    visits.erase(duplicates, end);
    QStringList conditions;
    QStringList ranges;
    QStringList singles;
    const auto flush = [&] {
        if (!singles.isEmpty())
            ranges << Format("%s IN (%s)", column, singles.join(", "));
        if (!ranges.isEmpty())
            conditions << '(' + ranges.join(" OR ") + ')';
        ranges.clear();
        singles.clear();
    };
    // Codes 9, 3, 4, 5, 7 give (COD_ID BETWEEN 3 AND 5 OR COD_ID IN (7, 9)).
    for (qsizetype first = 0; first < visits.size();) {
        qsizetype last = first;
        while (last + 1 < visits.size() && visits[last + 1] == visits[last] + 1)
            ++last;
        if (last > first)
            ranges << Format("%s BETWEEN %d AND %d", column, visits[first], visits[last]);
        else
            singles << QString::number(visits[first]);
        if (ranges.size() + singles.size() >= MostTerms)
            flush();
        first = last + 1;
    }
    // Emits the remainder; without codes the result is empty.
    flush();
    return conditions;
}

} // namespace kq
