#pragma once

#include <QStringList>

namespace kq {

/// The table LOG_DB_EVENTO.
class EventLog {
public:
    /// Adds a row dated today. A failure is shown and answered with false, where the data module's operation throws.
    static bool LogEventoDB(const QString& EventName, const QStringList& Info);
};

} // namespace kq
