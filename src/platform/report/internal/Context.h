#pragma once

#include "platform/report/internal/Template.h"

#include <memory>

namespace kq {
class TDataSet;
class TField;
class TfrxReport;
} // namespace kq

namespace kq::report {

class ScriptEngine;

/// Rows of a dataset, counted from 0; `end` is not one of them.
struct Range {
    int first = 0;
    int end = 0;
};

/// What a template's expressions see while the report is prepared.
class Context {
public:
    /// Where the preparation stood: page headers are made later, and must see what the band beneath them saw.
    struct Moment {
        QList<int> rows;
        QHash<QString, Geometry> objects;
    };

    /// Opens the template's datasets, and checks every field that it names.
    Context(const Template& design, TfrxReport& report);
    ~Context();

    QVariant evaluate(const Expression& expression);
    QString text(const Expression& expression);
    bool holds(const Expression& condition);
    /// Runs the node's scripts and answers how it is to appear.
    Geometry enter(const Node& node);

    int row(int source) const { return source == NoSource ? 0 : now_.rows[source]; }
    /// The dataset's own cursor follows, for the form's handlers.
    void moveTo(int source, int row);
    /// The rows that SUM, COUNT and lists cover: all, or those of the group being printed.
    Range range(int source) const { return source == NoSource ? Range() : sources_[source].range; }
    void setRange(int source, Range range);

    const Moment& now() const { return now_; }
    void returnTo(const Moment& moment);

    int line = 0;
    int page = 0;
    int totalPages = 0;
    bool blankRow = false; ///< A list is being padded with rows that show no text.

private:
    friend class ScriptEngine;

    struct Source {
        TDataSet* dataSet = nullptr;
        Range range;
        QHash<QString, TField*> fields;
    };

    TField& field(const Expression& user, const QString& name);
    QVariant valueOf(const TField& field, int source) const;
    QVariant variable(const Expression& user, const QString& name) const;
    double sum(const Expression& user, const QString& fieldName);
    int count(int source) const { return range(source).end - range(source).first; }

    const Template& design_;
    TfrxReport& report_;
    std::vector<Source> sources_;
    Moment now_;
    QVariant startedAt_;
    std::unique_ptr<ScriptEngine> scripts_;
};

} // namespace kq::report
