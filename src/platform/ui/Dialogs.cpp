#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kq {
namespace {

std::function<bool(const Dialogs::Message&)> replacement;
int holding = 0;
QList<Dialogs::Message> held;

std::pair<QMessageBox::Icon, QString> lookOf(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return {QMessageBox::Information, "Informação"};
    case Dialogs::Icon::Warning: return {QMessageBox::Warning, "Aviso"};
    case Dialogs::Icon::Error: return {QMessageBox::Critical, "Erro"};
    case Dialogs::Icon::Question: return {QMessageBox::Question, "Confirmação"};
    default: return {QMessageBox::NoIcon, QCoreApplication::applicationName()};
    }
}

bool showBox(const Dialogs::Message& message)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning().noquote() << message.caption << message.text;
        return message.buttons == Dialogs::Buttons::Ok;
    }
    const auto [icon, usualCaption] = lookOf(message.icon);
    // Without a parent, so that the box survives a window that is freed while it is up.
    QMessageBox box(icon, message.caption.isEmpty() ? usualCaption : message.caption, message.text);
    box.setTextFormat(Qt::PlainText);
    const bool question = message.buttons != Dialogs::Buttons::Ok;
    QPushButton* yes =
        question ? box.addButton("&Sim", QMessageBox::YesRole) : box.addButton("OK", QMessageBox::AcceptRole);
    QPushButton* no = question ? box.addButton("&Não", QMessageBox::NoRole) : yes;
    box.setDefaultButton(message.buttons == Dialogs::Buttons::YesNoDefaultNo ? no : yes);
    box.setEscapeButton(no);

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QPointer<QWidget> before = QApplication::activeWindow();
    box.exec();
    QApplication::restoreOverrideCursor();
    if (before && before->isVisible()) // not every window manager goes back to it from a box without parent
        before->activateWindow();
    return box.clickedButton() == yes;
}

} // namespace

bool Dialogs::Show(const Message& message)
{
    if (holding > 0 && message.buttons == Buttons::Ok) {
        held.append(message);
        return true;
    }
    return replacement ? replacement(message) : showBox(message);
}

Dialogs::HoldBack::HoldBack()
{
    ++holding;
}

Dialogs::HoldBack::~HoldBack()
{
    if (--holding > 0)
        return;
    for (const QList<Message> waiting = std::exchange(held, {}); const Message& message : waiting) {
        try {
            Show(message);
        } catch (const std::exception& error) {
            qWarning("%s", error.what());
        }
    }
}

void Dialogs::Information(const QString& text, const QString& caption)
{
    Show({text, caption, Icon::Information});
}

void Dialogs::Warning(const QString& text, const QString& caption)
{
    Show({text, caption, Icon::Warning});
}

void Dialogs::Error(const QString& text, const QString& caption)
{
    Show({text, caption, Icon::Error});
}

bool Dialogs::Confirm(const QString& text, const QString& caption, Buttons buttons)
{
    return Show({text, caption, Icon::Question, buttons});
}

void Dialogs::replace(std::function<bool(const Message&)> presenter)
{
    replacement = std::move(presenter);
}

} // namespace kq
