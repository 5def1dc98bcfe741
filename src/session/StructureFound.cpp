/*
 * Works out what is left to run of one statement of a structure step, on a database that may
 * already have its work. Remaining recognises the statement's form and asks the catalogue for the
 * object: if it is absent, the statement runs as written. If a table, index or domain is there,
 * the statement is carried out under scratch names within a savepoint, both objects are described
 * as lines of text, and the lines are compared. Equal lines leave nothing to run, and different
 * ones throw EStructureDiffers. ALTER TABLE is settled clause by clause, through HasConstraint,
 * CheckColumn and the catalogue. All of it happens in the caller's transaction.
 */
#include "session/StructureFound.h"

#include "platform/core/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace kq {
namespace {

/// Scratch objects take this name and a number. None outlives the savepoint that it is made in.
constexpr auto Scratch = "KQ$ESTRUTURA";

// The whole text must match, and a dot also takes line breaks. An alternation in `pattern` has to
// stand inside a group, or the anchors would bind only its first and last branches.
QRegularExpression Pattern(const QString& pattern)
{
    return QRegularExpression(R"(\A\s*)" + pattern + R"(\s*\z)", QRegularExpression::CaseInsensitiveOption |
                                                                     QRegularExpression::DotMatchesEverythingOption);
}

/// A statement's words are matched on its masked text, so that nothing between quotes or in a remark is taken for
/// them; what a match captures is read from the statement itself, which has the same length.
class Matched {
public:
    // Keeps the text beside the match because the match knows only the masked form. For CREATE
    // EXCEPTION E_X 'Sem saldo' the last group matches nine blanks, and the same nine positions of
    // `text_` give back the message.
    Matched(const QRegularExpression& pattern, const QString& text)
        : text_(text), match_(pattern.match(MaskSqlLiterals(text)))
    {
    }

    explicit operator bool() const { return match_.hasMatch(); }
    // A group that took no part in the match starts at -1, while one that matched nothing has a
    // real position. This tells an optional clause that was left out from an empty one.
    bool has(int group) const { return match_.capturedStart(group) >= 0; }
    QString operator[](int group) const
    {
        return has(group) ? text_.mid(match_.capturedStart(group), match_.capturedLength(group)) : QString();
    }
    /// An unquoted name as the engine keeps it.
    QString name(int group) const { return (*this)[group].toUpper(); }
    // Positions hold for the text matched and for any other of the same layout. Remaining relies
    // on this: it matches the statement without remarks, then cuts the original at these places.
    qsizetype start(int group) const { return match_.capturedStart(group); }
    qsizetype end(int group) const { return match_.capturedEnd(group); }

private:
    QString text_;
    QRegularExpressionMatch match_;
};

/// The text with blanks in place of its remarks, its literals kept: what a statement says, to read it by its parts.
QString WithoutRemarks(const QString& text)
{
    // A blank in the mask outside quotes stands for a blank or for part of a remark, and a blank
    // is right for both. Inside quotes it hides a literal, so the character stays as it was. The
    // length never changes, which keeps positions usable in the original.
    const QString masked = MaskSqlLiterals(text);
    QString plain = text;
    QChar quote; // the mask keeps the quotes around what it blanked
    for (qsizetype at = 0; at < masked.size(); ++at) {
        if (quote.isNull() && (masked[at] == '\'' || masked[at] == '"'))
            quote = masked[at];
        else if (masked[at] == quote)
            quote = QChar();
        else if (quote.isNull() && masked[at] == ' ')
            plain[at] = ' ';
    }
    return plain;
}

/// The parts of a list that stand outside all parentheses, each trimmed.
QStringList SplitOuter(const QString& text)
{
    const QString masked = MaskSqlLiterals(text);
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    // Runs one place past the end, where an imagined comma closes the last part. "ADD A
    // NUMERIC(15, 2), ADD B INTEGER" gives two parts, since the comma in "(15, 2)" is met at depth
    // 1. Parentheses have to balance for the last part to be taken at depth 0.
    for (qsizetype at = 0; at <= masked.size(); ++at) {
        const QChar c = at < masked.size() ? masked[at] : QChar(',');
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            parts << text.mid(from, at - from).trimmed();
            from = at + 1;
        }
    }
    return parts;
}

// Brings a list from a statement to the form in which SegmentsOf joins the catalogue's names, so
// that the two can be compared as text: "cd_a,Cd_b" becomes "CD_A, CD_B".
QString NameList(const QString& names)
{
    QStringList list;
    for (const QString& name : names.split(','))
        list << name.trimmed().toUpper();
    return list.join(", ");
}

