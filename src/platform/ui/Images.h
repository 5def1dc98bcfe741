#pragma once

#include <QIcon>

namespace kq {

/// The standard images of buttons and menus. The ordinal is the place in StandardImages().
enum class TImage {
    None = -1,
    Save,
    Delete,
    Ok,
    Cancel,
    Close,
    Search,
    Edit,
    Add,
    Print,
    New,
    Open,
    Refresh,
    Undo,
    Help,
    Yes,
    No,
    First,
    Prior,
    Next,
    Last,
    Up,
    Down,
    Information,
    Warning,
    Error,
    Question,
    Folder,
    List,
    Details,
    Computer,
    Network,
};

QIcon StandardImage(TImage image);
QList<QIcon> StandardImages();

} // namespace kq
