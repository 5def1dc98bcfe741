#pragma once

#include "forms/uMDIModelo.h"
#include "support/Windows.h"

#include <QMenuBar>

namespace kq::test {

/// A module's main window, with one menu entry of each kind.
class TfrmPrincipal : public TfrmMDIModelo {
public:
    explicit TfrmPrincipal(QWidget* owner) : TfrmMDIModelo(owner)
    {
        setCaption("Estoque");
        SetTag(settings, TagWithoutConnection);
        SetTag(supportSubmenu, TagSupportOnly);
        SetTag(supportLeaf, TagSupportOnly);
    }

    void KQAfterConnect() override { ++connections; }

    QMenu* menu = MainMenu->addMenu("Menu");
    QAction* ordinary = menu->addAction("Produtos");
    QAction* settings = menu->addAction("Conexão");
    QAction* supportSubmenu = menu->addMenu("Suporte")->menuAction();
    QAction* supportLeaf = supportSubmenu->menu()->addAction("Manutenção");
    int connections = 0;
};

/// That window, shown but not yet trying to connect.
class MainWindowTest : public WindowTest {
protected:
    MainWindowTest()
    {
        window->TimerConexao->stop();
        window->Show();
        Settle();
    }

    TfrmPrincipal* window = CreateForm<TfrmPrincipal>(nullptr);
};

} // namespace kq::test
