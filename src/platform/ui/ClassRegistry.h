#pragma once

#include <QObject>

#include <functional>

namespace kq {

/// Classes that module programs create by name. Names are compared without regard to case.
class ClassRegistry {
public:
    using Factory = std::function<QObject*(QObject* owner)>;

    /// Registers a class for as long as it lives: as a static object, from its library's load to its unload.
    class Entry {
    public:
        Entry(const QString& className, Factory factory);
        ~Entry();
        Q_DISABLE_COPY_MOVE(Entry)

    private:
        QString className_;
    };

    /// An empty function when no such class is registered.
    static Factory GetClass(const QString& className);
    static QStringList ClassNames();
};

} // namespace kq
