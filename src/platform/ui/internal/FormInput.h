#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace kq {

class TForm;

/// Watches the application's keys, clicks and focus changes for the forms: key preview, OnExit and OnEnter.
class FormInput : public QObject {
public:
    static void install();

    /// Runs something that may move the focus several times, then one OnExit and one OnEnter for the whole move.
    static void withoutFocusEvents(TForm& form, const std::function<void()>& move);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    using QObject::QObject;

    static void followFocus(TForm& form);
    static bool previewKey(TForm& form, const QKeyEvent& event);
    static bool refusesClick(TForm& form, QWidget* clicked);
};

} // namespace kq
