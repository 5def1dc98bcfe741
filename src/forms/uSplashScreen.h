#pragma once

#include "platform/ui/Form.h"

namespace kq {

/// Shown by a module program until its main window is up.
class TfrmSplashScreen : public TForm {
    Q_OBJECT

public:
    explicit TfrmSplashScreen(QWidget* owner = nullptr);
};

} // namespace kq
