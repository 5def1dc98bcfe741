#pragma once

#include <QWidget>

namespace kq {

enum class TEditCharCase { ecNormal = 0, ecUpperCase = 1, ecLowerCase = 2 };
using enum TEditCharCase;

// The case of what the user types or pastes. The control is, or has as its editor, a line edit, a plain text edit or an
// editable combo box; any other is left alone and reads as ecNormal.
TEditCharCase CharCaseOf(QWidget* control);
void SetCharCase(QWidget* control, TEditCharCase charCase);

} // namespace kq