/// A value of the catalogue as the descriptions write it.
QString Text(const QVariant& value)
{
    // Runs of blanks and line breaks become one blank, so a source laid out otherwise compares
    // equal. The "-" for null keeps a value's place in a line, and TypeOf and ColumnsOf test for
    // it to leave out a source that is not there.
    return value.isNull() ? "-" : AsString(value).simplified();
}

QStringList Lines(Transaction& transaction, const QString& query, const Args& args)
{
    QStringList lines;
    for (const Row& row : transaction.query(query, args).rows) {
        QStringList values;
        for (const QVariant& value : row.values())
            values << Text(value);
        lines << values.join(' ');
    }
    return lines;
}

bool Exists(Transaction& transaction, const QString& query, const Args& args)
{
    return !transaction.query(query, args, 1).rows.empty();
}

// Keyed by the word that follows DROP or CREATE, in upper case; a kind that Remaining looks up
// needs an entry here. Tables and views share one catalogue table, so "TABLE" also finds a view.
// Routines inside a package are passed over, because they may bear the name of one that stands
// alone.
const QHash<QString, QString>& Existence()
{
    static const QString relation = "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?";
    static const QString generator = "SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?";
    static const QHash<QString, QString> queries{
        {"TABLE", relation},
        {"VIEW", relation},
        {"INDEX", "SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"},
        {"PROCEDURE", "SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL"},
        {"FUNCTION", "SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = ? AND RDB$PACKAGE_NAME IS NULL"},
        {"TRIGGER", "SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"},
        {"DOMAIN", "SELECT 1 FROM RDB$FIELDS WHERE RDB$FIELD_NAME = ?"},
        {"EXCEPTION", "SELECT 1 FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = ?"},
        {"GENERATOR", generator},
        {"SEQUENCE", generator},
    };
    return queries;
}

bool ColumnExists(Transaction& transaction, const QString& table, const QString& column)
{
    return Exists(transaction, "SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?",
                  {table, column});
}

/// Makes a statement under scratch names and describes what it made; then undoes it.
class ScratchWork {
public:
    explicit ScratchWork(Transaction& transaction) : transaction_(transaction)
    {
        // The savepoint's name is fixed and the numbering starts anew with each object, so two of
        // these must not be alive in one transaction at the same time.
        transaction_.executeOnce(Format("SAVEPOINT %s", Scratch));
    }
    ~ScratchWork()
    {
        if (undone_)
            return;
        // An exception that left a destructor would end the program.
        try {
            undo();
        } catch (const std::exception&) {
            // Only when the scratch work failed: the step fails with it, and its transaction rolls back.
        }
    }
    Q_DISABLE_COPY_MOVE(ScratchWork)

    /// A scratch name for `name`; the descriptions tell it by its own name again.
    QString rename(const QString& name)
    {
        // Counted before the entry is added, so the first name is KQ$ESTRUTURA_1. Asking twice for
        // the same original gives two scratch names.
        const QString scratch = Format("%s_%d", Scratch, int(originals_.size()) + 1);
        originals_[scratch] = name;
        return scratch;
    }
    /// The lines with each scratch name written as the name that it stands for.
    QStringList originals(QStringList lines) const
    {
        // The word boundaries keep KQ$ESTRUTURA_1 from being replaced inside KQ$ESTRUTURA_12.
        for (const auto& [scratch, name] : originals_.asKeyValueRange())
            lines.replaceInStrings(QRegularExpression(R"(\b)" + QRegularExpression::escape(scratch) + R"(\b)"), name);
        return lines;
    }

    void make(const QString& statement) { transaction_.executeOnce(statement); }
    void undo()
    {
        // Set before the rollback is tried, so that the destructor does not try again after one
        // that failed.
        undone_ = true;
        transaction_.executeOnce(Format("ROLLBACK TO SAVEPOINT %s", Scratch));
    }

private:
    Transaction& transaction_;
    QMap<QString, QString> originals_;
    bool undone_ = false;
};

// Descriptions from the catalogue. What the engine names by itself (INTEG_…, RDB$…) is left out: it differs
// between two databases that are alike.

/// The columns of RDB$FIELDS, as F, that give a column or a domain its type, default and checks.
constexpr auto TypeColumns =
    "F.RDB$FIELD_TYPE TIPO, F.RDB$FIELD_SUB_TYPE SUBTIPO, F.RDB$FIELD_SCALE ESCALA, F.RDB$FIELD_PRECISION PRECISAO,"
    " F.RDB$CHARACTER_LENGTH CARACTERES, F.RDB$CHARACTER_SET_ID CONJUNTO, F.RDB$COLLATION_ID ORDEM,"
    " F.RDB$SEGMENT_LENGTH SEGMENTO, F.RDB$DIMENSIONS DIMENSOES, F.RDB$NULL_FLAG NAO_NULO,"
    " F.RDB$DEFAULT_SOURCE PADRAO, F.RDB$COMPUTED_SOURCE CALCULO, F.RDB$VALIDATION_SOURCE VALIDACAO";

