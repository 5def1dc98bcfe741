#pragma once

#include "platform/ui/Form.h"

#include <QEvent>

class QLabel;

namespace kq {

class TLinkLabel;
class TPictureBox;

/// The about box: the vendor's contacts and the program's version. Show it with ShowModal.
class TfrmSobreModelo : public TForm {
    Q_OBJECT

public:
    explicit TfrmSobreModelo(QWidget* owner = nullptr);

    TPictureBox* const Image1;
    QLabel* const Label1;     ///< Name
    QLabel* const Label2;     ///< Telephone
    QLabel* const Label3;     ///< Town
    TLinkLabel* const Label4; ///< Mail address
    TLinkLabel* const Label5; ///< Web site
    QLabel* const Label6;
    QLabel* const Label7; ///< Version

    void FormCreate() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void Label4Click();
    void Label5Click();
    /// `Msg` is QEvent::Enter or QEvent::Leave. Under the mouse a label turns blue and a check box red.
    void ChangeColor(QWidget* Sender, QEvent::Type Msg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kq
