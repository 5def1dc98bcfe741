#pragma once

#include "platform/report/internal/Expression.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>

#include <optional>

namespace kq::report {

/// A width or height: a length in page units, or a share of the room that is left over.
struct Extent {
    double fixed = 0;
    double share = 0;
};

/// What scripts may change. Objects of the same name change together.
struct Geometry {
    bool visible = true;
    Extent width;
    Extent height; ///< A fixed height is the least one.
    QPointF shift; ///< From where the layout would put it.
};

enum Emphasis { Bold = 1, Italic = 2, Underline = 4 };

/// What an element inherits from those around it.
struct TextStyle {
    double size = 8.5;
    int emphasis = 0;
    double align = 0; ///< The part of the spare width that goes to the left.
    QRgb color = qRgb(0, 0, 0);
    bool wrap = true;
};

/// A stretch of a text: fixed characters or one computed value.
struct Span {
    QString literal;
    std::optional<Expression> value;
    int emphasis = 0;
};

/// A page, band or object of a template.
struct Node {
    enum class Kind {
        Report,
        Page,
        Title,
        PageHeader,
        PageFooter,
        Band,
        List,
        Group,
        Header,
        Detail,
        Footer,
        Row,
        Column,
        Text,
        Check,
        Barcode,
        Lines,
        Ellipse,
        CrossTab,
    };

    Kind kind = Kind::Column;
    Place place;
    QString name;
    int source = NoSource;
    std::optional<Expression> condition;
    std::vector<Expression> scripts;
    std::vector<Node> children;

    Geometry geometry;
    TextStyle style;
    std::optional<double> valign; ///< The part of the spare height that goes on top.
    QMarginsF padding;
    double gap = 0;
    Qt::Edges border;
    QRgb borderColor = qRgb(0, 0, 0);
    std::optional<QRgb> fill;

    std::vector<Span> spans;
    /// A group's key; a check box's state; a cross-tab's row, column and value.
    std::vector<Expression> operands;
    int count = 0; ///< The least number of rows of a list, or of writing lines.

    bool optional = false; ///< A text that takes no room while it is empty.
    bool rich = false;     ///< A text whose values may be HTML.
    bool landscape = false;
    bool newPage = false;
    bool keep = false;
    bool repeat = true;
    bool onFirstPage = true;
};

struct Template {
    struct Source {
        QString name;
        Place place;
    };

    Node root;
    std::vector<Source> sources; ///< In order of first appearance.
    std::vector<Expression> expressions;
    QHash<QString, QVariant> variables;
    QHash<QString, Geometry> objects;

    /// Throws ETemplateError. The text is read from the resource of that name when none is given.
    static Template load(const QString& name, const QString& text = {});
};

} // namespace kq::report