/// What follows a name in a definition, for the log to show; the properties that SQL does not spell are numbered.
QString TypeOf(const Row& row)
{
    // Keys are the engine's codes for field types. The entries with %d are formats, to be filled
    // with a length or a subtype.
    static const QHash<int, QString> names{{7, "SMALLINT"},  {8, "INTEGER"},           {16, "BIGINT"},
                                           {10, "FLOAT"},    {27, "DOUBLE PRECISION"}, {12, "DATE"},
                                           {13, "TIME"},     {35, "TIMESTAMP"},        {23, "BOOLEAN"},
                                           {14, "CHAR(%d)"}, {37, "VARCHAR(%d)"},      {261, "BLOB SUB_TYPE %d"}};
    const int type = row.integer("TIPO");
    const int scale = row.integer("ESCALA");
    QString text;
    // Tested before the type, because the engine keeps such a number as a scaled integer: type 16
    // with precision 15, scale -2 and subtype 1 must read "NUMERIC(15, 2)", not "BIGINT".
    if (scale < 0)
        text =
            Format("%s(%d, %d)", row.integer("SUBTIPO") == 2 ? "DECIMAL" : "NUMERIC", row.integer("PRECISAO"), -scale);
    else if (type == 14 || type == 37)
        text = Format(names[type], row.integer("CARACTERES"));
    else if (type == 261)
        text = Format(names[type], row.integer("SUBTIPO"));
    else
        text = names.value(type, Format("tipo %d", type));
    static const std::pair<const char*, const char*> numbered[] = {{"CONJUNTO", "conjunto de caracteres"},
                                                                   {"ORDEM", "ordenação"},
                                                                   {"SEGMENTO", "segmento"},
                                                                   {"DIMENSOES", "dimensões"}};
    // Zero is not written, so a property shows in the line only where it says something.
    for (const auto& [column, words] : numbered)
        if (row.integer(column) != 0)
            text += Format(" (%s %d)", words, row.integer(column));
    if (row.integer("NAO_NULO") != 0)
        text += " NOT NULL";
    if (const QString computed = Text(row.value("CALCULO")); computed != "-")
        text += " COMPUTED BY " + computed;
    for (const char* source : {"PADRAO", "VALIDACAO"})
        if (const QString words = Text(row.value(source)); words != "-")
            text += ' ' + words;
    return text;
}

/// Each column in order, or only the one named.
QStringList ColumnsOf(Transaction& transaction, const QString& table, const QString& only = {})
{
    // A column declared with a plain type has a domain of its own that the engine names RDB$ and a
    // number. That name is blanked here, so the line tells the type instead; a column of a named
    // domain tells only the domain's name. What the column itself adds (NOT NULL, default,
    // collation, identity) follows in both cases.
    const QString query = Format(
        "SELECT TRIM(RF.RDB$FIELD_NAME) NOME, IIF(RF.RDB$FIELD_SOURCE STARTING WITH 'RDB$', '',"
        " TRIM(RF.RDB$FIELD_SOURCE)) DOMINIO, %s, RF.RDB$NULL_FLAG COLUNA_NAO_NULA, RF.RDB$DEFAULT_SOURCE COLUNA_PADRAO,"
        " RF.RDB$COLLATION_ID COLUNA_ORDEM, RF.RDB$IDENTITY_TYPE IDENTIDADE"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE RF.RDB$RELATION_NAME = ?%s ORDER BY RF.RDB$FIELD_POSITION",
        TypeColumns, only.isEmpty() ? "" : " AND RF.RDB$FIELD_NAME = ?");
    QStringList lines;
    // The values must agree with the markers: `only` brings a second one. Rows come in the order
    // of the columns, so for a whole table a different order of columns is a difference.
    for (const Row& row : transaction.query(query, only.isEmpty() ? Args{table} : Args{table, only}).rows) {
        QString line = row.text("NOME") + ' ' + (row.text("DOMINIO").isEmpty() ? TypeOf(row) : row.text("DOMINIO"));
        if (row.integer("COLUNA_NAO_NULA") != 0)
            line += " NOT NULL";
        if (const QString words = Text(row.value("COLUNA_PADRAO")); words != "-")
            line += ' ' + words;
        if (!row.value("COLUNA_ORDEM").isNull())
            line += Format(" (ordenação da coluna %d)", row.integer("COLUNA_ORDEM"));
        if (!row.value("IDENTIDADE").isNull())
            line += Format(" (identidade %d)", row.integer("IDENTIDADE"));
        lines << line;
    }
    return lines;
}

