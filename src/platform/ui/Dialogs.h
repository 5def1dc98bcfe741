#pragma once

#include <QString>

#include <functional>

namespace kq {

/// Every message box of the package. Texts are plain, never markup. An empty caption gives the icon's usual one.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo, YesNoDefaultNo };

    struct Message {
        QString text;
        QString caption;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    /// True when the user chose OK or Yes.
    static bool Show(const Message& message);

    static void ShowMessage(const QString& text) { Show({text}); }
    static void Information(const QString& text, const QString& caption = {});
    static void Warning(const QString& text, const QString& caption = {});
    static void Error(const QString& text, const QString& caption = {});
    static bool Confirm(const QString& text, const QString& caption = {}, Buttons buttons = Buttons::YesNo);

    /// While one lives, a box with only an OK button waits, and is shown when the last one ends, in its turn: no box
    /// may keep the user reading while a lock is held that other workstations wait for. Questions are asked at once.
    class HoldBack {
    public:
        HoldBack();
        ~HoldBack();
        HoldBack(const HoldBack&) = delete;
        HoldBack& operator=(const HoldBack&) = delete;
    };

    /// Takes the place of the real boxes; an empty function brings them back.
    static void replace(std::function<bool(const Message&)> presenter);
};

} // namespace kq
