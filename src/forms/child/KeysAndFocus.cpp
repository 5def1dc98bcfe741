#include "components/KQDBGrid.h"
#include "forms/uModeloMdiChild.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace kq {
namespace {

bool isMemo(QWidget* editor)
{
    return qobject_cast<QPlainTextEdit*>(editor) || qobject_cast<QTextEdit*>(editor);
}

/// A table other than our own grid may edit its cells, and needs Enter for that.
bool usesEnter(QWidget* editor)
{
    return isMemo(editor) || (qobject_cast<QTableView*>(editor) && !qobject_cast<TKQDBGrid*>(editor));
}

} // namespace

void TfrmModeloMdiChild::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const bool arrow = (Key == Qt::Key_Up || Key == Qt::Key_Down) && !(Shift & Qt::AltModifier); // Alt opens a combo
    if (Key == Qt::Key_F4 && (Shift & Qt::ControlModifier))
        Key = 0;
    else if (Key == Qt::Key_Escape)
        Close();
    else if (Key == Qt::Key_Return ? TrocarFocoComEnter() : arrow && TrocarFocoComSeta(Key))
        SelectNext(Key != Qt::Key_Up);
}

void TfrmModeloMdiChild::FormKeyPress(QChar& Key)
{
    if (Key == '\r' && !usesEnter(EditorOf(ActiveControl())))
        Key = QChar::Null;
}

bool TfrmModeloMdiChild::TrocarFocoComEnter()
{
    return !usesEnter(EditorOf(ActiveControl()));
}

bool TfrmModeloMdiChild::TrocarFocoComSeta(int Key)
{
    QWidget* editor = EditorOf(ActiveControl());
    if (const auto* combo = qobject_cast<QComboBox*>(editor))
        return (Key == Qt::Key_Up && combo->currentIndex() == 0) ||
               (Key == Qt::Key_Down && combo->currentIndex() == combo->count() - 1);
    return !isMemo(editor) && !qobject_cast<QRadioButton*>(editor) && !qobject_cast<QAbstractItemView*>(editor);
}

QWidgetList TfrmModeloMdiChild::GetTabOrderListNoForm() const
{
    const QWidgetList controls = TabOrderOf(*this);
    QWidgetList innerEditors;
    for (QWidget* control : controls)
        if (EditorOf(control) != control)
            innerEditors << EditorOf(control);
    return controls + innerEditors;
}

TPosicaoControle TfrmModeloMdiChild::TestaPosicaoControle(QWidget* ControleAtual, QWidget* ControleATestar) const
{
    const QWidgetList order = GetTabOrderListNoForm();
    const qsizetype current = order.indexOf(ControleAtual);
    const qsizetype tested = order.indexOf(ControleATestar);
    if (current == tested)
        return TPosicaoControle::Mesmo;
    return current < tested ? TPosicaoControle::Antes : TPosicaoControle::Depois;
}

void TfrmModeloMdiChild::SetaPrimeiroControleDoProximoTabSheet(QTabWidget* TC)
{
    int next = TC->currentIndex() + 1;
    while (next < TC->count() && !TC->isTabVisible(next))
        ++next;
    if (next >= TC->count())
        return;
    TC->setCurrentIndex(next);
    const QWidgetList controls = TabOrderOf(*TC->widget(next));
    if (const auto first = std::ranges::find_if(controls, IsTabStop); first != controls.end())
        SetFocus(*first);
}

} // namespace kq