QString SegmentsOf(Transaction& transaction, const QString& index)
{
    // Their order is part of what an index is, so it is kept and not sorted. An index on an
    // expression has no segments and gives an empty text.
    QStringList segments;
    for (const Row& row : transaction
                              .query("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = ?"
                                     " ORDER BY RDB$FIELD_POSITION",
                                     {index})
                              .rows)
        segments << AsString(row.value(0));
    return segments.join(", ");
}

/// "CHECK (...)" as the catalogue keeps it and as a statement writes it, alike.
QString CheckText(const QString& afterKeyword)
{
    return "CHECK " + afterKeyword.simplified();
}

QString IndexOptions(bool descending, const QString& index, const QString& constraint)
{
    // An index is named only when someone chose its name. RDB$ marks the engine's own, and an
    // index called like its constraint is what the engine makes by default. Constraint PK_X on
    // index PK_X adds nothing, while a descending index IDX_X adds " DESC USING INDEX IDX_X".
    QString options = descending ? " DESC" : "";
    if (!index.isEmpty() && !index.startsWith("RDB$") && index != constraint)
        options += " USING INDEX " + index;
    return options;
}

/// A key or check of a table: its name when someone gave it one, and what it holds.
struct Constraint {
    QString name;
    QString body;

    // With a name it reads "PK_X: PRIMARY KEY (CD)"; without one the line is the body alone, which
    // HasConstraint and CheckColumn use to find an unnamed constraint by its content.
    QString line() const { return name.isEmpty() ? body : name + ": " + body; }
};

QString NamedOrEmpty(const QString& name)
{
    return name.startsWith("INTEG_") ? QString() : name;
}

QList<Constraint> ConstraintsOf(Transaction& transaction, const QString& table)
{
    // NOT NULL is left out of the query because ColumnsOf tells it with the column. The text of a
    // check is stored with the triggers that enforce it, and one of them is enough.
    QList<Constraint> constraints;
    for (const Row& row :
         transaction
             .query("SELECT TRIM(C.RDB$CONSTRAINT_NAME) NOME, TRIM(C.RDB$CONSTRAINT_TYPE) TIPO,"
                    " TRIM(C.RDB$INDEX_NAME) INDICE, COALESCE(I.RDB$INDEX_TYPE, 0) DESCENDENTE,"
                    " TRIM(U.RDB$RELATION_NAME) REFERIDA, TRIM(U.RDB$INDEX_NAME) INDICE_REFERIDO,"
                    " TRIM(R.RDB$UPDATE_RULE) AO_ALTERAR, TRIM(R.RDB$DELETE_RULE) AO_EXCLUIR,"
                    " (SELECT FIRST 1 T.RDB$TRIGGER_SOURCE FROM RDB$CHECK_CONSTRAINTS K"
                    "  JOIN RDB$TRIGGERS T ON T.RDB$TRIGGER_NAME = K.RDB$TRIGGER_NAME"
                    "  WHERE K.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME) VERIFICACAO"
                    " FROM RDB$RELATION_CONSTRAINTS C"
                    " LEFT JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                    " LEFT JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME"
                    " LEFT JOIN RDB$RELATION_CONSTRAINTS U ON U.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ"
                    " WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE <> 'NOT NULL'",
                    {table})
             .rows) {
        const QString name = row.text("NOME");
        const QString type = row.text("TIPO");
        const QString index = row.text("INDICE");
        QString body;
        if (type == "CHECK") {
            // The stored source begins with the word CHECK. It is taken off here and put back by
            // CheckText, so that its case and the blanks after it do not count.
            static const QRegularExpression keyword(R"(\A\s*CHECK\b)", QRegularExpression::CaseInsensitiveOption);
            body = CheckText(QString(row.text("VERIFICACAO")).remove(keyword));
        } else {
            body = Format("%s (%s)", type, SegmentsOf(transaction, index));
            if (type == "FOREIGN KEY")
                body += Format(" REFERENCES %s (%s) ON UPDATE %s ON DELETE %s", row.text("REFERIDA"),
                               SegmentsOf(transaction, row.text("INDICE_REFERIDO")), row.text("AO_ALTERAR"),
                               row.text("AO_EXCLUIR"));
            // Needs the name as the catalogue has it, before NamedOrEmpty clears the engine's own,
            // to see whether the index merely repeats it.
            body += IndexOptions(row.integer("DESCENDENTE") == 1, index, name);
        }
        constraints << Constraint{NamedOrEmpty(name), body};
    }
    // The query gives no order, so the list gets one here.
    std::ranges::sort(constraints, {}, &Constraint::line);
    return constraints;
}

