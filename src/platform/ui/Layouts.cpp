#include "platform/ui/Layouts.h"

namespace kq {
namespace {

Qt::Alignment alignmentInRow(const QWidget& widget)
{
    return widget.sizePolicy().verticalPolicy() == QSizePolicy::Fixed ? Qt::AlignBottom : Qt::Alignment();
}

template <typename Box>
Box* boxOf(const LayoutItems& items)
{
    auto* box = new Box;
    const bool row = box->direction() == QBoxLayout::LeftToRight;
    for (const LayoutItem& item : items) {
        if (item.widget)
            box->addWidget(item.widget, 0, row ? alignmentInRow(*item.widget) : Qt::Alignment());
        else if (item.layout)
            box->addLayout(item.layout);
        else
            box->addStretch(1);
    }
    return box;
}

} // namespace

QHBoxLayout* HBox(const LayoutItems& items)
{
    return boxOf<QHBoxLayout>(items);
}

QVBoxLayout* VBox(const LayoutItems& items)
{
    auto* box = boxOf<QVBoxLayout>(items);
    box->setAlignment(Qt::AlignTop); // spare height stays below, unless a grid or a Stretch wants it
    return box;
}

QGridLayout* GridBox(const std::vector<LayoutItems>& rows)
{
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignTop);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const LayoutItem& item = rows[row][column];
            if (item.widget)
                grid->addWidget(item.widget, row, column, alignmentInRow(*item.widget));
            else if (item.layout)
                grid->addLayout(item.layout, row, column);
        }
    }
    return grid;
}

QGroupBox* GroupBox(const QString& caption, QLayout* content)
{
    auto* box = new QGroupBox(caption);
    box->setLayout(content);
    return box;
}

int Scaled(const QWidget& widget, int pixels)
{
    constexpr int usualLineHeight = 14;
    return pixels * std::max(widget.fontMetrics().height(), usualLineHeight) / usualLineHeight;
}

} // namespace kq
