#pragma once

#include "platform/report/internal/Template.h"

namespace kq::report {

/// Takes an element's attributes one by one, so that a misspelt one is left over and reported. Each reading leaves its
/// target alone when the attribute is missing. Lengths are written in millimetres and read as page units.
class AttributeReader {
public:
    explicit AttributeReader(const Element& element) : element_(element), unread_(element.attributes) {}

    std::optional<QString> take(const QString& name);
    QString required(const QString& name);

    void read(const QString& name, bool& target);
    void read(const QString& name, int& target);
    void read(const QString& name, double& target, double unit);
    void read(const QString& name, Extent& target);
    void read(const QString& name, QMarginsF& target);
    void read(const QString& name, Qt::Edges& target);
    std::optional<QRgb> color(const QString& name);
    /// The position of the value among the choices.
    std::optional<int> choice(const QString& name, const QStringList& choices);

    void rejectUnread() const;

private:
    double number(const QString& name, const QString& text) const;
    [[noreturn]] void reject(const QString& name) const;

    const Element& element_;
    Attributes unread_;
};

} // namespace kq::report
