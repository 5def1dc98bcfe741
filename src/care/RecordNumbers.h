#pragma once

#include <QString>

class QProgressBar;

namespace kq {

/// Medical-record numbers ("prontuários"): eight digits with leading zeros.
class RecordNumbers {
public:
    /// The digits of `Value`. A longer number loses its *last* digits, and one beyond 32 bits becomes zero.
    static QString FormataNR_PRONTUARIO(const QString& Value);
    /// Uses a number up. "00000000" when the generator failed.
    static QString GeraProxProntuario();

    /// Does another client hold the number? This overload alone does not format it first.
    static bool ExisteProntuario(const QString& CD_PRONTUARIO, int CD_CLIENTE);
    static bool ExisteProntuario(const QString& CD_PRONTUARIO);
    static bool ExisteProntuario(int CD_PRONTUARIO) { return ExisteProntuario(QString::number(CD_PRONTUARIO)); }

    /// Pads every client's number and gives a new one to those who have none. A number that would become another
    /// client's, or lose digits, stays as it is and goes to the text log. Nothing is written if the generator fails.
    static void GloFixNrProntuario(QProgressBar* ProgressBar = nullptr);
};

} // namespace kq