QStringList LinesOf(const QList<Constraint>& constraints)
{
    QStringList lines;
    for (const Constraint& constraint : constraints)
        lines << constraint.line();
    return lines;
}

/// Made under scratch names, the table is described by the names that they stand for.
QStringList TableOf(Transaction& transaction, const QString& table, const ScratchWork* scratch)
{
    static const QHash<int, QString> kinds{{0, "TABLE"},
                                           {1, "VIEW"},
                                           {4, "GLOBAL TEMPORARY TABLE ON COMMIT PRESERVE ROWS"},
                                           {5, "GLOBAL TEMPORARY TABLE ON COMMIT DELETE ROWS"}};
    // The view test comes first in the query and gives 1; a relation without a type counts as 0, a
    // plain table. The relation must exist, since at(0) throws on an empty result. A view that
    // bears the name of a table to be made is found as "TABLE" by Remaining, and is refused here
    // by its first line.
    const int kind =
        AsInteger(transaction
                      .query("SELECT IIF(RDB$VIEW_BLR IS NULL, COALESCE(RDB$RELATION_TYPE, 0), 1) FROM RDB$RELATIONS"
                             " WHERE RDB$RELATION_NAME = ?",
                             {table})
                      .rows.at(0)
                      .value(0));
    QStringList constraints = LinesOf(ConstraintsOf(transaction, table));
    if (scratch)
        constraints = scratch->originals(constraints);
    // Sorted again because the original names change the order. PK_X and FK_Y, made as
    // KQ$ESTRUTURA_2 and _3, come out in that order, while the table found lists FK_Y first.
    constraints.sort();
    return QStringList{kinds.value(kind, Format("tipo %d", kind))} << ColumnsOf(transaction, table) << constraints;
}

QStringList IndexOf(Transaction& transaction, const QString& index, const ScratchWork*)
{
    // The index's own name is not in the lines, so no scratch name has to be turned back. The last
    // count tells an index that serves a constraint from a free one: CREATE INDEX makes one with
    // 0, so an index of that name behind a key is a difference.
    return Lines(transaction,
                 "SELECT TRIM(I.RDB$RELATION_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), COALESCE(I.RDB$INDEX_TYPE, 0),"
                 " COALESCE(I.RDB$INDEX_INACTIVE, 0), I.RDB$EXPRESSION_SOURCE,"
                 " (SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"
                 " FROM RDB$INDICES I WHERE I.RDB$INDEX_NAME = ?",
                 {index})
           << SegmentsOf(transaction, index);
}

QStringList DomainOf(Transaction& transaction, const QString& domain, const ScratchWork*)
{
    QStringList lines;
    for (const Row& row :
         transaction.query(Format("SELECT %s FROM RDB$FIELDS F WHERE F.RDB$FIELD_NAME = ?", TypeColumns), {domain})
             .rows)
        lines << TypeOf(row);
    return lines;
}

/// The definition of a table or a column, its own constraints and their indexes under scratch names.
QString Renamed(const QString& definition, ScratchWork& scratch)
{
    static const QRegularExpression named(R"(\b(CONSTRAINT|INDEX)(\s+)(\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    // A constraint or an index made again under its own name would clash with the one found. The
    // words are sought in the mask, so a literal that contains "INDEX" is left alone. With the
    // table as KQ$ESTRUTURA_1, "CONSTRAINT PK_X PRIMARY KEY (CD)" becomes "CONSTRAINT
    // KQ$ESTRUTURA_2 PRIMARY KEY (CD)". Names after REFERENCES stay, so a key to the table itself
    // points at the one found.
    const QString masked = MaskSqlLiterals(definition);
    QString renamed;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : named.globalMatch(masked)) {
        renamed += definition.mid(copied, match.capturedStart(3) - copied);
        renamed += scratch.rename(match.captured(3).toUpper());
        // The next piece starts after the old name; what follows the last match is added on
        // return.
        copied = match.capturedEnd(3);
    }
    return renamed + definition.mid(copied);
}

[[noreturn]] void Differs(const QString& object, const QStringList& found, const QStringList& made)
{
    throw EStructureDiffers(object, found, made);
}

void CompareOrRefuse(const QString& object, const QStringList& found, const QStringList& made)
{
    // Lines are compared in order, so both lists must have been brought to the same order before.
    if (found != made)
        Differs(object, found, made);
}

