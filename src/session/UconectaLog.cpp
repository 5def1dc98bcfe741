/*
 * Appends reports to text files beside the program, each a block of labelled lines closed by an
 * empty one. The overload for exceptions adds versions, error class and user to the time and the
 * place in the user interface; the one for plain text needs no data module object. Both write
 * through append, which empties a full file first and throws when anything fails. logQuietly is
 * the variant for code that is already handling an error.
 */
#include "session/Uconecta.h"

#include "components/KQInfo.h"
#include "platform/core/Format.h"
#include "platform/system/Clock.h"
#include "platform/system/Program.h"
#include "platform/ui/Focus.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace kq {
namespace {

// Dots fill the label up to 30 characters: "Data/Hora" has 9 and gets 21. A longer label is not
// cut.
QString labelled(const QString& label, const QString& value)
{
    return label.leftJustified(30, '.') + ": " + value;
}

QStringList heading()
{
    return {QString(56, '*'), labelled("Data/Hora", FormatDateTime("dd/mm/yyyy hh:mm", Now()))};
}

/// The window and the control that the user is at, when there are any.
QStringList whereTheUserIs()
{
    QStringList lines;
    // Null when no window of this program is active; the line is then left out.
    if (const QWidget* form = QApplication::activeWindow()) {
        // In a main window with child windows, the current child says more about where the user is
        // than the frame does.
        if (const auto* area = form->findChild<QMdiArea*>(); area && area->currentSubWindow())
            form = area->currentSubWindow();
        lines << labelled("Caption do formulario", form->windowTitle());
    }
    if (QWidget* focused = QApplication::focusWidget())
        lines << labelled("Controle", ControlOf(focused)->objectName());
    return lines;
}

void append(const QString& ending, const QStringList& block, int maxLines)
{
    QFile log(Program::withExtension(ending));
    const QByteArray text = (block.join('\n').remove('\r') + "\n\n").toUtf8();
    // The order matters, as each step runs only if the one before succeeded. Append mode opens at
    // the end, so seek(0) is needed before counting; writing still goes to the end. With maxLines
    // 5000, a file of 4999 line feeds is kept and may grow past the limit by this block, while one
    // of 5000 is emptied.
    const bool written = log.open(QFile::ReadWrite | QFile::Append) && log.seek(0) &&
                         (log.readAll().count('\n') < maxLines || log.resize(0)) && log.write(text) == text.size() &&
                         log.flush();
    if (!written)
        throw Exception(Format("Não foi possível gravar o arquivo %s", log.fileName()));
}

/// With the server's own words, where the user was told in others.
QString messageOf(const std::exception& E)
{
    const auto* fromServer = dynamic_cast<const EDatabaseError*>(&E);
    if (!fromServer || fromServer->EngineWords().isEmpty())
        return MessageOf(E);
    // The server's lines are put on one, without empty ones: "a\n\nb" becomes "a | b".
    return Format("%s (%s)", MessageOf(E), fromServer->EngineWords().split('\n', Qt::SkipEmptyParts).join(" | "));
}

} // namespace

void TFrmConecta::gravaLog(const std::exception& E, int maxLines) const
{
    const TUserInfo& user = FkqInfoUserConnected;
    append(".log",
           heading() << labelled("Versão do sistema", TKQUpdateExe::FormatVersion(TKQUpdateExe::VersionMyApplication()))
                     << labelled("Versão do SO", TKQInfo().GetWindowsVersion()) << whereTheUserIs()
                     << labelled("Classe do erro", ClassNameOf(E)) << labelled("Mensagem de erro", messageOf(E))
                     << labelled("Stack Trace", {})
                     << labelled("Usuário conectado", Format("%d - %s", user.Codigo, user.Nome)),
           maxLines);
}

void TFrmConecta::gravaLog(const QString& logInfo)
{
    append("-onlyText.log", heading() << whereTheUserIs() << labelled("Mensagem de erro", logInfo), LogLines);
}

void TFrmConecta::logQuietly(const std::exception& E) const noexcept
{
    // An exception that left this noexcept method would end the program, so both messages go to
    // Qt's warning output instead.
    try {
        gravaLog(E);
    } catch (const std::exception& failure) {
        qWarning("%s: %s", failure.what(), E.what());
    }
}

} // namespace kq
