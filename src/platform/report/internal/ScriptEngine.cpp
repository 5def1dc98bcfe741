/*
 * Runs an expression's code as JavaScript and answers the names in it from the report's context.
 * run() compiles an expression on first use, which declares its words as globals; these call back
 * into read, call, inspect and change when the script touches them. The callbacks rely on running_
 * to know whose dataset is meant, and read and call leave a C++ exception in failure_ for run() to
 * throw again.
 */
#include "platform/report/internal/ScriptEngine.h"

#include "platform/db/DataSet.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"

#include <QRegularExpression>

namespace kq::report {
namespace {

// Objects are sealed so that a misspelt property is an error.
const QString Declarations = R"((function (global, host) {
    return {
        value: name => Object.defineProperty(global, name, { get: () => host.read(name) }),
        routine: name => { global[name] = (...args) => host.call(name, args); },
        object: name => {
            const object = {};
            ['visible', 'width', 'height', 'left', 'top'].forEach(key => Object.defineProperty(object, key, {
                get: () => host.inspect(name, key),
                set: value => host.change(name, key, Number(value)) }));
            global[name] = Object.seal(object);
        }
    };
}))";

// A name other than width, height and left is taken as top, so callers must deal with visible
// first.
double& lengthOf(Geometry& geometry, const QString& name)
{
    if (name == u"width")
        return geometry.width.fixed;
    if (name == u"height")
        return geometry.height.fixed;
    return name == u"left" ? geometry.shift.rx() : geometry.shift.ry();
}

} // namespace

ScriptEngine::ScriptEngine(Context& context) : context_(context)
{
    // Without this the engine's garbage collector could delete the C++ object once the script side
    // lets go of it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    declarations_ = engine_.evaluate(Declarations).call({engine_.globalObject(), engine_.newQObject(this)});
}

QVariant ScriptEngine::run(const Expression& expression)
{
    running_ = &expression;
    const QJSValue function = compiled(expression);
    const QJSValue result = function.isError() ? function : function.call();
    // Looked at before the result, so the C++ exception wins even if the script caught the error
    // raised in its place.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    if (result.isError()) {
        Place place = expression.place;
        place.line += std::max(result.property("lineNumber").toInt() - 1, 0);
        place.fail("erro de script: " + result.toString());
    }
    return result.isNull() ? QVariant() : result.toVariant();
}

QJSValue ScriptEngine::compiled(const Expression& expression)
{
    // Found by address, so an Expression must stay where it is, and unchanged, while its function
    // is kept.
    if (const auto found = functions_.find(&expression); found != functions_.end())
        return *found;

    // Keywords, local names and words in strings are declared too, harmlessly: their getters are never called.
    static const QRegularExpression word(R"([$A-Za-z_]\w*)");
    for (const QRegularExpressionMatch& match : word.globalMatch(expression.code))
        declare(match.captured());
    const QString body =
        expression.kind == Expression::Kind::Script ? expression.code : "return (" + expression.code + ")";
    // The code starts on the wrapper's first line to keep line numbers true, and the line break
    // after it stops a closing // comment from swallowing the brace. The catch hands errors back
    // as results, and strict mode refuses writes to read-only names.
    return functions_[&expression] = engine_.evaluate("(function () { 'use strict'; try { " + body +
                                                      "\n} catch (e) { return e instanceof Error ? e : Error(e); } })");
}

void ScriptEngine::declare(const QString& name)
{
    // Also true of JavaScript's own globals, such as Math, which stay as they are.
    if (engine_.globalObject().hasOwnProperty(name))
        return;
    const bool routine = name == u"SUM" || name == u"COUNT" || context_.report_.hasFunction(name);
    declarations_.property(routine                                   ? "routine"
                           : context_.design_.objects.contains(name) ? "object"
                                                                     : "value")
        .call({name});
}

QJSValue ScriptEngine::read(const QString& name)
{
    return guarded([&]() -> QVariant {
        if (!name.startsWith('$'))
            return context_.variable(*running_, name);
        const TField& field = context_.field(*running_, name.mid(1));
        const QVariant value = context_.valueOf(field, running_->source);
        const ValueKind kind = KindOf(field.DataType());
        // A missing number counts as 0, so that arithmetic on it goes on; other nulls are left to
        // toScript().
        return value.isNull() && (kind == ValueKind::Integer || kind == ValueKind::Real) ? 0 : value;
    });
}

QJSValue ScriptEngine::call(const QString& function, const QVariantList& arguments)
{
    return guarded([&]() -> QVariant {
        // The field's name arrives as a string, as Expression::script rewrote it: SUM($PRICE) gets
        // here with PRICE.
        if (function == u"SUM")
            return context_.sum(*running_, arguments.value(0).toString());
        if (function == u"COUNT")
            return context_.count(running_->source);
        const auto& handler = context_.report_.OnUserFunction;
        return handler ? handler(function, arguments) : QVariant();
    });
}

QJSValue ScriptEngine::inspect(const QString& object, const QString& name)
{
    Geometry geometry = context_.now_.objects.value(object);
    // Scripts work in millimetres and the geometry in page units; change() converts the other way.
    return name == u"visible" ? QJSValue(geometry.visible) : QJSValue(lengthOf(geometry, name) / PageUnitsPerMm);
}

void ScriptEngine::change(const QString& object, const QString& name, double value)
{
    Geometry& geometry = context_.now_.objects[object];
    // Written as a negation so that NaN, which Number gives for a text like abc, is refused too.
    if (!(std::abs(value) <= 10'000))
        engine_.throwError(QJSValue::RangeError, object + '.' + name + " recebeu um valor inválido");
    else if (name == u"visible")
        geometry.visible = value != 0;
    else
        lengthOf(geometry, name) = value * PageUnitsPerMm;
}

QJSValue ScriptEngine::toScript(const QVariant& value)
{
    // Integers become doubles as well, as ordinary JavaScript numbers are.
    switch (KindOf(value)) {
    case ValueKind::Boolean: return value.toBool();
    case ValueKind::Integer:
    case ValueKind::Real: return value.toDouble();
    case ValueKind::Moment: return engine_.toScriptValue(value); // Opaque: a JavaScript Date would bring a time zone.
    default: return AsString(value);
    }
}

/// A C++ exception must not cross the interpreter: it is kept, and thrown again once the script has unwound.
QJSValue ScriptEngine::guarded(const std::function<QVariant()>& answer)
{
    try {
        return toScript(answer());
    } catch (...) {
        failure_ = std::current_exception();
        engine_.throwError(QString("interrompido"));
        return {};
    }
}

} // namespace kq::report
