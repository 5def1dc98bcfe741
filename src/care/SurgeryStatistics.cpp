/*
 * Loads and stores the surgery statistics of one admission or emergency visit. The yes/no columns
 * are driven by the Flags table, which both directions walk, while the other columns are handled
 * one by one. What getEstatCirurgia loads carries the row's key, and saveEstatCirurgia uses that
 * key to choose between updating and inserting. A caller therefore loads first, changes the object
 * and then saves it.
 */
#include "care/SurgeryStatistics.h"

#include "platform/core/Format.h"
#include "session/Statements.h"
#include "session/Users.h"

namespace kq {
namespace {

// Ties a column to the getter and setter of the same flag through member pointers, so that one
// loop can serve them all.
struct Flag {
    const char* column;
    bool (TEstatCirurgia::*get)() const;
    void (TEstatCirurgia::*set)(bool);
};

// A new flag needs its accessors and a line here to be both read and written. The names go into
// the SQL as they are and must match the table's columns; their order is free.
constexpr Flag Flags[] = {
    {"IS_ANESTESIA_GERAL", &TEstatCirurgia::IS_ANESTESIA_GERAL, &TEstatCirurgia::setIS_ANESTESIA_GERAL},
    {"IS_ANESTESIA_EPIDURAL", &TEstatCirurgia::IS_ANESTESIA_EPIDURAL, &TEstatCirurgia::setIS_ANESTESIA_EPIDURAL},
    {"IS_ANESTESIA_RAQUIDIANA", &TEstatCirurgia::IS_ANESTESIA_RAQUIDIANA, &TEstatCirurgia::setIS_ANESTESIA_RAQUIDIANA},
    {"IS_ANESTESIA_REGIONAL", &TEstatCirurgia::IS_ANESTESIA_REGIONAL, &TEstatCirurgia::setIS_ANESTESIA_REGIONAL},
    {"IS_ANESTESIA_ANALGESIA", &TEstatCirurgia::IS_ANESTESIA_ANALGESIA, &TEstatCirurgia::setIS_ANESTESIA_ANALGESIA},
    {"IS_ANESTESIA_LOCAL", &TEstatCirurgia::IS_ANESTESIA_LOCAL, &TEstatCirurgia::setIS_ANESTESIA_LOCAL},
    {"IS_ANESTESIA_CAUDAL", &TEstatCirurgia::IS_ANESTESIA_CAUDAL, &TEstatCirurgia::setIS_ANESTESIA_CAUDAL},
    {"IS_CURETAGEM", &TEstatCirurgia::IS_CURETAGEM, &TEstatCirurgia::setIS_CURETAGEM},
    {"IS_AMNIOCENTESE", &TEstatCirurgia::IS_AMNIOCENTESE, &TEstatCirurgia::setIS_AMNIOCENTESE},
    {"IS_PARTO_DOMICILIAR", &TEstatCirurgia::IS_PARTO_DOMICILIAR, &TEstatCirurgia::setIS_PARTO_DOMICILIAR},
    {"IS_PARTO_NORMAL", &TEstatCirurgia::IS_PARTO_NORMAL, &TEstatCirurgia::setIS_PARTO_NORMAL},
    {"IS_CESAREA", &TEstatCirurgia::IS_CESAREA, &TEstatCirurgia::setIS_CESAREA},
    {"IS_GEMELAR", &TEstatCirurgia::IS_GEMELAR, &TEstatCirurgia::setIS_GEMELAR},
};

} // namespace

TEstatCirurgia SurgeryStatistics::getEstatCirurgia(int cdAtendimento, TTipoAtendimento tpAtendimento)
{
    const Row row =
        Statements::FirstRow("SELECT * FROM GLO_ESTATCIRURGIA WHERE CD_ATENDIMENTO = ? AND TP_ATENDIMENTO = ?",
                             {cdAtendimento, tpAtendimento == TTipoAtendimento::taInternacao ? "I" : "P"});
    // When no row was found the key stays 0, which makes a later save insert.
    TEstatCirurgia statistics;
    statistics.setID_GLOESTATCIRURGIA(row.integer("ID_GLOESTATCIRURGIA"));
    statistics.setCD_ATENDIMENTO(row.integer("CD_ATENDIMENTO"));
    statistics.setTP_ATENDIMENTO(row.text("TP_ATENDIMENTO"));
    statistics.setDT_CIRURGIA(row.dateTime("DT_CIRURGIA"));
    statistics.setCD_LOG(row.integer("CD_LOG"));
    statistics.setTP_CIRURGIA(row.text("TP_CIRURGIA"));
    for (const Flag& flag : Flags)
        (statistics.*flag.set)(row.flag(flag.column));
    return statistics;
}

bool SurgeryStatistics::saveEstatCirurgia(const TEstatCirurgia& estatCirurgia)
{
    // Columns and values are parallel lists: whatever is added to one must be added to the other
    // at the same position.
    QStringList columns{"DT_CIRURGIA", "TP_CIRURGIA"};
    // Only the day is stored; a time of day in DT_CIRURGIA is dropped.
    Args values{estatCirurgia.DT_CIRURGIA().datePart(), estatCirurgia.TP_CIRURGIA()};
    for (const Flag& flag : Flags) {
        columns << flag.column;
        values << FlagText((estatCirurgia.*flag.get)());
    }

    // An update leaves the attendance, its kind and the log entry as stored, because those columns
    // are added only further down. The key goes last in the values, as its placeholder is the last
    // one.
    if (estatCirurgia.ID_GLOESTATCIRURGIA() >= 1) {
        values << estatCirurgia.ID_GLOESTATCIRURGIA();
        // The separator supplies " = ?" for every column but the last, whose own comes from the
        // format: A and B become "A = ?, B = ?".
        return Statements::ExecQuery(
            Format("UPDATE GLO_ESTATCIRURGIA SET %s = ? WHERE ID_GLOESTATCIRURGIA = ?", columns.join(" = ?, ")),
            values);
    }
    columns << "CD_ATENDIMENTO"
            << "TP_ATENDIMENTO"
            << "CD_LOG";
    // The log entry comes from the session; the object's own CD_LOG is not used.
    values << estatCirurgia.CD_ATENDIMENTO() << estatCirurgia.TP_ATENDIMENTO() << Users::GetLogId();
    // One "?" per column: 2 fixed, 13 flags and 3 more make 18. The key is not among them, so the
    // database has to supply it.
    return Statements::ExecQuery(Format("INSERT INTO GLO_ESTATCIRURGIA (%s) VALUES (%s)", columns.join(", "),
                                        QStringList(columns.size(), "?").join(", ")),
                                 values);
}

} // namespace kq
