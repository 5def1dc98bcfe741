#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

// A window's layout as one expression, which is also its tab order:
//
//     setLayout(VBox({HBox({code, name}),
//                     GroupBox("Valores", GridBox({{price, discount}, {tax, total}})),
//                     Stretch,
//                     HBox({Stretch, save, cancel})}));
namespace kq {

/// A widget, a layout, or Stretch.
struct LayoutItem {
    constexpr LayoutItem() = default;
    LayoutItem(QWidget* item) : widget(item) {}
    LayoutItem(QLayout* item) : layout(item) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};
using LayoutItems = std::vector<LayoutItem>;

/// Takes up the spare room; in a grid, an empty cell.
inline constexpr LayoutItem Stretch;

/// Side by side. Buttons and check boxes line up with the edits rather than with the labels above them.
QHBoxLayout* HBox(const LayoutItems& items);
/// One below the other.
QVBoxLayout* VBox(const LayoutItems& items);
/// Rows whose cells line up in columns.
QGridLayout* GridBox(const std::vector<LayoutItems>& rows);
QGroupBox* GroupBox(const QString& caption, QLayout* content);

/// Turns a length meant for the usual font at 96 dpi into one for the widget's font.
int Scaled(const QWidget& widget, int pixels);

} // namespace kq
