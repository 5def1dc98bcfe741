#pragma once

namespace host {

class MainWindow;

/// The run without a display: logs in as the first user, performs every unattended menu entry and prints what each
/// did. False when the login or an entry failed.
bool RunTour(MainWindow& window);

} // namespace host
