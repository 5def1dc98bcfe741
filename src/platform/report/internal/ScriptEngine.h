#pragma once

#include "platform/report/internal/Context.h"

#include <QJSEngine>
#include <QObject>

#include <exception>

namespace kq::report {

/// Runs a template's formulas and scripts. Only the template's own text is ever compiled: fields and variables reach
/// it as values, through a getter for each name that it mentions.
class ScriptEngine : public QObject {
    Q_OBJECT

public:
    explicit ScriptEngine(Context& context);

    QVariant run(const Expression& expression);

    // Called by the scripts.
    Q_INVOKABLE QJSValue read(const QString& name);
    Q_INVOKABLE QJSValue call(const QString& function, const QVariantList& arguments);
    Q_INVOKABLE QJSValue inspect(const QString& object, const QString& name);
    Q_INVOKABLE void change(const QString& object, const QString& name, double value);

private:
    QJSValue compiled(const Expression& expression);
    void declare(const QString& name);
    QJSValue toScript(const QVariant& value);
    QJSValue guarded(const std::function<QVariant()>& answer);

    Context& context_;
    QJSEngine engine_;
    QJSValue declarations_;
    QHash<const Expression*, QJSValue> functions_;
    const Expression* running_ = nullptr;
    std::exception_ptr failure_;
};

} // namespace kq::report