QString ConstraintWords(const QString& type)
{
    const QString upper = type.simplified().toUpper();
    if (upper == "PRIMARY KEY")
        return "a chave primária";
    if (upper == "UNIQUE")
        return "a chave única";
    if (upper == "FOREIGN KEY")
        return "a chave estrangeira";
    return "a verificação";
}

using Describer = QStringList (*)(Transaction&, const QString& name, const ScratchWork*);

/// A statement that makes an object whose name the database has: what it makes under scratch names is described as
/// the object found is, and compared.
void CompareRemade(Transaction& transaction, const QString& statement, const Matched& matched, int name,
                   const QString& object, Describer describe)
{
    // `name` is the number of the group that holds the object's name. The object is renamed before
    // the rest of the statement, and so is number 1.
    const QString found = matched.name(name);
    ScratchWork scratch(transaction);
    const QString renamed = scratch.rename(found);
    scratch.make(statement.left(matched.start(name)) + renamed + Renamed(statement.mid(matched.end(name)), scratch));
    // Described before the undo, which removes it from the catalogue. The undo comes before the
    // comparison, so that a failed rollback is reported and not swallowed by the destructor.
    const QStringList made = describe(transaction, renamed, &scratch);
    scratch.undo();
    CompareOrRefuse(object + ' ' + found, describe(transaction, found, nullptr), made);
}

