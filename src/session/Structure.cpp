#include "session/Structure.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "session/StructureFound.h"
#include "session/Uconecta.h"

#include <QDir>
#include <QRegularExpression>

#include <optional>
#include <set>

namespace kq {
namespace {

constexpr auto Record = "GLO_ESTRUTURA";
constexpr auto Caption = "Erro na atualização do banco de dados";
/// How many of the rows that prevent a step it names.
constexpr int Named = 10;
/// The turn is waited for in spans of the connection's lock timeout, this many of them.
constexpr int Waits = 10;

/// The scripts' statements, by their terminator, which SET TERM changes.
QStringList SplitScript(const QString& text)
{
    static const QRegularExpression setTerm(R"(\ASET\s+TERM\s+(\S+)\s*\z)", QRegularExpression::CaseInsensitiveOption);
    const QString masked = MaskSqlLiterals(text);
    QStringList statements;
    QString terminator = ";";
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = masked.indexOf(terminator, from);
        if (end < 0)
            end = text.size();
        const qsizetype next = end + terminator.size();
        const QString code = masked.mid(from, end - from).trimmed();
        if (const QRegularExpressionMatch match = setTerm.match(code); match.hasMatch()) {
            terminator = match.captured(1);
        } else if (!code.isEmpty()) { // from its first word, after the remarks before it
            const qsizetype start = masked.indexOf(code.front(), from);
            statements << text.mid(start, end - start).trimmed();
        }
        from = next;
    }
    return statements;
}

QString header(const QString& text, const QString& name)
{
    const QRegularExpression line("^-- " + QRegularExpression::escape(name) + ": *(.*?) *$",
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

bool isQuery(const QString& statement)
{
    return MaskSqlLiterals(statement).trimmed().startsWith("SELECT", Qt::CaseInsensitive);
}

/// The first step makes the record itself, which the transaction that made it cannot write to.
bool makesTheRecord(const StructureStep& step)
{
    return step.number == 1;
}

/// The steps that the database has had. Before the record existed it had none.
template <typename Reader>
std::set<int> Done(Reader& reader)
{
    if (reader.query("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {Record}).rows.empty())
        return {};
    std::set<int> done{1};
    for (const Row& row : reader.query(Format("SELECT NR_PASSO FROM %s", Record)).rows)
        done.insert(row.integer("NR_PASSO"));
    return done;
}

QList<StructureStep> Missing(const std::set<int>& done)
{
    QList<StructureStep> missing;
    for (const StructureStep& step : Structure::Steps())
        if (!done.contains(step.number))
            missing << step;
    return missing;
}

/// Why a step was not done, for the box and the log.
struct Failure {
    QString box;
    std::shared_ptr<const Exception> logged;
};

/// For the log, with what it was doing; the engine's own words stay with a message that the client put in Portuguese.
std::shared_ptr<const Exception> Logged(const QString& doing, const std::exception& error)
{
    const QString message = doing.isEmpty() ? MessageOf(error) : Format("%s: %s", doing, MessageOf(error));
    if (const auto* database = dynamic_cast<const EDatabaseError*>(&error))
        return std::make_shared<EDatabaseError>(message, database->ErrorCode(), database->EngineWords());
    return std::make_shared<Exception>(message);
}

QString Reason(const std::exception& error)
{
    const QString text = MessageOf(error);
    const auto* database = dynamic_cast<const EDatabaseError*>(&error);
    // A repeat in the catalogue's own tables is a name that the database has already.
    if (text.contains("on table \"RDB$"))
        return "o banco de dados já tem algo com um dos nomes que ele cria";
    if ((database && database->isDuplicateKey()) || text.contains("duplicate value") ||
        text.contains("UNIQUE KEY constraint"))
        return "há valores repetidos onde a nova estrutura não os admite";
    if (text.contains("is in use"))
        return "outra estação de trabalho está usando o que ele altera (feche o sistema nas outras estações)";
    if (database && database->isConflict())
        return "outra estação de trabalho está alterando os registros que ele altera";
    if (database && database->isConnectionLost())
        return "a conexão com o servidor do banco de dados foi perdida";
    return "o servidor do banco de dados recusou a alteração";
}

QString Names(const std::vector<Row>& rows)
{
    QStringList names;
    for (size_t i = 0; i < rows.size() && i < size_t(Named); ++i)
        names << AsString(rows[i].value(0)).trimmed();
    QString text = names.join(", ");
    if (rows.size() > size_t(Named))
        text += Format(" e mais %d", int(rows.size()) - Named);
    return text;
}

/// The step in a transaction of its own, with its record. Answers why it was not done.
std::optional<Failure> Run(TSQLConnection& connection, const StructureStep& step)
{
    const QString doing = Format("Atualização do banco de dados, passo %d (%s)", step.number, step.title);
    try {
        Transaction transaction(connection);
        if (!step.check.isEmpty()) {
            const std::vector<Row> rows = transaction.query(step.check).rows;
            if (!rows.empty())
                return Failure{
                    Format(
                        "Não foi possível atualizar a estrutura do banco de dados: o passo %d (%s) não pode ser feito "
                        "enquanto houver %s: %s.\r\nNada foi alterado por ele. Corrija esses registros e entre "
                        "no sistema novamente.",
                        step.number, step.title, step.preventedBy, Names(rows)),
                    {}};
        }
        for (const QString& statement : step.statements)
            if (const QString remaining = StructureFound::Remaining(transaction, statement); !remaining.isEmpty())
                transaction.executeOnce(remaining);
        const QString record = Format("INSERT INTO %s (NR_PASSO, DS_PASSO, FL_COMPATIVEL) VALUES (?, ?, ?)", Record);
        const Args values{step.number, step.title, step.earlierProgramsKeepWorking ? "T" : "F"};
        if (makesTheRecord(step)) {
            transaction.commit();
            Transaction recording(connection);
            recording.execute(record, values);
            recording.commit();
        } else {
            transaction.execute(record, values);
            transaction.commit();
        }
        return {};
    } catch (const EStructureDiffers& differs) {
        return Failure{
            Format("Não foi possível atualizar a estrutura do banco de dados: o passo %d (%s) não pode ser feito, "
                   "porque o banco de dados já tem %s, diferente do que ele faz.\r\nNada foi alterado por ele, e a "
                   "diferença está no log de erros. Resolva-a e entre no sistema novamente.",
                   step.number, step.title, differs.object()),
            Logged(doing, differs)};
    } catch (const std::exception& error) {
        return Failure{
            Format("Não foi possível atualizar a estrutura do banco de dados: o passo %d (%s) falhou, porque "
                   "%s.\r\nOs passos anteriores a ele estão feitos, e o que o servidor respondeu está no log "
                   "de erros. O sistema poderá ser usado quando a atualização terminar: resolva a causa e "
                   "entre novamente.",
                   step.number, step.title, Reason(error)),
            Logged(doing, error)};
    }
}

/// A row of CONFIG_SISTEMA, which every structure has, is the turn. It is added the first time, in a transaction of
/// its own: another workstation may be adding it as well, which does as much.
void TakeTurn(Transaction& turn)
{
    static const QString statement =
        "EXECUTE BLOCK RETURNS (TOMADO INTEGER) AS BEGIN"
        " IF (NOT EXISTS (SELECT 1 FROM CONFIG_SISTEMA WHERE TABELA = 'GLO_ESTRUTURA' AND CAMPO = 'ATUALIZACAO'"
        " AND CODIGO1 = '' AND CODIGO2 = '' AND CODIGO3 = '')) THEN IN AUTONOMOUS TRANSACTION DO"
        " BEGIN INSERT INTO CONFIG_SISTEMA (TABELA, CAMPO) VALUES ('GLO_ESTRUTURA', 'ATUALIZACAO');"
        " WHEN GDSCODE unique_key_violation DO BEGIN END END"
        " SELECT 1 FROM CONFIG_SISTEMA WHERE TABELA = 'GLO_ESTRUTURA' AND CAMPO = 'ATUALIZACAO'"
        " AND CODIGO1 = '' AND CODIGO2 = '' AND CODIGO3 = '' WITH LOCK INTO TOMADO; SUSPEND; END";
    for (int wait = 1;; ++wait) {
        try {
            turn.query(statement);
            return;
        } catch (const EDatabaseError& error) {
            // Each wait ends after the connection's lock timeout, which the engine tells as a conflict with the row
            // that the other workstation holds; it may still be at it.
            if (!error.isConflict() || wait == Waits)
                throw;
        }
    }
}

} // namespace

StructureStep StructureStep::Parse(int number, const QString& text)
{
    StructureStep step{.number = number,
                       .title = header(text, "Title"),
                       .earlierProgramsKeepWorking = header(text, "Earlier programs") == "keep working",
                       .preventedBy = header(text, "Prevented by")};
    for (const QString& statement : SplitScript(text)) {
        if (isQuery(statement))
            step.check = statement;
        else
            step.statements << statement;
    }
    return step;
}

const QList<StructureStep>& Structure::Steps()
{
    static const QList<StructureStep> steps = [] {
        QList<StructureStep> steps;
        const QDir folder(":/structure");
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                throw Exception("A atualização do banco de dados não pôde ler " + name);
            steps << StructureStep::Parse(name.section('-', 0, 0).toInt(), QString::fromUtf8(file.readAll()));
        }
        return steps;
    }();
    return steps;
}

bool Structure::BringUp()
{
    TSQLConnection& connection = *DataModule().SQLCnPrincipal;
    // Nearly always there is nothing to do, and the turn is not taken.
    if (Missing(Done(connection)).isEmpty())
        return true;

    std::optional<Failure> failure;
    try {
        const Hourglass waiting;
        Transaction turn(connection);
        TakeTurn(turn);
        // What the workstation before did is done.
        for (const StructureStep& step : Missing(Done(turn)))
            if ((failure = Run(connection, step)))
                break;
    } catch (const std::exception& error) { // no turn, or the record could not be read
        const auto* database = dynamic_cast<const EDatabaseError*>(&error);
        failure = Failure{
            database && database->isConflict()
                ? QString("Não foi possível atualizar a estrutura do banco de dados: outra estação de trabalho a "
                          "está atualizando há mais tempo do que se esperava. Entre novamente em instantes.")
                : Format("Não foi possível atualizar a estrutura do banco de dados, porque %s.\r\nO que o servidor "
                         "respondeu está no log de erros. Entre novamente em instantes.",
                         Reason(error)),
            Logged({}, error)};
    }
    // The box comes after the turn was let go, so that no other workstation waits for it.
    if (!failure)
        return true;
    if (failure->logged)
        DataModule().logQuietly(*failure->logged);
    Dialogs::Warning(failure->box, Caption);
    return false;
}

bool Structure::CanWorkOn()
{
    TSQLConnection& connection = *DataModule().SQLCnPrincipal;
    if (connection.query("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {Record}).rows.empty())
        return true;
    std::set<int> known;
    for (const StructureStep& step : Steps())
        known.insert(step.number);
    for (const Row& row : connection
                              .query(Format("SELECT NR_PASSO, DS_PASSO FROM %s WHERE FL_COMPATIVEL IS DISTINCT FROM 'T'"
                                            " ORDER BY NR_PASSO",
                                            Record))
                              .rows) {
        if (known.contains(row.integer("NR_PASSO")))
            continue;
        Dialogs::Warning(
            Format("O banco de dados tem uma estrutura mais nova do que a que este programa conhece "
                   "(passo %d: %s).\r\nEste programa não pode ser usado com ela: atualize-o nesta estação.",
                   row.integer("NR_PASSO"), row.text("DS_PASSO")),
            Caption);
        return false;
    }
    return true;
}

} // namespace kq
