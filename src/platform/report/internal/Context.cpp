/*
 * Holds the state that a template's expressions are evaluated against, and evaluates them. The
 * constructor opens and checks the datasets; after that the code that walks the data sets rows
 * with moveTo and ranges with setRange, and evaluate, text, holds and enter read what is current.
 * Fields are read by the row numbers in now_, so a saved Moment is enough to see earlier values
 * again through returnTo.
 */
#include "platform/report/internal/Context.h"

#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include "platform/report/internal/ScriptEngine.h"
#include "platform/system/Clock.h"

namespace kq::report {

// The time is taken once, so NOW gives the same value throughout the preparation.
Context::Context(const Template& design, TfrxReport& report)
    : design_(design), report_(report), now_{.objects = design.objects}, startedAt_(QVariant::fromValue(Now()))
{
    for (const Template::Source& named : design.sources) {
        TDataSet* dataSet = report.findDataSet(named.name);
        if (!dataSet)
            named.place.fail(Format("o conjunto de dados \"%s\" não existe", named.name));
        if (!dataSet->Active())
            dataSet->Open();
        // The order follows design.sources, because expressions and nodes refer to a dataset by
        // its index there.
        sources_.push_back({dataSet});
    }
    // Only now, because opening one dataset may reopen another.
    for (Source& source : sources_) {
        source.dataSet->First();
        source.range = {0, source.dataSet->RecordCount()};
        now_.rows += 0;
    }
    // Looking up the fields now makes a misspelt name fail before any band is composed, even in an
    // expression that might not be reached. It also fills the cache of fields.
    for (const Expression& expression : design.expressions)
        for (const QString& name : expression.fieldNames())
            field(expression, name);
}

// Defined here, where ScriptEngine is a complete type, as the unique_ptr needs it to be for
// deletion.
Context::~Context() = default;

QVariant Context::evaluate(const Expression& expression)
{
    using enum Expression::Kind;
    switch (expression.kind) {
    case Field: return valueOf(field(expression, expression.code), expression.source);
    case Variable: return variable(expression, expression.code);
    case Sum: return sum(expression, expression.code);
    case Count: return count(expression.source);
    case Line: return line;
    case Page: return page;
    case TotalPages: return totalPages;
    case Formula:
    case Script: break;
    }
    // The engine is made for the first formula or script and kept, so later ones run in the same
    // engine and a template without them does not create it.
    if (!scripts_)
        scripts_ = std::make_unique<ScriptEngine>(*this);
    return scripts_->run(expression);
}

QString Context::text(const Expression& expression)
{
    const QVariant value = evaluate(expression);
    // Without a format in the template the field's own display text is used.
    if (expression.kind == Expression::Kind::Field && expression.format.isEmpty())
        return field(expression, expression.code).displayTextOf(value);
    try {
        return FormatValue(value, expression.format);
    } catch (const EConvertError& error) {
        expression.place.fail(error.Message());
    }
}

bool Context::holds(const Expression& condition)
{
    const QVariant value = evaluate(condition);
    switch (KindOf(value)) {
    case ValueKind::Boolean:
    case ValueKind::Integer:
    case ValueKind::Real: return value.toDouble() != 0;
    // Other kinds hold when their text is not empty, so the number 0 does not hold but the text
    // "0" does.
    default: return !AsString(value).isEmpty();
    }
}

Geometry Context::enter(const Node& node)
{
    // Scripts run before the geometry and the condition are read, so what they change already
    // counts for this node.
    for (const Expression& script : node.scripts)
        evaluate(script);
    // A named node takes its geometry from now_, which returnTo can set back; an unnamed one uses
    // the template's directly.
    Geometry geometry = node.name.isEmpty() ? node.geometry : now_.objects.value(node.name);
    geometry.visible = geometry.visible && (!node.condition || holds(*node.condition));
    return geometry;
}

void Context::moveTo(int source, int row)
{
    if (source == NoSource)
        return;
    // The row is recorded even past the last record, where valueOf then gives an empty value and
    // the cursor stays put. RecNo counts from 1, so row 4 is record 5.
    now_.rows[source] = row;
    TDataSet& dataSet = *sources_[source].dataSet;
    if (row < dataSet.RecordCount() && dataSet.RecNo() != row + 1)
        dataSet.setRecNo(row + 1);
}

void Context::setRange(int source, Range range)
{
    if (source != NoSource)
        sources_[source].range = range;
}

void Context::returnTo(const Moment& moment)
{
    // Only rows and objects come back. Ranges, line, page and blankRow stay as they are, and are
    // the caller's concern.
    for (int source = 0; source < moment.rows.size(); ++source)
        moveTo(source, moment.rows[source]);
    now_.objects = moment.objects;
}

TField& Context::field(const Expression& user, const QString& name)
{
    if (user.source == NoSource)
        user.place.fail(Format("o campo \"%s\" é usado fora de um elemento com o atributo data", name));
    Source& source = sources_[user.source];
    // A reference into the cache: the first use of a name creates a null entry, which FindField
    // fills for later calls.
    TField*& field = source.fields[name];
    if (!field)
        field = source.dataSet->FindField(name);
    if (!field)
        user.place.fail(Format("o campo \"%s\" não existe em %s", name, design_.sources[user.source].name));
    return *field;
}

QVariant Context::valueOf(const TField& field, int source) const
{
    const TDataSet& dataSet = field.DataSet();
    return row(source) < dataSet.RecordCount() ? dataSet.valueAt(row(source), field) : QVariant();
}

QVariant Context::variable(const Expression& user, const QString& name) const
{
    // NOW is answered before the handler is asked, so OnGetValue cannot replace it.
    if (name == u"NOW")
        return startedAt_;
    QVariant value = design_.variables.value(name);
    if (report_.OnGetValue)
        report_.OnGetValue(name, value);
    // A declared variable may be empty; it is an error only when the template does not declare the
    // name and the handler gives no value either.
    if (!value.isValid() && !design_.variables.contains(name))
        user.place.fail(Format("a variável \"%s\" não existe", name));
    return value;
}

double Context::sum(const Expression& user, const QString& fieldName)
{
    const TField& summed = field(user, fieldName);
    if (const ValueKind kind = KindOf(summed.DataType()); kind != ValueKind::Integer && kind != ValueKind::Real)
        user.place.fail(Format("o campo \"%s\" não é numérico", fieldName));
    const Range rows = range(user.source);
    long double total = 0;
    // Covers the whole current range, not just the rows printed so far, and leaves the cursor
    // alone. The part of a range past the last record adds nothing.
    for (int row = rows.first; row < std::min(rows.end, summed.DataSet().RecordCount()); ++row)
        total += AsFloat(summed.DataSet().valueAt(row, summed));
    return double(total);
}

} // namespace kq::report