/// Whether the table has the constraint that a clause of ALTER TABLE adds. The clause is compared as the catalogue
/// would describe it; a clause that this does not read is left to run.
std::optional<bool> HasConstraint(Transaction& transaction, const QString& table, const QString& clause)
{
    static const QRegularExpression constraint =
        Pattern(R"(ADD\s+(?:CONSTRAINT\s+(\w+)\s+)?(PRIMARY\s+KEY|UNIQUE|FOREIGN\s+KEY)\s*\(([\w\s,$]+)\)(.*))");
    static const QRegularExpression check = Pattern(R"(ADD\s+(?:CONSTRAINT\s+(\w+)\s+)?CHECK\b(.*))");
    static const QRegularExpression reference =
        Pattern(R"(REFERENCES\s+(\w+)\s*(?:\(([\w\s,$]+)\))?((?:\s*ON\s+(?:UPDATE|DELETE)\s+(?:NO\s+ACTION|CASCADE|)"
                R"(SET\s+NULL|SET\s+DEFAULT))*)(.*))");
    static const QRegularExpression rule(R"(ON\s+(UPDATE|DELETE)\s+(NO\s+ACTION|CASCADE|SET\s+NULL|SET\s+DEFAULT))",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression usingIndex =
        Pattern(R"((?:USING\s+(?:(ASC|ASCENDING|DESC|DESCENDING)\s+)?INDEX\s+(\w+))?)");

    // Filled as ConstraintsOf would fill it for the finished constraint, down to blanks and order
    // of words, because the comparison is of texts. A change in the wording of either must be made
    // in both.
    Constraint expected;
    QString type;
    if (const Matched matched(check, clause); matched) {
        expected = {matched.name(1), CheckText(matched[2])};
        type = "CHECK";
    } else if (const Matched key(constraint, clause); key) {
        type = key[2].simplified().toUpper();
        expected.name = key.name(1);
        expected.body = Format("%s (%s)", type, NameList(key[3]));
        QString rest = key[4];
        if (type == "FOREIGN KEY") {
            const Matched references(reference, rest);
            if (!references)
                return {};
            const QString target = references.name(1);
            // REFERENCES without columns means the primary key of the target, so its columns are
            // read from there: "PRIMARY KEY (CD_A, CD_B) DESC" gives "CD_A, CD_B".
            QString columns = references.has(2) ? NameList(references[2]) : QString();
            if (columns.isEmpty())
                for (const Constraint& other : ConstraintsOf(transaction, target))
                    if (other.body.startsWith("PRIMARY KEY ("))
                        columns = other.body.section('(', 1).section(')', 0, 0);
            // A rule that the clause leaves out counts as RESTRICT. "ON DELETE CASCADE" alone
            // therefore gives "ON UPDATE RESTRICT ON DELETE CASCADE".
            QHash<QString, QString> rules{{"UPDATE", "RESTRICT"}, {"DELETE", "RESTRICT"}};
            for (const QRegularExpressionMatch& match : rule.globalMatch(MaskSqlLiterals(references[3])))
                rules[match.captured(1).toUpper()] = match.captured(2).simplified().toUpper();
            expected.body += Format(" REFERENCES %s (%s) ON UPDATE %s ON DELETE %s", target, columns, rules["UPDATE"],
                                    rules["DELETE"]);
            rest = references[4];
        }
        // The pattern also matches an empty rest, which means no index option. Any other words
        // make the clause unread, and no answer is given rather than a wrong one.
        const Matched index(usingIndex, rest);
        if (!index)
            return {};
        expected.body += IndexOptions(index[1].toUpper().startsWith("DESC"), index.name(2), expected.name);
    } else {
        return {};
    }

    const QList<Constraint> found = ConstraintsOf(transaction, table);
    if (expected.name.isEmpty()) // no name to look for: any constraint that holds the same
        return std::ranges::any_of(found, [&](const Constraint& one) { return one.body == expected.body; });
    // Looked for in the whole database, not just in this table. A constraint of that name on
    // another table gets past this test, is missing from `found`, and is refused below with "-" as
    // what the database has.
    if (!Exists(transaction, "SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ?", {expected.name}))
        return false;
    const auto same = std::ranges::find(found, expected.name, &Constraint::name);
    CompareOrRefuse(Format("%s %s da tabela %s", ConstraintWords(type), expected.name, table),
                    same == found.end() ? QStringList{"-"} : QStringList{same->line()}, {expected.line()});
    return true;
}

/// An ADD of a column that the table has: the column, and the constraints that its definition gives it.
void CheckColumn(Transaction& transaction, const QString& table, const QString& column, const QString& definition)
{
    // The column is made alone in a scratch table, so that the engine itself turns the definition
    // into catalogue entries. Its position is not part of the line, so it does not matter where
    // the real table has it.
    ScratchWork scratch(transaction);
    const QString name = scratch.rename(table);
    scratch.make(Format("CREATE TABLE %s (%s)", name, Renamed(definition, scratch)));
    const QStringList made = scratch.originals(ColumnsOf(transaction, name, column));
    const QStringList madeConstraints = scratch.originals(LinesOf(ConstraintsOf(transaction, name)));
    scratch.undo();

    const QStringList found = ColumnsOf(transaction, table, column);
    const QList<Constraint> constraints = ConstraintsOf(transaction, table);
    const QStringList foundConstraints = LinesOf(constraints);
    // A named constraint has to be there with its name and content. For an unnamed one the line is
    // just the body, and a constraint with that body will do under whatever name.
    const bool keysThere = std::ranges::all_of(madeConstraints, [&](const QString& line) {
        return foundConstraints.contains(line) ||
               std::ranges::any_of(constraints, [&](const Constraint& one) { return one.body == line; });
    });
    if (found != made || !keysThere)
        Differs(Format("a coluna %s da tabela %s", column, table), found + foundConstraints, made + madeConstraints);
}

/// What is left of an ALTER TABLE: the clauses whose work the table lacks.
QString RemainingAlter(Transaction& transaction, const QString& table, const QString& text, qsizetype clausesAt)
{
    static const QRegularExpression dropConstraint = Pattern(R"(DROP\s+CONSTRAINT\s+(\w+))");
    static const QRegularExpression drop = Pattern(R"(DROP\s+(\w+))");
    static const QRegularExpression addColumn = Pattern(R"(ADD\s+((\w+)\s+.*))");
    // A key or check that HasConstraint could not read also has the shape "ADD word ...". These
    // words keep it from being taken for a column, and it stays among the clauses to run.
    static const QRegularExpression keyWords(R"(\A(CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK)\z)",
                                             QRegularExpression::CaseInsensitiveOption);
    const QStringList clauses = SplitOuter(text.mid(clausesAt));
    QStringList left;
    // An ADD is done when its work is there and alike, a DROP when its object is gone. A clause of
    // another form, such as a change of type, matches nothing and is kept.
    for (const QString& clause : clauses) {
        bool done = false;
        if (const std::optional<bool> has = HasConstraint(transaction, table, clause))
            done = *has;
        else if (const Matched matched(dropConstraint, clause); matched)
            done = !Exists(transaction,
                           "SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ?"
                           " AND RDB$RELATION_NAME = ?",
                           {matched.name(1), table});
        else if (const Matched column(addColumn, clause); column && !keyWords.match(column[2]).hasMatch()) {
            if ((done = ColumnExists(transaction, table, column.name(2))))
                CheckColumn(transaction, table, column.name(2), column[1]);
        } else if (const Matched dropped(drop, clause); dropped)
            done = !ColumnExists(transaction, table, dropped.name(1));
        if (!done)
            left << clause;
    }
    // With nothing done the text goes back unchanged, by which Remaining knows that it can run the
    // statement as written.
    if (left.size() == clauses.size())
        return text;
    if (left.isEmpty())
        return {};
    // Of "ALTER TABLE T ADD A INTEGER, ADD B INTEGER", with A there and alike, "ALTER TABLE T ADD
    // B INTEGER" remains.
    return text.left(clausesAt) + left.join(",\n");
}

} // namespace

