#pragma once

#include "Printouts.h"
#include "forms/uMDIModelo.h"

namespace host {

/// The main window: the package's base with the menus that the files of menus/ contribute.
class MainWindow : public kq::TfrmMDIModelo {
public:
    MainWindow(QWidget* owner, const QString& printoutFolder);

    Printouts printouts;

    void KQAfterConnect() override;

private:
    void buildMenus();
    void lockWhenIdle();
};

} // namespace host
