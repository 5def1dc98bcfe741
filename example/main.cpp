/*
 * A small program on top of the package: a main window whose menu opens one registration form for
 * the table SETORES. The form's fields edit the record of one code, while its search covers the
 * table by name.
 */
#include <KQPkgBase.h>

#include <QApplication>
#include <QMenuBar>

using namespace kq;

class TfrmCadSetor : public TfrmModeloCadastro {
public:
    explicit TfrmCadSetor(QWidget* owner) : TfrmModeloCadastro(owner)
    {
        setCaption("Cadastro de setores");
        KQDataSet1->setCommandText("SELECT * FROM SETORES WHERE CODIGO = :CODIGO");
        KQDBEdtBtn1->bind(KQDataSet1, "CODIGO");
        KQDBEdit1->bind(KQDataSet1, "SETOR");
        KQSearch1->TableSearch = "SETORES";
        KQSearch1->setColumns({{"CODIGO", "Código", 70}, {"SETOR", "Setor", 300}});
        KQSearch1->FieldStartSearch = "SETOR";
    }
};

class TfrmPrincipal : public TfrmMDIModelo {
public:
    explicit TfrmPrincipal(QWidget* owner) : TfrmMDIModelo(owner)
    {
        setCaption("Recepção");
        QMenu* menu = MainMenu->addMenu("&Cadastros");
        menu->addAction("&Setores",
                        [this] { Application::Guard([this] { ExibeForm(TFormClass::of<TfrmCadSetor>()); }); });
        menu->addAction("Sai&r", this, &QWidget::close);
    }
};

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget exists.
    QApplication application(argc, argv);
    QApplication::setApplicationVersion("1.0.0.0");
    Application::SetUp();

    // Declared before the window and so destroyed after it, which keeps the data module there for
    // as long as the window lives.
    TFrmConecta dataModule;
    const std::unique_ptr<TForm> window(CreateForm<TfrmPrincipal>(nullptr));
    window->Show(); // it connects and asks for the login by itself
    return QApplication::exec();
}
