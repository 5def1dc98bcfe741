#pragma once

#include <QLibrary>

#include <functional>
#include <memory>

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

/// Loads a shared library, which thereby registers its classes. It stays loaded unless the caller unloads it,
/// and with PreventUnloadHint whoever tries to. Throws Exception when it cannot be loaded.
std::unique_ptr<QLibrary> LoadPackage(const QString& fileName, QLibrary::LoadHints hints = {});

} // namespace kq
