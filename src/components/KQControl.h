#pragma once

#include "platform/ui/Controls.h"

class QBoxLayout;
class QLabel;

namespace kq {

enum class TLabelPosition { lpAbove = 0, lpLeft = 2 };
using enum TLabelPosition;

/// A Qt editor with its label, placed, hidden and enabled as one widget.
class TKQControl : public QWidget, public TFocusEvents {
    Q_OBJECT
    Q_PROPERTY(QColor ColorOnEnter READ ColorOnEnter WRITE setColorOnEnter)
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE setLabelCaption)
    Q_PROPERTY(bool LabelVisible READ LabelVisible WRITE setLabelVisible)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE setLabelSpacing)

public:
    QString LabelCaption() const;
    /// "&" marks the letter that focuses the control with Alt.
    void setLabelCaption(const QString& caption);
    bool LabelVisible() const { return labelVisible_; }
    void setLabelVisible(bool visible);
    TLabelPosition LabelPosition() const;
    /// Keeps a spacing that was set; otherwise takes the one that suits the position.
    void setLabelPosition(TLabelPosition position);
    int LabelSpacing() const;
    void setLabelSpacing(int pixels);

    /// The background while the control is not focused.
    QColor Color() const { return palette().color(QPalette::Active, QPalette::Base); }
    void setColor(const QColor& color);
    QColor ColorOnEnter() const { return colorOnEnter_; }
    void setColorOnEnter(const QColor& color);

    /// Fixes the editor's width at that many digits; otherwise it takes the room that there is.
    void setWidthInChars(int count);

    /// Puts the labels on the left, all as wide as the widest.
    static void AlignLabelsLeft(const QList<TKQControl*>& controls);

    void DoEnter() override;
    void DoExit() override;

protected:
    TKQControl(QWidget* owner, const QString& name, const QString& label, QWidget* editor);

    QWidget* editorWidget() const { return editor_; }
    /// Adds a part to the right of the editor.
    void addBeside(QWidget* part, int stretch = 0);
    /// Runs before OnExit; throwing keeps the focus.
    virtual void leave() {}
    void changeEvent(QEvent* event) override;

private:
    void setEntered(bool entered);
    void paintEditor();

    QLabel* label_;
    QWidget* editor_;
    QBoxLayout* outer_;
    QBoxLayout* line_;
    QColor colorOnEnter_;
    bool labelVisible_ = true;
    bool spacingChosen_ = false;
    bool entered_ = false;
};

/// A labelled frame around a text that is only shown.
class TKQCustomBevel : public TKQControl {
    Q_OBJECT

public:
    TKQCustomBevel(QWidget* owner, const QString& name, const QString& label = {});

    QLabel* frame() const;
};

} // namespace kq