// The message, with both descriptions line by line, is for the log. `object` comes with its
// article, as in "a tabela X", because the message here and the caller's box put it in the middle
// of a sentence.
EStructureDiffers::EStructureDiffers(const QString& object, const QStringList& found, const QStringList& made)
    : Exception(Format("O banco de dados já tem %s, diferente do que o passo faz.\nNo banco de dados:\n  %s\n"
                       "Feito pelo passo:\n  %s",
                       object, found.join("\n  "), made.join("\n  "))),
      object_(object)
{
}

QString StructureFound::Remaining(Transaction& transaction, const QString& statement)
{
    static const QRegularExpression createTable = Pattern(R"(CREATE\s+(GLOBAL\s+TEMPORARY\s+)?TABLE\s+(\w+)\s*\(.*)");
    static const QRegularExpression alterTable = Pattern(R"(ALTER\s+TABLE\s+(\w+)\s+(.*))");
    static const QRegularExpression createIndex =
        Pattern(R"(CREATE\s+(?:UNIQUE\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\s+)?INDEX\s+(\w+)\s+ON\b.*)");
    static const QRegularExpression createDomain = Pattern(R"(CREATE\s+DOMAIN\s+(\w+)\b.*)");
    static const QRegularExpression createGenerator = Pattern(R"(CREATE\s+(?:GENERATOR|SEQUENCE)\s+(\w+)\b.*)");
    static const QRegularExpression createException = Pattern(R"(CREATE\s+EXCEPTION\s+(\w+)\s+'(.*)')");
    static const QRegularExpression dropObject =
        Pattern(R"(DROP\s+(TABLE|VIEW|INDEX|PROCEDURE|FUNCTION|TRIGGER|DOMAIN|EXCEPTION|GENERATOR|SEQUENCE)\s+(\w+))");
    // CREATE is a group of its own so that its end is the place for " OR ALTER". A statement that
    // already says CREATE OR ALTER does not match and runs as it is.
    static const QRegularExpression createBody = Pattern(R"((CREATE)\s+(PROCEDURE|FUNCTION|TRIGGER|VIEW)\b.*)");
    const auto exists = [&](const QString& kind, const QString& name) {
        return Exists(transaction, Existence()[kind], {name});
    };
    // Read without its remarks; what runs is the statement itself, or parts of it read so.
    const QString plain = WithoutRemarks(statement);

    if (const Matched table(createTable, plain); table) {
        if (!exists("TABLE", table.name(2)))
            return statement;
        CompareRemade(transaction, statement, table, 2, "a tabela", TableOf);
    } else if (const Matched alter(alterTable, plain); alter) {
        if (!exists("TABLE", alter.name(1)))
            return statement;
        // Works on the text without remarks, so only a shortened statement loses them; an
        // untouched one is returned in its original form.
        const QString remaining = RemainingAlter(transaction, alter.name(1), plain, alter.start(2));
        return remaining == plain ? statement : remaining;
    } else if (const Matched index(createIndex, plain); index) {
        if (!exists("INDEX", index.name(1)))
            return statement;
        CompareRemade(transaction, statement, index, 1, "o índice", IndexOf);
    } else if (const Matched domain(createDomain, plain); domain) {
        if (!exists("DOMAIN", domain.name(1)))
            return statement;
        CompareRemade(transaction, statement, domain, 1, "o domínio", DomainOf);
    } else if (const Matched generator(createGenerator, plain); generator) {
        // For a generator the name is enough: its value is not compared.
        if (!exists("GENERATOR", generator.name(1)))
            return statement;
    } else if (const Matched exception(createException, plain); exception) {
        const QString name = exception.name(1);
        if (!exists("EXCEPTION", name))
            return statement;
        // Undoes the doubling of quotes in a literal, since the catalogue keeps the message
        // itself: 'it''s' is stored as it's.
        const QString message = exception[2].replace("''", "'");
        const QStringList found =
            Lines(transaction, "SELECT RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = ?", {name});
        CompareOrRefuse("a exceção " + name, found, {Text(message)});
    } else if (const Matched dropped(dropObject, plain); dropped) {
        return exists(dropped[1].toUpper(), dropped.name(2)) ? statement : QString();
    } else if (const Matched body(createBody, plain); body) {
        // Not compared with what is there: the new body replaces it.
        return statement.left(body.end(1)) + " OR ALTER" + statement.mid(body.end(1));
    } else {
        return statement;
    }
    // Reached when the object was there and nothing refused it; the empty text tells the caller to
    // run nothing.
    return {};
}

} // namespace kq
