#pragma once

#include "platform/core/Errors.h"

#include <QMap>

#include <vector>

namespace kq::report {

/// A fault of a template. The message starts with the file and line.
class ETemplateError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return "ETemplateError"; }
};

struct Place {
    QString file;
    int line = 0;

    [[noreturn]] void fail(const QString& problem) const;
};

using Attributes = QMap<QString, QString>;

/// An element of a template's XML or, without a tag, the characters between two.
struct Element {
    QString tag;
    Attributes attributes;
    std::vector<Element> children;
    Place place;
    QString characters;

    /// The characters directly inside.
    QString text() const;
    bool isInline() const { return tag.isEmpty() || tag == u"b" || tag == u"i" || tag == u"u" || tag == u"br"; }
};

/// The template's elements, with every <include> and <each> replaced by what it stands for. The text is read from the
/// resource of that name when none is given.
Element ReadSource(const QString& name, const QString& text = {});

/// The trimmed items of "a; b; c".
QStringList SplitItems(const QString& items);

} // namespace kq::report
