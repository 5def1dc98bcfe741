#include "forms/uModeloMdiChild.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QToolTip>

namespace kq {
namespace {

const QColor readOnlyGrey(0xD4, 0xD0, 0xC8);

/// An edit or a memo, plain or labelled.
class TextControl {
public:
    explicit TextControl(QObject* component)
        : control_(qobject_cast<QWidget*>(component)), line_(qobject_cast<QLineEdit*>(EditorOf(control_))),
          memo_(qobject_cast<QPlainTextEdit*>(EditorOf(control_)))
    {
    }

    bool readOnly() const { return line_ ? line_->isReadOnly() : memo_ && memo_->isReadOnly(); }

    void lookReadOnly()
    {
        if (color() == Qt::white || color() == QApplication::palette().color(QPalette::Base))
            setColor(readOnlyGrey);
        setFrameAndTabStop(false);
    }

    /// An edit that somebody gave another colour or frame since is left as it is.
    void lookEditable()
    {
        if (!memo_ && !(line_ && color() == readOnlyGrey && !line_->hasFrame() && !IsTabStop(line_)))
            return;
        setColor(QApplication::palette().color(QPalette::Base));
        setFrameAndTabStop(true);
    }

private:
    QColor color() const { return control_->palette().color(QPalette::Active, QPalette::Base); }

    void setColor(const QColor& color)
    {
        QPalette colors = control_->palette();
        colors.setColor(QPalette::Active, QPalette::Base, color);
        colors.setColor(QPalette::Inactive, QPalette::Base, color);
        control_->setPalette(colors);
    }

    void setFrameAndTabStop(bool on)
    {
        EditorOf(control_)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        if (line_)
            line_->setFrame(on);
        else
            memo_->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    }

    QWidget* control_;
    QLineEdit* line_;
    QPlainTextEdit* memo_;
};

} // namespace

void TfrmModeloMdiChild::SetaPropEmTodoForm(TForm* Form, const QString& Prop, const QVariant& Value)
{
    for (QObject* component : Form->Components()) {
        const QMetaObject& type = *component->metaObject();
        for (int i = 0; i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            if (property.isWritable() && SameText(QString(property.name()), Prop) && !property.write(component, Value))
                throw EConvertError(Format("'%s' não é um valor válido para a propriedade %s", Value, Prop));
        }
    }
}

void TfrmModeloMdiChild::SetaUpperNoForm()
{
    for (QWidget* control : Components<QWidget>())
        if (CharCaseOf(control) == ecNormal)
            SetCharCase(control, ecUpperCase);
}

void TfrmModeloMdiChild::SetaBevels()
{
    for (const TKQCustomBevel* bevel : Components<TKQCustomBevel>())
        bevel->frame()->setFrameStyle(QFrame::Box | QFrame::Raised);
}

void TfrmModeloMdiChild::MyShowHint()
{
    QToolTip::setFont(QFont("Arial", 12, QFont::Bold));
    QPalette colors = QToolTip::palette();
    colors.setColor(QPalette::ToolTipBase, Qt::white);
    colors.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(colors);
}

void TfrmModeloMdiChild::SetEditSomenteLeitura(QObject* Component)
{
    if (TextControl control(Component); control.readOnly())
        control.lookReadOnly();
}

void TfrmModeloMdiChild::UnSetEditSomenteLeitura(QObject* Component)
{
    if (TextControl control(Component); !control.readOnly())
        control.lookEditable();
}

void TfrmModeloMdiChild::SetUnsetEditSomenteLeitura(QObject* Component)
{
    SetEditSomenteLeitura(Component);
    UnSetEditSomenteLeitura(Component);
}

void TfrmModeloMdiChild::SetEditSomenteLeitura(const QObjectList& Components)
{
    for (QObject* component : Components)
        SetEditSomenteLeitura(component);
}

void TfrmModeloMdiChild::UnSetEditSomenteLeitura(const QObjectList& Components)
{
    for (QObject* component : Components)
        UnSetEditSomenteLeitura(component);
}

void TfrmModeloMdiChild::SetUnsetEditSomenteLeitura(const QObjectList& Components)
{
    SetEditSomenteLeitura(Components);
    UnSetEditSomenteLeitura(Components);
}

} // namespace kq
